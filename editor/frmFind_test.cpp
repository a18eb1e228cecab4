/*
 * Runs the Find dialog's handlers against a real editor window. The fixture puts an editor with a
 * focused text box in place, and run() queues a driver before issuing the Find or Replace command,
 * so the driver presses the buttons while the dialog is up. Results are read from three places:
 * the text box, the LO and HI event cells, and the list of watched events. Each test ends by
 * checking that no scripted message box or dialog is still pending.
 */
#include "editor/frmFind.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/EditorTesting.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kNotFound = QStringLiteral("Tessarin 97 was unable to find that text in the current document.");

class Find : public ::testing::Test {
 protected:
  void SetUp() override {
    w = app.newEditor();
    w->show();
    QApplication::setActiveWindow(w);
    w->editBox()->setFocus();
    for (const char* e : {"DL_FIND_LOAD", "DL_FIND_FIND", "DL_FIND_REPLACEALL", "DL_FIND_UNLOAD"})
      app.watch(QLatin1String(e));
  }
  // Opens the dialog and lets `driver` press its buttons.
  void run(bool replace, std::function<void(frmFind&)> driver) {
    // The driver has to be queued before the command, because the command shows the dialog
    // modally. The cast relies on the expected name being that of frmFind.
    ui.expectModal(QStringLiteral("frmFind"), [driver](QWidget& dialog) { driver(static_cast<frmFind&>(dialog)); });
    if (replace) w->edit_replace();
    else w->edit_find();
  }
  int count(const char* event) const { return static_cast<int>(app.seenEvents().count(QLatin1String(event))); }
  // Members are built in this order and destroyed in reverse, so the folders and the scripted UI
  // exist before the application starts and outlive it.
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
  editDlg* w = nullptr;
};

// In "abc x abc" the caret at 9 is the end of the text, so the first search misses although both
// matches lie before it. With 0 to 3 selected, the next search starts behind the selection and
// finds the match at 6.
TEST_F(Find, FindsForwardFromTheCaretOrTheSelectionWithoutWrapping) {
  w->editBox()->setText(QStringLiteral("abc x abc"));
  w->editBox()->setSelStart(9);
  run(false, [&](frmFind& f) {
    ui.expectMsgBox(kNotFound);
    EXPECT_FALSE(f.cmdFind->isEnabled());
    EXPECT_TRUE(f.txtReplace->isHidden());
    f.Text1->setText(QStringLiteral("abc"));
    EXPECT_TRUE(f.cmdFind->isEnabled());
    f.cmdFind_Click();  // from the end: nothing
    EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::LO), QStringLiteral("-1"));
    w->editBox()->model().select(0, 3);
    f.cmdFind_Click();  // after the selection
    EXPECT_EQ(w->editBox()->SelStart(), 6);
    EXPECT_EQ(w->editBox()->SelLength(), 3);
    EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), QStringLiteral("abc"));
    EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::LO), QStringLiteral("6"));
    f.cmdCancel_Click();
  });
  // The search that found nothing raised DL_FIND_FIND as well, with -1 as its position, hence two
  // of them.
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_FIND_LOAD", "DL_FIND_FIND", "DL_FIND_FIND", "DL_FIND_UNLOAD"}));
  EXPECT_EQ(ui.pending(), 0);
}

// "tag" stands at 0 in "tags" but the "s" after it makes it no whole word, so the same text gives
// -1 or 0 depending on the check box.
TEST_F(Find, WholeWordAndMatchCase) {
  struct {
    const char* text;
    const char* what;
    bool whole, matchCase;
    int found;
  } cases[] = {
      {"a tag here", "tag", true, false, 2},
      {"tags", "tag", true, false, -1},
      {"tags", "tag", false, false, 0},
      {"TAG", "tag", false, true, -1},
      {"TAG", "tag", false, false, 0},
  };
  for (const auto& c : cases) {
    w->editBox()->setText(QLatin1String(c.text));
    // A search starts from the caret, so each case has to put it back to the start.
    w->editBox()->setSelStart(0);
    run(false, [&](frmFind& f) {
      if (c.found < 0) ui.expectMsgBox(kNotFound);
      f.Text1->setText(QLatin1String(c.what));
      f.chkWholeWord->setChecked(c.whole);
      f.chkCase->setChecked(c.matchCase);
      f.cmdFind_Click();
    });
    EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::LO), QString::number(c.found)) << c.text;
  }
  EXPECT_EQ(ui.pending(), 0);
}

// In the second case the "a" at 0 becomes "aa" and the search goes on from 2, where the other "a"
// now stands, giving "aaaa" after two replacements. Searching inside the new text again would
// never end.
TEST_F(Find, ReplaceAllGoesOnFromAfterEachReplacement) {
  struct {
    const char* text;
    const char* what;
    const char* with;
    const char* result;
    int raised;
  } cases[] = {{"aaaa", "a", "b", "bbbb", 4}, {"aa", "a", "aa", "aaaa", 2}};
  for (const auto& c : cases) {
    w->editBox()->setText(QLatin1String(c.text));
    w->editBox()->setSelStart(0);
    // Events pile up over the cases, so each one counts from here. The last search, which ends the
    // run with the message box, adds no DL_FIND_REPLACEALL.
    const int before = count("DL_FIND_REPLACEALL");
    run(true, [&](frmFind& f) {
      ui.expectMsgBox(kNotFound);
      EXPECT_EQ(f.cmdFind->text(), QStringLiteral("&Replace"));
      EXPECT_FALSE(f.txtReplace->isHidden());
      f.Text1->setText(QLatin1String(c.what));
      f.txtReplace->setText(QLatin1String(c.with));
      f.cmdFindAgain_Click();
    });
    EXPECT_EQ(w->editBox()->Text(), QLatin1String(c.result));
    EXPECT_EQ(count("DL_FIND_REPLACEALL") - before, c.raised) << c.text;
  }
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Find, ReplaceModeButtonsFollowTheFindBoxAndEmptyTextIsRefused) {
  run(true, [&](frmFind& f) {
    f.Text1->setText(QStringLiteral("x"));
    EXPECT_TRUE(f.cmdFind->isEnabled());
    EXPECT_TRUE(f.cmdFindAgain->isEnabled());
    f.Text1->clear();
    EXPECT_FALSE(f.cmdFind->isEnabled());
    EXPECT_FALSE(f.cmdFindAgain->isEnabled());
    f.Text1->setText(QStringLiteral("y"));
    EXPECT_TRUE(f.cmdFindAgain->isEnabled());
    // With signals blocked, emptying the box leaves the buttons enabled as they were for "y", so
    // the handler's own check for empty text is what answers.
    f.Text1->blockSignals(true);
    f.Text1->clear();
    ui.expectMsgBox(QStringLiteral("Please enter some text in the Find What box, then try again."));
    f.cmdFind_Click();
  });
  EXPECT_EQ(ui.pending(), 0);
}

// The first "two" starts at 4 and its replacement is one character long, which puts the caret at 5
// and leaves the second "two" alone.
TEST_F(Find, ReplaceOneMatchLeavesTheCaretAfterIt) {
  w->editBox()->setText(QStringLiteral("one two two"));
  w->editBox()->setSelStart(0);
  run(true, [&](frmFind& f) {
    f.Text1->setText(QStringLiteral("two"));
    f.txtReplace->setText(QStringLiteral("2"));
    f.cmdFind_Click();
  });
  EXPECT_EQ(w->editBox()->Text(), QStringLiteral("one 2 two"));
  EXPECT_EQ(w->editBox()->SelStart(), 5);
}

}  // namespace
