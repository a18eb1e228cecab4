// Settings store throughput: ReadSetting and WriteSetting per second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"

// Both benchmarks first store Key0 to Key199 in fresh folders, then step through those keys modulo
// 200. Timed reads therefore ask for keys that exist, and timed writes replace entries instead of
// making the store grow.
static void BM_ReadSetting(benchmark::State& state) {
  FreshFolders folders;
  for (int i = 0; i < 200; ++i) WriteSetting("Tessarin97", "General", QString("Key%1").arg(i), i);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadSetting("Tessarin97", "General", QString("Key%1").arg(i++ % 200), "0"));
  }
  state.counters["reads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadSetting);

static void BM_WriteSetting(benchmark::State& state) {
  FreshFolders folders;
  for (int i = 0; i < 200; ++i) WriteSetting("Tessarin97", "General", QString("Key%1").arg(i), i);
  int i = 0;
  for (auto _ : state) {
    // The value is not wrapped: the first 200 writes repeat what the setup stored, and from i =
    // 200 they change it, Key0 going from 0 to 200.
    WriteSetting("Tessarin97", "General", QString("Key%1").arg(i % 200), i);
    ++i;
  }
  state.counters["writes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteSetting);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
