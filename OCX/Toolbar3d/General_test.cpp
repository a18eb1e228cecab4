/*
 * Checks the property page against real bars: how it fills, when it counts as changed, and what
 * Apply writes. The tests set the page's public fields directly and then read the properties back
 * from the bar, with ScriptedUi in place before any bar or page is built.
 */
#include "OCX/Toolbar3d/General.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "tests/support/ScriptedUi.h"

using kestova::General;
using kestova::Toolbar3d;

TEST(General, FillsFromTheFirstSelectedBarAndMarksItselfChangedOnEdits) {
  ScriptedUi ui;
  Toolbar3d first;
  Toolbar3d second;
  first.setTall(true);
  first.setButtonHeight(300);
  second.setButtonWidth(500);
  General page;
  page.setSelectedControls({&first, &second});
  EXPECT_EQ(page.txtButtonHeight->text(), "300");
  // The width of 500 went to the second bar; the first bar's width was never set, so 350 is the
  // value it starts with.
  EXPECT_EQ(page.txtButtonWidth->text(), "350");
  EXPECT_TRUE(page.chkTall->isChecked());
  EXPECT_FALSE(page.Changed());
  EXPECT_FALSE(page.cmdApply->isEnabled());

  page.txtButtonWidth->setText("420");
  EXPECT_TRUE(page.Changed());
  EXPECT_TRUE(page.cmdApply->isEnabled());
  page.cmdApply->click();
  EXPECT_FALSE(page.Changed());
  EXPECT_EQ(first.ButtonWidth(), 420);
  EXPECT_EQ(second.ButtonWidth(), 500);  // only the first selected bar is written

  page.chkTall->click();
  EXPECT_TRUE(page.Changed());
}

TEST(General, ApplyWritesEachPropertyOnItsOwnAndSkipsTheOnesThatFail) {
  ScriptedUi ui;
  Toolbar3d bar;
  bar.AddItem("a", "A", nullptr, true, 0);
  bar.Display();
  // The spy is attached after Display, so the count starts at zero for the cases below.
  QSignalSpy redraw(&bar, &Toolbar3d::NeedRedraw);
  General page;
  page.setSelectedControls({&bar});

  struct Case {
    const char* width;
    const char* height;
    bool tall;
    int wantWidth, wantHeight;
  };
  // The cases build on each other, because the same bar is used throughout: a refused value leaves
  // what the previous row set, such as the width of 400 in the second row.
  const Case cases[] = {
      {"400", "300", true, 400, 300},
      {"wide", "320", false, 400, 320},     // not a whole number: width stays
      {"410", "", true, 410, 320},          // empty: height stays
      {"99999", "330", false, 410, 330},    // more than the bar can hold: refused
  };
  int expectedRedraws = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    page.txtButtonWidth->setText(c.width);
    page.txtButtonHeight->setText(c.height);
    page.chkTall->setChecked(c.tall);
    page.PropertyPage_ApplyChanges();
    EXPECT_EQ(bar.ButtonWidth(), c.wantWidth);
    EXPECT_EQ(bar.ButtonHeight(), c.wantHeight);
    EXPECT_EQ(bar.Tall(), c.tall);
    // One redraw comes from setTall and one more from each number that was accepted. The rows add
    // 3, 2, 2 and 2, so the running totals are 3, 5, 7 and 9. A refused text converts to 0 or to a
    // number other than the wanted one and adds nothing.
    expectedRedraws += 1 + (QString(c.width).toInt() == c.wantWidth) + (QString(c.height).toInt() == c.wantHeight);
    EXPECT_EQ(redraw.count(), expectedRedraws);
  }
}
