// Tag tokenizer throughput on a generated 10 MB page of tags, attributes,
// comments and entities: the core alone, and the whole routine from the page
// file on disk to the token file, for a page with CR LF line breaks (lf:0) and
// one with LF line breaks (lf:1), which has to be rejoined first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>

#include "editor/TokenizeTags.h"
#include "tests/support/FreshFolders.h"

namespace {

QByteArray generatePage(qsizetype targetBytes) {
  static const char* const kWords[] = {"the",    "quick", "page",    "links", "to",   "every",
                                       "other",  "site",  "and",     "keeps", "its",  "layout",
                                       "simple", "for",   "readers", "on",    "slow", "modems"};
  constexpr int kWordCount = sizeof kWords / sizeof kWords[0];
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  auto sentence = [&](int words) {
    QByteArray s;
    for (int i = 0; i < words; ++i) {
      if (i) s += ' ';
      s += kWords[next(kWordCount)];
    }
    return s;
  };

  QByteArray page =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "<TITLE>Generated page</TITLE>\r\n<META NAME=\"keywords\" CONTENT=\"one two three\">\r\n"
      "</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\">\r\n";
  page.reserve(targetBytes + 4096);
  int n = 0;
  while (page.size() < targetBytes) {
    ++n;
    page += "<!-- section " + QByteArray::number(n) + " of the generated page -->\r\n";
    page += "<H2 ALIGN=center>" + sentence(4) + "</H2>\r\n";
    page += "<P>" + sentence(12) + " &amp; " + sentence(6) + "&nbsp;&copy; 1997\r\n";
    page += sentence(10) + " <A HREF=\"page" + QByteArray::number(n) + ".htm\" TARGET=\"_top\">" +
            sentence(3) + "</A> " + sentence(8) + ".</P>\r\n";
    page += "<TABLE BORDER=1 CELLPADDING=2 WIDTH=\"100%\">\r\n<TR><TD VALIGN=top>" + sentence(5) +
            "</TD><TD>&lt;" + sentence(2) + "&gt;</TD></TR>\r\n</TABLE>\r\n";
    page += "<IMG SRC=\"images/pic" + QByteArray::number(n % 50) +
            ".gif\" ALT=\"a picture\" WIDTH=32 HEIGHT=32><BR>\r\n";
    page += "<UL>\r\n<LI><B>" + sentence(3) + "</B> " + sentence(7) + "\r\n<LI><I>" + sentence(4) +
            "</I>\r\n</UL><HR>\r\n";
  }
  page += "</BODY>\r\n</HTML>\r\n";
  return page;
}

const QByteArray& page() {
  static const QByteArray p = generatePage(10 * 1024 * 1024);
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
