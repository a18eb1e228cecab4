// The script editor's dialogs: Insert Procedure and Import Into.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

#include "editor/editDlg.h"
#include "script/DLLFunctions.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"
#include "windows/EditorWindowsTesting.h"
#include "windows/ImportDlg.h"
#include "windows/InsertProc.h"
#include "windows/ScriptTypingColors.h"
#include "windows/WindowMenus.h"

namespace {

// Each case fills a fresh dialog and reads the text straight from procedureText, with no modal
// run, so fields left alone keep the dialog's starting values.
TEST(InsertProc, BuildsTheSkeletonOfTheSelectedTabsLanguage) {
  FreshFolders folders;
  EditorWindowsApp app;
  struct Case {
    const char* what;
    std::function<void(InsertProc&)> fill;
    const char* text;
  } cases[] = {
      {"subroutine",
       [](InsertProc& d) {
         // No arguments are set, so the brackets stay empty. The blank after ")" is part of the
         // expected text even though a Sub has no "As" after it.
         d.txtVName->setText(QStringLiteral("Init"));
         d.optVType1->setChecked(true);
       },
       "Sub Init() \r\n\t\r\nEnd Sub"},
      {"static function",
       [](InsertProc& d) {
         d.txtVName->setText(QStringLiteral("Sum"));
         d.txtVArgs->setText(QStringLiteral("a, b"));
         d.comVReturn->setCurrentText(QStringLiteral("Long"));
         d.chkVStatic->setChecked(true);
       },
       "Static Function Sum(a, b) As Long\r\n\t\r\nEnd Function"},
      {"static sub ignores the return type",
       [](InsertProc& d) {
         // No return type is chosen here, yet a function would get one from the dialog's starting
         // value; the expected text shows that a Sub drops it.
         d.txtVName->setText(QStringLiteral("S"));
         d.optVType1->setChecked(true);
         d.chkVStatic->setChecked(true);
       },
       "Static Sub S() \r\n\t\r\nEnd Sub"},
      {"typed return type",
       [](InsertProc& d) {
         d.txtVName->setText(QStringLiteral("F"));
         // Uses the edit field of the combo box, not its list, so the type is taken as written.
         d.comVReturn->setEditText(QStringLiteral("Variant"));
       },
       "Function F() As Variant\r\n\t\r\nEnd Function"},
      {"tab 2 ignores tab 1's fields",
       [](InsertProc& d) {
         // Filled on purpose in the tab that is then left: the name must not leak into the other
         // language's skeleton.
         d.txtVName->setText(QStringLiteral("ignored"));
         d.TabStrip1->setCurrentIndex(1);
         d.txtJName->setText(QStringLiteral("go"));
         d.txtJArgs->setText(QStringLiteral("x"));
       },
       "function go(x)\r\n{\r\n\t\r\n}"},
      {"the tab decides, not the page in front",
       [](InsertProc& d) {
         d.txtVName->setText(QStringLiteral("V"));
         d.txtJName->setText(QStringLiteral("j"));
         // The tab strip and the page stack are separate widgets and are set to disagree here; the
         // strip on index 1 has to win over the stack on index 0.
         d.TabStrip1->setCurrentIndex(1);
         d.picTab->setCurrentIndex(0);
       },
       "function j()\r\n{\r\n\t\r\n}"},
  };
  for (const Case& c : cases) {
    InsertProc dialog(app);
    c.fill(dialog);
    EXPECT_EQ(dialog.procedureText(), QString::fromUtf8(c.text)) << c.what;
  }
}

TEST(InsertProc, OkWritesAtTheCaretAndAnEmptyNameKeepsItOpen) {
  FreshFolders folders;
  ScriptedUi ui;
  EditorWindowsApp app;
  // Cancel is watched as well, so the exact event lists below also prove that it did not fire
  // during the OK run.
  for (const char* e : {"DL_INSPROC_LOAD", "DL_INSPROC_OK", "DL_INSPROC_CANCEL", "DL_INSPROC_UNLOAD"})
    app.watch(QLatin1String(e));
  ActiveX* w = app.newScript();
  w->RichTextBox1()->setText(QStringLiteral("ab"));
  // An empty selection at 1 puts the caret between "a" and "b", so the skeleton must split the
  // text there.
  w->RichTextBox1()->model().select(1, 0);
  // The dialog's script must be queued before the menu item runs, because that call opens the
  // dialog. The message box is queued inside it in the same way, before the click that raises it.
  ui.expectModal(QStringLiteral("InsertProc"), [&](QWidget& d) {
    ui.expectMsgBox(QStringLiteral("You must enter a procedure name."));
    ModalDriver::click(d, QStringLiteral("cmdOK"));
    EXPECT_TRUE(d.isVisible());
    ModalDriver::setText(d, QStringLiteral("txtVName"), QStringLiteral("Go"));
    ModalDriver::click(d, QStringLiteral("cmdOK"));
  });
  w->menus().run(QStringLiteral("edit_insertproc"));
  // Only the name was entered, so "Function" and "Boolean" are the dialog's starting choices.
  const QString text = QStringLiteral("Function Go() As Boolean\r\n\t\r\nEnd Function");
  EXPECT_EQ(w->RichTextBox1()->Text(), QStringLiteral("a") + text + QStringLiteral("b"));
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), text);
  // OK was pressed twice but is listed once: the press refused for its empty name fires no event.
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_INSPROC_LOAD", "DL_INSPROC_OK", "DL_INSPROC_UNLOAD"}));

  ui.expectModal(QStringLiteral("InsertProc"), [](QWidget& d) { ModalDriver::click(d, QStringLiteral("cmdCancel")); });
  w->menus().run(QStringLiteral("edit_insertproc"));
  // Events pile up over both runs; mid(3) skips the three from the first.
  EXPECT_EQ(app.seenEvents().mid(3), (QStringList{"DL_INSPROC_LOAD", "DL_INSPROC_CANCEL", "DL_INSPROC_UNLOAD"}));
  // No scripted answer may be left over, which would mean that an expected dialog or message never
  // came.
  EXPECT_EQ(ui.pending(), 0);
}

// Starts each test with one script window holding a green comment, so a test can tell whether an
// import carried the colours along.
class ImportInto : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* e : {"DL_IMPORT_LOAD", "DL_IMPORT_OK", "DL_IMPORT_CANCEL", "DL_IMPORT_UNLOAD"})
      app.watch(QLatin1String(e));
    script = app.newScript();
    script->RichTextBox1()->setText(QStringLiteral("'note"));
    // setText passes no keys through the typing colours, so the five characters are coloured by
    // hand.
    script->RichTextBox1()->model().colorRange(0, 5, ScriptTypingColors::kGreen);
  }
  // Runs one import from the script window. An empty item presses OK without picking a row, which
  // is itself a tested case.
  void choose(const QString& item) {
    ui.expectModal(QStringLiteral("ImportDlg"), [item](QWidget& d) {
      if (!item.isEmpty()) ModalDriver::pickItem(d, QStringLiteral("lstImport"), item);
      ModalDriver::click(d, QStringLiteral("cmdOK"));
    });
    script->menus().run(QStringLiteral("edit_importinto"));
  }
  // Declared before the app, so the folders and the scripted answers exist when it is built and
  // are still there when it is torn down.
  FreshFolders folders;
  ScriptedUi ui;
  EditorWindowsApp app;
  ActiveX* script = nullptr;
};

TEST_F(ImportInto, ACodeWindowKeepsTheColoursAScriptWindowGetsPlainText) {
  choose(QStringLiteral("New Code Editor Window"));
  // The import leaves its new window active, so the active document is the result, and the cast
  // checks its kind.
  auto* code = dynamic_cast<editDlg*>(app.activeDocument());
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->editBox()->Text(), QStringLiteral("'note"));
  EXPECT_EQ(code->editBox()->model().formatAt(0).color, ScriptTypingColors::kGreen);
  EXPECT_NE(code->Tag(), script->Tag()) << "an independent document";
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), QStringLiteral("New Code Editor Window"));

  // The code window is now in front; the source is activated again before the second import.
  app.activateDocument(script);
  choose(QStringLiteral("New ActiveX Script Window"));
  auto* copy = dynamic_cast<ActiveX*>(app.activeDocument());
  ASSERT_NE(copy, nullptr);
  // Without this check the source window itself would satisfy the text comparison that follows.
  ASSERT_NE(copy, script);
  EXPECT_EQ(copy->RichTextBox1()->Text(), QStringLiteral("'note"));
  // The source is green at this position, so 0 shows that only the text was carried over.
  EXPECT_EQ(copy->RichTextBox1()->model().formatAt(0).color, 0);
  EXPECT_EQ(copy->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(app.seenEvents().count(QStringLiteral("DL_IMPORT_OK")), 2);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(ImportInto, LumenpaneStaysOpenAndNoChoiceMakesNoWindow) {
  ui.expectModal(QStringLiteral("ImportDlg"), [&](QWidget& d) {
    ui.expectMsgBox(QStringLiteral("The Lumenpane Editor is not yet implemented."));
    ModalDriver::pickItem(d, QStringLiteral("lstImport"), QStringLiteral("New Lumenpane Editor Window"));
    ModalDriver::click(d, QStringLiteral("cmdOK"));
    // The refused choice leaves the dialog open, so a cancel is needed to end it; the event list
    // then holds no OK.
    EXPECT_TRUE(d.isVisible());
    ModalDriver::click(d, QStringLiteral("cmdCancel"));
  });
  script->menus().run(QStringLiteral("edit_importinto"));
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_IMPORT_LOAD", "DL_IMPORT_CANCEL", "DL_IMPORT_UNLOAD"}));

  choose(QString());
  // The one window is the script from SetUp. OK without a choice still fires its event, but leaves
  // the HI cell empty.
  EXPECT_EQ(app.windows.size(), 1u);
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), QString());
  EXPECT_EQ(app.seenEvents().mid(3), (QStringList{"DL_IMPORT_LOAD", "DL_IMPORT_OK", "DL_IMPORT_UNLOAD"}));
  choose(QStringLiteral("Windows Notepad"));
  // This item also ends the dialog without adding a document window.
  EXPECT_EQ(app.windows.size(), 1u);
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
