/*
 * Checks the declaration reader and writer on plain text first, then the dialog itself through a
 * real style window. The dialog tests queue the user's actions with ui, call style_edit_Click,
 * which opens the dialog and returns once it has closed, and then compare the stored rule, the
 * dirty flag and the exact order of script events.
 */
#include "windows/ElementEdit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "script/DLLFunctions.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"
#include "windows/EditorWindowsTesting.h"
#include "windows/RuleDeclarations.h"
#include "windows/RuleListView.h"

namespace {

using RuleDeclarations::Read;
using RuleDeclarations::Write;

// Each input goes through Read and Write, and the result goes through once more. The "oops" case
// shows how reading stops: font-size comes out after color, although its row is earlier and the
// first case puts it in front, because everything from "oops" on is kept text and not a row.
TEST(RuleDeclarations, ReadsAnyTextAndWritesValidDeclarationsLosingNothing) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      // Row order, and a last declaration without its ";".
      {"color: #FF0000; font-size: 14pt", "font-size: 14pt; color: #FF0000; "},
      // Names trimmed and lower-cased; values keep their case.
      {"  FONT-WEIGHT : bold;", "font-weight: bold; "},
      // The last of a name wins.
      {"color: red; color: blue;", "color: blue; "},
      // Other properties are kept, in their order, after the rows.
      {"border: 1px solid;color: red;Cursor : hand", "color: red; border: 1px solid; Cursor : hand; "},
      // A part without a colon stops the reading; what follows is kept as written.
      {"color: red; oops; font-size: 9pt", "color: red; oops; font-size: 9pt; "},
      // Both decoration names; old sheets' "italics"; a font-style in italics.
      {"txt-decoration: italics, line-through; ", "font-style: italic; text-decoration: line-through; "},
      {"text-decoration: underline line-through", "text-decoration: underline line-through; "},
      {"font-style: Italic; text-decoration: underline", "font-style: italic; text-decoration: underline; "},
      {"text-decoration: none", "text-decoration: none; "},
      // A decoration the boxes cannot show, and another font-style, stay as they are.
      {"text-decoration: overline; font-style: oblique", "text-decoration: overline; font-style: oblique; "},
      // A ticked row with an empty value.
      {"background:", "background: ; "},
      // Empty parts carry nothing.
      {"color: red;; ;", "color: red; "},
      {"", ""},
  };
  for (const Case& c : cases) {
    const QString once = Write(Read(QString::fromUtf8(c.in)));
    EXPECT_EQ(once, QString::fromUtf8(c.out)) << c.in;
    // Open and OK again give the same text.
    EXPECT_EQ(Write(Read(once)), once) << c.in;
  }
}

// A property missing from the text keeps its default value but no tick, so it can be shown without
// being written. Rows 0, 4 and 13 are such rows here; the default of row 13, the background, is
// empty.
TEST(RuleDeclarations, OpensWithTheDefaultsAndTicksWhatItReads) {
  RuleDeclarations::Values v = Read(QStringLiteral("font-size: 2em; txt-decoration: underline"));
  EXPECT_EQ(v.value[0], QStringLiteral("Times New Roman, Helvetica, Arial"));
  EXPECT_FALSE(v.use[0]);
  EXPECT_EQ(v.value[1], QStringLiteral("2em"));
  EXPECT_TRUE(v.use[1]);
  // One tick stands for the whole decoration row; the three flags say which decorations it means.
  EXPECT_TRUE(v.use[RuleDeclarations::kDecorationRow]);
  EXPECT_TRUE(v.underline);
  EXPECT_FALSE(v.italics || v.strike);
  EXPECT_EQ(v.value[4], QStringLiteral("#000000"));
  EXPECT_EQ(v.value[13], QString());
}

// Gives each test a style window with one rule, "H1", that mixes a property with a row and one
// without. Members are destroyed in reverse order, so folders and ui still exist while the
// destructor of app unloads the windows.
class RuleEditor : public ::testing::Test {
 protected:
  FreshFolders folders;
  ScriptedUi ui;
  EditorWindowsApp app;
  StyleEdit* w = nullptr;
  void SetUp() override {
    w = app.newStyle();
    w->ListView1()->add(QStringLiteral("H1"), {QStringLiteral("font-weight: bold; border: 0")});
    // Cleared after the rule is added, so a dirty flag seen later comes from the dialog.
    w->setBoolDirty(false);
    for (const char* e : {"DL_ELEMENT_LOAD", "DL_ELEMENT_OK", "DL_ELEMENT_CANCEL", "DL_ELEMENT_UNLOAD"})
      app.watch(QLatin1String(e));
  }
};

// Covers the whole way from a stored rule to the dialog and back, with one row left alone, one
// filled in and the decoration row switched on.
TEST_F(RuleEditor, OkWritesTheTickedRowsBackWithTheCellsSet) {
  ui.expectModal(QStringLiteral("ElementEdit"), [](QWidget& d) {
    auto* weight = ModalDriver::findAs<QComboBox>(d, QStringLiteral("comFontweight"));
    // Inside the lambda a failed ASSERT leaves only the lambda, not the test; it guards the
    // pointer used next.
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->currentText(), QStringLiteral("bold")) << "a value typed in lower case stands as typed";
    EXPECT_TRUE(ModalDriver::findAs<QCheckBox>(d, QStringLiteral("chkUse(2)"))->isChecked());
    // Typing a value does not tick its row, so the colour needs chkUse(4) as well, or OK would
    // leave it out.
    ModalDriver::setText(d, QStringLiteral("txtColor"), QStringLiteral("#0000FF"));
    ModalDriver::setChecked(d, QStringLiteral("chkUse(4)"), true);
    ModalDriver::setChecked(d, QStringLiteral("chkUse(3)"), true);
    ModalDriver::setChecked(d, QStringLiteral("chkFontstrike"), true);
    ModalDriver::click(d, QStringLiteral("cmdOK"));
  });
  w->style_edit_Click();
  // Rows 2, 3 and 4 come out in row order, whatever order they were edited in, and the kept border
  // follows with a closing "; ".
  const QString text = QStringLiteral("font-weight: bold; text-decoration: line-through; color: #0000FF; border: 0; ");
  // ListView1 counts rules from 1 and the visible tree from 0, so item(1) and topLevelItem(0) are
  // the same rule.
  EXPECT_EQ(w->ListView1()->item(1)->subItem(1), text);
  EXPECT_EQ(w->ruleList()->topLevelItem(0)->text(1), text) << "the list shows it";
  EXPECT_TRUE(w->boolDirty());
  // A single unload event, although both cmdOK_Click and showFor call Form_Unload.
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_ELEMENT_LOAD", "DL_ELEMENT_OK", "DL_ELEMENT_UNLOAD"}));
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), text);
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::LO), QStringLiteral("H1"));
}

TEST_F(RuleEditor, CancelAndTheCloseBoxLeaveTheRule) {
  ui.expectModal(QStringLiteral("ElementEdit"), [](QWidget& d) {
    // Had this been written back, font-weight would be gone from the rule.
    ModalDriver::setChecked(d, QStringLiteral("chkUse(2)"), false);
    ModalDriver::click(d, QStringLiteral("cmdCancel"));
  });
  w->style_edit_Click();
  ui.expectModal(QStringLiteral("ElementEdit"), [](QWidget& d) { d.close(); });
  w->style_edit_Click();
  // The text still lacks the closing "; " that Write adds, so it was not even rewritten with the
  // same content.
  EXPECT_EQ(w->ListView1()->item(1)->subItem(1), QStringLiteral("font-weight: bold; border: 0"));
  EXPECT_FALSE(w->boolDirty());
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_ELEMENT_LOAD", "DL_ELEMENT_CANCEL", "DL_ELEMENT_UNLOAD",
                                           "DL_ELEMENT_LOAD", "DL_ELEMENT_UNLOAD"}));
}

TEST_F(RuleEditor, WithNoRuleSelectedItSaysSoAndOkStillMarksTheSheet) {
  w->ruleList()->clearSelection();
  // The message box is queued first because Form_Load shows it before the dialog appears.
  ui.expectMsgBox(QStringLiteral("No selected items.")).expectModal(QStringLiteral("ElementEdit"), [](QWidget& d) {
    ModalDriver::click(d, QStringLiteral("cmdOK"));
  });
  w->style_edit_Click();
  EXPECT_EQ(ui.shown().front().title, QStringLiteral("Error"));
  EXPECT_EQ(ui.shown().front().style, platform::vbCritical);
  EXPECT_EQ(w->ListView1()->item(1)->subItem(1), QStringLiteral("font-weight: bold; border: 0"));
  EXPECT_TRUE(w->boolDirty());
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_ELEMENT_LOAD", "DL_ELEMENT_OK", "DL_ELEMENT_UNLOAD"}));
  // Nothing left in the queue proves that both the message and the dialog were really shown.
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
