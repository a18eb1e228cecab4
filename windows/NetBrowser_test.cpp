/*
 * Drives the browser window against a fake application and a fake browser engine, then checks the
 * requests the engine recorded, the window's caption and its address list. Most tests build the
 * Browser fixture, which opens the window through showBrowser and keeps the engine that window
 * created. Timer ticks are called directly, so no test waits for real time to pass.
 */
#include "windows/NetBrowser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FakeBrowser.h"
#include "tests/support/FreshFolders.h"

namespace {

QStringList history(const NetBrowser& w) {
  QStringList out;
  for (int i = 0; i < w.cboAddress->count(); ++i) out << w.cboAddress->itemText(i);
  return out;
}

// Members are built in declaration order, so the folders, the fake engine's installation and the
// application are in place before the constructor body opens the window.
struct Browser {
  FreshFolders folders;
  FakeBrowser::Installed installed;
  FakeTessarinApp app;
  NetBrowser* w = nullptr;
  FakeBrowser* engine = nullptr;
  Browser() {
    w = NetBrowser::showBrowser(app, QStringLiteral("file:///home.htm"), QStringLiteral("file:///search.htm"));
    // The window creates its engine in its own constructor, so last() can be read only after
    // showBrowser.
    engine = installed.last();
  }
  // The user types an address and presses Enter.
  void enter(const QString& address) {
    // Setting the text alone navigates nowhere; the Return key is what reaches cboAddress_Click.
    w->cboAddress->lineEdit()->setText(address);
    QTest::keyClick(w->cboAddress->lineEdit(), Qt::Key_Return);
  }
};

TEST(NetBrowser, OpensEmptyAndThereIsOnlyOne) {
  Browser b;
  ASSERT_NE(b.engine, nullptr);
  EXPECT_EQ(b.w->Caption(), QStringLiteral("Web Browser (Loading...)"));
  EXPECT_EQ(b.w->WindowType(), QStringLiteral("nb"));
  EXPECT_TRUE(b.engine->requested.isEmpty()) << "no page is asked for at load";
  EXPECT_EQ(b.app.activeDocument(), b.w);
  // The empty pages passed here do not matter, because the window already open is returned and no
  // second engine is made.
  EXPECT_EQ(NetBrowser::showBrowser(b.app, QString(), QString()), b.w);
  EXPECT_EQ(b.installed.made(), 1);
  EXPECT_EQ(b.app.windows.size(), 1u);

  // The layout: the address box and the page below the two bars.
  b.w->resize(600, 400);
  EXPECT_EQ(b.w->tbToolBar->height(), 540 / 15);
  // 540 / 15 = 36 is the panel's top and 675 / 15 = 45 its height.
  EXPECT_EQ(b.w->picAddress->geometry(), QRect(0, 36, 600, 45));
  EXPECT_EQ(b.w->cboAddress->width(), 600 - 6);
  EXPECT_EQ(b.w->cboAddress->y(), b.w->lblAddress->y() + b.w->lblAddress->height() + 1);
  QWidget* page = b.engine->widget();
  // The page starts at 50 / 15 = 3 across and 36 + 45 = 81 down, with 100 / 15 = 6 taken from its
  // width and height.
  EXPECT_EQ(page->geometry(), QRect(3, 81, 600 - 6, 400 - 81 - 6));
  // Here the width left is 20 - 6 = 14, but the height left is 50 - 81 - 6 = -37, and one negative
  // value is enough to skip resizing the page.
  b.w->resize(20, 50);  // too small: the page keeps its size
  EXPECT_EQ(page->size(), QSize(600 - 6, 400 - 81 - 6));
}

TEST(NetBrowser, TheAddressListIsTheHistoryMostRecentFirstEachOnce) {
  Browser b;
  b.enter(QStringLiteral("file:///a.htm"));
  EXPECT_EQ(b.w->Caption(), QStringLiteral("Page file:///a.htm"));
  b.enter(QStringLiteral("file:///b.htm"));
  b.enter(QStringLiteral("file:///a.htm"));
  EXPECT_EQ(history(*b.w), (QStringList{"file:///a.htm", "file:///b.htm"}));
  // An address that differs only in case is a new entry, so the list grows to three.
  b.enter(QStringLiteral("file:///A.htm"));
  EXPECT_EQ(history(*b.w), (QStringList{"file:///A.htm", "file:///a.htm", "file:///b.htm"}));

  // Choosing an entry goes there once; moving it to the top goes nowhere.
  b.engine->requested.clear();
  // setCurrentIndex does not emit activated, so the test emits it to stand for the user's choice.
  // Index 2 is b.htm at this point.
  b.w->cboAddress->setCurrentIndex(2);
  emit b.w->cboAddress->activated(2);
  EXPECT_EQ(b.engine->requested, QStringList{"file:///b.htm"});
  EXPECT_EQ(history(*b.w), (QStringList{"file:///b.htm", "file:///A.htm", "file:///a.htm"}));
  EXPECT_EQ(b.w->cboAddress->currentIndex(), 0);
  EXPECT_FALSE(b.w->boolNoNavigate);
}

TEST(NetBrowser, WorkingShowsWhileAPageLoadsAndStopEndsItAtOnce) {
  Browser b;
  // The engine is made busy before the address is entered, so the tick below finds it still
  // working.
  b.engine->busyNow = true;
  b.enter(QStringLiteral("file:///slow.htm"));
  EXPECT_TRUE(b.w->timTimer->isActive());
  EXPECT_EQ(b.w->timTimer->interval(), 5);
  b.w->timTimer_Timer();
  EXPECT_EQ(b.w->Caption(), QStringLiteral("Working..."));
  b.w->tbToolBar_ButtonClick(QStringLiteral("Stop"));
  EXPECT_FALSE(b.w->timTimer->isActive());
  EXPECT_EQ(b.engine->stops, 1);
  EXPECT_EQ(b.w->Caption(), QStringLiteral("Page file:///slow.htm"));
  // Once the browser is idle the first tick stops the timer.
  b.engine->busyNow = false;
  // Refresh starts the timer again, and with the engine idle a single tick ends it.
  b.w->tbToolBar_ButtonClick(QStringLiteral("Refresh"));
  b.w->timTimer_Timer();
  EXPECT_FALSE(b.w->timTimer->isActive());
}

TEST(NetBrowser, TheButtonsGoWhereTheySayAndFailuresAreSwallowed) {
  Browser b;
  b.w->tbToolBar_ButtonClick(QStringLiteral("Back"));
  b.w->tbToolBar_ButtonClick(QStringLiteral("Forward"));
  EXPECT_TRUE(b.engine->requested.isEmpty()) << "no page before or after: nothing";
  b.w->tbToolBar_ButtonClick(QStringLiteral("Home"));
  b.w->tbToolBar_ButtonClick(QStringLiteral("Search"));
  b.w->tbToolBar_ButtonClick(QStringLiteral("Back"));
  // The third request is Back, which returns from the search page to the home page.
  EXPECT_EQ(b.engine->requested, (QStringList{"file:///home.htm", "file:///search.htm", "file:///home.htm"}));
  // Home was listed first, then Search above it; going back moved the home page up again without a
  // duplicate.
  EXPECT_EQ(history(*b.w), (QStringList{"file:///home.htm", "file:///search.htm"}));
  b.w->tbToolBar_ButtonClick(QStringLiteral("back"));  // keys are exact
  EXPECT_EQ(b.engine->requested.size(), 3);
  // A page's window.open loads here.
  EXPECT_FALSE(b.engine->requestNewWindow(QStringLiteral("file:///pop.htm")));
  // The new page's name in the caption and the unchanged window count show that it opened in this
  // same window.
  EXPECT_EQ(b.w->Caption(), QStringLiteral("Page file:///pop.htm"));
  EXPECT_EQ(b.app.windows.size(), 1u);
}

// No fake engine is installed here, so the control is null and each handler has to get by without
// it.
TEST(NetBrowser, WithoutABrowserTheWindowStillOpens) {
  FreshFolders folders;
  FakeTessarinApp app;
  NetBrowser* w = NetBrowser::showBrowser(app, QString(), QString());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->brwWebBrowser(), nullptr);
  w->cboAddress_Click();
  w->tbToolBar_ButtonClick(QStringLiteral("Back"));
  w->timTimer_Timer();
  EXPECT_FALSE(w->timTimer->isActive());
}

}  // namespace
