// The script editor on a generated 10 MB script with a code view of the same
// document open: one keystroke in the middle of the text (the typing
// colours, the insertion, the mirror snapshot, the change event and the
// repaint), and a mirror tick in each window while nothing changes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <vector>

#include "bench/BenchStats.h"
#include "editor/editDlg.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"
#include "windows/EditorWindowsTesting.h"

namespace {

using Clock = std::chrono::steady_clock;

double us(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// A script window holding the page and a code view of it, settled: each has
// applied the other's text once.
struct TwoViews {
  TwoViews() {
    script = app.newScript();
    script->Timer2()->stop();
    script->tmrDuovell()->stop();
    script->resize(800, 600);
    script->show();
    script->RichTextBox1()->setText(GeneratedHtmlPage10MB());
    script->view_code_Click();
    code = static_cast<editDlg*>(app.activeDocument());
    code->Timer1()->stop();
    code->Timer2()->stop();
    code->tmrDuovell()->stop();
    code->Timer2_Timer();
    script->Timer2_Timer();
    script->Timer2_Timer();
    richtext::RichTextBox* box = script->RichTextBox1();
    box->setSelStart(box->model().length() / 2);
    box->ensureCaretVisible();
    QApplication::processEvents();
  }
  FreshFolders folders;
  EditorWindowsApp app;
  ActiveX* script = nullptr;
  editDlg* code = nullptr;
};

void BM_KeystrokeInScriptWithCodeView(benchmark::State& state) {
  TwoViews views;
  ActiveX* w = views.script;
  richtext::RichTextBox* box = w->RichTextBox1();
  std::vector<double> micros;
  const char keys[] = "sub x 'c\r\"s\" ";
  const int n = static_cast<int>(sizeof(keys)) - 1;
  int k = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    int ascii = keys[k++ % n];
    w->Form_KeyPress(ascii);
    if (ascii) w->KeyPress(ascii);
    if (ascii) box->model().typeText(ascii == 13 ? QStringLiteral("\r\n") : QString(QChar(static_cast<char16_t>(ascii))));
    box->repaint();
    micros.push_back(us(t0, Clock::now()));
  }
  ReportMedianAndP99(state, micros, "p50_us");
}
BENCHMARK(BM_KeystrokeInScriptWithCodeView)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_UnchangedMirrorTick(benchmark::State& state) {
  TwoViews views;
  std::vector<double> script, code;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    views.script->Timer2_Timer();
    const auto t1 = Clock::now();
    views.code->Timer2_Timer();
    const auto t2 = Clock::now();
    script.push_back(us(t0, t1));
    code.push_back(us(t1, t2));
  }
  std::sort(code.begin(), code.end());
  state.counters["code_view_p99_us"] = code[std::min(code.size() - 1, code.size() * 99 / 100)];
  ReportMedianAndP99(state, script, "script_p50_us");
}
BENCHMARK(BM_UnchangedMirrorTick)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
