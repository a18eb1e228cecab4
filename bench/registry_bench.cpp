// Settings store throughput: value reads per second from an unchanged file
// (the cached path every ReadSetting takes) and writes per second (lock,
// re-read when changed, write, fsync, rename) on a store of a few hundred
// values.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/Registry.h"
#include "tests/support/FreshFolders.h"

using platform::HKEY_CURRENT_USER;
using platform::Registry;
using platform::RegValue;

namespace {
const QString kKey = QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\General");

void fill() {
  for (int i = 0; i < 300; ++i)
    Registry::setValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Key%1").arg(i), RegValue::text(QString::number(i)));
}
}  // namespace

static void BM_ReadValue(benchmark::State& state) {
  FreshFolders folders;
  fill();
  int i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(Registry::queryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("key%1").arg(i++ % 300)));
  state.counters["reads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadValue);

static void BM_WriteValue(benchmark::State& state) {
  FreshFolders folders;
  fill();
  int i = 0;
  for (auto _ : state) {
    Registry::setValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Key%1").arg(i % 300), RegValue::text(QString::number(i)));
    ++i;
  }
  state.counters["writes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteValue)->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
