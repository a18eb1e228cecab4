/*
 * Tests the edit commands through a real editor window, with a scripted UI standing in for the
 * clipboard and the beep. Some tests go through the window's own edit methods and others call
 * EditCommands directly. Each starts from SetUp, with the text "one two three" and the focus in
 * editBox.
 */
#include "editor/EditCommands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "editor/EditorTesting.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

class Edit : public ::testing::Test {
 protected:
  // The window is shown and activated before editBox gets the focus, because Qt has a focus widget
  // only in the active window and the commands look for the focused control.
  void SetUp() override {
    w = app.newEditor();
    w->show();
    QApplication::setActiveWindow(w);
    w->editBox()->setFocus();
    w->editBox()->setText(QStringLiteral("one two three"));
  }
  // Declared ahead of app, so the folders and the scripted UI are constructed before it and
  // destroyed after it.
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
  editDlg* w = nullptr;
};

TEST_F(Edit, MenuCommandsActOnTheFocusedTextBox) {
  richtext::RichTextBox* box = w->editBox();
  ASSERT_EQ(w->ActiveControl(), box);
  // Start 4 and length 3 cover "two". Cutting it leaves the two spaces that stood around it.
  box->model().select(4, 3);
  w->edit_copy();
  EXPECT_EQ(ui.clipboardText(), QStringLiteral("two"));
  w->edit_cut();
  EXPECT_EQ(box->Text(), QStringLiteral("one  three"));
  box->setSelStart(0);
  w->edit_paste();
  EXPECT_EQ(box->Text(), QStringLiteral("twoone  three"));
  box->model().select(0, 3);
  w->edit_delete();
  EXPECT_EQ(box->Text(), QStringLiteral("one  three"));
  EditCommands::MenuState s = EditCommands::menuState(*w);
  EXPECT_TRUE(s.undo);
  // The delete left no selection, so Cut is off; the clipboard still holds "two", so Paste is on.
  EXPECT_FALSE(s.cut);
  EXPECT_TRUE(s.paste);
  w->edit_undo();
  // A single undo takes back the delete alone, not the paste before it.
  EXPECT_EQ(box->Text(), QStringLiteral("twoone  three"));
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(Edit, AControlThatIsNoTextBoxGetsTheBeep) {
  auto* other = new QLineEdit(w);
  other->show();
  other->setFocus();
  ASSERT_EQ(w->ActiveControl(), other);
  w->edit_undo();
  w->edit_paste();
  // One beep for each of the two refused commands.
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(w->editBox()->Text(), QStringLiteral("one two three"));
  EditCommands::MenuState s = EditCommands::menuState(*w);
  EXPECT_FALSE(s.undo || s.cut || s.copy || s.paste || s.del);
}

TEST_F(Edit, SharedClipboardRoutines) {
  richtext::RichTextBox* box = w->editBox();
  box->setSelStart(3);
  EditCommands::CopySelection(app);
  EXPECT_EQ(ui.clipboardText(), QString()) << "an empty selection copies the empty text";
  box->model().select(0, 4);
  EditCommands::CutSelection(app);
  EXPECT_EQ(box->Text(), QStringLiteral("two three"));
  EXPECT_EQ(ui.clipboardText(), QStringLiteral("one "));
  ui.setClipboardText(QString());
  // The text is now "two three", so the first four characters are "two " and "three" remains.
  box->model().select(0, 4);
  EditCommands::PasteClipboard(app);
  EXPECT_EQ(box->Text(), QStringLiteral("three")) << "pasting nothing deletes the selection";
}

TEST_F(Edit, SelectAllGivesTheFocusAndSelectsEverything) {
  auto* other = new QLineEdit(w);
  other->show();
  other->setFocus();
  w->edit_selectall();
  EXPECT_EQ(w->ActiveControl(), w->editBox());
  EXPECT_EQ(w->editBox()->SelStart(), 0);
  // Three, one, three, one and five characters make 13.
  EXPECT_EQ(w->editBox()->SelLength(), 13);
  w->editBox()->setText(QString());
  EditCommands::SelectAllText(app);
  EXPECT_EQ(w->editBox()->SelStart(), 0);
  EXPECT_EQ(w->editBox()->SelLength(), 0);
}

}  // namespace
