#pragma once
// The main of a benchmark whose code needs an application object (widgets,
// the cursor, the Ui service): an offscreen QApplication around the runs.

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunBenchmarksWithQt(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
