// Pages of testdata/render drawn by the visual page editor's open and by the
// preview, beside what each must draw (NAME.runs, NAME.preview.runs); then the
// same pages with LF line ends, which must draw the same.  Pages with a
// NAME.saved.htm are saved again and must give those bytes, and keep their
// text through another open.  TESSARIN_REGEN_GOLDEN=1 rewrites the goldens.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>

#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "windows/RTFMan.h"
#include "windows/RTPV.h"
#include "windows/RenderTesting.h"
#include "windows/WindowsTesting.h"

namespace {

const QString kData = QStringLiteral(TESSARIN_TESTDATA "/render/");

// Page names without their ending, sorted by name: "list.htm" gives "list". The "*.htm" pattern
// also matches the NAME.saved.htm goldens, so those are dropped here, or they would be taken for
// pages of their own.
QStringList pages() {
  QStringList names;
  for (const QString& f : QDir(kData).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
    if (!f.endsWith(QLatin1String(".saved.htm"))) names << f.chopped(4);
  return names;
}

QString visualRuns(guiEditor& w) {
  return describeRendering(w.objText(0)->model(), w.txtTitle()->text(), w.objText(0)->BackColor());
}

// A missing window comes back as a text, so the comparison reports it as a difference instead of
// the test crashing on null.
QString openedRuns(WindowsApp& app, const QString& path) {
  OpenVisualDocument(app, path);
  guiEditor* w = app.visual();
  return w ? visualRuns(*w) : QStringLiteral("<no window>");
}

// The preview takes no page as an argument; it is built on the app, so the text has to be put
// there with newPage before DoIt draws.
QString previewRuns(WindowsApp& app, const QString& path) {
  auto page = platform::readTextFile(path);
  if (!page) return QStringLiteral("<unreadable>");
  app.newPage(page->text);
  RTPV preview(app, &app.frame);
  preview.DoIt();
  return describeRendering(preview.RTF1()->model(), preview.windowTitle(), preview.RTF1()->BackColor());
}

// With the variable set the golden is written first and then read back, so the comparison passes
// whenever the write succeeded.
void compare(const QString& got, const QString& goldenPath) {
  if (qEnvironmentVariableIsSet("TESSARIN_REGEN_GOLDEN")) writeBytes(goldenPath, got.toUtf8());
  EXPECT_EQ(got, QString::fromUtf8(fileBytes(goldenPath))) << goldenPath.toStdString();
}

TEST(RenderGolden, VisualEditorAndPreviewDrawEachPageWithEitherLineEnd) {
  FreshFolders folders;
  ScriptedUi ui;
  const QStringList names = pages();
  // Guards against a wrong or empty data folder, where the loop would run zero times and the test
  // would still pass.
  ASSERT_GE(names.size(), 7);
  for (const QString& name : names) {
    WindowsApp app;
    const QString page = kData + name + QStringLiteral(".htm");
    const QString visual = openedRuns(app, page);
    compare(visual, kData + name + QStringLiteral(".runs"));
    const QString preview = previewRuns(app, page);
    compare(preview, kData + name + QStringLiteral(".preview.runs"));

    const QString lf = folders.work() + u'/' + name + QStringLiteral(".htm");
    // The replacement works on bytes in memory and the LF copy goes to the work folder. Its
    // drawings are compared with the strings just obtained from the stored page, not with the
    // goldens, so a difference here comes from the line ends.
    ASSERT_TRUE(writeBytes(lf, fileBytes(page).replace("\r\n", "\n")));
    EXPECT_EQ(openedRuns(app, lf), visual) << name.toStdString();
    EXPECT_EQ(previewRuns(app, lf), preview) << name.toStdString();
  }
  EXPECT_EQ(ui.shown().size(), 0u);
}

TEST(RenderGolden, SavedPagesReopenWithTheirTextAndSaveToTheSameBytes) {
  FreshFolders folders;
  ScriptedUi ui;
  int checked = 0;
  for (const QString& name : pages()) {
    const QString golden = kData + name + QStringLiteral(".saved.htm");
    if (!QFile::exists(golden)) continue;
    ++checked;
    WindowsApp app;
    OpenVisualDocument(app, kData + name + QStringLiteral(".htm"));
    guiEditor* first = app.visual();
    ASSERT_NE(first, nullptr);
    const QString saved = folders.work() + u'/' + name + QStringLiteral(".saved.htm");
    ASSERT_TRUE(WriteVisualHtml(saved, *first));
    compare(QString::fromUtf8(fileBytes(saved)), golden);

    OpenVisualDocument(app, saved);
    guiEditor* second = app.visual();
    // Opening must make another window; were the first one returned, the checks below would
    // compare it with itself.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->objText(0)->Text(), first->objText(0)->Text()) << name.toStdString();
    const QString again = folders.work() + u'/' + name + QStringLiteral(".again.htm");
    ASSERT_TRUE(WriteVisualHtml(again, *second));
    // The first save may lay the page out differently from its source, but saving that output
    // again must change nothing.
    EXPECT_EQ(fileBytes(again), fileBytes(saved)) << name.toStdString();
    OpenVisualDocument(app, again);
    EXPECT_EQ(visualRuns(*app.visual()), visualRuns(*second)) << name.toStdString();
  }
  EXPECT_GE(checked, 2);
  EXPECT_EQ(ui.shown().size(), 0u);
}

}  // namespace
