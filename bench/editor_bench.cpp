// The code editor on two generated 10 MB HTML pages, one of short lines
// (page:0) and one of long lines (page:1), as a user meets it: the refresh
// pass in a shown window, side by side with a peer HTML lexer when it is
// installed; the pass from 1 to 50 MB; opening with a current colour cache
// beside opening without one and waiting for the refresh; the first keys
// typed after a refresh; keystrokes in the coloured page; saving.  Every
// figure the editor is held to is printed beside its aim at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "bench/BenchKeys.h"
#include "bench/BenchStats.h"
#include "editor/CodeDocumentFiles.h"
#include "editor/RefreshPass.h"
#include "editor/editDlg.h"
#include "frame/shared/Settings.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"

#ifdef TESSARIN_HAVE_PEER_LEXER
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

const QString& page(int which) { return which == 0 ? GeneratedHtmlPage10MB() : GeneratedHtmlPage10MBLongLines(); }
const char* pageName(int which) { return which == 0 ? "short lines" : "long lines"; }

double medianOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A scratch home for the settings and files of one run, with both pages
// written as files.
struct Scratch {
  Scratch() {
    for (int which = 0; which < 2; ++which) {
      files[which] = folders.work() + QStringLiteral("/page%1.htm").arg(which);
      platform::writeTextFile(files[which], page(which));
    }
    // The window's own timed refresh stays off: the benchmarks start it.
    WriteSetting(QStringLiteral("Tessarin97"), QStringLiteral("Program"), QStringLiteral("Refresh"), "0");
  }
  FreshFolders folders;
  QString files[2];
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

// Shows a code editor window the size of a user's, and lets it paint.
void showWindow(editDlg& w) {
  w.Timer1()->stop();
  w.resize(800, 600);
  w.show();
  QApplication::processEvents();
}

// A shown window holding `text` as opened, not yet coloured.
editDlg* windowWith(BenchApp& app, const QString& text) {
  auto* w = static_cast<editDlg*>(app.NewCodeDocument());
  showWindow(*w);
  w->editBox()->setText(text);
  w->editBox()->model().clearUndo();
  QApplication::processEvents();
  return w;
}

// The refresh the user waits for, painted.
void refresh(editDlg& w, const QString& argument) {
  w.RefreshDocument(argument);
  QApplication::processEvents();
}

// The caret in the middle of the page, in sight.
void caretToMiddle(editDlg& w) {
  richtext::RichTextBox& box = *w.editBox();
  box.setSelStart(box.model().LineStart(box.model().LineCount() / 2) + 10);
  box.ensureCaretVisible();
  box.setFocus();
  QApplication::processEvents();
}

// One key as the keyboard sends it, and the paint it makes due.
double keystrokeMicros(richtext::RichTextBox& box, bool back) {
  const auto t0 = Clock::now();
  typeOrTakeBack(box, back);
  QApplication::processEvents();
  return secondsSince(t0) * 1e6;
}

std::map<int, double> refreshSeconds, peerSeconds;
// Our refresh ÷ the peer lexer's, the median of pass-by-pass ratios.
std::map<int, double> pairedRatio;

// One refresh pass over `text` in a shown window, as the user waits for it.
double refreshPassSeconds(const QString& text) {
  BenchApp app;
  editDlg* w = windowWith(app, text);
  const auto t0 = Clock::now();
  refresh(*w, QStringLiteral("doit"));
  return secondsSince(t0);
}

void BM_RefreshPass(benchmark::State& state) {
  scratch();
  const int which = static_cast<int>(state.range(0));
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.push_back(refreshPassSeconds(page(which)));
    state.SetIterationTime(seconds.back());
  }
  refreshSeconds[which] = medianOf(seconds);
  state.counters["chars/s"] = DecimalRate(static_cast<double>(page(which).size()));
}
BENCHMARK(BM_RefreshPass)->ArgName("page")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

#ifdef TESSARIN_HAVE_PEER_LEXER
// The peer lexer colouring the whole page once.
double peerPassSeconds(const QByteArray& utf8) {
  QsciScintilla editor;
  QsciLexerHTML lexer;
  editor.setLexer(&lexer);
  editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8.constData());
  const auto t0 = Clock::now();
  editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
  const double seconds = secondsSince(t0);
  editor.setLexer(nullptr);
  return seconds;
}

void BM_PeerHtmlLexer(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const QByteArray utf8 = page(which).toUtf8();
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.push_back(peerPassSeconds(utf8));
    state.SetIterationTime(seconds.back());
  }
  peerSeconds[which] = medianOf(seconds);
  state.counters["chars/s"] = DecimalRate(static_cast<double>(page(which).size()));
}
BENCHMARK(BM_PeerHtmlLexer)->ArgName("page")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The two in turns, ours then the peer's, and the ratio pass by pass: a
// shared machine's speed drifts over seconds, and passes measured far
// apart compare the drift as much as the colouring.
void BM_RefreshBesidePeer(benchmark::State& state) {
  scratch();
  const int which = static_cast<int>(state.range(0));
  const QByteArray utf8 = page(which).toUtf8();
  std::vector<double> ratios;
  for (auto _ : state) {
    const double ours = refreshPassSeconds(page(which));
    const double peer = peerPassSeconds(utf8);
    ratios.push_back(ours / peer);
    state.SetIterationTime(ours);
  }
  pairedRatio[which] = medianOf(ratios);
  state.counters["ratio_median"] = pairedRatio[which];
  state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_RefreshBesidePeer)->ArgName("page")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
#endif

// The pass on pages of 1, 10 and 50 MB: the time per character should not
// grow with the size.  Noise on a shared machine only ever adds time, and it
// weighs most on the shortest pass (1 MB, under 20 ms), so every size has the
// same rule: passes until there were at least kMinPasses of them and
// kMinPassSeconds of passing, and the fastest one counts.
std::map<int, double> nanosPerChar;
constexpr int kMinPasses = 5;
constexpr double kMinPassSeconds = 3;
void BM_RefreshBySize(benchmark::State& state) {
  scratch();
  const int megabytes = static_cast<int>(state.range(0));
  const QString text = GeneratedHtmlPage(qsizetype(megabytes) * 1024 * 1024);
  for (auto _ : state) {
    double best = 1e300, total = 0;
    int passes = 0;
    while (passes < kMinPasses || total < kMinPassSeconds) {
      BenchApp app;
      editDlg* w = windowWith(app, text);
      const auto t0 = Clock::now();
      refresh(*w, QStringLiteral("doit"));
      const double seconds = secondsSince(t0);
      best = std::min(best, seconds);
      total += seconds;
      ++passes;
    }
    state.SetIterationTime(best);
    nanosPerChar[megabytes] = best * 1e9 / static_cast<double>(text.size());
    state.counters["passes"] = passes;
  }
  state.counters["ns/char"] = nanosPerChar[megabytes];
}
BENCHMARK(BM_RefreshBySize)->ArgName("MB")->Arg(1)->Arg(10)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Writes the page's colour cache as a save does.
void writeColourCache(const QString& file) {
  BenchApp app;
  OpenCodeDocument(app, file);
  auto* w = static_cast<editDlg*>(app.activeDocument());
  w->RefreshDocument(QStringLiteral("doit"));
  SaveCodeDocument(app, file);
}

// Opening as the user waits for it: the file read into a new window, shown
// and painted, and without a colour cache the refresh that follows. The
// seconds until the page shows coloured, the open's own and the showing's.
struct OpenTimes {
  double total = 0, read = 0, show = 0;
  bool coloured = false;
};
OpenTimes openUntilColoured(const QString& file, bool withCache) {
  OpenTimes t;
  auto app = std::make_unique<BenchApp>();
  const auto t0 = Clock::now();
  if (!OpenCodeDocument(*app, file)) return t;
  t.read = secondsSince(t0);
  auto* w = static_cast<editDlg*>(app->activeDocument());
  const auto t1 = Clock::now();
  showWindow(*w);
  t.show = secondsSince(t1);
  if (!withCache) refresh(*w, QString());
  t.total = secondsSince(t0);
  t.coloured = w->editBox()->model().formatAt(1).color == 255;
  return t;
}

void openPage(benchmark::State& state, bool withCache) {
  Scratch& s = scratch();
  const int which = static_cast<int>(state.range(0));
  const QString& file = s.files[which];
  if (withCache) writeColourCache(file);
  else QFile::remove(ColourCachePath(file));
  std::vector<double> seconds, reads, shows;
  for (auto _ : state) {
    const OpenTimes t = openUntilColoured(file, withCache);
    if (!t.coloured) state.SkipWithError("the page is not coloured");
    seconds.push_back(t.total);
    reads.push_back(t.read);
    shows.push_back(t.show);
    state.SetIterationTime(seconds.back());
  }
  state.counters["open_ms"] = medianOf(reads) * 1000;
  state.counters["show_ms"] = medianOf(shows) * 1000;
}
void BM_OpenWithCache(benchmark::State& state) { openPage(state, true); }
void BM_OpenWithoutCacheThenRefresh(benchmark::State& state) { openPage(state, false); }
BENCHMARK(BM_OpenWithCache)->ArgName("page")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenWithoutCacheThenRefresh)->ArgName("page")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The two opens in turns, and their ratio open by open, as the refresh is
// set beside the peer lexer.
std::map<int, double> pairedOpenRatio;
void BM_OpenWithCacheBesideWithout(benchmark::State& state) {
  Scratch& s = scratch();
  const int which = static_cast<int>(state.range(0));
  const QString& file = s.files[which];
  const QString cache = ColourCachePath(file), kept = cache + QStringLiteral(".kept");
  writeColourCache(file);
  QFile::remove(kept);
  QFile::copy(cache, kept);
  std::vector<double> ratios;
  for (auto _ : state) {
    QFile::remove(cache);
    QFile::copy(kept, cache);
    const OpenTimes with = openUntilColoured(file, true);
    QFile::remove(cache);
    const OpenTimes without = openUntilColoured(file, false);
    if (!with.coloured || !without.coloured) state.SkipWithError("the page is not coloured");
    ratios.push_back(without.total / with.total);
    state.SetIterationTime(with.total);
  }
  QFile::remove(kept);
  pairedOpenRatio[which] = medianOf(ratios);
  state.counters["ratio_median"] = pairedOpenRatio[which];
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_OpenWithCacheBesideWithout)->ArgName("page")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// The first keys typed after the refresh of a freshly opened page.
std::map<int, double> firstKeyWorst, secondKeyWorst;
void BM_FirstKeysAfterRefresh(benchmark::State& state) {
  Scratch& s = scratch();
  const int which = static_cast<int>(state.range(0));
  QFile::remove(ColourCachePath(s.files[which]));
  std::vector<double> first, second;
  for (auto _ : state) {
    BenchApp app;
    OpenCodeDocument(app, s.files[which]);
    auto* w = static_cast<editDlg*>(app.activeDocument());
    showWindow(*w);
    refresh(*w, QString());
    caretToMiddle(*w);
    first.push_back(keystrokeMicros(*w->editBox(), false));
    second.push_back(keystrokeMicros(*w->editBox(), false));
    state.SetIterationTime(first.back() / 1e6);
  }
  firstKeyWorst[which] = *std::max_element(first.begin(), first.end()) / 1000;
  secondKeyWorst[which] = *std::max_element(second.begin(), second.end()) / 1000;
  state.counters["first_ms_median"] = medianOf(first) / 1000;
  state.counters["first_ms_max"] = firstKeyWorst[which];
  state.counters["second_ms_max"] = secondKeyWorst[which];
}
BENCHMARK(BM_FirstKeysAfterRefresh)->ArgName("page")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Typing in the middle of the coloured page (an "x", then Backspace, in
// turns), each key with the paint it makes due.
std::map<int, std::pair<double, double>> keyP99AndWorst;
void BM_KeystrokeInColouredPage(benchmark::State& state) {
  Scratch& s = scratch();
  const int which = static_cast<int>(state.range(0));
  // Opened as a user opens it, with the view settings a page gets (lines
  // wrap at the window's width), and refreshed.
  QFile::remove(ColourCachePath(s.files[which]));
  BenchApp app;
  OpenCodeDocument(app, s.files[which]);
  auto* w = static_cast<editDlg*>(app.activeDocument());
  showWindow(*w);
  refresh(*w, QStringLiteral("doit"));
  caretToMiddle(*w);
  std::vector<double> micros;
  for (auto _ : state) micros.push_back(keystrokeMicros(*w->editBox(), micros.size() % 2 == 1));
  const double worst = *std::max_element(micros.begin(), micros.end());
  ReportMedianAndP99(state, micros, "p50_us");
  state.counters["max_us"] = worst;
  keyP99AndWorst[which] = {state.counters["p99_us"], worst};
}
BENCHMARK(BM_KeystrokeInColouredPage)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_SavePage(benchmark::State& state) {
  Scratch& s = scratch();
  BenchApp app;
  OpenCodeDocument(app, s.files[0]);
  auto* w = static_cast<editDlg*>(app.activeDocument());
  w->RefreshDocument(QStringLiteral("doit"));
  for (auto _ : state) {
    w->editBox()->model().typeText(QStringLiteral("x"));  // a fresh revision, so nothing is cached
    if (!SaveCodeDocument(app, *w, s.files[0])) state.SkipWithError("save failed");
  }
  state.counters["chars/s"] = DecimalRate(static_cast<double>(w->editBox()->model().length()));
}
BENCHMARK(BM_SavePage)->Unit(benchmark::kMillisecond)->Iterations(3);

void reportAims() {
  for (int which = 0; which < 2; ++which) {
    const std::string name = pageName(which);
    if (pairedRatio.count(which))
      ReportAtMost("refresh / peer HTML lexer, pass by pass, " + name, pairedRatio[which], 0.25, "x");
    if (pairedOpenRatio.count(which))
      ReportAtLeast("open+refresh without cache / open with cache, open by open, " + name, pairedOpenRatio[which], 2,
                    "x");
    if (firstKeyWorst.count(which)) {
      ReportAtMost("first key after a refresh, worst, " + name, firstKeyWorst[which], 5, "ms");
      ReportAtMost("second key after a refresh, worst, " + name, secondKeyWorst[which], 5, "ms");
    }
    if (keyP99AndWorst.count(which)) {
      ReportAtMost("keystroke p99, " + name, keyP99AndWorst[which].first / 1000, 0.5, "ms");
      ReportAtMost("keystroke worst, " + name, keyP99AndWorst[which].second / 1000, 5, "ms");
    }
  }
  if (nanosPerChar.count(1) && nanosPerChar.count(50)) {
    double low = 1e300, high = 0;
    for (const auto& [mb, ns] : nanosPerChar) low = std::min(low, ns), high = std::max(high, ns);
    ReportAtMost("refresh time per character, 1-50 MB, largest / smallest", high / low, 1.5, "x");
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const auto& [which, s] : refreshSeconds)
    if (peerSeconds.count(which))
      std::printf("refresh pass / peer HTML lexer, %s: %.3f s / %.3f s\n", pageName(which), s, peerSeconds[which]);
  reportAims();
  PrintAims();
  return 0;
}
