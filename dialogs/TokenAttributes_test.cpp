// Reading an element's attributes from the tag token file, from selections
// put through the tokenizer as the dialogs do.
#include <gtest/gtest.h>

#include "dialogs/TokenAttributes.h"
#include "editor/TokenizeTags.h"

void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// "NAME=value" for each attribute, "!FLAG" for a bare flag word.
QString read(const QString& selection, const AttributeRule& rule) {
  const TokenAttributes a = ReadTokenAttributes(TokenizeText(JoinInputLines(selection)).text, rule);
  if (!a.found) return QStringLiteral("<none>");
  QStringList out;
  for (const TokenAttribute& t : a.list) out << (t.bare ? QLatin1Char('!') + t.name : t.name + QLatin1Char('=') + t.value);
  if (!a.content.isEmpty()) out << QStringLiteral("content:") + a.content.join(QLatin1Char('|'));
  return out.join(QLatin1Char(' '));
}

AttributeRule rule(const char* head, const char* flag = "", bool textArea = false) {
  return {QLatin1String(head), QLatin1String(flag), textArea};
}

TEST(TokenAttributes, ReadsTheFirstElementsWords) {
  const struct {
    const char* selection;
    AttributeRule rule;
    const char* expected;
  } cases[] = {
      {"<INPUT TYPE=\"TEXT\" NAME=\"a\">", rule("{INPUT ["), "TYPE=\"TEXT\" NAME=\"a\""},
      // Blanks inside quotes: the pieces are joined again, one blank a cut.
      {"<INPUT VALUE=\"two words\" NAME=x>", rule("{INPUT ["), "VALUE=\"two words\" NAME=x"},
      {"<INPUT VALUE=\"a  b\" NAME=x>", rule("{INPUT ["), "VALUE=\"a  b\" NAME=x"},
      {"<INPUT VALUE=\"a b c\">", rule("{INPUT ["), "VALUE=\"a b c\""},
      // An unclosed quote runs to the end of the list.
      {"<INPUT VALUE=\"a b NAME=x>", rule("{INPUT ["), "VALUE=\"a b NAME=x"},
      // A bare word ends the list; the flag word does not.
      {"<INPUT NAME=a foo VALUE=b>", rule("{INPUT [", "CHECKED"), "NAME=a"},
      {"<INPUT NAME=a CHECKED VALUE=b>", rule("{INPUT [", "CHECKED"), "NAME=a !CHECKED VALUE=b"},
      {"<INPUT NAME=a  VALUE=b>", rule("{INPUT ["), "NAME=a"},
      {"<INPUT NAME=a CHECKED=yes>", rule("{INPUT [", "CHECKED"), "NAME=a CHECKED=yes"},
      // Lower case: the head and the names compare in upper case, values stay.
      {"<input type=radio checked value=On>", rule("{INPUT [", "CHECKED"), "TYPE=radio !CHECKED VALUE=On"},
      // Only the first element of the kind counts.
      {"<INPUT NAME=first> <B> <INPUT NAME=second>", rule("{INPUT ["), "NAME=first"},
      {"<SELECT NAME=s>", rule("{INPUT ["), "<none>"},
      {"", rule("{INPUT ["), "<none>"},
      {"<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/x y\">", rule("{FORM ["), "METHOD=\"POST\" ACTION=\"/cgi-bin/x y\""},
      // A value that splits at its first "=" only.
      {"<FRAME SRC=a.htm?x=1>", rule("{FRAME ["), "SRC=a.htm?x=1"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(QString::fromUtf8(c.selection), c.rule), QLatin1String(c.expected)) << c.selection;
}

TEST(TokenAttributes, TextAreaReadsItsContentWhole) {
  const AttributeRule textArea = rule("{TEXTAREA [", "", true);
  const struct {
    const char* selection;
    const char* expected;
  } cases[] = {
      {"<TEXTAREA NAME=\"a b\" ROWS=3>\r\nline one\r\n  x = 5\r\n\r\nlast\r\n</TEXTAREA>",
       "NAME=\"a b\" ROWS=3 content:line one|  x = 5||last"},
      {"<TEXTAREA NAME=t>\r\n\r\n</TEXTAREA>", "NAME=t content:"},  // one empty value
      {"<TEXTAREA NAME=t>in line</TEXTAREA>", "NAME=t content:in line"},
      // Bare words of the tag go to the value; the opening tag alone has none.
      {"<TEXTAREA WRAP NAME=t>", "NAME=t content:WRAP"},
      {"<textarea name=t>\r\nx\r\n</textarea> more", "NAME=t content:x"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(QString::fromUtf8(c.selection), textArea), QLatin1String(c.expected)) << c.selection;
}

TEST(TokenAttributes, WordsOfOneTagAndQuotes) {
  qsizetype stop = -1;
  const QList<TokenAttribute> words =
      ReadAttributeWords({QStringLiteral("BGCOLOR=#fff"), QStringLiteral("onload=\"go(1,"), QStringLiteral("2)\""),
                          QStringLiteral("nowrap"), QStringLiteral("TEXT=red")},
                         QString(), &stop);
  ASSERT_EQ(words.size(), 2);
  EXPECT_EQ(words[1].text, QStringLiteral("onload=\"go(1, 2)\""));
  EXPECT_EQ(stop, 3);
  EXPECT_EQ(Unquote(QStringLiteral("\"a b\"")), QStringLiteral("a b"));
  EXPECT_EQ(Unquote(QStringLiteral("\"a")), QStringLiteral("a"));
  EXPECT_EQ(Unquote(QStringLiteral("\"")), QString());
  EXPECT_EQ(Unquote(QStringLiteral("a\"b")), QStringLiteral("a\"b"));
}

}  // namespace
