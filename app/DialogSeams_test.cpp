/*
 * Drives the connected commands on a real Application while a script answers its windows. Each
 * expectModal or expectMsgBox must be queued before the step that raises the window, because a
 * modal one is answered while that step is still running; pending() at 0 shows that all of them
 * came. Program sets up the application afresh for each test.
 */
#include "app/DialogSeams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "app/EditorSeams.h"
#include "dialogs/ChooseWizard.h"
#include "dialogs/NewDlg.h"
#include "dialogs/NewPopup.h"
#include "dialogs/PersonalWizard.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameMenus.h"
#include "frame/Tessarin.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// The application is declared last, so it is built after the folders, the scripted windows and the
// recording starter, and destroyed before them.
struct Program {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  Application app;
  Program() {
    ConnectEditor(app);
    ConnectNewDocument(app);
    // As first-run set-up leaves it.
    WriteSetting(QString(), QStringLiteral("Wizards"), QStringLiteral("WizardDirectory"),
                 platform::programFolder() + QStringLiteral("/Wizards/"));
    // Follows the Connect calls, which register the commands that the menus are to enable.
    app.frame().menus().enableRegisteredCommands();
    app.frame().show();
  }
  // Counts occurrences of the text, not lines, and answers 0 when there is no log to open.
  int logLines(const QString& text) {
    QFile log(platform::programFolder() + QStringLiteral("/Tessarin.log"));
    if (!log.open(QIODevice::ReadOnly)) return 0;
    return QString::fromUtf8(log.readAll()).count(text);
  }
};

TEST(DialogSeams, EveryWayToFileNewShowsTheDialogWithOneLogLine) {
  Program p;
  p.app.state().debugMode = true;
  ASSERT_TRUE(p.app.hasCommand(QStringLiteral("file_new")));
  int shown = 0;
  // One answer for each of the three ways tried below.
  for (int i = 0; i < 3; ++i)
    p.ui.expectModal(QStringLiteral("NewDlg"), [&shown](QWidget& w) {
      ++shown;
      static_cast<NewDlg&>(w).cmdCancel_Click();
    });
  // The frame's File > New (Ctrl+N), an editor's File > New, and the
  // start-up's routine.
  QAction* item = p.app.frame().menus().item(QStringLiteral("file_new"));
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(item->shortcut().toString(), QStringLiteral("Ctrl+N"));
  item->trigger();
  auto* editor = dynamic_cast<editDlg*>(p.app.NewCodeDocument());
  ASSERT_TRUE(editor);
  editor->menus().run(QStringLiteral("file_new"));
  ShowStartupWizard(p.app);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_EQ(p.logLines(QStringLiteral("Showing startup wizard")), 3);
  // One dialog, kept between showings.
  int dialogs = 0;
  // Hidden top-level windows are listed too, so a dialog left over from an earlier showing would
  // be counted.
  for (QWidget* w : QApplication::topLevelWidgets()) dialogs += qobject_cast<NewDlg*>(w) ? 1 : 0;
  EXPECT_EQ(dialogs, 1);
}

TEST(DialogSeams, AbortThenOkClosesTheFrameTheNormalWayAndCancelKeepsTheProgram) {
  Program p;
  auto* editor = dynamic_cast<editDlg*>(p.app.NewCodeDocument());
  ASSERT_TRUE(editor);
  editor->editBox()->setText(QStringLiteral("unsaved work"));
  // The unsaved text makes the closing frame ask about the document, which is the last question
  // answered below.
  editor->setBoolDirty(true);
  // New > Personal Home Page, with a picture that is not there; Finish asks,
  // Abort, OK: the wizard closes and the frame is asked to close.
  p.ui.expectModal(QStringLiteral("NewDlg"), [](QWidget& w) {
    auto& d = static_cast<NewDlg&>(w);
    d.listWizards->setCurrentRow(1);
    d.cmdOk_Click();
  });
  p.ui.expectModal(QStringLiteral("Wizard_Personal"), [&p](QWidget& w) {
    auto& wizard = static_cast<Wizard_Personal&>(w);
    wizard.txtPicture->setText(p.folders.work() + QStringLiteral("/none.gif"));
    wizard.showSlide(7);
    wizard.cmdFinish_Click();
  });
  p.ui.expectMsgBox(QStringLiteral("Code:  53"), platform::vbAbort);
  p.ui.expectMsgBox(QStringLiteral("Tessarin will now close."), platform::vbOK);
  // Cancel here refuses the close, so the frame must stay visible and loaded with its one
  // document.
  p.ui.expectMsgBox(QStringLiteral("has changed."), platform::vbCancel);
  ShowStartupWizard(p.app);
  // Lets a close that was posted rather than made at once take place; without this the checks
  // could pass before it was tried.
  QCoreApplication::processEvents();
  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_TRUE(p.app.frame().isVisible());
  EXPECT_FALSE(p.app.frame().unloaded());
  EXPECT_EQ(p.app.documents().size(), 1);
}

TEST(DialogSeams, TheNewDropDownShowsUnderThePickListButtonAndIsMadeAnewAfterItsCloseBox) {
  Program p;
  ASSERT_TRUE(p.app.hasCommand(QStringLiteral("newpick")));
  // In twips: 450 at 15 to the pixel gives the 30 expected as the left edge below.
  p.app.Toolbar1()->LastButtonLeft = 450;
  p.app.runCommand(QStringLiteral("newpick"));
  NewPopup* popup = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<NewPopup*>(w)) popup = found;
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->pos(), p.app.Toolbar1()->mapToGlobal(QPoint(30, p.app.Toolbar1()->height())));
  // Turns null when the popup is deleted, so the test can tell a kept window from a new one.
  QPointer<NewPopup> first(popup);
  p.app.runCommand(QStringLiteral("newpick"));
  EXPECT_TRUE(first);
  // Two clicks on the first item give two documents, and the popup outlives both.
  first->Item_MouseUp(0);
  first->Item_MouseUp(0);
  EXPECT_EQ(p.app.documents().size(), 2);
  first->close();
  // Deferred deletions wait for the event loop, which does not run here, so they are delivered by
  // hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);
  p.app.runCommand(QStringLiteral("newpick"));
  int popups = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) popups += qobject_cast<NewPopup*>(w) && w->isVisible() ? 1 : 0;
  EXPECT_EQ(popups, 1);
}

TEST(DialogSeams, TheStartUpWizardRunsTheStoredChoiceExternalOnesToo) {
  Program p;
  const QString wizards = p.folders.work() + QStringLiteral("/wizards");
  QDir().mkpath(wizards);
  QFile tlc(wizards + QStringLiteral("/maker.tlc"));
  ASSERT_TRUE(tlc.open(QIODevice::WriteOnly));
  // The first line is the title and the second the command. The quotes keep a program path with a
  // space in one piece, and what follows them becomes the argument.
  tlc.write("Page Maker\r\n\"/opt/page maker/maker\" --start\r\n");
  tlc.close();
  // Replaces the wizard folder that Program stored.
  WriteSetting(QString(), QStringLiteral("Wizards"), QStringLiteral("WizardDirectory"), wizards);
  // Position 5 lies past the built-in wizards and falls on the one file in the folder, so the
  // external branch runs.
  WriteSetting(QString(), QStringLiteral("StartWizard"), QStringLiteral("StartWizardID"), QStringLiteral("5"));
  ASSERT_TRUE(p.app.runStartupWizard);
  p.app.runStartupWizard(p.app);
  ASSERT_EQ(p.starter.starts().size(), 1u);
  EXPECT_EQ(p.starter.starts()[0].program, QStringLiteral("/opt/page maker/maker"));
  EXPECT_EQ(p.starter.starts()[0].arguments, QStringList{QStringLiteral("--start")});
  // A built-in one shows its window; nothing else is started.
  WriteSetting(QString(), QStringLiteral("StartWizard"), QStringLiteral("StartWizardID"), QStringLiteral("0"));
  p.ui.expectModal(QStringLiteral("Wizard_NormalDoc"), [](QWidget& w) { w.close(); });
  p.app.runStartupWizard(p.app);
  EXPECT_EQ(p.ui.pending(), 0);
  // Still the one start from the external wizard above.
  EXPECT_EQ(p.starter.starts().size(), 1u);
  // Options' wizard button: Choose Wizard, modal.
  ASSERT_TRUE(p.app.hasCommand(QStringLiteral("choose_wizard")));
  p.ui.expectModal(QStringLiteral("ChooseWizard"), [](QWidget& w) {
    auto& c = static_cast<ChooseWizard&>(w);
    // The row accepted with OK is the number stored as the start-up wizard.
    c.listWizards->setCurrentRow(3);
    c.cmdOk_Click();
  });
  p.app.runCommand(QStringLiteral("choose_wizard"));
  EXPECT_EQ(StoredStartWizard(), 3);
}

}  // namespace
