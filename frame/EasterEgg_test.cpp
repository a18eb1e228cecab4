#include "frame/EasterEgg.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "frame/CreditsScroll.h"
#include "frame/EasterEgg2.h"
#include "tests/support/ScriptedUi.h"

TEST(CreditsScroll, PanelsDriftAndComeBackAtTheOtherEnd) {
  struct Case {
    int left, step, expected;
  };
  // The band runs from the area's left offset 2000 to its width 9615.
  const Case cases[] = {
      {5000, -50, 4950}, {5000, 75, 5075},   // inside: just moves
      {2050, -50, 2000}, {2040, -50, 9615},  // the left edge itself still counts as inside
      {9540, 75, 9615},  {9600, 75, 2000},   // past the width: back at the left offset
      {9615, -75, 9540},                     // a panel that came back moves on
      {1000, 50, 2000},  {12000, -25, 9615}, // wherever a panel was, it wraps by its direction
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrollCreditsPanel(c.left, c.step, 2000, EasterEgg::kAreaWidth), c.expected)
        << c.left << " " << c.step;
}

TEST(EasterEgg, PanelsMoveTheMouseExplainsAndAnyKeyCloses) {
  ScriptedUi ui;
  EasterEgg screen;
  screen.Form_Load();
  screen.show();
  EXPECT_TRUE(screen.tmrScroll.isActive());
  EXPECT_EQ(screen.tmrScroll.interval(), 25);
  int before[EasterEgg::kPanels];
  for (int i = 0; i < EasterEgg::kPanels; ++i) before[i] = screen.panelLeft(i);
  screen.tmrScroll_Timer();
  for (int i = 0; i < EasterEgg::kPanels; ++i)
    EXPECT_EQ(screen.panelLeft(i), ScrollCreditsPanel(before[i], kCreditsSteps[static_cast<size_t>(i)],
                                                      screen.areaLeft(), EasterEgg::kAreaWidth));

  EXPECT_FALSE(screen.textPanelInFront());
  screen.pnlName_MouseMove(2);
  EXPECT_TRUE(screen.textPanelInFront());
  const QString third = screen.lblDescription->text();
  EXPECT_FALSE(third.isEmpty());
  screen.pnlName_MouseMove(4);
  EXPECT_NE(screen.lblDescription->text(), third) << "each panel tells its own part";
  screen.background_MouseMove();
  EXPECT_FALSE(screen.textPanelInFront());

  // The first panel thanks four times; the others say nothing.
  screen.pnlName_Click(1);
  EXPECT_TRUE(ui.shown().empty());
  ui.expectMsgBox("").expectMsgBox("").expectMsgBox("").expectMsgBox("");
  screen.pnlName_Click(0);
  EXPECT_EQ(ui.pending(), 0);

  QTest::keyClick(&screen, Qt::Key_Q);
  EXPECT_FALSE(screen.isVisible());
  EXPECT_FALSE(screen.tmrScroll.isActive());
}

TEST(EasterEgg, AClickOnTheBlackAreaCloses) {
  ScriptedUi ui;
  EasterEgg screen;
  screen.Form_Load();
  screen.show();
  QTest::mouseClick(screen.Frame1, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(screen.isVisible());
}

TEST(EasterEgg2, ShowsItsThanksAndAClickCloses) {
  ScriptedUi ui;
  EasterEgg2 screen;
  screen.Form_Load();
  screen.show();
  EXPECT_FALSE(screen.lblThanks->text().isEmpty());
  QTest::mouseClick(screen.lblThanks, Qt::LeftButton);
  EXPECT_FALSE(screen.isVisible());
}
