// Throughput of the script interpreter and of raising events.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchStats.h"

#include "frame/shared/AppState.h"
#include "script/DLLFunctions.h"
#include "script/QScriptMain.h"
#include "script/ScriptEvents.h"
#include "tests/support/FreshFolders.h"

namespace {

class NoHost : public ScriptHost {
 public:
  ScriptTextBox* activeEditBox() override { return nullptr; }
};

// A for loop whose block adds to a variable: one block line a pass.
void BM_ForLoopAdd(benchmark::State& state) {
  FreshFolders folders;
  ScriptState scriptState;
  NoHost host;
  AppState app;
  ScriptContext context(scriptState, host, app);
  const int passes = static_cast<int>(state.range(0));
  const QString script = QStringLiteral("let n = 0\r\nfor 1 -> %1 i\r\n{\r\nadd n n 1\r\n}\r\n").arg(passes);
  std::vector<double> seconds;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    QScriptMain(context).RunScript(script, QString(), QStringLiteral("clear"));
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    benchmark::DoNotOptimize(scriptState.variables.GetVariable(QStringLiteral("n")));
  }
  std::sort(seconds.begin(), seconds.end());
  ReportAtLeast("QScript for loop (million lines a second)", passes / seconds[seconds.size() / 2] / 1e6, 2, "M/s");
  if (scriptState.variables.GetVariable(QStringLiteral("n")) != QString::number(passes))
    state.SkipWithError("the loop did not add up");
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ForLoopAdd)->Arg(100000)->Unit(benchmark::kMillisecond);

// Raising an event with N rows in the table, none of them waiting for it (the
// timers' case: TMR_SHORT ten times a second).
void BM_FireNoListener(benchmark::State& state) {
  ScriptState scriptState;
  NoHost host;
  AppState app;
  ScriptContext context(scriptState, host, app);
  for (int i = 0; i < state.range(0); ++i)
    scriptState.events.addRow(QStringLiteral("DL_IMAGE_OK"), QString::number(i), QStringLiteral("let x = 1"));
  const QString name = QStringLiteral("TMR_SHORT");
  for (auto _ : state) FireScriptEvent(context, name);
  state.counters["raises/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FireNoListener)->Arg(0)->Arg(10)->Arg(100);

// Raising an event that every one of the N rows waits for, each with a
// one-line script (each run clears the store first).
void BM_FireAllListening(benchmark::State& state) {
  ScriptState scriptState;
  NoHost host;
  AppState app;
  ScriptContext context(scriptState, host, app);
  for (int i = 0; i < state.range(0); ++i)
    scriptState.events.addRow(QStringLiteral("TMR_SHORT"), QString::number(i), QStringLiteral("let x = 1"));
  const QString name = QStringLiteral("tmr_short");
  for (auto _ : state) FireScriptEvent(context, name);
  state.counters["raises/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FireAllListening)->Arg(0)->Arg(10)->Arg(100);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintAims();
  return 0;
}
