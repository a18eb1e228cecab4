// The text filter's conversions on large files each way, beside a plain loop
// that reads the same lines and writes them back unchanged: the filter
// should cost at most twice the loop and grow linearly with the file.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/QtBenchMain.h"
#include "filters/Plainsift/FTXTMod.h"
#include "platform/ByteLineReader.h"
#include "platform/ByteLineWriter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// About `megabytes` MB of text: paragraphs of a few lines between blank lines.
QByteArray text(int megabytes) {
  QByteArray out;
  const qsizetype size = qsizetype(megabytes) * 1024 * 1024;
  out.reserve(size + 256);
  for (int i = 0; out.size() < size; ++i) {
    out += "Heading number " + QByteArray::number(i) + "\r\n";
    out += "A line of ordinary text that goes on for a while, as notes do.\r\n";
    out += "* a list item\r\n- another one\r\n\r\n";
  }
  return out;
}

QByteArray page(int megabytes) {
  QByteArray out;
  const qsizetype size = qsizetype(megabytes) * 1024 * 1024;
  out.reserve(size + 256);
  for (int i = 0; out.size() < size; ++i)
    out += "<P>Paragraph <B>" + QByteArray::number(i) + "</B> with <A HREF=\"x.htm\">a link</A> in it.</P>\r\n";
  return out;
}

QString written(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.path() + QStringLiteral("/source");
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

void BM_PlainLoop(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray bytes = text(static_cast<int>(state.range(0)));
  const QString source = written(dir, bytes);
  for (auto _ : state) {
    platform::ByteLineReader in;
    platform::ByteLineWriter out(dir.path() + QStringLiteral("/target"));
    in.open(source);
    out.open();
    QByteArray line;
    while (in.readLine(line)) out.writeLine(line);
    benchmark::DoNotOptimize(out.commit());
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_TextToHtml(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray bytes = text(static_cast<int>(state.range(0)));
  const QString source = written(dir, bytes);
  TextOptions options;
  options.list = true;
  for (auto _ : state) benchmark::DoNotOptimize(TextToHtml(source, dir.path() + QStringLiteral("/page.htm"), options));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_TextToHtml)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_HtmlToText(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray bytes = page(static_cast<int>(state.range(0)));
  const QString source = written(dir, bytes);
  ScriptedUi ui;  // the wait cursor goes nowhere
  for (auto _ : state) benchmark::DoNotOptimize(HtmlToText(source, dir.path() + QStringLiteral("/notes.txt")));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_HtmlToText)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithQt(argc, argv); }
