/*
 * Tests the dialog without showing it: each test stores some tools, calls Form_Load, works the
 * buttons and boxes, and compares the rows or the stored settings. The order matters: the Manager
 * comes first because it sets up the folders, then the settings are written, and only then is the
 * window loaded, since that is when it reads them. File dialogs and messages are answered by the
 * ScriptedUi in the fixture.
 */
#include "frame/ToolManager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "frame/shared/AppState.h"
#include "frame/shared/Settings.h"
#include "frame/testdata/QtPrint.h"
#include "frame/testdata/SettingsDump.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

QString tools(const QString& key) { return ReadSetting(kApp, QStringLiteral("Tools"), key); }
void setTools(const QString& key, const QString& value) { WriteSetting(kApp, QStringLiteral("Tools"), key, value); }

// The window keeps a reference to the state, so state must be declared before it; members are
// destroyed in reverse order, and the window goes first.
struct Manager {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  ToolManager window{state};
  // Gives each row as "title|path", in list order, so one comparison covers contents and order.
  QStringList rows() const {
    QStringList out;
    for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i)
      out << window.ListView1->topLevelItem(i)->text(0) + '|' + window.ListView1->topLevelItem(i)->text(1);
    return out;
  }
};

// The paths need not exist, since loading does not check them.
void threeTools() {
  setTools("NumTools", "3");
  for (int i = 1; i <= 3; ++i) {
    setTools(QStringLiteral("ToolTitle%1").arg(i), QStringLiteral("Tool %1").arg(i));
    setTools(QStringLiteral("ToolPath%1").arg(i), QStringLiteral("/usr/bin/tool%1").arg(i));
  }
}

}  // namespace

TEST(ToolManager, RemovingTheSecondOfThreeRenumbersTheThird) {
  Manager m;
  threeTools();
  m.window.Form_Load();
  ASSERT_EQ(m.rows(), QStringList({"Tool 1|/usr/bin/tool1", "Tool 2|/usr/bin/tool2", "Tool 3|/usr/bin/tool3"}));
  // Rows count from 0 here, so 1 picks the tool stored as number 2.
  ModalDriver::pickRow(m.window, "ListView1", 1);
  EXPECT_EQ(m.window.txtTitle->text(), "Tool 2");
  EXPECT_EQ(m.window.txtPath->text(), "/usr/bin/tool2");
  m.window.cmdRemove->click();
  m.window.cmdOk->click();
  EXPECT_EQ(tools("NumTools"), "2");
  // The third tool moved up to row 1 and is therefore saved as number 2.
  EXPECT_EQ(tools("ToolTitle2"), "Tool 3");
  EXPECT_EQ(tools("ToolPath2"), "/usr/bin/tool3");
  EXPECT_EQ(tools("ToolTitle3"), "Tool 3") << "keys beyond the count stay, unread";
}

TEST(ToolManager, WithNoToolsTypingChangesNothing) {
  Manager m;
  m.window.Form_Load();
  EXPECT_EQ(m.window.ListView1->topLevelItemCount(), 0);
  // With no row to select, the typed text stays in the boxes.
  m.window.txtTitle->setText("Typed");
  m.window.txtPath->setText("/typed");
  m.window.cmdRemove->click();
  m.window.cmdOk->click();
  // Comparing the whole store, not just the count, would also show a stray title or path key.
  EXPECT_EQ(settingsdump::storeLines(), QStringList({"Tools\\NumTools=0"}));
}

TEST(ToolManager, EditsGoToTheSelectedRowOnly) {
  Manager m;
  setTools("NumTools", "2");
  setTools("ToolTitle1", "Lint");  // the second tool has neither title nor path
  setTools("ToolPath1", "/usr/bin/lint");
  m.window.Form_Load();
  EXPECT_EQ(m.rows(), QStringList({"Lint|/usr/bin/lint", "Untitled Tool|Unknown"}));

  // Add appends a row and selects nothing new: typing still edits row 1.
  ModalDriver::pickRow(m.window, "ListView1", 0);
  m.window.cmdAddTool->click();
  m.window.txtTitle->setText("Linter");
  EXPECT_EQ(m.rows(), QStringList({"Linter|/usr/bin/lint", "Untitled Tool|Unknown", "Untitled Tool|"}));

  // A title edited in place reaches the box.
  ModalDriver::pickRow(m.window, "ListView1", 1);
  // Setting the item's text raises itemChanged, as an edit in the list does, and so stands in for
  // one.
  m.window.ListView1->topLevelItem(1)->setText(0, "Renamed");
  EXPECT_EQ(m.window.txtTitle->text(), "Renamed");
  // Row 1 is still selected, so this path goes to the tool saved as number 2.
  m.window.txtPath->setText("/opt/x");
  m.window.cmdOk->click();
  EXPECT_EQ(tools("NumTools"), "3");
  EXPECT_EQ(tools("ToolTitle1"), "Linter");
  EXPECT_EQ(tools("ToolTitle2"), "Renamed");
  EXPECT_EQ(tools("ToolPath2"), "/opt/x");
  EXPECT_EQ(tools("ToolTitle3"), "Untitled Tool");
  EXPECT_EQ(tools("ToolPath3"), " ") << "an empty path is stored as the store keeps empty texts";
}

TEST(ToolManager, ChoosePathKeepsOnlyFilesThatExist) {
  Manager m;
  const QString existing = m.folders.work() + "/tool";
  // The folder has to be there before the file can be created in it.
  QDir().mkpath(m.folders.work());
  // Opening for writing creates an empty file, which is enough for a check that only asks whether
  // it exists. The temporary closes it at once.
  QFile(existing).open(QIODevice::WriteOnly);
  setTools("NumTools", "1");
  setTools("ToolPath1", existing);
  m.window.Form_Load();
  ModalDriver::pickRow(m.window, "ListView1", 0);

  // Cancelled over an existing path: nothing said, nothing changed.
  m.ui.expectOpen(std::nullopt);
  m.window.cmdChoosePath->click();
  EXPECT_EQ(m.ui.fileRequests().back().filter, "Applications|*|All Files|*|");
  EXPECT_EQ(m.ui.fileRequests().back().defaultExt, QString());
  EXPECT_EQ(m.ui.fileRequests().back().fileName, existing);
  EXPECT_EQ(m.window.txtPath->text(), existing);

  // Cancelled over a missing path.
  m.window.txtPath->setText("/no/such/tool");
  m.ui.expectOpen(std::nullopt).expectMsgBox("This file does not exist.");
  m.window.cmdChoosePath->click();
  EXPECT_EQ(m.window.txtPath->text(), "/no/such/tool");

  // Chosen.
  m.ui.expectOpen(existing);
  m.window.cmdChoosePath->click();
  // The choice reached the row by way of the path box. No title was stored, so the row has the
  // default one.
  EXPECT_EQ(m.rows(), QStringList({"Untitled Tool|" + existing}));
  EXPECT_EQ(m.ui.pending(), 0);
}

TEST(ToolManager, CancelStoresNothing) {
  Manager m;
  threeTools();
  // Taken after the tools are stored and before the window touches anything.
  const QStringList before = settingsdump::storeLines();
  m.window.Form_Load();
  ModalDriver::pickRow(m.window, "ListView1", 0);
  m.window.cmdRemove->click();
  // Removing one and adding one leaves three rows, so a wrongful save would keep the count but
  // change the titles and paths.
  m.window.cmdAddTool->click();
  m.window.cmdCancel->click();
  EXPECT_EQ(settingsdump::storeLines(), before);
}
