// The rich text box on a generated 10 MB HTML page: colouring every tag
// through range formatting, RTF out and in, one keystroke in the middle of
// the page (model and view), and the memory the document takes per character.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextModel.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "bench/BenchKeys.h"
#include "bench/BenchStats.h"
#include "tests/support/GeneratedPage.h"

using namespace richtext;

namespace {

const QString& page() { return GeneratedHtmlPage10MB(); }

// Every tag (comments included) as start and length.
std::vector<std::pair<int, int>> tags(const QString& text) {
  std::vector<std::pair<int, int>> out;
  qsizetype p = 0;
  while ((p = text.indexOf(u'<', p)) >= 0) {
    qsizetype e = text.indexOf(u'>', p);
    if (e < 0) break;
    out.emplace_back(static_cast<int>(p), static_cast<int>(e - p + 1));
    p = e + 1;
  }
  return out;
}

void colourAll(RichTextModel& m, const std::vector<std::pair<int, int>>& all, int tagColor) {
  RichTextModel::BulkGuard bulk(m);
  const QString& text = page();
  for (auto [start, length] : all)
    m.colorRange(start, length, text.at(start + 1) == u'!' ? 16711680 : tagColor);
}

RichTextModel& colouredModel() {
  static RichTextModel* m = [] {
    auto* model = new RichTextModel;
    model->setText(page());
    colourAll(*model, tags(page()), 255);
    model->clearUndo();
    return model;
  }();
  return *m;
}

void BM_ColourEveryTag(benchmark::State& state) {
  RichTextModel m;
  m.setText(page());
  const auto all = tags(page());
  int pass = 0;
  for (auto _ : state) {
    colourAll(m, all, (pass++ % 2) ? 255 : 128);
    state.PauseTiming();
    m.clearUndo();
    state.ResumeTiming();
  }
  state.counters["chars/s"] = DecimalRate(static_cast<double>(page().size()));
  state.counters["tags"] = static_cast<double>(all.size());
  state.counters["runs"] = m.storage().charRuns().runs();
}
BENCHMARK(BM_ColourEveryTag)->Unit(benchmark::kMillisecond)->Iterations(5);

// Seconds of the median iteration.
double medianOf(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  return seconds.empty() ? 0 : seconds[seconds.size() / 2];
}

void BM_RtfWrite(benchmark::State& state) {
  // The writer from the document's content to RTF, as the reader is timed
  // from RTF to content; the copy the document makes of its content is
  // counted apart.
  RichTextModel& m = colouredModel();
  qsizetype size = 0;
  std::vector<double> seconds, copies;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const RichContent content = m.content(0, m.length());
    const auto t1 = std::chrono::steady_clock::now();
    QByteArray rtf = writeRtf(content);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count());
    copies.push_back(std::chrono::duration<double>(t1 - t0).count());
    state.SetIterationTime(seconds.back());
    size = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  }
  state.counters["MB/s"] = DecimalRate(static_cast<double>(size) / 1e6);
  state.counters["doc_chars/s"] = DecimalRate(m.length());
  state.counters["content_copy_ms"] = medianOf(copies) * 1000;
  ReportAtLeast("RTF write (MB of RTF a second)", static_cast<double>(size) / 1e6 / medianOf(seconds), 300, "MB/s");
}
BENCHMARK(BM_RtfWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RtfRead(benchmark::State& state) {
  RichTextModel& m = colouredModel();
  const QByteArray rtf = writeRtf(m.content(0, m.length()));
  std::vector<double> seconds;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    RtfReadResult r = readRtf(rtf);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (!r.content) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(r.content->text.data());
  }
  state.counters["MB/s"] = DecimalRate(static_cast<double>(rtf.size()) / 1e6);
  state.counters["doc_chars/s"] = DecimalRate(m.length());
  ReportAtLeast("RTF read (MB of RTF a second)", static_cast<double>(rtf.size()) / 1e6 / medianOf(seconds), 150, "MB/s");
}
BENCHMARK(BM_RtfRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KeystrokeInTheMiddle(benchmark::State& state) {
  RichTextBox box;
  box.resize(800, 600);
  box.show();
  box.model().setText(page());
  colourAll(box.model(), tags(page()), 255);
  box.model().clearUndo();
  box.setSelStart(box.model().LineStart(box.model().LineCount() / 2) + 10);
  box.ensureCaretVisible();
  box.viewport()->repaint();
  std::vector<double> times, keys;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    typeOrTakeBack(box, (times.size() % 2) == 1);
    auto tk = std::chrono::steady_clock::now();
    // Let the event loop paint what the keystroke made dirty, as it would.
    QCoreApplication::processEvents();
    auto t1 = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    keys.push_back(std::chrono::duration<double, std::micro>(tk - t0).count());
  }
  std::sort(keys.begin(), keys.end());
  state.counters["keys_median_us"] = keys[keys.size() / 2];
  const int line = box.model().GetLineFromChar(box.SelStart());
  state.counters["line_chars"] = box.model().LineStart(line + 1) - box.model().LineStart(line);
  ReportMedianAndP99(state, times);
  const double chars = box.model().length();
  state.counters["model_bytes/char"] = static_cast<double>(box.model().allocatedBytes()) / chars;
  state.counters["view_bytes/char"] = static_cast<double>(box.allocatedBytes()) / chars;
  state.counters["bytes/char"] = static_cast<double>(box.model().allocatedBytes() + box.allocatedBytes()) / chars;
}
BENCHMARK(BM_KeystrokeInTheMiddle)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Colours a page the way the code editor does: the brackets and name of a tag
// in one colour, attribute names in another, quoted values in a third,
// comments and entities in their own, so a line has a run every few characters.
void colourLikeTheEditor(RichTextModel& m) {
  RichTextModel::BulkGuard bulk(m);
  const QString& text = page();
  const int n = static_cast<int>(text.size());
  for (int p = 0; p < n; ++p) {
    const QChar c = text.at(p);
    if (c == u'&') {
      int e = p;
      while (e < n && text.at(e) != u';' && e - p < 10) ++e;
      m.colorRange(p, e - p + 1, 8421376);
      p = e;
    } else if (c == u'<') {
      int e = static_cast<int>(text.indexOf(u'>', p));
      if (e < 0) break;
      if (text.at(p + 1) == u'!') {
        m.colorRange(p, e - p + 1, 32768);
        p = e;
        continue;
      }
      int q = p + 1;
      while (q < e && text.at(q) != u' ') ++q;
      m.colorRange(p, q - p, 128);  // bracket and name
      while (q < e) {
        while (q < e && text.at(q) == u' ') ++q;
        int a = q;
        while (q < e && text.at(q) != u'=' && text.at(q) != u' ') ++q;
        m.colorRange(a, q - a, 8388608);  // attribute name
        if (q < e && text.at(q) == u'=') {
          int v = ++q;
          if (q < e && text.at(q) == u'"') {
            const int close = static_cast<int>(text.indexOf(u'"', q + 1));
            q = close < 0 || close >= e ? e : close + 1;
          } else {
            while (q < e && text.at(q) != u' ') ++q;
          }
          m.colorRange(v, q - v, 16711680);  // value
        }
      }
      m.colorRange(e, 1, 128);
      p = e;
    }
  }
}

// One keystroke in a page coloured as the editor colours it: the key, then
// either the paint of what it made dirty (0) or of the whole box, scroll bars
// and all, as a window that repaints itself would (1).
void BM_KeystrokeInColouredPage(benchmark::State& state) {
  const bool whole = state.range(0) == 1;
  RichTextBox box;
  box.resize(800, 600);
  box.setRightMargin(32767);
  box.show();
  box.model().setText(page());
  colourLikeTheEditor(box.model());
  box.model().clearUndo();
  box.setSelStart(box.model().LineStart(box.model().LineCount() / 2) + 10);
  box.ensureCaretVisible();
  box.repaint();
  QCoreApplication::processEvents();
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    typeOrTakeBack(box, (times.size() % 2) == 1);
    if (whole) box.repaint();
    else QCoreApplication::processEvents();
    auto t1 = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  state.counters["runs/line"] = static_cast<double>(box.model().storage().charRuns().runs()) / box.model().LineCount();
  ReportMedianAndP99(state, times);
}
BENCHMARK(BM_KeystrokeInColouredPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Typing in the middle of one long coloured paragraph (100 000 characters,
// no line breaks), which the box wraps at its width.
void BM_KeystrokeInALongLine(benchmark::State& state) {
  RichTextBox box;
  box.resize(800, 600);
  box.show();
  QString text = page().left(100000);
  text.remove(QStringLiteral("\r\n"));
  box.model().setText(text);
  {
    RichTextModel::BulkGuard bulk(box.model());
    for (auto [start, length] : tags(text)) box.model().colorRange(start, length, 128);
  }
  box.model().clearUndo();
  box.setSelStart(box.model().length() / 2);
  box.ensureCaretVisible();
  box.repaint();
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    typeOrTakeBack(box, (times.size() % 2) == 1);
    QCoreApplication::processEvents();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  ReportMedianAndP99(state, times);
}
BENCHMARK(BM_KeystrokeInALongLine)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The model's share of a keystroke: typing a character in the middle.
void BM_KeystrokeModelOnly(benchmark::State& state) {
  RichTextModel& m = colouredModel();
  m.setSelStart(m.length() / 2);
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    m.typeText(QStringLiteral("x"));
    auto t1 = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  ReportMedianAndP99(state, times);
}
BENCHMARK(BM_KeystrokeModelOnly)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintAims();
  return 0;
}
