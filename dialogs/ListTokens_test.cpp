// The list wizard's reader, through the tokenizer as the wizard's load runs
// it, and its writer.
#include <gtest/gtest.h>

#include "dialogs/ListTokens.h"
#include "editor/TokenizeTags.h"

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one, and not in the anonymous namespace below.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using ListTokens::Type;

// Takes the markup through JoinInputLines and TokenizeText before Read. No start type is passed,
// so markup without a list comes back as Bulleted with no items.
ListTokens::List readSelection(const char* html) {
  const QString joined = JoinInputLines(QString::fromUtf8(html) + QStringLiteral("\r\n"));
  return ListTokens::Read(TokenizeText(joined).text);
}

TEST(ListTokens, ReadsTheListsOfASelection) {
  const struct {
    const char* name;
    const char* html;
    Type type;
    QStringList items;
  } rows[] = {
      {"closed items", "<UL>\r\n<LI>One</LI>\r\n<LI>Two</LI>\r\n</UL>", Type::Bulleted, {"One", "Two"}},
      {"lower case", "<ol><li>One</li><li>Two</li></ol>", Type::Numbered, {"One", "Two"}},
      {"two lists: both add, the last sets the type", "<UL><LI>A</LI></UL> and <DIR><LI>B</LI></DIR>",
       Type::Directory, {"A", "B"}},
      {"no list", "<P>Just <B>text</B></P>", Type::Bulleted, {}},
      {"no closing tags on one line", "<UL><LI>One<LI>Two</UL>", Type::Bulleted, {"One", "Two"}},
      {"no closing tags, a line each", "<MENU>\r\n<LI>One\r\n<LI>Two\r\n</MENU>\r\n<P>After", Type::Menu,
       {"One", "Two"}},
      {"an unclosed item ends at the list's end", "<OL><LI>One</OL><P>Not an item", Type::Numbered, {"One"}},
      {"an item with attributes starts none", "<UL><LI>One<LI TYPE=disc>Two</LI><LI>Three</LI></UL>",
       Type::Bulleted, {"One"}},
      {"a list with attributes is not read", "<UL TYPE=square><LI>One</LI></UL>", Type::Bulleted, {}},
      {"an item's text with blanks", "<UL><LI>  two words </LI></UL>", Type::Bulleted, {"two words"}},
  };
  for (const auto& r : rows) {
    const ListTokens::List list = readSelection(r.html);
    EXPECT_EQ(list.type, r.type) << r.name;
    EXPECT_EQ(list.items, r.items) << r.name;
  }
}

TEST(ListTokens, WritesTagsAndTextInOrder) {
  using P = ListTokens::Piece;
  // Write takes the type by pointer, with null standing for no type, so the test needs a variable
  // to point at.
  const Type bulleted = Type::Bulleted;
  // The empty second item still gets its pair of li tags but no text piece between them, and no
  // line break follows the closing ul tag.
  EXPECT_EQ(ListTokens::Write(&bulleted, {"A", ""}),
            (QList<P>{{true, "ul"}, {false, "\r\n"}, {true, "li"}, {false, "A"}, {true, "/li"}, {false, "\r\n"},
                      {true, "li"}, {true, "/li"}, {false, "\r\n"}, {true, "/ul"}}));
  // Without a type both list tags go, but the line break that follows the opening one stays.
  EXPECT_EQ(ListTokens::Write(nullptr, {}), (QList<P>{{false, "\r\n"}}));
}

}  // namespace
