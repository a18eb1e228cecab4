// The browser control on the real engine, with local pages: a link, a page
// that opens a window, a download.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "platform/webengine/WebEngineBrowser.h"

// GoogleTest finds this overload because it stands in the global namespace beside QString, so a
// failed comparison shows readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// Members go in reverse order of declaration: the browser first, then the window that is its
// parent, and last the folder that holds the pages.
class WebEngineBrowserTest : public ::testing::Test {
 protected:
  WebEngineBrowserTest() {
    // The tests click these three elements by id. Their addresses are relative, so they resolve to
    // the other files in the same temporary folder.
    page(QStringLiteral("one.htm"),
         "<html><head><title>One</title></head><body>"
         "<a id=\"next\" href=\"two.htm\">two</a>"
         "<a id=\"file\" href=\"data.bin\" download>data</a>"
         "<button id=\"open\" onclick=\"window.open('three.htm')\">open</button>"
         "</body></html>");
    page(QStringLiteral("two.htm"), "<html><head><title>Two</title></head><body>two</body></html>");
    page(QStringLiteral("three.htm"), "<html><head><title>Three</title></head><body>three</body></html>");
    // page() hands over a plain character pointer, so writing stops at the first zero byte; these
    // three bytes hold none and reach the file whole.
    page(QStringLiteral("data.bin"), "\x01\x02\x03");
    window.resize(400, 300);
    browser = std::make_unique<platform::WebEngineBrowser>(&window);
    browser->widget()->resize(400, 300);
    window.show();
  }

  void page(const QString& name, const char* content) {
    // The file is closed when f goes out of scope, so the content is on disk before a test
    // navigates to it.
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  QString url(const QString& name) const { return QUrl::fromLocalFile(dir.filePath(name)).toString(); }

  // Waits for the next navigateComplete; its address, or empty.
  QString loaded() {
    // A spy records only what is emitted after it is made, so call loaded() right after the
    // action, before the event loop runs again.
    QSignalSpy done(browser.get(), &platform::BrowserControl::navigateComplete);
    if (!done.wait(20000)) return {};
    return done.takeFirst().at(0).toString();
  }
  void click(const char* id) {
    // The control's interface gives out a plain QWidget; the cast is needed to reach the page, and
    // relies on the widget being the web view.
    auto* view = static_cast<QWebEngineView*>(browser->widget());
    // The script runs asynchronously and this returns at once, so a caller has to wait for the
    // effect of the click.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id)));
  }

  QTemporaryDir dir;
  QWidget window;
  std::unique_ptr<platform::WebEngineBrowser> browser;
};

TEST_F(WebEngineBrowserTest, LinkIsAskedBeforeAndReportedAfter) {
  QStringList asked;
  bool refuse = false;
  // Both variables are captured by reference: setting refuse later changes the answer without
  // connecting again.
  QObject::connect(browser.get(), &platform::BrowserControl::beforeNavigate,
                   [&](const QString& u, bool* cancel) {
                     asked << u;
                     *cancel = refuse;
                   });
  QSignalSpy titles(browser.get(), &platform::BrowserControl::titleChange);
  QSignalSpy ended(browser.get(), &platform::BrowserControl::downloadComplete);

  ASSERT_TRUE(browser->navigate(url(QStringLiteral("one.htm"))));
  EXPECT_EQ(loaded(), url(QStringLiteral("one.htm")));
  EXPECT_EQ(browser->locationURL(), url(QStringLiteral("one.htm")));
  // The title may come after the load is reported, hence a wait rather than a plain comparison.
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser->locationName() == QLatin1String("One"); }, 5000));
  EXPECT_FALSE(browser->busy());
  EXPECT_GE(ended.count(), 1);
  EXPECT_FALSE(titles.isEmpty());
  ASSERT_FALSE(asked.isEmpty());
  EXPECT_EQ(asked.back(), url(QStringLiteral("one.htm")));

  click("next");
  EXPECT_EQ(loaded(), url(QStringLiteral("two.htm")));
  EXPECT_EQ(asked.back(), url(QStringLiteral("two.htm")));
  // Going back may come out of the page cache without a new load.
  EXPECT_TRUE(browser->goBack());
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser->locationURL() == url(QStringLiteral("one.htm")); }, 20000));
  // Gives late events of the step back time to arrive before asked is cleared; one arriving
  // afterwards would end the wait below without the click.
  QTest::qWait(300);

  // A refused navigation leaves the page where it is.
  refuse = true;
  asked.clear();
  click("next");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 10000));
  // A refusal shows only in nothing happening, so the test leaves half a second in which a load
  // could have changed the address.
  QTest::qWait(500);
  EXPECT_EQ(browser->locationURL(), url(QStringLiteral("one.htm")));
}

TEST_F(WebEngineBrowserTest, NewWindowIsRefusedOrShownHere) {
  ASSERT_TRUE(browser->navigate(url(QStringLiteral("one.htm"))));
  ASSERT_EQ(loaded(), url(QStringLiteral("one.htm")));
  QStringList requested;
  bool refuse = true;
  QObject::connect(browser.get(), &platform::BrowserControl::newWindow, [&](const QString& u, bool* cancel) {
    requested << u;
    *cancel = refuse;
  });

  click("open");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !requested.isEmpty(); }, 10000));
  EXPECT_EQ(requested.front(), url(QStringLiteral("three.htm")));
  QTest::qWait(500);
  EXPECT_EQ(browser->locationURL(), url(QStringLiteral("one.htm")));

  refuse = false;
  click("open");
  // Once the request is no longer cancelled, the page meant for a new window loads in this same
  // control.
  EXPECT_EQ(loaded(), url(QStringLiteral("three.htm")));
  EXPECT_EQ(requested.size(), 2);
}

TEST_F(WebEngineBrowserTest, DownloadsAreRefused) {
  ASSERT_TRUE(browser->navigate(url(QStringLiteral("one.htm"))));
  ASSERT_EQ(loaded(), url(QStringLiteral("one.htm")));
  click("file");
  // A download does not replace the page, so there is no navigateComplete to wait for; the counter
  // is polled instead.
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser->refusedDownloads() == 1; }, 10000));
  EXPECT_EQ(browser->locationURL(), url(QStringLiteral("one.htm")));
}

TEST_F(WebEngineBrowserTest, CallsWithNothingToDoFail) {
  // A fresh control has no page, no history and no home page, so each of these calls has to report
  // false rather than start something.
  EXPECT_FALSE(browser->navigate(QString()));
  EXPECT_FALSE(browser->goBack());
  EXPECT_FALSE(browser->goForward());
  EXPECT_FALSE(browser->refresh());
  EXPECT_FALSE(browser->goHome());
  EXPECT_FALSE(browser->goSearch());
  browser->setHomePage(url(QStringLiteral("two.htm")));
  EXPECT_TRUE(browser->goHome());
  EXPECT_EQ(loaded(), url(QStringLiteral("two.htm")));
}

}  // namespace

int main(int argc, char** argv) {
  // The engine shares its GL contexts with the program's.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Checked before QApplication is made, because without a display its constructor may end the
  // program. The separate exit code tells a skipped run from a passed or failed one.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::puts("skipped: no display");
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
