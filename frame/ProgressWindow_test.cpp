/*
 * Shows the window for real and checks that cancelling leaves its mark in the shared state, and
 * that the window also works without its animation file.
 */
#include "frame/ProgressWindow.h"

#include <QFile>
#include <QMovie>
#include <QPushButton>

#include "frame/shared/AppState.h"
#include "testdata/FrameTesting.h"

using namespace frametest;

TEST(ProgressWindow, CancelSetsTheFlagWhichStaysSet) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  ProgressWindow window(state);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Update Document"));
  window.show();
  ASSERT_NE(window.clip(), nullptr);  // "Update.tva" plays
  EXPECT_EQ(window.clip()->state(), QMovie::Running);
  window.cmdCancel->click();
  EXPECT_TRUE(state.RefreshCancelled);
  EXPECT_FALSE(window.isVisible());
  window.show();
  EXPECT_TRUE(state.RefreshCancelled);  // only the next pass clears it
}

TEST(ProgressWindow, AMissingClipPlaysNothing) {
  FreshFolders folders;
  ScriptedUi ui;
  // The assertion also proves that the file was there, so the null clip below comes from its
  // removal.
  ASSERT_TRUE(QFile::remove(platform::programFolder() + QStringLiteral("/Update.tva")));
  AppState state;
  ProgressWindow window(state);
  window.show();
  EXPECT_EQ(window.clip(), nullptr);
}
