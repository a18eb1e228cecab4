#include "editor/TokenizeTags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}

// Line breaks shown, so that a failing comparison reads as lines.
std::string shown(const QByteArray& bytes) {
  QByteArray s = bytes;
  s.replace("\r", "\\r").replace("\n", "\\n\n");
  return s.toStdString();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Each input under testdata/tokenizer/NAME.htm (CR LF line breaks) with the
// token file it must give, byte for byte, in NAME.sgh.
struct Golden {
  const char* name;
  TokenizeOutcome outcome;
  int stoppedLine;
};

const Golden kGoldens[] = {
    {"empty", TokenizeOutcome::Done, 0},
    {"no-tags", TokenizeOutcome::Done, 0},
    {"text-around", TokenizeOutcome::Done, 0},
    {"ends-with-tag", TokenizeOutcome::Done, 0},
    {"adjacent", TokenizeOutcome::Done, 0},
    {"empty-tags", TokenizeOutcome::Done, 0},
    {"slashes", TokenizeOutcome::Done, 0},
    {"words", TokenizeOutcome::Done, 0},
    {"line-breaks-in-tags", TokenizeOutcome::Done, 0},
    {"brackets", TokenizeOutcome::Done, 0},
    {"case-quotes-entities", TokenizeOutcome::Done, 0},
    {"lookalike-text", TokenizeOutcome::Done, 0},
    {"unclosed", TokenizeOutcome::UnclosedTag, 2},
    {"windows-1252", TokenizeOutcome::Done, 0},
    {"windows-1252-lost-bytes", TokenizeOutcome::Done, 0},
    {"utf8-bom", TokenizeOutcome::Done, 0},
    {"closing-tag-first-character", TokenizeOutcome::Done, 0},
};

}  // namespace

// The same page must give the same token file whether its lines end in CR LF,
// LF or CR, or in a mixture of them.
TEST(TokenizeTags, GoldenFilesInEveryLineBreakStyle) {
  FreshFolders folders;
  ASSERT_TRUE(QDir().mkpath(folders.work()));
  const QString input = folders.work() + "/page.htm";
  const QString dir = QStringLiteral(TESSARIN_TESTDATA "/tokenizer/");
  for (const Golden& g : kGoldens) {
    const QByteArray source = readBytes(dir + g.name + ".htm");
    const QByteArray expected = readBytes(dir + g.name + ".sgh");
    ASSERT_NE(source, "<missing>") << g.name;
    for (const char* breaks : {"\r\n", "\n", "\r", "mixed"}) {
      QByteArray variant = source;
      if (QByteArray(breaks) == "mixed") {
        // CR LF at first, then LF and CR in turns.
        qsizetype at = variant.indexOf("\r\n", variant.size() / 2);
        for (int k = 0; at >= 0; ++k, at = variant.indexOf("\r\n", at + 1)) variant.remove(at + (k % 2), 1);
      } else {
        variant.replace("\r\n", breaks);
      }
      ASSERT_TRUE(writeBytes(input, variant));
      QFile::remove(TagTokenFilePath());
      TokenizeResult r = TokenizeTags(input);
      const QByteArray style = QByteArray(breaks).toPercentEncoding();
      EXPECT_EQ(r.outcome, g.outcome)
          << g.name << " " << style.constData() << " " << r.error.toStdString();
      EXPECT_EQ(r.stoppedLine, g.stoppedLine) << g.name << " " << style.constData();
      EXPECT_EQ(shown(readBytes(TagTokenFilePath())), shown(expected))
          << g.name << " " << style.constData();
      // The in-memory core gives the same tokens from the decoded text.
      EXPECT_EQ(TokenizeText(JoinInputLines(platform::decodeText(variant))).text,
                platform::decodeText(expected))
          << g.name << " " << style.constData();
    }
  }
}

TEST(TokenizeTags, UnclosedTagStopsAtItsOpeningBracket) {
  TagTokens t = TokenizeText(JoinInputLines("x<B>y<I z w"));
  EXPECT_FALSE(t.complete);
  EXPECT_EQ(t.stoppedAt, 5);
  EXPECT_EQ(t.text, "x\r\n{B\r\ny\r\n");
}

TEST(TokenizeTags, FailuresLeaveTheEarlierTokenFileAlone) {
  FreshFolders folders;
  ASSERT_TRUE(QDir().mkpath(folders.work()));
  const QString earlier = "{EARLIER\r\n";
  ASSERT_TRUE(writeBytes(TagTokenFilePath(), earlier.toUtf8()));

  TokenizeResult r = TokenizeTags(folders.work() + "/missing.htm");
  EXPECT_EQ(r.outcome, TokenizeOutcome::InputUnreadable);
  EXPECT_FALSE(r.error.isEmpty());
  r = TokenizeTags(folders.work());
  EXPECT_EQ(r.outcome, TokenizeOutcome::InputUnreadable);

  // A file past the limit is refused before it is read (a sparse file, so the
  // test stays cheap).
  const QString huge = folders.work() + "/huge.htm";
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kMaxTokenizeInputBytes + 1));
  }
  r = TokenizeTags(huge);
  EXPECT_EQ(r.outcome, TokenizeOutcome::InputUnreadable);
  EXPECT_EQ(readBytes(TagTokenFilePath()), earlier.toUtf8());
}

TEST(TokenizeTags, UnwritableTokenFileIsReported) {
  FreshFolders folders;
  ASSERT_TRUE(QDir().mkpath(folders.work()));
  const QString input = folders.work() + "/page.htm";
  ASSERT_TRUE(writeBytes(input, "<B>x</B>"));
  QFile::remove(TagTokenFilePath());
  ASSERT_TRUE(QDir().mkpath(TagTokenFilePath()));
  TokenizeResult r = TokenizeTags(input);
  EXPECT_EQ(r.outcome, TokenizeOutcome::TokenFileUnwritable);
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.error.isEmpty());
}
