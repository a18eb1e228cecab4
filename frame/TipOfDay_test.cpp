/*
 * Tests the tip window in two ways: some build a TipOfDay, call Form_Load and then press or call
 * its handlers; others go through ShowTipOfDay, where a ScriptedUi callback plays the user while
 * the window is up. What happened is read back from the label, the stored TipNum and ShowTips
 * settings, the HI and LO event cells and the list of watched events. A TipFixture comes first in
 * each test or round, so the settings and the tips file are in place before a window reads them.
 */
#include "frame/TipOfDay.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");
const QString kLoadMessage = QStringLiteral(
    "The Tip of the Day file could not be opened.  Please reinstall Tessarin again if you wish to use this feature.");
const QString kNextMessage = QStringLiteral("Could not open the tip file.");

QString tipsPath() { return platform::programFolder() + QStringLiteral("/zt32data.tip"); }

// Lines count from 1, as the counter does. If the file ends before line k, the loop stops and the
// last line read is returned, so a result that is not empty does not prove that line k exists.
QString tipLine(int k) {
  platform::LineInput in;
  if (!in.open(tipsPath())) return QStringLiteral("<no tips file>");
  QString line;
  for (int i = 1; i <= k && !in.atEnd(); ++i) line = in.readLine();
  return line;
}

QString tipNum() { return ReadSetting(kApp, "General", "TipNum"); }

// Members are built in order, so the folders are in place before the app and outlive it. The three
// events are watched from the constructor because Form_Load may raise the first one straight away.
struct TipFixture {
  FreshFolders folders;
  FakeTessarinApp app;
  TipFixture() {
    app.watch("DL_TIP_LOAD");
    app.watch("DL_TIP_NEXT");
    app.watch("DL_TIP_UNLOAD");
  }
  // After a tip is shown, HI holds the counter already advanced and LO the text on show: with tip
  // 29 on the label, HI is 1.
  QString hi() const { return app.scriptState.variables.eventCellText(EventCell::HI); }
  QString lo() const { return app.scriptState.variables.eventCellText(EventCell::LO); }
};

}  // namespace

TEST(TipOfDay, ShowsTheCountedTipAndAdvancesTheCounter) {
  struct Case {
    // No value means the setting is never written, which is a different case from a stored empty
    // text.
    std::optional<QString> stored;
    int shown;
    QString next;
  };
  const Case cases[] = {
      {std::nullopt, 1, "2"},  // a fresh user starts at the first tip
      {"7", 7, "8"},
      {"29", 29, "1"},   // the last tip shown wraps the counter
      {"30", 30, "1"},   // a counter past the cycle still shows its line, then wraps
      {"abc", 1, "2"},   // a counter that is no number starts over
      {"", 1, "2"},      // a blanked counter likewise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<missing>").toStdString());
    TipFixture f;
    ASSERT_FALSE(tipLine(30).isEmpty()) << "the shipped tips file has 30 lines";
    if (c.stored) WriteSetting(kApp, "General", "TipNum", *c.stored);

    TipOfDay window(f.app);
    window.Form_Load();

    EXPECT_EQ(window.lblTip->text(), tipLine(c.shown));
    EXPECT_EQ(tipNum(), c.next);
    // The window was loaded by hand and not yet unloaded, so the load event stands alone here.
    EXPECT_EQ(f.app.seenEvents(), QStringList{"DL_TIP_LOAD"});
    EXPECT_EQ(f.app.scriptState.variables.eventCell(EventCell::HI).toInt(), c.next.toInt());
    EXPECT_EQ(f.lo(), tipLine(c.shown));
    window.Form_Unload();
  }
}

TEST(TipOfDay, NextTipRaisesNextWithTheCellsAndWraps) {
  TipFixture f;
  // Starting at 28 lets one load and two presses cross the wrap: 28 is shown and 29 stored, 29 is
  // shown and 1 stored, then 1 is shown and 2 stored.
  WriteSetting(kApp, "General", "TipNum", "28");
  TipOfDay window(f.app);
  window.Form_Load();
  EXPECT_EQ(window.lblTip->text(), tipLine(28));
  EXPECT_DOUBLE_EQ(window.lblTip->font().pointSizeF(), 9.75);  // the quarter point is kept

  // A real mouse click checks that the button is connected; the second step below calls the
  // handler directly.
  QTest::mouseClick(window.cmdNext, Qt::LeftButton);
  EXPECT_EQ(window.lblTip->text(), tipLine(29));
  EXPECT_EQ(tipNum(), "1");
  EXPECT_EQ(f.hi(), "1");
  EXPECT_EQ(f.lo(), tipLine(29));

  window.cmdNext_Click();
  EXPECT_EQ(window.lblTip->text(), tipLine(1));
  EXPECT_EQ(tipNum(), "2");
  EXPECT_EQ(f.hi(), "2");
  EXPECT_EQ(f.app.seenEvents(), (QStringList{"DL_TIP_LOAD", "DL_TIP_NEXT", "DL_TIP_NEXT"}));
  window.Form_Unload();
}

TEST(TipOfDay, MissingOrShortTipsFileLeavesCounterAndLabelAlone) {
  const QString initial = QStringLiteral("The Tip of the Day, dynamically created here.");
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing file" : "ten lines");
    TipFixture f;
    ASSERT_TRUE(QFile::exists(tipsPath()));
    if (missing) {
      QFile::remove(tipsPath());
    } else {
      QStringList lines;
      for (int i = 1; i <= 10; ++i) lines << QStringLiteral("Tip number %1").arg(i);
      ASSERT_TRUE(platform::writeTextFile(tipsPath(), lines.join("\r\n") + "\r\n"));
    }
    // One past the ten lines written above, so that file opens but has no line for the counter.
    WriteSetting(kApp, "General", "TipNum", "11");
    // A known text in the cell makes an unwanted write visible; the check after the showing
    // expects it unchanged.
    f.app.scriptState.variables.SetEventValue("lo", QStringLiteral("earlier"));

    ScriptedUi ui;
    // The load message comes before the window is shown. The message for the Next button comes
    // while the callback is running, so it is queued after the modal entry and is third in
    // shown().
    ui.expectMsgBox(kLoadMessage)
        .expectModal("TipOfDay",
                     [&](QWidget& w) {
                       EXPECT_EQ(ModalDriver::findAs<QLabel>(w, "lblTip")->text(), initial);
                       ModalDriver::click(w, "cmdNext");
                       EXPECT_EQ(ModalDriver::findAs<QLabel>(w, "lblTip")->text(), initial);
                       ModalDriver::click(w, "cmdClose");
                     })
        .expectMsgBox(kNextMessage);
    ShowTipOfDay(f.app);

    EXPECT_EQ(ui.pending(), 0);
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[0].prompt, kLoadMessage);
    EXPECT_EQ(ui.shown()[0].style, platform::vbOKOnly);
    EXPECT_EQ(ui.shown()[2].prompt, kNextMessage);
    EXPECT_EQ(tipNum(), "11");
    EXPECT_EQ(f.lo(), "earlier");
    // No tip was shown, so neither the load nor the next event was raised; closing still raises
    // the unload.
    EXPECT_EQ(f.app.seenEvents(), QStringList{"DL_TIP_UNLOAD"});
  }
}

TEST(TipOfDay, CheckBoxIsCheckedOnEveryOpeningAndStoredOnClose) {
  // One fixture serves all three openings, so the value stored by one closing is there when the
  // next window opens.
  TipFixture f;
  ScriptedUi ui;
  // Unchecked and closed with the button.
  ui.expectModal("TipOfDay", [](QWidget& w) {
    EXPECT_TRUE(ModalDriver::findAs<QCheckBox>(w, "chkShow")->isChecked());
    ModalDriver::setChecked(w, "chkShow", false);
    ModalDriver::click(w, "cmdClose");
  });
  ShowTipOfDay(f.app);
  EXPECT_EQ(ReadSetting(kApp, "General", "ShowTips"), "0");

  // Opened again from the Help menu: checked again, closed with Esc.
  ui.expectModal("TipOfDay", [](QWidget& w) {
    // ShowTips is "0" at this point, yet the box comes up checked: the stored value does not set
    // it.
    EXPECT_TRUE(ModalDriver::findAs<QCheckBox>(w, "chkShow")->isChecked());
    QTest::keyClick(&w, Qt::Key_Escape);
    // Checked inside the callback because ShowTipOfDay destroys the window before it returns.
    EXPECT_TRUE(static_cast<TipOfDay&>(w).isUnloaded());
  });
  ShowTipOfDay(f.app);
  EXPECT_EQ(ReadSetting(kApp, "General", "ShowTips"), "1");

  // Unchecked and closed from the title bar.
  ui.expectModal("TipOfDay", [](QWidget& w) {
    ModalDriver::setChecked(w, "chkShow", false);
    w.close();
  });
  ShowTipOfDay(f.app);
  EXPECT_EQ(ReadSetting(kApp, "General", "ShowTips"), "0");

  EXPECT_EQ(ui.pending(), 0);
  // Exactly one unload per opening, whether by button, Esc or title bar.
  EXPECT_EQ(f.app.seenEvents(), (QStringList{"DL_TIP_LOAD", "DL_TIP_UNLOAD", "DL_TIP_LOAD", "DL_TIP_UNLOAD",
                                             "DL_TIP_LOAD", "DL_TIP_UNLOAD"}));
}

TEST(TipOfDay, HiddenPictureRunsItsHook) {
  TipFixture f;
  int clicks = 0;
  ScriptedUi ui;
  ui.expectModal("TipOfDay", [](QWidget& w) {
    auto* image = ModalDriver::find(w, "Image2");
    ASSERT_NE(image, nullptr);
    // The picture must count as visible to Qt, although the user sees nothing special there, for
    // the click to be a fair test.
    EXPECT_TRUE(image->isVisible());
    QTest::mouseClick(image, Qt::LeftButton);
    ModalDriver::click(w, "cmdClose");
  });
  // The hook may capture a local by reference, since the call returns only after the window has
  // closed.
  ShowTipOfDay(f.app, [&] { ++clicks; });
  EXPECT_EQ(clicks, 1);
}
