// User tags: kept in CustomTags, edited in Edit User Tags, listed in the User
// Tags submenu and the palette, and inserted unchanged.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTreeWidget>

#include "editor/EditUserTag.h"
#include "editor/TagTestWindow.h"
#include "editor/UserTags.h"
#include "editor/ViewUserTag.h"
#include "frame/shared/Settings.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Reads the raw setting, so that a test can check what was written without going through
// UserTags::read().
QString stored(const char* key) { return ReadSetting(QString(), QStringLiteral("CustomTags"), QLatin1String(key)); }

QStringList captions(const UserTagMenu& menu) {
  QStringList c;
  for (const UserTagMenu::Entry& e : menu.entries()) c << e.caption;
  return c;
}

// Each test gets its own folders, scripted message boxes and fake application, with one document
// window for the insertions. The menu starts with its two fixed entries and shows stored tags
// after a refresh.
class UserTagsTest : public ::testing::Test {
 protected:
  UserTagsTest() {
    window = new TagTestWindow;
    app.addDocument(window);
    // The load, unload and insert events that the tests compare through seenEvents().
    for (const char* e : {"DL_USERTAGS_LOAD", "DL_USERTAGS_UNLOAD", "DL_UTAGLIST_LOAD", "DL_UTAGLIST_INSERT",
                          "DL_UTAGLIST_UNLOAD"})
      app.watch(QLatin1String(e));
  }
  void store(const std::vector<UserTag>& tags) { UserTags::write(tags); }

  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
  TagTestWindow* window;
  UserTagMenu menu;
};

// With no tags stored, neither window reports a load event. Closing the palette still reports its
// unload.
TEST_F(UserTagsTest, WithNoTagsTheMenuHasEditAndViewAndTheWindowsOpenEmptyAndQuiet) {
  menu.RefreshUserTags();
  EXPECT_EQ(captions(menu), (QStringList{"&Edit...", "&View..."}));

  EditUserTag edit(app);
  edit.Form_Load();
  EXPECT_EQ(edit.ListView1->topLevelItemCount(), 0);
  ViewUserTag* palette = ViewUserTag::showFor(app);
  EXPECT_EQ(palette->ListView1->topLevelItemCount(), 0);
  EXPECT_TRUE(app.seenEvents().isEmpty());
  palette->close();
  EXPECT_EQ(app.seenEvents(), QStringList{"DL_UTAGLIST_UNLOAD"});
}

// Follows one tag the whole way: added in the dialog, stored on OK, listed after a refresh and
// inserted from the menu.
TEST_F(UserTagsTest, AddedTagIsStoredListedInTheMenuAndInsertedUnchanged) {
  // Colouring is switched on so that the colour check at the end means something: the inserted tag
  // must keep the text colour even then.
  WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), "1");
  // The caret stands between "a" and "b", where the tag is expected later.
  window->setDocument(QStringLiteral("ab"), 1);
  // Registered before the menu call, because the dialog is modal and user_tag(0) returns after
  // this script has closed it.
  ui.expectModal(QStringLiteral("EditUserTag"), [](QWidget& w) {
    auto& dialog = static_cast<EditUserTag&>(w);
    dialog.cmdAdd_Click();
    // Add does not select the new row; the user clicks it.
    EXPECT_EQ(dialog.ListView1->currentItem(), nullptr);
    dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
    dialog.ListView1_Click();
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("Untitled"));
    dialog.txtName->setText(QStringLiteral("Rule"));
    dialog.txtTag->setText(QStringLiteral("<HR>"));
    dialog.cmdOK_Click();
  });
  menu.user_tag(0, app, *window);
  // Zero shows that the dialog really opened and its script ran.
  EXPECT_EQ(ui.pending(), 0);

  EXPECT_EQ(stored("NumTags"), QStringLiteral("1"));
  EXPECT_EQ(stored("TagName1"), QStringLiteral("Rule"));
  EXPECT_EQ(stored("TagTag1"), QStringLiteral("<HR>"));
  // OK makes the document window refresh its own tags once; the fixture's menu is a separate
  // object and is refreshed by hand below.
  EXPECT_EQ(window->userTagRefreshes, 1);
  // Loaded empty: no load event; the unload event comes once.
  EXPECT_EQ(app.seenEvents(), QStringList{"DL_USERTAGS_UNLOAD"});

  menu.RefreshUserTags();
  EXPECT_EQ(captions(menu), (QStringList{"&Edit...", "&View...", "Rule"}));
  menu.user_tag(2, app, *window);
  EXPECT_EQ(window->box->Text(), QStringLiteral("a<HR>b"));
  // Offsets 1 to 4 are the four characters of <HR>.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(window->box->model().formatAt(i).color, TagTestWindow::kTextColour);
}

// Removes the middle tag, first answering No, then Yes. The third tag must move up to number 2
// with both its name and its text.
TEST_F(UserTagsTest, RemovingOneOfThreeRenumbersTheRest) {
  store({{"one", "1"}, {"two", "2"}, {"three", "3"}});
  EditUserTag edit(app);
  edit.Form_Load();
  EXPECT_EQ(app.seenEvents(), QStringList{"DL_USERTAGS_LOAD"});
  ASSERT_EQ(edit.ListView1->topLevelItemCount(), 3);
  EXPECT_EQ(edit.txtName->text(), QStringLiteral("one"));  // the selected row is shown

  edit.ListView1->setCurrentItem(edit.ListView1->topLevelItem(1));
  // With No, the row must stay.
  ui.expectMsgBox(QStringLiteral("Are you sure you want to remove this tag?"), platform::vbNo);
  edit.cmdRemove_Click();
  EXPECT_EQ(edit.ListView1->topLevelItemCount(), 3);
  ui.expectMsgBox(QStringLiteral("Are you sure you want to remove this tag?"), platform::vbYes);
  edit.cmdRemove_Click();
  ASSERT_EQ(edit.ListView1->topLevelItemCount(), 2);
  EXPECT_EQ(ui.shown().back().title, QStringLiteral("Remove Tag"));
  edit.cmdOK_Click();

  // Nothing is stored until OK, so the new count and numbers are checked after it.
  EXPECT_EQ(stored("NumTags"), QStringLiteral("2"));
  EXPECT_EQ(stored("TagName1"), QStringLiteral("one"));
  EXPECT_EQ(stored("TagName2"), QStringLiteral("three"));
  EXPECT_EQ(stored("TagTag2"), QStringLiteral("3"));
  menu.RefreshUserTags();
  EXPECT_EQ(captions(menu), (QStringList{"&Edit...", "&View...", "one", "three"}));
}

// Typing in the text field changes the selected row at once, while the settings keep the old value
// until OK. Cancel therefore leaves "1" stored, and the unload event still comes.
TEST_F(UserTagsTest, CancelWritesNothingAndEditsFollowTheSelectedRow) {
  store({{"one", "1"}});
  EditUserTag edit(app);
  edit.Form_Load();
  edit.txtTag->setText(QStringLiteral("changed"));
  EXPECT_EQ(edit.ListView1->topLevelItem(0)->text(1), QStringLiteral("changed"));
  edit.cmdCancel_Click();
  EXPECT_EQ(stored("TagTag1"), QStringLiteral("1"));
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_USERTAGS_LOAD", "DL_USERTAGS_UNLOAD"}));
}

// NumTags alone decides how many entries appear: two are listed although neither has a name, and
// the third, which has one, is left out.
TEST_F(UserTagsTest, MissingEntriesAndEntriesAboveTheCount) {
  WriteSetting(QString(), QStringLiteral("CustomTags"), QStringLiteral("NumTags"), "2");
  WriteSetting(QString(), QStringLiteral("CustomTags"), QStringLiteral("TagTag1"), "<P>");
  WriteSetting(QString(), QStringLiteral("CustomTags"), QStringLiteral("TagName3"), "stale");
  menu.RefreshUserTags();
  EXPECT_EQ(captions(menu), (QStringList{"&Edit...", "&View...", "Untitled", "Untitled"}));
  window->setDocument(QStringLiteral("ab"), 1);
  // Entry 3 is the second tag, since the tags start at entry 2.
  menu.user_tag(3, app, *window);  // TagTag2 is missing: nothing goes in
  EXPECT_EQ(window->box->Text(), QStringLiteral("ab"));
  menu.user_tag(2, app, *window);
  EXPECT_EQ(window->box->Text(), QStringLiteral("a<P>b"));
  menu.user_tag(9, app, *window);  // no such entry
  EXPECT_EQ(window->box->Text(), QStringLiteral("a<P>b"));
}

// Covers both ways to insert from the palette: a double click also fills the HI cell and raises
// the insert event, while the menu command just inserts.
TEST_F(UserTagsTest, PaletteInsertsByDoubleClickAndFromItsMenu) {
  store({{"Rule", "<HR>"}, {"Mail", "me@example.com"}});
  // Selects the "x", so the first insertion has to replace it.
  window->setDocument(QStringLiteral("[x]"), 1, 1);
  ViewUserTag* palette = ViewUserTag::showFor(app);
  EXPECT_EQ(ViewUserTag::showFor(app), palette);  // one palette
  EXPECT_EQ(app.seenEvents(), QStringList{"DL_UTAGLIST_LOAD"});
  ASSERT_EQ(palette->ListView1->topLevelItemCount(), 2);

  // No row was chosen here, yet the first tag goes in, so the palette opens with that row current.
  palette->ListView1_DblClick();
  EXPECT_EQ(window->box->Text(), QStringLiteral("[<HR>]"));
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), QStringLiteral("<HR>"));
  EXPECT_EQ(app.seenEvents().last(), QStringLiteral("DL_UTAGLIST_INSERT"));

  // The count is kept because the earlier insert event stays in the list; an unchanged size proves
  // that the menu added none.
  const qsizetype events = app.seenEvents().size();
  palette->ListView1->setCurrentItem(palette->ListView1->topLevelItem(1));
  palette->mnuInsert_Click();
  // The second text lands right behind the first, where the caret was left, and replaces nothing.
  EXPECT_EQ(window->box->Text(), QStringLiteral("[<HR>me@example.com]"));
  EXPECT_EQ(app.seenEvents().size(), events);  // no event from the menu

  // The palette does not reread the settings while it is open.
  store({{"Other", "x"}});
  // One tag is stored by now, but the open palette still shows its two rows.
  EXPECT_EQ(ViewUserTag::showFor(app)->ListView1->topLevelItemCount(), 2);
  palette->close();
  EXPECT_EQ(app.seenEvents().last(), QStringLiteral("DL_UTAGLIST_UNLOAD"));

  // Without a document to write into, a double click does nothing.
  ViewUserTag other(app);
  // This second palette loads the one stored tag, so it has a row to insert and the missing
  // document is what stops it.
  other.Form_Load();
  app.active = nullptr;
  other.ListView1_DblClick();
  // Looks at the last event, because the insert event from the first palette is still in the list.
  EXPECT_NE(app.seenEvents().last(), QStringLiteral("DL_UTAGLIST_INSERT"));
}

}  // namespace
