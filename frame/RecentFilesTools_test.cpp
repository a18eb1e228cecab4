/*
 * Checks that the recent-file list, the Tools menu and the helper programs all follow the stored
 * settings. Each test makes its FreshFolders first, writes settings directly or through
 * UpdateMRUs, then loads a menu from them and compares its actions. The settings are the only link
 * between what is written and what a menu shows. Clicks are made with trigger(), and the programs
 * they start are read back from the RecordingStarter.
 */
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "frame/RecentFiles.h"
#include "frame/ToolsMenu.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");

QStringList captions(const QList<QAction*>& items) {
  QStringList out;
  for (auto* a : items) out << a->text();
  return out;
}

// Members are initialised in this order: the menu must exist before its actions, and the separator
// before `recent`, which takes both.
struct FileMenu {
  QMenu menu;
  QAction* open = menu.addAction("&Open...");
  QAction* separator = menu.addSeparator();
  QAction* exit = menu.addAction("E&xit");
  RecentFileMenu recent{&menu, separator};
};
}  // namespace

TEST(RecentFiles, ListShiftsAndKeepsDuplicates) {
  FreshFolders folders;
  FileMenu m;
  UpdateMRUs("/web/a.htm");
  // The space comes back instead of the default "x", so the slot after the last path really is
  // stored as blank.
  EXPECT_EQ(ReadSetting(kApp, "MRU", "2", "x"), " ");
  m.recent.LoadMRUs();
  EXPECT_EQ(m.recent.items().size(), 1);
  EXPECT_TRUE(m.separator->isVisible());

  UpdateMRUs("/web/b.htm");
  UpdateMRUs("/web/a.htm");
  // A path used again goes in front and its older entry stays: b, a becomes a, b, a.
  EXPECT_EQ(ReadSetting(kApp, "MRU", "1", ""), "/web/a.htm");
  EXPECT_EQ(ReadSetting(kApp, "MRU", "2", ""), "/web/b.htm");
  EXPECT_EQ(ReadSetting(kApp, "MRU", "3", ""), "/web/a.htm");
  EXPECT_EQ(ReadSetting(kApp, "MRU", "4", ""), " ");
  m.recent.DeleteMRUs();
  m.recent.LoadMRUs();
  EXPECT_EQ(captions(m.recent.items()), (QStringList{"/web/a.htm", "/web/b.htm", "/web/a.htm"}));
  // The entries stand between the separator and Exit.
  QList<QAction*> all = m.menu.actions();
  EXPECT_EQ(all.indexOf(m.recent.items().first()), all.indexOf(m.separator) + 1);
  EXPECT_EQ(all.last(), m.exit);
}

TEST(RecentFiles, ZeroFirstEntryShowsNothing) {
  FreshFolders folders;
  // A "0" in the first slot hides the whole list, even with a path in slot 2.
  WriteSetting(kApp, "MRU", "1", "0");
  WriteSetting(kApp, "MRU", "2", "/web/b.htm");
  FileMenu m;
  m.recent.LoadMRUs();
  EXPECT_TRUE(m.recent.items().isEmpty());
  EXPECT_FALSE(m.separator->isVisible());
}

TEST(RecentFiles, ClickMovesThePathUpAndOpensIt) {
  FreshFolders folders;
  UpdateMRUs("/web/old & new.htm");
  UpdateMRUs("/web/b.htm");
  FileMenu m;
  QStringList opened;
  m.recent.openDocument = [&](const QString& p) { opened << p; };
  m.recent.LoadMRUs();
  ASSERT_EQ(m.recent.items().size(), 2);
  // Qt takes a single ampersand in a caption as a shortcut mark, so it is doubled here, while the
  // path handed to openDocument keeps one.
  EXPECT_EQ(m.recent.items()[1]->text(), "/web/old && new.htm");
  m.recent.items()[1]->trigger();
  EXPECT_EQ(opened, QStringList{"/web/old & new.htm"});
  EXPECT_EQ(ReadMRUs(), (QStringList{"/web/old & new.htm", "/web/b.htm", "/web/old & new.htm"}));
  EXPECT_EQ(m.recent.items().size(), 3);
}

TEST(ToolsMenu, ToolsFromTheSettings) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  WriteSetting(kApp, "Tools", "NumTools", "2");
  WriteSetting(kApp, "Tools", "ToolTitle1", "Sweepkin");
  WriteSetting(kApp, "Tools", "ToolPath1", "\"/opt/my tools/sweepkin\" --quiet");
  QMenu menu;
  QAction* sep = menu.addSeparator();
  ToolsMenu tools(&menu, sep);
  tools.CheckTools();
  EXPECT_TRUE(sep->isVisible());
  EXPECT_EQ(captions(tools.items()), (QStringList{"Sweepkin", "Untitled Tool"}));

  tools.items()[0]->trigger();
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, "/opt/my tools/sweepkin");
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{"--quiet"});

  ui.expectMsgBox("Path to tool not found.  Please re-install this tool again.");
  tools.items()[1]->trigger();
  EXPECT_EQ(starter.starts().size(), 1u);
}

TEST(ToolsMenu, NoToolsOrACountThatIsNoNumber) {
  // New folders each round keep one count from reaching the next.
  for (const char* count : {"0", "x", ""}) {
    FreshFolders folders;
    WriteSetting(kApp, "Tools", "NumTools", count);
    QMenu menu;
    QAction* sep = menu.addSeparator();
    ToolsMenu tools(&menu, sep);
    tools.CheckTools();
    EXPECT_TRUE(tools.items().isEmpty()) << count;
    EXPECT_FALSE(sep->isVisible()) << count;
  }
}

TEST(HelperPrograms, StartedFromTheirSettings) {
  FreshFolders folders;
  RecordingStarter starter;
  // Without a stored command nothing is started.
  RunHelperProgram("MailProg");
  EXPECT_TRUE(starter.starts().empty());
  WriteSetting(kApp, "HelperApps", "WebBrowser", "firefox --new-window");
  RunHelperProgram("WebBrowser");
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, "firefox");
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{"--new-window"});
}
