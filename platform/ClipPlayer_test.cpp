/*
 * Plays files through a real ClipPlayer and checks the state it ends in. Loading finishes some
 * time after play() returns, so a started clip is polled through settled() before its state is
 * compared.
 */
#include "platform/ClipPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace {

// The shipped data, which every test program points at.
QString shipped(const char* name) { return QDir(qEnvironmentVariable("TESSARIN_DATA_DIR")).filePath(QLatin1String(name)); }

using State = platform::ClipPlayer::State;

// What the player settles on once the clip is loaded, or failed to load.
State settled(platform::ClipPlayer& player) {
  // A clip still loading after five seconds is returned as Loading, so the comparison fails
  // instead of the test hanging.
  QDeadlineTimer deadline(5000);
  while (player.state() == State::Loading && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  return player.state();
}

}  // namespace

TEST(ClipPlayer, TheShippedClipsPlay) {
  for (const char* clip : {"zt32data.mia", "zt32data.mib"}) {
    platform::ClipPlayer player;
    // Looping matters: a short clip played once could end between two polls and read as Stopped.
    ASSERT_TRUE(player.play(shipped(clip), true)) << clip;
    EXPECT_EQ(settled(player), State::Playing) << clip;
    player.stop();
    EXPECT_EQ(player.state(), State::Stopped);
  }
}

TEST(ClipPlayer, AMissingOrUnplayableClipIsPassedOver) {
  platform::ClipPlayer player;
  EXPECT_FALSE(player.play(QStringLiteral("/no/such/clip.wav"), false));
  EXPECT_EQ(player.state(), State::Stopped);
  // play() checks only that the file exists and is readable, so the failure to decode shows up
  // later, in the state.
  EXPECT_TRUE(player.play(shipped("default.dat"), false));
  EXPECT_EQ(settled(player), State::Failed);
  player.stop();
}
