/*
 * Pins down how script text is cut into words, lines and blocks, using literal texts alone. The
 * word cases run through one table, while the line and block cases are written out. A block read
 * is judged both by the fields it returns and by where it leaves the caller's position.
 */
#include "script/ScriptText.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
  const char* line;
  std::vector<const char*> words;  // empty: mismatched quotes
};

TEST(ScriptTextWords, SplitsAtBlanksAndJoinsQuotedPieces) {
  // Blanks are not collapsed: two in a row leave an empty word between them, and one at either end
  // leaves an empty word there. A quote counts only at the edge of a word, so the one in in"side
  // stays as text.
  const WordsCase cases[] = {
      {"msgbox a b", {"msgbox", "a", "b"}},
      {"let a = x  y", {"let", "a", "=", "x", "", "y"}},
      {" indented", {"", "indented"}},
      {"trail ", {"trail", ""}},
      {"", {""}},
      {"tab\tis\tno blank", {"tab\tis\tno", "blank"}},
      {"msgbox \"Hello\" 0", {"msgbox", "Hello", "0"}},
      {"t \"two pieces\" x", {"t", "two pieces", "x"}},
      {"t \"a\"b\"", {"t", "a\"b"}},
      {"t \"\"", {"t", ""}},
      {"t \" spaced \"", {"t", " spaced "}},
      {"t \"a  b\"", {"t", "a  b"}},
      {"t in\"side", {"t", "in\"side"}},
      {"t \"", {}},
      {"t \"never closed here", {}},
  };
  for (const auto& c : cases) {
    auto words = ScriptText::splitWords(QString::fromUtf8(c.line));
    if (c.words.empty()) {
      EXPECT_FALSE(words.has_value()) << c.line;
      continue;
    }
    ASSERT_TRUE(words.has_value()) << c.line;
    QStringList expected;
    for (const char* w : c.words) expected << QString::fromUtf8(w);
    EXPECT_EQ(*words, expected) << c.line;
  }
}

TEST(ScriptTextLines, EndAtCrOrCrLfButNotAtALoneLf) {
  EXPECT_EQ(ScriptText::splitLines(QStringLiteral("a\r\nb\rc\nd")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c\nd")}));
  EXPECT_EQ(ScriptText::splitLines(QStringLiteral("a\r\n\r\n")), (QStringList{QStringLiteral("a"), QString()}));
  EXPECT_TRUE(ScriptText::splitLines(QString()).isEmpty());
  // Every run appends two line breaks: an empty script is two empty lines.
  EXPECT_EQ(ScriptText::forRun(QString()).lineCount(), 2);
}

TEST(ScriptTextBlock, ReadsUpToTheFirstExactClosingBrace) {
  const ScriptText text(QStringList{QStringLiteral("  {  "), QStringLiteral(" } "), QStringLiteral("x"),
                                    QStringLiteral("}"), QStringLiteral("after")});
  int pos = 0;
  auto b = text.readBlock(pos);
  EXPECT_FALSE(b.braceMissing);
  EXPECT_TRUE(b.complete);
  EXPECT_EQ(b.text, QStringLiteral(" } \r\nx\r\n"));
  EXPECT_EQ(pos, 4);

  const ScriptText missing(QStringList{QStringLiteral("nope"), QStringLiteral("y"), QStringLiteral("}")});
  pos = 0;
  // A line that should have been "{" is still consumed: the text starts at "y", and reading goes
  // on to the "}".
  b = missing.readBlock(pos);
  EXPECT_TRUE(b.braceMissing);
  EXPECT_TRUE(b.complete);
  EXPECT_EQ(b.text, QStringLiteral("y\r\n"));

  const ScriptText open(QStringList{QStringLiteral("{"), QStringLiteral("y")});
  pos = 0;
  b = open.readBlock(pos);
  EXPECT_FALSE(b.complete);
  EXPECT_EQ(pos, 2);
}

}  // namespace
