// Tag tokenizer throughput on a generated 10 MB page of tags, attributes,
// comments and entities: the core alone, and the whole routine from the page
// file on disk to the token file, for a page with CR LF line breaks (lf:0) and
// one with LF line breaks (lf:1), which has to be rejoined first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchStats.h"
#include "editor/TokenizeTags.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"

namespace {

const QByteArray& page() {
  static const QByteArray p = GeneratedHtmlPage10MB().toUtf8();
  return p;
}

void BM_TokenizeText(benchmark::State& state) {
  const QString text = JoinInputLines(QString::fromUtf8(page()));
  for (auto _ : state) {
    TagTokens tokens = TokenizeText(text);
    benchmark::DoNotOptimize(tokens.text.constData());
  }
  state.counters["MB/s"] = DecimalRate(static_cast<double>(page().size()) / 1e6);
}
BENCHMARK(BM_TokenizeText)->Unit(benchmark::kMillisecond);

void BM_TokenizeTags(benchmark::State& state) {
  FreshFolders folders;
  QDir().mkpath(folders.work());
  // The token file's folder, also where no shipped data fills it.
  QDir().mkpath(platform::programFolder());
  const QString input = folders.work() + "/page.htm";
  QByteArray bytes = page();
  if (state.range(0)) bytes.replace("\r\n", "\n");
  {
    QFile f(input);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
      state.SkipWithError("cannot write the page");
      return;
    }
  }
  std::vector<double> seconds;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    TokenizeResult r = TokenizeTags(input);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (!r.ok()) {
      state.SkipWithError(("tokenizing failed: " + r.error).toStdString().c_str());
      return;
    }
  }
  std::sort(seconds.begin(), seconds.end());
  const double mbPerSecond = static_cast<double>(bytes.size()) / 1e6 / seconds[seconds.size() / 2];
  state.counters["MB/s"] = mbPerSecond;
  state.counters["tokens/input"] =
      static_cast<double>(QFileInfo(TagTokenFilePath()).size()) / static_cast<double>(bytes.size());
  ReportAtLeast(state.range(0) ? "tag tokenizer, whole routine, LF page (MB a second)"
                               : "tag tokenizer, whole routine (MB a second)",
                mbPerSecond, 300, "MB/s");
}
BENCHMARK(BM_TokenizeTags)->ArgName("lf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintAims();
  return 0;
}
