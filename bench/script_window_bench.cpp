// The script window: loading a dialog of 1,000 controls, drawing 10,000
// lines from a script beside the same lines drawn by a plain painter, the
// Macros dialog's load over 1,000 files, and a button's click with 1,000 rows
// of other handles in the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <cstdio>

#include "bench/BenchStats.h"
#include "frame/shared/AppState.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "script/MacroDlg.h"
#include "script/QScriptMain.h"
#include "script/ScriptEvents.h"
#include "script/ScriptWindowHolder.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Times script work through the real interpreter and window classes. An Engine supplies the
// folders, state and window host a script needs, and most benchmarks time each pass with their own
// QElapsedTimer and hand the microseconds to ReportMedianAndP99. The line benchmarks come in
// script and painter pairs instead: each leaves the seconds of its last pass in a namespace
// variable, and main turns these into ratios once the benchmarks have run. Checks on the outcome
// call SkipWithError, so that a pass that did no work cannot count as a fast one.
class WindowHost : public ScriptHost {
 public:
  ScriptTextBox* activeEditBox() override { return nullptr; }
  ScriptWindow* scriptWindow(ScriptContext& c) override { return holder.window(c); }
  ScriptWindow* existingScriptWindow() override { return holder.existing(); }
  ScriptWindowHolder holder;
};

// Members are built in the order written, so context comes last: it is constructed from state,
// host and app. The fresh folders come first and are destroyed last, after everything that may use
// files in them.
struct Engine {
  FreshFolders folders;
  ScriptedUi ui;
  ScriptState state;
  WindowHost host;
  AppState app;
  ScriptContext context{state, host, app};
  // Each call makes a new QScriptMain on the same context, so a window shown by one run is still
  // there for the next.
  void run(const QString& script) { QScriptMain(context).RunScript(script, QString(), QStringLiteral("clear")); }
};

void BM_LoadDialogOf1000Controls(benchmark::State& state) {
  Engine e;
  static const char* const records[] = {"BUTTON\r\nb\r\n", "LABEL\r\nl\r\n", "TEXTBOX\r\nt\r\n",
                                        "CHECKBOX\r\n1\r\nc\r\n", "OPTION\r\no\r\nFalse\r\n", "LIST\r\n\r\n",
                                        "COMBO\r\nc\r\n", "HSCROLL\r\n0\r\n10\r\n5\r\n"};
  QString dialog;
  // The eight kinds take turns, 125 of each, laid out in rows 30 apart with eight columns 1200
  // apart. The last record, i = 999, is an HSCROLL at 124 * 30 = 3720 and 7 * 1200 = 8400.
  for (int i = 0; i < 1000; ++i)
    dialog += QLatin1String(records[i % 8]) + QStringLiteral("%1\r\n%2\r\n300\r\n1200\r\n").arg((i / 8) * 30).arg(i % 8 * 1200);
  platform::writeTextFile(platform::programFolder() + QStringLiteral("/big.dlg"), dialog);
  std::vector<double> micros;
  for (auto _ : state) {
    // Hiding and showing the window, and the events this queues, stay outside the measurement.
    state.PauseTiming();
    e.run(QStringLiteral("window.hide\r\nwindow.show\r\n"));
    QCoreApplication::processEvents();
    state.ResumeTiming();
    // Started after ResumeTiming, so the cost of pausing and resuming is not in the collected
    // figures.
    QElapsedTimer t;
    t.start();
    e.run(QStringLiteral("loaddlg big.dlg\r\n"));
    micros.push_back(t.nsecsElapsed() / 1000.0);
    state.PauseTiming();
    // 1000 / 8 = 125, so the 125th scroll bar is the file's last control, and finding it shows
    // that the load got to the end. The null test comes first because there may be no window.
    if (!e.host.holder.existing() || !e.host.holder.existing()->hasControl(ControlKind::HScroll, 125))
      state.SkipWithError("the dialog did not load");
    state.ResumeTiming();
  }
  ReportMedianAndP99(state, micros);
}
BENCHMARK(BM_LoadDialogOf1000Controls)->Unit(benchmark::kMillisecond)->Iterations(5);

// Zero means that the benchmark did not run, for example because a filter left it out.
double scriptLinesSeconds = 0;
double painterLinesSeconds = 0;
double scriptShortSeconds = 0;
double painterShortSeconds = 0;

// Times a script of 10,000 line commands on a shown window.
void timeScript(benchmark::State& state, const QString& loop, double& seconds) {
  Engine e;
  e.run(QStringLiteral("window.show\r\n"));
  // The loop text must end in a line break, as the closing brace follows it directly. 0 to 9999
  // inclusive makes 10,000 passes.
  const QString script = QStringLiteral("#scaleto pixels\r\nfor 0 -> 9999 i\r\n{\r\n") + loop + QStringLiteral("}\r\n");
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    e.run(script);
    // Inside the timing, so that repaints queued by the script are paid for here.
    QCoreApplication::processEvents();
    seconds = t.nsecsElapsed() / 1e9;
  }
}

// Times the same lines drawn with one plain painter into an image of the
// size the window keeps its drawing in (the screen's).
void timePainter(benchmark::State& state, double (*x)(int), double& seconds) {
  QImage image(QGuiApplication::primaryScreen()->size().expandedTo(QSize(312, 213)), QImage::Format_RGB32);
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    QPainter p(&image);
    // Red, to match the 255 that the scripts pass as the line's colour.
    p.setPen(QColor(255, 0, 0));
    for (int i = 0; i < 10000; ++i) p.drawLine(QPointF(x(i), 0), QPointF(200, 150));
    // Ends the painting before the clock is read, so no drawing is left pending.
    p.end();
    seconds = t.nsecsElapsed() / 1e9;
    benchmark::DoNotOptimize(image.bits());
  }
}

// Lines fanning out to the top edge, the loop counter their end.
void BM_ScriptLines(benchmark::State& state) {
  timeScript(state, QStringLiteral("line i 0 200 150 255\r\n"), scriptLinesSeconds);
}
void BM_PainterLines(benchmark::State& state) {
  timePainter(state, [](int i) { return double(i); }, painterLinesSeconds);
}
// Short lines inside the window, one arithmetic line a pass to place them:
// the interpreter's share at its largest.
void BM_ScriptShortLines(benchmark::State& state) {
  timeScript(state, QStringLiteral("div x i 40\r\nline x 0 200 150 255\r\n"), scriptShortSeconds);
}
void BM_PainterShortLines(benchmark::State& state) {
  // Rounds to whole numbers, with halves going to the even one: 20 / 40 = 0.5 gives 0 and 60 / 40
  // = 1.5 gives 2. The largest, 9999 / 40, gives 250.
  timePainter(state, [](int i) { return std::nearbyint(i / 40.0); }, painterShortSeconds);
}
BENCHMARK(BM_ScriptLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScriptShortLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterShortLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MacroDialogLoadOver1000Files(benchmark::State& state) {
  FreshFolders folders;
  ScriptedUi ui;
  QDir().mkpath(MacroDlg::macroFolder());
  for (int i = 0; i < 1000; ++i) {
    // Odd numbers become .qs and even ones .TXT, 500 of each; opening for writing is enough to
    // create the empty file.
    QFile f(MacroDlg::macroFolder() + QStringLiteral("/macro%1.%2").arg(i).arg(i % 2 ? "qs" : "TXT"));
    f.open(QIODevice::WriteOnly);
  }
  for (int i = 0; i < 1000; ++i) {
    QFile f(MacroDlg::macroFolder() + QStringLiteral("/Other%1.mco").arg(i));
    f.open(QIODevice::WriteOnly);
  }
  FakeTessarinApp app;
  std::vector<double> micros;
  for (auto _ : state) {
    // A new dialog each pass, so Form_Load starts with an unused list. Its construction is left
    // out of micros.
    MacroDlg dialog(app);
    QElapsedTimer t;
    t.start();
    dialog.Form_Load();
    micros.push_back(t.nsecsElapsed() / 1000.0);
    // 2,000 files exist, so the 1,500 expected are the 1,000 .mco files and one of the two groups
    // of 500.
    if (dialog.File1->count() != 1500) state.SkipWithError("the list is not the macro files");
  }
  ReportMedianAndP99(state, micros);
}
BENCHMARK(BM_MacroDialogLoadOver1000Files)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ButtonClickAmong1000Rows(benchmark::State& state) {
  Engine e;
  for (int i = 2; i <= 1001; ++i) e.state.events.addRow(QStringLiteral("BTN_CLICK"), QString::number(i), QStringLiteral("let x = 1\r\n"));
  // Added after the 1,000 others, so a search in the order of adding meets it last.
  e.state.events.addRow(QStringLiteral("BTN_CLICK"), QStringLiteral("1"), QStringLiteral("let clicked = 1\r\n"));
  const QString name = QStringLiteral("BTN_CLICK"), handle = QStringLiteral("1");
  std::vector<double> micros;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    FireControlEvent(e.context, name, handle);
    micros.push_back(t.nsecsElapsed() / 1000.0);
  }
  // The stored value has a leading space, which the comparison must include.
  if (e.state.variables.GetVariable(QStringLiteral("clicked")) != QStringLiteral(" 1"))
    state.SkipWithError("the button's script did not run");
  ReportMedianAndP99(state, micros);
}
BENCHMARK(BM_ButtonClickAmong1000Rows)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this when the application object is constructed, so it has to be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Both halves of a pair must have run, which also keeps the division from meeting a zero.
  if (scriptLinesSeconds > 0 && painterLinesSeconds > 0)
    std::printf("10,000 lines: script %.3f s / plain painter %.3f s = ratio %.2f\n", scriptLinesSeconds,
                painterLinesSeconds, scriptLinesSeconds / painterLinesSeconds);
  if (scriptShortSeconds > 0 && painterShortSeconds > 0)
    std::printf("10,000 short lines: script %.3f s / plain painter %.3f s = ratio %.2f\n", scriptShortSeconds,
                painterShortSeconds, scriptShortSeconds / painterShortSeconds);
  return 0;
}
