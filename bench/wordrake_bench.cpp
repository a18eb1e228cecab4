// Sorting a dictionary of a million lines, beside GNU sort -f on the same
// file: aim at most twice its time.
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/QtBenchMain.h"
#include "tests/support/ScriptedUi.h"
#include "utilities/Wordrake/DictionaryFile.h"
#include "utilities/Wordrake/Wordrake.h"

namespace {

constexpr int kLines = 1000000;

QByteArray words() {
  // The fixed seed gives both benchmarks the same bytes on every run, so their times can be
  // compared.
  QRandomGenerator rng(1997);
  QByteArray out;
  // A word has 3 to 10 letters, 6.5 on average, and CR LF adds two bytes: about 8.5 per line, so
  // ten per line spares the buffer from growing.
  out.reserve(kLines * 10);
  for (int i = 0; i < kLines; ++i) {
    const int n = 3 + static_cast<int>(rng.bounded(8));
    for (int k = 0; k < n; ++k) {
      // About one letter in five is a capital, so that the order depends on folding case.
      const char base = rng.bounded(5) == 0 ? 'A' : 'a';
      out += static_cast<char>(base + rng.bounded(26));
    }
    out += "\r\n";
  }
  return out;
}

void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void BM_SortF(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/zt32data.dic");
  const QByteArray bytes = words();
  for (auto _ : state) {
    // sort writes its result over its input, so each pass needs the unsorted bytes back, put there
    // while the clock is stopped.
    state.PauseTiming();
    write(path, bytes);
    state.ResumeTiming();
    QProcess sort;
    sort.start(QStringLiteral("sort"), {QStringLiteral("-f"), QStringLiteral("-o"), path, path});
    // Without the -1 the wait would end after Qt's default of 30 seconds, sorted or not.
    sort.waitForFinished(-1);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
// The work is done in a child process, which this process's CPU time leaves out; wall-clock time
// counts it.
BENCHMARK(BM_SortF)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Wordrake(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/zt32data.dic");
  const QByteArray bytes = words();
  ScriptedUi ui;
  DictionaryFile file;
  for (auto _ : state) {
    state.PauseTiming();
    write(path, bytes);
    state.ResumeTiming();
    Wordrake(file).Form_Load(path);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_Wordrake)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithQt(argc, argv); }
