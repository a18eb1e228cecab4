// The rich text box on a generated 10 MB HTML page: colouring every tag
// through range formatting, RTF out and in, one keystroke in the middle of
// the page (model and view), and the memory the document takes per character.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextModel.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

using namespace richtext;

namespace {

// A page of about `bytes` characters: tags with attributes, comments,
// entities and text, in CR LF lines.
const QString& page() {
  static const QString text = [] {
    const qsizetype bytes = 10 * 1024 * 1024;
    std::mt19937 rng(1);
    const char* words[] = {"web", "page", "author", "hand", "colour", "table", "link", "image", "text", "list"};
    QString out;
    out.reserve(bytes + 4096);
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 FINAL//EN\">\r\n<HTML><HEAD><TITLE>Bench</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    int n = 0;
    while (out.size() < bytes) {
      switch (rng() % 6) {
        case 0: out += QString("<P ALIGN=\"center\" CLASS=\"c%1\">").arg(n % 97); break;
        case 1: out += QString("<A HREF=\"page%1.htm\">link %1</A>").arg(n); break;
        case 2: out += "<!-- a comment about the section -->"; break;
        case 3: out += QString("<IMG SRC=\"img%1.gif\" WIDTH=%2 HEIGHT=%3 ALT=\"picture\">").arg(n).arg(n % 640).arg(n % 480); break;
        case 4: out += "&nbsp;&amp;&lt;&gt;&copy;"; break;
        default: out += "<B>bold</B> <I>italic</I>"; break;
      }
      for (int w = static_cast<int>(rng() % 8); w >= 0; --w) {
        out += words[rng() % 10];
        out += ' ';
      }
      if (++n % 3 == 0) out += "</P>\r\n";
    }
    out += "</BODY></HTML>\r\n";
    return out;
  }();
  return text;
}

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
  state.SetBytesProcessed(state.iterations() * page().size());
  state.counters["tags"] = static_cast<double>(all.size());
  state.counters["runs"] = m.storage().charRuns().runs();
}
BENCHMARK(BM_ColourEveryTag)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RtfWrite(benchmark::State& state) {
  RichTextModel& m = colouredModel();
  qsizetype size = 0;
  for (auto _ : state) {
    QByteArray rtf = writeRtf(m.content(0, m.length()));
    size = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  }
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["doc_chars/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * m.length(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RtfWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RtfRead(benchmark::State& state) {
  RichTextModel& m = colouredModel();
  const QByteArray rtf = writeRtf(m.content(0, m.length()));
  for (auto _ : state) {
    RtfReadResult r = readRtf(rtf);
    if (!r.content) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(r.content->text.data());
  }
  state.SetBytesProcessed(state.iterations() * rtf.size());
  state.counters["doc_chars/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * m.length(), benchmark::Counter::kIsRate);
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
    // Type a character, then take it back, so the line keeps its length.
    const bool back = (times.size() % 2) == 1;
    const int key = back ? Qt::Key_Backspace : Qt::Key_X;
    const QString typed = back ? QStringLiteral("\b") : QStringLiteral("x");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(&box, &release);
    auto tk = std::chrono::steady_clock::now();
    // Let the event loop paint what the keystroke made dirty, as it would.
    QCoreApplication::processEvents();
    auto t1 = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    keys.push_back(std::chrono::duration<double, std::micro>(tk - t0).count());
  }
  std::sort(times.begin(), times.end());
  std::sort(keys.begin(), keys.end());
  state.counters["keys_median_us"] = keys[keys.size() / 2];
  const int line = box.model().GetLineFromChar(box.SelStart());
  state.counters["line_chars"] = box.model().LineStart(line + 1) - box.model().LineStart(line);
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["p99_us"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  const double chars = box.model().length();
  state.counters["model_bytes/char"] = static_cast<double>(box.model().allocatedBytes()) / chars;
  state.counters["view_bytes/char"] = static_cast<double>(box.allocatedBytes()) / chars;
  state.counters["bytes/char"] = static_cast<double>(box.model().allocatedBytes() + box.allocatedBytes()) / chars;
}
BENCHMARK(BM_KeystrokeInTheMiddle)->Unit(benchmark::kMicrosecond)->Iterations(2000);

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
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["p99_us"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
BENCHMARK(BM_KeystrokeModelOnly)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
