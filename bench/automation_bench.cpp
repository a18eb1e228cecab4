// The automation class: one member call over the program's socket beside a
// bare echo on the same socket classes, InsertText of a 10 MB page through
// the facade beside setting the text directly, and the service table saving
// and loading 10,000 variables beside copying their file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/EditorSeams.h"
#include "bench/BenchStats.h"
#include "frame/Application.h"
#include "frame/AutomationServer.h"
#include "frame/PublicTessarin.h"
#include "frame/shared/DocumentWindow.h"
#include "platform/Folders.h"
#include "platform/LocalClient.h"
#include "platform/richtext/RichTextBox.h"
#include "script/QScriptMain.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"

namespace {

using Clock = std::chrono::steady_clock;
double us(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// The first call builds the folders and they last until the process ends, so all the benchmarks
// here work in one set.
FreshFolders& folders() {
  static FreshFolders f;
  return f;
}

double echoMedian = 0, memberMedian = 0;

// Server and client sit in this one process, and only the handler and the method name differ
// between the two callers, so the gap between their medians is the cost of handling a member call.
void roundTrips(benchmark::State& state, platform::LocalServer::Handler handler, const QString& method,
                double& median) {
  folders();
  platform::LocalServer server(platform::localSocketPath(QStringLiteral("bench.sock")));
  server.setHandler(std::move(handler));
  server.listen();
  platform::LocalClient client(server.socketPath());
  client.connectToServer();
  const QVariantList args{QStringLiteral("/home/me/My Pages/index.htm")};
  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto r = client.call(method, args, -1);
    // The elapsed time is worked out before push_back runs, so a growing vector never adds to its
    // own sample.
    micros.push_back(us(t0, Clock::now()));
    if (!r || !r->ok) state.SkipWithError("the call failed");
  }
  ReportMedianAndP99(state, micros);
  // Reads back the counter ReportMedianAndP99 has just set under its default name. For 5000
  // samples that is the sorted sample at index 2500, and the 99th percentile is the one at 4950.
  median = state.counters["median_us"];
}

void BM_EchoRoundTrip(benchmark::State& state) {
  roundTrips(
      state, [](const platform::LocalRequest& r) { return platform::LocalResponse::success(r.arguments.value(0)); },
      QStringLiteral("Echo"), echoMedian);
}
BENCHMARK(BM_EchoRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The phase is fixed at Ready, and requests reach automation.handle through the same bench server
// the echo uses.
void BM_MemberRoundTrip(benchmark::State& state) {
  Application app;
  PublicTessarin facade(app);
  AutomationServer automation([] { return PublicTessarin::Phase::Ready; },
                              [&facade](PublicTessarinMembers::Member m, const QStringList& a) {
                                return facade.invoke(m, a);
                              });
  roundTrips(
      state, [&automation](const platform::LocalRequest& r) { return automation.handle(r); },
      QStringLiteral("GetFilename"), memberMedian);
}
BENCHMARK(BM_MemberRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(5000);

double directSeconds = 0, facadeSeconds = 0;

// Fills an emptied box with the page and keeps the fastest run in best, where 0 means no run yet.
// Generating the page and clearing the box stay outside the measured span, so both variants time
// only the insertion.
void insertText(benchmark::State& state, bool throughFacade, double& best) {
  folders();
  const QString& page = GeneratedHtmlPage10MB();
  Application app;
  ConnectEditor(app);
  PublicTessarin facade(app);
  DocumentWindow* w = app.NewCodeDocument();
  richtext::RichTextBox* box = w->editBox();
  box->setFocus();
  for (auto _ : state) {
    state.PauseTiming();
    box->setText(QString());
    state.ResumeTiming();
    const auto t0 = Clock::now();
    if (throughFacade) {
      if (!facade.InsertText(page).ok) state.SkipWithError("InsertText failed");
    } else {
      box->setText(page);
    }
    const double s = us(t0, Clock::now()) / 1e6;
    best = best == 0 ? s : std::min(best, s);
  }
  w->setBoolDirty(false);
}
void BM_SetText10MB(benchmark::State& state) { insertText(state, false, directSeconds); }
void BM_InsertText10MB(benchmark::State& state) { insertText(state, true, facadeSeconds); }
BENCHMARK(BM_SetText10MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertText10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

class NoWindows : public ScriptHost {
 public:
  ScriptTextBox* activeEditBox() override { return nullptr; }
};

// 10,000 variables (and the registers) saved with 777 and loaded with 778.
struct Store {
  Store() : context(state, host, app) {
    folders();
    state.variables.ClearVariables();
    for (int i = 0; i < 10000; ++i)
      state.variables.CreateVariable(QStringLiteral("var%1").arg(i), QStringLiteral("value number %1 of the page").arg(i));
  }
  // The file name goes into bx first, then a one-line script such as "mov cx 777" starts the
  // service. Both steps are repeated, and so timed, in each iteration.
  void service(const char* number) {
    state.variables.SetVariable(QStringLiteral("bx"), QStringLiteral("bench.var"));
    QScriptMain(context).RunScript(QStringLiteral("mov cx ") + QLatin1String(number));
  }
  ScriptState state;
  NoWindows host;
  AppState app;
  // Declared last because members are built in declaration order and this one is given the three
  // above it.
  ScriptContext context;
};

void BM_SaveVariables(benchmark::State& state) {
  Store store;
  for (auto _ : state) store.service("777");
}
BENCHMARK(BM_SaveVariables)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LoadVariables(benchmark::State& state) {
  Store store;
  store.service("777");
  for (auto _ : state) store.service("778");
  // The 10,000 variables made by Store plus nine more entries, the registers saved along with
  // them.
  if (store.state.variables.count() != 10009) state.SkipWithError("the store did not come back whole");
}
BENCHMARK(BM_LoadVariables)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CopyVariableFile(benchmark::State& state) {
  Store store;
  store.service("777");
  const QString file = platform::programFolder() + QStringLiteral("/bench.var");
  // The time includes starting the cp process. execute also returns a non-zero code when cp cannot
  // be started.
  for (auto _ : state)
    if (QProcess::execute(QStringLiteral("cp"), {file, file + QStringLiteral(".copy")}) != 0)
      state.SkipWithError("cp failed");
  state.counters["bytes"] = double(QFile(file).size());
}
BENCHMARK(BM_CopyVariableFile)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// The platform variable is set before QApplication, which reads it as it is built. The comparisons
// are printed after the runs, as each needs the results of two benchmarks.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (echoMedian > 0 && memberMedian > 0)
    std::printf("member round trip / echo: %.1f us / %.1f us = %.2f\n", memberMedian, echoMedian,
                memberMedian / echoMedian);
  // With 0.250 s direct and 0.300 s through the facade this prints an overhead of 20 %.
  if (directSeconds > 0 && facadeSeconds > 0)
    std::printf("InsertText 10 MB / setting the text: %.3f s / %.3f s = overhead %.0f %%\n", facadeSeconds,
                directSeconds, (facadeSeconds / directSeconds - 1) * 100);
  return 0;
}
