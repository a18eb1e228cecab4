// The token renderer and the windows around it on a generated 10 MB HTML
// page: the page's tokens drawn into a hidden box beside a peer's rich text
// document taking the same page as HTML, the visual page editor's whole open
// (tokenize, draw, show), its save beside a plain write of the same bytes,
// and the preview's Refresh on a code editor holding the page.  The ratios
// to the peer are printed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>

#include <chrono>
#include <cstdio>

#include "editor/TokenizeTags.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"
#include "windows/PageTokens.h"
#include "windows/RTFMan.h"
#include "windows/RTPV.h"
#include "windows/TokenRenderer.h"
#include "windows/VisualHtmlWriter.h"
#include "windows/WindowsTesting.h"

namespace {

using Clock = std::chrono::steady_clock;

const QString& page() { return GeneratedHtmlPage10MB(); }

// The page on disk and its tokens, prepared once for the benchmarks that need them. `folders` must
// stay declared before `file`, because members are initialized in that order and the path is taken
// from it.
struct Scratch {
  Scratch() : file(folders.work() + "/page.htm") {
    platform::writeTextFile(file, page());
    TokenizeTags(file);
    // The text behind the last tag is added to what the token file holds. If that file cannot be
    // read, this text is all that remains.
    tokens = ReadTokenFile(TagTokenFilePath()).value_or(QString()) + TextAfterLastTag(page());
  }
  FreshFolders folders;
  QString file;
  QString tokens;
};
// Built on the first call and then shared. The benchmarks call it ahead of their loops, so the
// tokenizing done here is never timed.
Scratch& scratch() {
  static Scratch s;
  return s;
}

// Lets RenderTokens draw into a bare box with no window around it; a title has nowhere to go and
// is dropped. Only a reference is held, so the box must outlive the target.
class BoxTarget : public RenderTarget {
 public:
  explicit BoxTarget(richtext::RichTextBox& box) : box_(box) {}
  richtext::RichTextModel* model() override { return &box_.model(); }
  void setBackColor(int color) override { box_.setBackColor(color); }
  void setTitle(const QString&) override {}

 private:
  richtext::RichTextBox& box_;
};

// The best time of each step, kept across benchmarks for the summary main() prints. Zero means the
// step has not been measured.
struct Seconds {
  double setHtml = 0, render = 0, open = 0, refresh = 0, save = 0, plainWrite = 0;
} best;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }
// Keeps the smallest time, with 0 as the empty slot: 1.2, 0.9 and 1.0 in turn leave 0.9.
void keep(double& slot, double s) { slot = slot == 0 ? s : std::min(slot, s); }

void BM_PeerSetHtml(benchmark::State& state) {
  for (auto _ : state) {
    QTextDocument document;
    const auto t0 = Clock::now();
    document.setHtml(page());
    keep(best.setHtml, since(t0));
  }
  // A QString character takes two bytes, hence the doubling.
  state.SetBytesProcessed(state.iterations() * page().size() * 2);
}
BENCHMARK(BM_PeerSetHtml)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RenderTokens(benchmark::State& state) {
  const QString& tokens = scratch().tokens;
  RenderPolicy policy = RenderPolicy::visualEditor();
  // Failures are picked up from the result's `ok` below instead.
  policy.reportFailures = false;
  for (auto _ : state) {
    richtext::RichTextBox box;  // hidden, as frame 0 is while it is drawn
    BoxTarget target(box);
    const auto t0 = Clock::now();
    if (!RenderTokens(tokens, target, policy).ok) state.SkipWithError("rendering failed");
    keep(best.render, since(t0));
  }
  state.SetBytesProcessed(state.iterations() * tokens.size() * 2);
}
BENCHMARK(BM_RenderTokens)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenVisualDocument(benchmark::State& state) {
  Scratch& s = scratch();
  for (auto _ : state) {
    // A new app each pass, so every open starts without an editor from the pass before.
    WindowsApp app;
    const auto t0 = Clock::now();
    OpenVisualDocument(app, s.file);
    guiEditor* w = app.visual();
    if (!w) {
      state.SkipWithError("no window");
      // The window is used right below, so the loop cannot go on without one.
      break;
    }
    w->resize(800, 600);
    w->show();
    // repaint() paints at once, where update() would leave it to the event loop and outside the
    // measured time.
    w->objText(0)->repaint();
    keep(best.open, since(t0));
  }
  state.SetBytesProcessed(state.iterations() * page().size() * 2);
}
BENCHMARK(BM_OpenVisualDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveVisualDocument(benchmark::State& state) {
  Scratch& s = scratch();
  WindowsApp app;
  OpenVisualDocument(app, s.file);
  guiEditor* w = app.visual();
  const QString out = s.folders.work() + "/saved.htm";
  // Made before the loop, so the plain write is timed without the cost of producing the HTML that
  // the save includes.
  const QByteArray bytes = VisualHtml(w->objText(0)->model()).toUtf8();
  for (auto _ : state) {
    auto t0 = Clock::now();
    if (!WriteVisualHtml(out, *w)) state.SkipWithError("save failed");
    keep(best.save, since(t0));
    // The clock is restarted for the second half; both halves write to the same path.
    t0 = Clock::now();
    platform::writeFileAtomically(out, bytes);
    keep(best.plainWrite, since(t0));
  }
  state.counters["plain_write_ms"] = best.plainWrite * 1000;
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SaveVisualDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PreviewRefresh(benchmark::State& state) {
  // Called only for its effects: the fresh folders and the token file are in place before the app
  // is made.
  scratch();
  WindowsApp app;
  app.newPage(page());
  RTPV preview(app, &app.frame);
  preview.resize(600, 200);
  for (auto _ : state) {
    const auto t0 = Clock::now();
    preview.DoIt();
    keep(best.refresh, since(t0));
  }
  // An empty box would mean the times above measured no rendering at all.
  if (preview.RTF1()->model().length() == 0) state.SkipWithError("nothing rendered");
  state.SetBytesProcessed(state.iterations() * page().size() * 2);
}
BENCHMARK(BM_PreviewRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // A filter on the command line can leave the peer out, and its time is the divisor. A step that
  // did not run is skipped inside `ratio` in the same way. With the peer at 2 s, a step of 3 s
  // prints ratio 1.50.
  if (best.setHtml > 0) {
    auto ratio = [](const char* what, double s) {
      if (s > 0) std::printf("%s / peer setHtml: %.3f s / %.3f s = ratio %.2f\n", what, s, best.setHtml, s / best.setHtml);
    };
    ratio("render tokens", best.render);
    ratio("visual open", best.open);
    ratio("preview refresh", best.refresh);
  }
  // The save is compared with its own plain write, so it is printed even when the peer did not
  // run.
  if (best.save > 0)
    std::printf("visual save: %.3f s (plain write of the same bytes %.3f s)\n", best.save, best.plainWrite);
  return 0;
}
