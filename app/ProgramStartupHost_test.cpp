#include "app/ProgramStartupHost.h"

#include <gtest/gtest.h>

#include "frame/Application.h"
#include "frame/SetupDlg.h"
#include "frame/Startup.h"
#include "frame/Tessarin.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Starts the program as main does, with every box scripted.
struct Start {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  Application app;
  ProgramStartupHost host{app};
  Startup startup{app.state(), host, CommandLine::parse({})};
  Start() {
    app.setStartup(&startup);
    // Every load of the frame shows a box.
    app.script().events.addRow(QStringLiteral("TN_LOAD"), QString(), QStringLiteral("msgbox loaded 0 frame"));
  }
  ~Start() { app.setStartup(nullptr); }
};

}  // namespace

TEST(ProgramStartupHost, AFirstStartSetsUpAndLoadsTheFrameOnce) {
  Start s;
  ASSERT_FALSE(IsSetUp());
  // With an empty command line the frame's load shows the tip of the day.
  s.ui.expectModal(QStringLiteral("TipOfDay"), [](QWidget&) {}).expectMsgBox(QStringLiteral("loaded"));
  EXPECT_EQ(s.startup.Main(), StartupOutcome::FrameShown);
  EXPECT_EQ(s.ui.pending(), 0);
  EXPECT_TRUE(IsSetUp());
  EXPECT_TRUE(s.app.frame().isVisible());
  int loads = 0;
  for (const auto& shown : s.ui.shown()) loads += shown.prompt == QLatin1String("loaded");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(ReadSetting(QString(), QStringLiteral("CSH"), QStringLiteral("ColorTag")), QStringLiteral("16711680"));
}

TEST(ProgramStartupHost, ALaterStartSkipsTheSetUp) {
  Start s;
  WriteSetting(QString(), QStringLiteral("General"), QStringLiteral("SetupDone"), QStringLiteral("1"));
  s.ui.expectModal(QStringLiteral("TipOfDay"), [](QWidget&) {}).expectMsgBox(QStringLiteral("loaded"));
  EXPECT_EQ(s.startup.Main(), StartupOutcome::FrameShown);
  EXPECT_EQ(s.ui.pending(), 0);
  // No set-up ran: the readers' defaults stand.
  EXPECT_EQ(ReadSetting(QString(), QStringLiteral("CSH"), QStringLiteral("ColorTag"), QStringLiteral("255")),
            QStringLiteral("255"));
}
