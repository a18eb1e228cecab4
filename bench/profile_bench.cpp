// Throughput of reading one key near the end of a large INI file, in memory
// and from disk.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/ProfileString.h"

namespace {

// Writes `sections` numbered sections and then `[Last]`, so the wanted key stands behind all the
// others. A section takes about 131 characters with a five-digit number, which keeps the text
// within the 160 reserved for each and saves it from being reallocated as it grows.
QString largeIni(int sections) {
  QString text;
  text.reserve(sections * 160);
  for (int s = 1; s <= sections; ++s) {
    text += QStringLiteral("[Folder%1]\r\n; folder %1\r\nName=Folder number %1\r\nFolder=/pages/%1\r\n"
                           "NumItems=2\r\nName1=\"First page\"\r\nName2=Second page\r\n\r\n")
                .arg(s);
  }
  text += QStringLiteral("[Last]\r\nWanted = the value\r\n");
  return text;
}

constexpr int kSections = 30000;  // about 4 MB

void BM_ProfileFromText(benchmark::State& state) {
  const QString text = largeIni(kSections);
  for (auto _ : state) {
    // Section and key are asked for in another case than the text has them, `last` for `[Last]`,
    // so finding the value takes a comparison that ignores case.
    benchmark::DoNotOptimize(platform::profileStringFromText(text, QStringLiteral("last"),
                                                             QStringLiteral("WANTED"), {}, 255));
  }
  // The text is plain ASCII, so its UTF-8 size equals its length, and both benchmarks count the
  // same bytes.
  state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_ProfileFromText)->Unit(benchmark::kMillisecond);

void BM_ProfileFromFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/large.ini");
  const QByteArray bytes = largeIni(kSections).toUtf8();
  QFile f(path);
  // A short write counts as a failure too: the key is at the end and would be the first thing
  // lost.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
    state.SkipWithError("cannot write the file");
    return;
  }
  // Closing flushes what QFile still buffers; otherwise the last section might not be on disk when
  // it is looked up.
  f.close();
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::GetPrivateProfileString(QStringLiteral("Last"),
                                                               QStringLiteral("Wanted"), {}, 255, path));
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ProfileFromFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
