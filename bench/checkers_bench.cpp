// The code editor's checkers and templates on a generated 10 MB page: the
// spell check with tags removed and kept, beside the hunspell program on the
// same text; Ignore through the first 100,000 wrong words; the built-in
// syntax check beside tidy; 100,000 broken FONT tags listed; the page run as
// a line-command template beside setting its text; a script template of
// 10,000 blocks.  Peers that are not installed are left out of the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include "editor/EditorTesting.h"
#include "editor/SpellChecker.h"
#include "editor/SyntaxChecker.h"
#include "editor/SyntaxCheckerResults.h"
#include "editor/Templates.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Every box answers OK at once; nothing is shown.
class QuietUi : public platform::Ui {
 public:
  int msgBox(const QString&, int, const QString&) override { return platform::vbOK; }
  QString inputBox(const QString&, const QString&, const QString&) override { return QStringLiteral("1"); }
  std::optional<platform::FileDialogResult> showOpen(const platform::FileDialogRequest&) override { return {}; }
  std::optional<platform::FileDialogResult> showSave(const platform::FileDialogRequest&) override { return {}; }
  std::optional<int> showColor(int) override { return {}; }
  std::optional<platform::FontChoice> showFont(const platform::FontChoice&) override { return {}; }
  std::optional<platform::PrintChoice> showPrinter(const platform::PrintChoice&) override { return {}; }
  void showModal(QWidget&) override {}
  void doEvents() override {}
  QString clipboardText() override { return {}; }
  void setClipboardText(const QString&) override {}
  void beep() override {}
  void setMousePointer(int p) override { pointer_ = p; }
  int mousePointer() const override { return pointer_; }
  int twipsPerPixelX() const override { return 15; }
  int twipsPerPixelY() const override { return 15; }

 private:
  int pointer_ = 0;
};

// Installs the silent user interface and writes the page to disk for the peer programs. setUi is
// given the address of ui, so this object has to outlive every use of the service; scratch() keeps
// it in a static for that. pageFile takes its path from folders and must stay declared after it.
struct Scratch {
  Scratch() {
    platform::setUi(&ui);
    platform::writeTextFile(pageFile, GeneratedHtmlPage10MB());
  }
  FreshFolders folders;
  QuietUi ui;
  QString pageFile = folders.work() + QStringLiteral("/page.htm");
};
Scratch& scratch() {
  static Scratch s;
  return s;
}

struct BenchApp : EditorApp {
  // The leading :: is needed, as name lookup would otherwise stop at this member and not find the
  // free function.
  bool RunTemplate(const QString& path) override { return ::RunTemplate(*this, path); }
  ~BenchApp() override {
    // The cast is unchecked, so windows must hold nothing but code editors.
    for (DocumentWindow* w : windows) static_cast<editDlg*>(w)->Form_Unload();
  }
};

editDlg* editorWith(BenchApp& app, const QString& text) {
  editDlg* w = app.newEditor();
  // Stopped before the text goes in, so that its ticks cannot fall into the measured work.
  w->Timer1()->stop();
  w->editBox()->setText(text);
  return w;
}

// Seconds a peer program takes on the file, or -1 when it is not installed.
double peerSeconds(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  // The clock starts before the process does, so the peer's start-up counts towards its time.
  const auto t0 = Clock::now();
  p.start(program, arguments);
  if (!p.waitForStarted(5000)) return -1;
  p.waitForFinished(-1);
  // The exit code is not looked at, because tidy, for one, ends with a non-zero code when it finds
  // errors in the page. Only a crash gives -1 here.
  return p.exitStatus() == QProcess::NormalExit ? since(t0) : -1;
}

// A peer of -1 means that none was run or could be run. peerName may then be null, as main reads
// it only for a peer above 0.
struct Figure {
  const char* name;
  double ours = 0;
  double peer = -1;
  const char* peerName = nullptr;
};
std::vector<Figure> figures;

// Times RunSpellChecker alone: the editor is built and the checker deleted outside the measured
// span. The figure is taken from t0 and not from the benchmark's own timer, which is running again
// when app is torn down at the end of the iteration. The fastest run is kept, with 0 standing for
// none yet.
void spellCheck(benchmark::State& state, bool removeTags) {
  Scratch& s = scratch();
  WriteSetting(QString(), "Program", "HTMLAsWord", removeTags ? "true" : "false");
  double best = 0;
  int wrong = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchApp app;
    editDlg* w = editorWith(app, GeneratedHtmlPage10MB());
    QPointer<SpellChecker> checker;
    state.ResumeTiming();
    const auto t0 = Clock::now();
    RunSpellChecker(app, *w, checker, [] { return QString(); });
    const double t = since(t0);
    best = best == 0 ? t : std::min(best, t);
    wrong = checker ? int(checker->wrongWords().size()) : 0;
    state.PauseTiming();
    delete checker.data();
    state.ResumeTiming();
  }
  state.counters["wrong_words"] = wrong;
  // The peer gets the same choice: -H makes hunspell read the file as HTML, so the call becomes
  // hunspell -l -d en_US -H page.htm. Without it the tags are checked as text.
  QStringList args{QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_US")};
  if (removeTags) args << QStringLiteral("-H");
  args << s.pageFile;
  figures.push_back({removeTags ? "spell check, tags removed" : "spell check, tags kept", best,
                     peerSeconds(QStringLiteral("hunspell"), args), removeTags ? "hunspell -l -H" : "hunspell -l"});
}
void BM_SpellCheckTagsRemoved(benchmark::State& state) { spellCheck(state, true); }
void BM_SpellCheckTagsKept(benchmark::State& state) { spellCheck(state, false); }
// A fixed count spares the library its trial runs, so the function is called once and adds one
// figure.
BENCHMARK(BM_SpellCheckTagsRemoved)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SpellCheckTagsKept)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Ignore100000WrongWords(benchmark::State& state) {
  scratch();
  WriteSetting(QString(), "Program", "HTMLAsWord", "false");
  int walked = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchApp app;
    editDlg* w = editorWith(app, GeneratedHtmlPage10MB());
    QPointer<SpellChecker> checker;
    RunSpellChecker(app, *w, checker, [] { return QString(); });
    // Stops one short, leaving the last wrong word unignored. A list of 40,001 words gives 40,000
    // clicks, and one of 250,000 gives 100,000.
    walked = std::min<int>(100000, int(checker->wrongWords().size()) - 1);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    for (int i = 0; i < walked; ++i) checker->cmdIgnore_Click();
    seconds = since(t0);
    state.PauseTiming();
    delete checker.data();
    state.ResumeTiming();
  }
  state.counters["ignored"] = walked;
  figures.push_back({"Ignore through the wrong words", seconds});
}
BENCHMARK(BM_Ignore100000WrongWords)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SyntaxCheckBuiltIn(benchmark::State& state) {
  Scratch& s = scratch();
  double best = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchApp app;
    editDlg* w = editorWith(app, GeneratedHtmlPage10MB());
    SyntaxChecker checker(app);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    checker.check(*w);
    const double t = since(t0);
    best = best == 0 ? t : std::min(best, t);
    state.counters["rows"] = checker.resultsWindow()->rows().size();
  }
  // tidy reads the file scratch() wrote, which holds the same page as the editor.
  figures.push_back({"built-in syntax check", best,
                     peerSeconds(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-e"), s.pageFile}),
                     "tidy -q -e"});
}
BENCHMARK(BM_SyntaxCheckBuiltIn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BrokenFontTagsListed(benchmark::State& state) {
  scratch();
  QString text;
  // Each line is 16 characters with its line end, so the text comes to 1.6 million characters. The
  // check in the loop wants at least one row per tag on average.
  for (int i = 0; i < 100000; ++i) text += QStringLiteral("<FONT>x</FONT>\r\n");
  double best = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchApp app;
    editDlg* w = editorWith(app, text);
    SyntaxChecker checker(app);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    checker.check(*w);
    // Runs the work that was put off to the event loop, so that it counts towards the time.
    QApplication::processEvents();
    const double t = since(t0);
    best = best == 0 ? t : std::min(best, t);
    if (checker.resultsWindow()->rows().size() < 100000) state.SkipWithError("the rows are missing");
  }
  figures.push_back({"100,000 broken FONT tags listed", best});
}
BENCHMARK(BM_BrokenFontTagsListed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PageAsLineCommandTemplate(benchmark::State& state) {
  scratch();
  QString templ;
  // Each page line becomes two template lines: a line reading abc turns into {{abc followed by {!.
  for (const QString& line : platform::splitLines(GeneratedHtmlPage10MB()))
    templ += QStringLiteral("{{") + line + QStringLiteral("\r\n{!\r\n");
  const QString path = platform::programFolder() + QStringLiteral("/page.htp");
  platform::writeTextFile(path, templ);
  double best = 0, setText = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchApp app;
    state.ResumeTiming();
    auto t0 = Clock::now();
    RunTemplate(app, path);
    const double t = since(t0);
    best = best == 0 ? t : std::min(best, t);
    state.PauseTiming();
    // A second application, so the direct setText works in a fresh editor too. editorWith would
    // not do, as it puts the text in before the clock could start. The time is stored as the peer,
    // so main prints the template's time divided by this one.
    BenchApp other;
    editDlg* w = other.newEditor();
    w->Timer1()->stop();
    t0 = Clock::now();
    w->editBox()->setText(GeneratedHtmlPage10MB());
    const double s = since(t0);
    setText = setText == 0 ? s : std::min(setText, s);
    state.ResumeTiming();
  }
  figures.push_back({"the page as a line-command template", best, setText, "setText of the page"});
}
BENCHMARK(BM_PageAsLineCommandTemplate)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first block sets v and the 10,000 rows after it carry one sort block each, making 10,001
// blocks to run.
void BM_ScriptTemplate10000Blocks(benchmark::State& state) {
  scratch();
  QString templ = QStringLiteral("<{let v = x}>\r\n");
  for (int i = 0; i < 10000; ++i) templ += QStringLiteral("<P>row</P><{sort v unused}>\r\n");
  const QString path = platform::programFolder() + QStringLiteral("/blocks.htp");
  platform::writeTextFile(path, templ);
  double best = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchApp app;
    state.ResumeTiming();
    const auto t0 = Clock::now();
    RunTemplate(app, path);
    const double t = since(t0);
    best = best == 0 ? t : std::min(best, t);
    // A sort block still readable in the finished text was not run. The search comes after t is
    // taken, so it is not in the figure.
    if (app.activeEditor()->editBox()->Text().contains(QLatin1String("<{sort"))) state.SkipWithError("a block was left");
  }
  figures.push_back({"a script template of 10,000 blocks", best});
}
BENCHMARK(BM_ScriptTemplate10000Blocks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const Figure& f : figures) {
    // At 1.5 s for ours and 0.5 s for the peer the ratio is 3.00, and below 1 ours is the quicker.
    // A peer of -1 leaves only our time to print.
    if (f.peer > 0)
      std::printf("%s: %.3f s; %s %.3f s; ratio %.2f\n", f.name, f.ours, f.peerName, f.peer, f.ours / f.peer);
    else
      std::printf("%s: %.3f s\n", f.name, f.ours);
  }
  return 0;
}
