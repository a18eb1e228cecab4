// The tag under the caret and Edit Selected Tag.
#include <gtest/gtest.h>

#include "editor/SelectedTag.h"
#include "editor/TagHooks.h"
#include "editor/TagTestWindow.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"

namespace {

class SelectedTagTest : public ::testing::Test {
 protected:
  SelectedTagTest() {
    window = new TagTestWindow;
    app.addDocument(window);
  }
  // "|" marks the caret.
  void setText(const QString& marked) {
    // Nothing before the marker is removed, so its index in the marked text is also the caret
    // position in the cleaned text.
    const int caret = static_cast<int>(marked.indexOf(QLatin1Char('|')));
    window->setDocument(QString(marked).remove(QLatin1Char('|')), caret);
  }

  FreshFolders folders;
  FakeTessarinApp app;
  TagTestWindow* window;
};

TEST_F(SelectedTagTest, CaretInTag) {
  // The pairs sit on either side of each boundary: moving the caret by one place, from "<|B>" to
  // "<B|>", turns the answer from false to true because "<" is no longer the first character
  // scanned.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"|<B>", false},          // at the very start
      {"<|B>", false},          // just after "<"
      {"<B|>", true},
      {"<B>|", true},           // just after ">" counts as in the tag
      {"<B>x|y", false},        // the end comes first
      {"<B>x|y<I>", false},     // a "<" comes first
      {"<IMG SRC=\"pics/a.gif\"|>", true},
      {"", false},
  };
  for (const auto& [text, inTag] : cases) {
    // A text without a marker would give a caret of -1, so the empty case is turned into a lone
    // "|", an empty document with the caret at 0.
    setText(QString::fromUtf8(text).isEmpty() ? QStringLiteral("|") : QString::fromUtf8(text));
    EXPECT_EQ(IsCaretInTag(app), inTag) << text;
  }
}

TEST_F(SelectedTagTest, TagAtCaret) {
  setText(QStringLiteral("x <IMG SRC=\"pics/a.gif\" ALT=a|> y"));
  std::optional<TagAtCaret> tag = GetTagAtCaret(app);
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->name, QStringLiteral("IMG"));
  EXPECT_FALSE(tag->closing);
  EXPECT_EQ(tag->text, QStringLiteral("IMG SRC=\"pics/a.gif\" ALT=a"));
  // The "<" is at 2 and the ">" at 29, so the length with both brackets is 29 - 2 + 1 = 28.
  EXPECT_EQ(tag->start, 2);
  EXPECT_EQ(tag->length, 28);

  setText(QStringLiteral("</TAB|LE>"));
  tag = GetTagAtCaret(app);
  ASSERT_TRUE(tag);
  EXPECT_TRUE(tag->closing);
  // The slash stays in the name, and the letters right of the caret belong to it as well.
  EXPECT_EQ(tag->name, QStringLiteral("/TABLE"));

  setText(QStringLiteral("<B>abc|"));
  // The search for ">" starts at "c" and runs to the end, so the ">" of the earlier tag is not
  // picked up.
  EXPECT_FALSE(GetTagAtCaret(app));
}

TEST_F(SelectedTagTest, EditSelectedTagSelectsRaisesAndOpensByElement) {
  app.watch(QStringLiteral("CE_EDITSEL"));
  QStringList opened;
  TagHooks hooks;
  for (const char* name : {"ImageDlg", "DocDlg", "format_embed", "TableDlg"}) {
    const QString n = QLatin1String(name);
    // The name is captured by value because n ends with each loop pass, while opened outlives the
    // hooks' use and is shared by reference.
    hooks.windows.insert(n, [&opened, n](TessarinApp&) { opened << n; });
  }
  struct Case {
    const char* text;
    int selStart, selLength;
    bool raised;
    const char* opens;  // empty: nothing
  };
  const std::vector<Case> cases = {
      {"a<img src=\"pics/b.gif\"|>c", 1, 22, true, "ImageDlg"},
      {"<BODY BGCOLOR=white|>", 0, 20, true, "DocDlg"},
      {"<EMBED SRC=x.avi|>", 0, 17, true, "format_embed"},
      {"</TABLE|>", 0, 8, false, ""},
      {"<XYZ a=1|>", 0, 9, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    opened.clear();
    // The list of seen events grows over all the cases, so each case counts only what it added.
    const qsizetype seenBefore = app.seenEvents().size();
    setText(QString::fromUtf8(c.text));
    edit_seltag(app, hooks);
    EXPECT_EQ(window->box->SelStart(), c.selStart);
    EXPECT_EQ(window->box->SelLength(), c.selLength);
    EXPECT_EQ(app.seenEvents().size() - seenBefore, c.raised ? 1 : 0);
    // An empty opens string stands for an empty list: the closing tag stops before the lookup, and
    // XYZ has no entry in the editor table.
    EXPECT_EQ(opened, *c.opens ? QStringList{QLatin1String(c.opens)} : QStringList());
  }
  // The event cell HI holds the name as typed.
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), QStringLiteral("XYZ"));
}

}  // namespace
