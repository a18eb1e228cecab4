/*
 * Tests the splash both by calling its public handlers and by sending real Qt events: layout,
 * edition caption, access code, hot spot and unloading. The tests set up FreshFolders and a
 * ScriptedUi before they build a window, because the constructor already reads settings and calls
 * platform::ui(). ScriptedUi also gives back the number of beeps and the mouse pointer last set.
 */
#include "frame/SplashScreen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/shared/AppState.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Passes each character as a key code, which is right for capitals only; a lower-case letter would
// lie outside A to Z and clear the typed letters.
void type(SplashScreen& splash, const char* keys) {
  for (const char* k = keys; *k; ++k) splash.Form_KeyDown(*k);
}

}  // namespace

TEST(SplashScreen, IsLaidOutAsDesigned) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  SplashScreen splash(state);
  EXPECT_EQ(splash.objectName(), "SplashScreen");
  EXPECT_EQ(splash.size(), QSize(450, 250));  // 6750 by 3750 twips
  // The twips 1440, 540, 690 and 660, each divided by 15.
  EXPECT_EQ(splash.Image2->geometry(), QRect(96, 36, 46, 44));
  EXPECT_EQ(splash.Image4->geometry(), splash.rect());
  EXPECT_EQ(splash.lblVersion->text(), "Version 1.0.93");
  for (QLabel* label : {splash.lblVersion, splash.Label1}) {
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pointSize(), 12);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
  EXPECT_FALSE(splash.armed());
}

TEST(SplashScreen, TheEditionCaptionFollowsTheDebugFlagAndTheSetting) {
  // Read from a splash with untouched settings, so the caption's wording is not repeated here.
  const QString designed = [] {
    FreshFolders folders;
    ScriptedUi ui;
    AppState state;
    return SplashScreen(state).Label1->text();
  }();
  const struct {
    bool debug;
    const char* edition;  // nullptr: never written
    QString shown;
  } cases[] = {
      {false, nullptr, designed},
      {false, "0", designed},
      {false, "Alpha Version", designed},
      {false, "Professional Edition", "Professional Edition"},
      {true, "Professional Edition", "Debug Mode On"},
  };
  // New folders for each case keep an edition written in one from showing up in the next.
  for (const auto& c : cases) {
    FreshFolders folders;
    ScriptedUi ui;
    if (c.edition) WriteSetting("Tessarin97", "General", "Edition", c.edition);
    AppState state;
    // Set before the window is built, because the constructor runs Form_Load, which reads the
    // flag.
    state.debugMode = c.debug;
    SplashScreen splash(state);
    EXPECT_EQ(splash.Label1->text(), c.shown) << (c.edition ? c.edition : "(none)");
  }
}

TEST(SplashScreen, TheAccessCodeArmsTheHotSpot) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  SplashScreen splash(state);
  int credits = 0;
  splash.showCredits = [&] {
    ++credits;
    // Checked inside the callback, the one place where it shows that hiding comes before the
    // credits.
    EXPECT_FALSE(splash.isVisible());
  };
  splash.show();

  // Unarmed, a right-click on the hot spot does nothing.
  splash.Image2_MouseDown(2);
  EXPECT_EQ(credits, 0);

  // One wrong letter in between sets nothing; only the last ten letters count.
  type(splash, "SOLICAXLIKS");
  // X is not in the code, so it cleared SOLICA and only LIKS is held now.
  EXPECT_FALSE(splash.armed());
  // These eleven letters follow the LIKS still held; of the fifteen, the last ten spell the code.
  type(splash, "SSOLICALIKS");
  EXPECT_TRUE(splash.armed());
  EXPECT_EQ(splash.typedLetters(), "SOLICALIKS");
  EXPECT_EQ(ui.beeps(), 3);

  // Any other key disarms it until the code is typed again.
  splash.Form_KeyDown(Qt::Key_Shift);
  // Shift clears the typed letters as well, so the whole code has to be typed again.
  EXPECT_FALSE(splash.armed());
  splash.Image2_MouseDown(2);
  EXPECT_EQ(credits, 0);
  EXPECT_TRUE(splash.isVisible());

  type(splash, "SOLICALIKS");
  EXPECT_EQ(ui.beeps(), 6);
  splash.Image2_MouseDown(1);  // the left button is only a click
  EXPECT_EQ(credits, 0);
  splash.Image2_MouseDown(2);
  EXPECT_EQ(credits, 1);
  EXPECT_TRUE(splash.isUnloaded());
  EXPECT_FALSE(splash.isVisible());
}

TEST(SplashScreen, RealKeysAndMouseReachTheHandlers) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  SplashScreen splash(state);
  int credits = 0;
  splash.showCredits = [&] { ++credits; };
  splash.show();
  // Lower case works here, since the key events carry the capitals' key codes.
  QTest::keyClicks(&splash, "solicaliks");
  EXPECT_TRUE(splash.armed());
  QTest::mouseClick(splash.Image2, Qt::RightButton);
  EXPECT_EQ(credits, 1);

  // The credits have unloaded the first splash, so the left click needs a new one.
  SplashScreen other(state);
  other.show();
  QTest::mouseClick(other.lblVersion, Qt::LeftButton);
  EXPECT_TRUE(other.isUnloaded());
}

TEST(UnloadSplash, ToleratesASplashTheUserClickedAway) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  // Made with new because WA_DeleteOnClose has Qt delete the window, which must not happen to one
  // on the stack.
  QPointer<SplashScreen> splash = new SplashScreen(state);
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
  splash->Form_Click();
  // Qt deletes a closed window by a deferred event. No event loop runs here, so the event is sent
  // by hand, and only then is the QPointer null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(splash);
  // Sets another pointer first, so the check below proves that UnloadSplash puts the default back.
  ui.setMousePointer(platform::vbHourglass);
  UnloadSplash(state, splash);
  UnloadSplash(state, splash);
  EXPECT_EQ(ui.mousePointer(), platform::vbDefault);

  QPointer<SplashScreen> shown = new SplashScreen(state);
  shown->setAttribute(Qt::WA_DeleteOnClose);
  shown->show();
  UnloadSplash(state, shown);
  // Null because UnloadSplash dropped the reference; the window itself is deleted by the next
  // line.
  EXPECT_FALSE(shown);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
