// Tag tokenizer throughput on a generated 10 MB page of tags, attributes,
// comments and entities: the core alone, and the whole routine from the page
// file on disk to the token file, for a page with CR LF line breaks (lf:0) and
// one with LF line breaks (lf:1), which has to be rejoined first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include "editor/TokenizeTags.h"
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
  state.SetBytesProcessed(state.iterations() * page().size());
}
BENCHMARK(BM_TokenizeText)->Unit(benchmark::kMillisecond);

void BM_TokenizeTags(benchmark::State& state) {
  FreshFolders folders;
  QDir().mkpath(folders.work());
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
  for (auto _ : state) {
    TokenizeResult r = TokenizeTags(input);
    if (!r.ok()) {
      state.SkipWithError("tokenizing failed");
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_TokenizeTags)->ArgName("lf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
