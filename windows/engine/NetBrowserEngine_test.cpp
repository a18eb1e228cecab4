// The web browser window over the real engine: local pages, the page title
// as the caption, Back, a page that opens a window, and a download.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "platform/webengine/WebEngineBrowser.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "windows/NetBrowser.h"

// GoogleTest finds this through the namespace of QString, so it stays outside the unnamed
// namespace below; failed comparisons then print readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

class NetBrowserEngine : public ::testing::Test {
 protected:
  // The pages are written and the engine installed before the browser window is opened on them.
  NetBrowserEngine() {
    page("one.htm",
         "<html><head><title>First Page</title></head><body>"
         "<a id=\"file\" href=\"data.bin\" download>data</a>"
         "<button id=\"open\" onclick=\"window.open('three.htm')\">open</button></body></html>");
    page("two.htm", "<html><head><title>Second Page</title></head><body>two</body></html>");
    page("three.htm", "<html><head><title>Third Page</title></head><body>three</body></html>");
    page("data.bin", "\x01\x02\x03");
    platform::WebEngineBrowser::install();
    w = NetBrowser::showBrowser(app, QString(), QString());
    w->resize(640, 480);
    w->show();
  }
  // The factory is not a member and would outlast the fixture, so it is cleared after each test.
  ~NetBrowserEngine() override { platform::setBrowserFactory({}); }

  void page(const char* name, const char* content) {
    QFile f(dir.filePath(QLatin1String(name)));
    // A fatal assertion needs a function returning void, which a constructor is not; on failure
    // only this helper returns and the constructor goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes up to the first zero byte, so content given here must not contain one.
    f.write(content);
  }
  QString url(const char* name) const { return QUrl::fromLocalFile(dir.filePath(QLatin1String(name))).toString(); }
  void enter(const QString& address) {
    w->cboAddress->lineEdit()->setText(address);
    QTest::keyClick(w->cboAddress->lineEdit(), Qt::Key_Return);
  }
  bool captionBecomes(const char* caption) {
    // Loading is asynchronous: this keeps the event loop running for up to 20 seconds and returns
    // as soon as the caption matches.
    return QTest::qWaitFor([&] { return w->Caption() == QLatin1String(caption); }, 20000);
  }
  void click(const char* id) {
    // The cast is unchecked and relies on the engine installed by the constructor. The script runs
    // asynchronously, so callers wait for its effect.
    auto* view = static_cast<QWebEngineView*>(w->brwWebBrowser()->widget());
    view->page()->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id)));
  }

  // Members are destroyed in reverse order, so the application goes before the folders.
  FreshFolders folders;
  QTemporaryDir dir;
  FakeTessarinApp app;
  NetBrowser* w = nullptr;
};

TEST_F(NetBrowserEngine, TheCaptionIsThePageTitleAndBackReturns) {
  ASSERT_NE(w->brwWebBrowser(), nullptr);
  enter(url("one.htm"));
  ASSERT_TRUE(captionBecomes("First Page")) << w->Caption().toStdString();
  enter(url("two.htm"));
  ASSERT_TRUE(captionBecomes("Second Page")) << w->Caption().toStdString();
  w->tbToolBar_ButtonClick(QStringLiteral("Back"));
  ASSERT_TRUE(captionBecomes("First Page")) << w->Caption().toStdString();
  EXPECT_EQ(w->cboAddress->itemText(0), url("one.htm"));
  // Going back to the first page adds no second entry for its address.
  EXPECT_EQ(w->cboAddress->count(), 2);
}

TEST_F(NetBrowserEngine, AWindowOpenLoadsHereAndDownloadsAreRefused) {
  enter(url("one.htm"));
  ASSERT_TRUE(captionBecomes("First Page"));
  auto* engine = static_cast<platform::WebEngineBrowser*>(w->brwWebBrowser());
  click("file");
  EXPECT_TRUE(QTest::qWaitFor([&] { return engine->refusedDownloads() == 1; }, 10000));
  click("open");
  ASSERT_TRUE(captionBecomes("Third Page")) << w->Caption().toStdString();
  // Still one window: the page opened by the script replaced the one shown.
  EXPECT_EQ(app.windows.size(), 1u);
  EXPECT_EQ(w->cboAddress->itemText(0), url("three.htm"));
}

}  // namespace

int main(int argc, char** argv) {
  // The engine shares its GL contexts with the program's.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::puts("skipped: no display");
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  // The attribute set above has to be in place before this object is built.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
