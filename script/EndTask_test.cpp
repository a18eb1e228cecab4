// The End Task list over the script event table: ending a script window
// button's task, a row removed while the list is open, no selection, and
// Shut Down answered No and Yes.
#include "script/EndTask.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "script/Execution.h"
#include "script/QScriptMain.h"
#include "script/ScriptEvents.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Gives each test its own fake application and scripted user interface. Scripts go in through
// run(), ui supplies the answers to the dialogs, and the results are read from the event table,
// the cells and seen().
class EndTaskTest : public ::testing::Test {
 protected:
  void run(const QString& script) { QScriptMain(app.script()).RunScript(script, QString(), QStringLiteral("clear")); }
  QString cell(EventCell c) const { return const_cast<FakeTessarinApp&>(app).script().variables.eventCellText(c); }
  // Joins the events with single spaces, so one comparison checks both which events came and their
  // order.
  std::string seen() const { return app.seenEvents().join(QLatin1Char(' ')).toStdString(); }

  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
};

TEST_F(EndTaskTest, EndingAButtonsTaskLeavesItsClickRunningNothing) {
  // The dialog file has to exist before the script runs, because loaddlg asks for it by name.
  ASSERT_TRUE(platform::writeTextFile(platform::programFolder() + QStringLiteral("/one.dlg"),
                                      QStringLiteral("BUTTON\r\nGo\r\n0\r\n0\r\n375\r\n1200\r\n")));
  // The on command needs a row that already exists, so loaddlg comes first and provides the one
  // for BTN_CLICK with handle 1. The addnotify at the end adds an unrelated row that must survive.
  run(QStringLiteral("loaddlg one.dlg\r\non BTN_CLICK 1\r\n{\r\n__seen CLICKED\r\n}\r\naddnotify TN_LOAD other\r\n"));
  app.watch(QStringLiteral("DL_ENDTASK_END"));
  auto* window = static_cast<Execution*>(app.host.existingScriptWindow());
  ASSERT_NE(window, nullptr);
  // Proves that the block is bound before the task is ended; otherwise the silence of the second
  // click would show nothing.
  QTest::mouseClick(window->cmdButton(1), Qt::LeftButton);
  EXPECT_EQ(seen(), "CLICKED");

  ui.expectModal(QStringLiteral("EndTask"), [](QWidget& list) {
    auto* view = ModalDriver::findAs<QTreeWidget>(list, QStringLiteral("ListView1"));
    // One row for the button, one for TN_LOAD and one for the watched DL_ENDTASK_END.
    ASSERT_EQ(view->topLevelItemCount(), 3);
    EXPECT_EQ(view->headerItem()->text(0), QStringLiteral("Task Name"));
    EXPECT_EQ(view->headerItem()->text(1), QStringLiteral("Waiting For Message"));
    EXPECT_EQ(view->topLevelItem(0)->text(0), QStringLiteral("1"));
    EXPECT_EQ(view->topLevelItem(0)->text(1), QStringLiteral("BTN_CLICK"));
    ModalDriver::pickRow(list, QStringLiteral("ListView1"), 0);
    ModalDriver::click(list, QStringLiteral("cmdEnd"));
    EXPECT_EQ(view->topLevelItemCount(), 2);
    // The title is back from "Closing..." once the handler has returned.
    EXPECT_EQ(list.windowTitle(), QStringLiteral("End Task"));
    ModalDriver::click(list, QStringLiteral("cmdCancel"));
  });
  ShowEndTask(app, nullptr);
  EXPECT_EQ(ui.pending(), 0);
  // The cells still hold the ended task's handle and event after the dialog has gone.
  EXPECT_EQ(cell(EventCell::HI), QStringLiteral("1"));
  EXPECT_EQ(cell(EventCell::LO), QStringLiteral("BTN_CLICK"));
  EXPECT_FALSE(app.script().events.findRow(QStringLiteral("BTN_CLICK"), QStringLiteral("1")));
  EXPECT_TRUE(app.script().events.findRow(QStringLiteral("TN_LOAD"), QStringLiteral("other")));

  // The button is still there to be clicked, but its row is gone, so no second CLICKED may appear.
  QTest::mouseClick(window->cmdButton(1), Qt::LeftButton);
  EXPECT_EQ(seen(), "CLICKED DL_ENDTASK_END");
}

TEST_F(EndTaskTest, ARowRemovedMeanwhileAndNoSelectionArePassedOver) {
  auto& table = app.script().events;
  // Entries follow the order of adding, so "gone" is entry 0 and "stays" entry 1; the watch below
  // makes the third.
  table.addRow(QStringLiteral("TMR_LONG"), QStringLiteral("gone"));
  table.addRow(QStringLiteral("TMR_LONG"), QStringLiteral("stays"));
  app.watch(QStringLiteral("DL_ENDTASK_END"));
  // A value left from earlier, so that the emptying of the cell can be seen.
  SetEventValue(app.script(), QStringLiteral("hi"), QStringLiteral("old"));
  ui.expectModal(QStringLiteral("EndTask"), [&](QWidget& list) {
    auto* view = ModalDriver::findAs<QTreeWidget>(list, QStringLiteral("ListView1"));
    // With nothing selected the cells are emptied and the event still comes.
    ModalDriver::click(list, QStringLiteral("cmdEnd"));
    EXPECT_EQ(cell(EventCell::HI), QString());
    EXPECT_EQ(view->topLevelItemCount(), 3);
    // A script removes the row while the list shows it: ending its entry
    // removes the entry and nothing else.
    table.removeRow(*table.findRow(QStringLiteral("TMR_LONG"), QStringLiteral("gone")));
    // The entry still carries the id of the row just removed. Its texts come from the list, which
    // is why hi becomes "gone" below.
    ModalDriver::pickRow(list, QStringLiteral("ListView1"), 0);
    ModalDriver::click(list, QStringLiteral("cmdEnd"));
    EXPECT_EQ(view->topLevelItemCount(), 2);
    EXPECT_EQ(cell(EventCell::HI), QStringLiteral("gone"));
    ModalDriver::click(list, QStringLiteral("cmdCancel"));
  });
  ShowEndTask(app, nullptr);
  EXPECT_TRUE(table.findRow(QStringLiteral("TMR_LONG"), QStringLiteral("stays")));
  // Two clicks on End Task give two events, though neither click removed a row from the table.
  EXPECT_EQ(seen(), "DL_ENDTASK_END DL_ENDTASK_END");
}

TEST_F(EndTaskTest, ShutDownAsksThenRaisesTheShutdownAndEndsAtOnce) {
  app.watch(QStringLiteral("TN_SHUTDOWN"));
  const QString question = QStringLiteral("Are you sure you want to shut down Tessarin?");
  ui.expectModal(QStringLiteral("EndTask"), [&](QWidget& list) {
    // Each answer is queued just before its click. No must leave the list visible and the program
    // running.
    ui.expectMsgBox(question, platform::vbNo);
    ModalDriver::click(list, QStringLiteral("cmdEndTess"));
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(app.programEnded, 0);
    ui.expectMsgBox(question, platform::vbYes);
    ModalDriver::click(list, QStringLiteral("cmdEndTess"));
  });
  ShowEndTask(app, nullptr);
  EXPECT_EQ(ui.pending(), 0);
  // Two clicks but one event: the No answer returns before TN_SHUTDOWN is fired.
  EXPECT_EQ(seen(), "TN_SHUTDOWN");
  EXPECT_EQ(app.programEnded, 1);
  const auto& boxes = ui.shown();
  // Finds the first box shown, which is the one answered No; both clicks make the same msgBox
  // call, so its style and title stand for either.
  const auto yes = std::find_if(boxes.begin(), boxes.end(), [](const auto& s) { return s.kind == "msgbox"; });
  ASSERT_NE(yes, boxes.end());
  EXPECT_EQ(yes->style, platform::vbYesNo + platform::vbCritical);
  EXPECT_EQ(yes->title, QStringLiteral("Shut Down"));
}

}  // namespace
