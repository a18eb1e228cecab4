// The code editor on a generated 10 MB HTML page: the refresh pass (side by
// side with a peer HTML lexer when it is installed, printed as a ratio),
// opening with and without a current colour cache, one keystroke in the
// middle of the coloured page in an offscreen window, and saving.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <vector>

#include "editor/CodeDocumentFiles.h"
#include "editor/RefreshPass.h"
#include "editor/editDlg.h"
#include "frame/shared/Settings.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "bench/BenchStats.h"
#include "tests/support/GeneratedPage.h"

#ifdef TESSARIN_HAVE_PEER_LEXER
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

const QString& page() { return GeneratedHtmlPage10MB(); }

// A scratch home for the settings and files of one run.
struct Scratch {
  Scratch() : file(folders.work() + "/page.htm") { platform::writeTextFile(file, page()); }
  FreshFolders folders;
  QString file;
};
Scratch& scratch() {
  static Scratch s;
  return s;
}

class BenchApp : public FakeTessarinApp {
 public:
  BenchApp() {
    codeEditorFactory = [](TessarinApp& app) -> DocumentWindow* { return editDlg::create(app); };
  }
  ~BenchApp() override {
    for (DocumentWindow* w : windows) static_cast<editDlg*>(w)->Form_Unload();
  }
};

double refreshSeconds = 0;
double peerSeconds = 0;

void BM_RefreshPass(benchmark::State& state) {
  scratch();
  const RefreshPass::Options options;
  for (auto _ : state) {
    state.PauseTiming();
    richtext::RichTextBox box;
    box.setText(page());
    state.ResumeTiming();
    const auto t0 = Clock::now();
    RefreshPass::colour(box, options, [] { return true; });
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    refreshSeconds = refreshSeconds == 0 ? s : std::min(refreshSeconds, s);
  }
  state.SetBytesProcessed(state.iterations() * page().size() * 2);
}
BENCHMARK(BM_RefreshPass)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef TESSARIN_HAVE_PEER_LEXER
void BM_PeerHtmlLexer(benchmark::State& state) {
  const QByteArray utf8 = page().toUtf8();
  for (auto _ : state) {
    state.PauseTiming();
    QsciScintilla editor;
    QsciLexerHTML lexer;
    editor.setLexer(&lexer);
    editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8.constData());
    state.ResumeTiming();
    const auto t0 = Clock::now();
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    peerSeconds = peerSeconds == 0 ? s : std::min(peerSeconds, s);
    editor.setLexer(nullptr);
  }
  state.SetBytesProcessed(state.iterations() * utf8.size());
}
BENCHMARK(BM_PeerHtmlLexer)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

void openPage(benchmark::State& state, bool withCache) {
  Scratch& s = scratch();
  WriteSetting(QStringLiteral("Tessarin97"), QStringLiteral("Program"), QStringLiteral("Refresh"), "0");
  const QString cache = ColourCachePath(s.file);
  if (withCache && !QFile::exists(cache)) {
    BenchApp app;
    OpenCodeDocument(app, s.file);
    auto* w = static_cast<editDlg*>(app.activeDocument());
    RefreshPass::colour(*w->editBox(), RefreshPass::Options(), [] { return true; });
    SaveCodeDocument(app, s.file);
  }
  if (!withCache) QFile::remove(cache);
  for (auto _ : state) {
    auto app = std::make_unique<BenchApp>();
    if (!OpenCodeDocument(*app, s.file)) state.SkipWithError("open failed");
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}
void BM_OpenWithCache(benchmark::State& state) { openPage(state, true); }
void BM_OpenWithoutCache(benchmark::State& state) { openPage(state, false); }
BENCHMARK(BM_OpenWithCache)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenWithoutCache)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeystrokeInColouredPage(benchmark::State& state) {
  scratch();
  BenchApp app;
  auto* w = static_cast<editDlg*>(app.NewCodeDocument());
  w->Timer1()->stop();
  w->resize(800, 600);
  w->show();
  richtext::RichTextBox* box = w->editBox();
  box->setText(page());
  RefreshPass::colour(*box, RefreshPass::Options(), [] { return true; });
  box->setSelStart(box->model().length() / 2);
  box->ensureCaretVisible();
  QApplication::processEvents();
  std::vector<double> micros;
  const char keys[] = "<b>x</b> ";
  int k = 0;
  double handlers = 0, insert = 0, paint = 0;
  auto us = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
  for (auto _ : state) {
    const auto t0 = Clock::now();
    int ascii = keys[k++ % 9];
    w->Form_KeyPress(ascii);
    if (ascii) w->KeyPress(ascii);
    const auto t1 = Clock::now();
    if (ascii) box->model().typeText(QString(QChar(static_cast<char16_t>(ascii))));
    const auto t2 = Clock::now();
    box->repaint();
    const auto t3 = Clock::now();
    handlers += us(t0, t1);
    insert += us(t1, t2);
    paint += us(t2, t3);
    micros.push_back(us(t0, t3));
  }
  const double n = static_cast<double>(micros.size());
  state.counters["handlers_us"] = handlers / n;
  state.counters["insert_us"] = insert / n;
  state.counters["paint_us"] = paint / n;
  ReportMedianAndP99(state, micros, "p50_us");
}
BENCHMARK(BM_KeystrokeInColouredPage)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_SavePage(benchmark::State& state) {
  Scratch& s = scratch();
  BenchApp app;
  OpenCodeDocument(app, s.file);
  auto* w = static_cast<editDlg*>(app.activeDocument());
  RefreshPass::colour(*w->editBox(), RefreshPass::Options(), [] { return true; });
  for (auto _ : state) {
    w->editBox()->model().typeText(QStringLiteral("x"));  // a fresh revision, so nothing is cached
    if (!SaveCodeDocument(app, *w, s.file)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SavePage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (refreshSeconds > 0 && peerSeconds > 0)
    std::printf("refresh pass / peer HTML lexer: %.3f s / %.3f s = ratio %.2f\n", refreshSeconds, peerSeconds,
                refreshSeconds / peerSeconds);
  return 0;
}
