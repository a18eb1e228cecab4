// The shared routines that create, close and arrange document windows and
// open the standard windows and outside programs.

#include "frame/DocumentCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "script/ScriptEvents.h"
#include "testdata/FrameTesting.h"

using namespace frametest;

// Pins the order of the two events: the factory raises CE_LOAD while it builds the window, and
// TN_NEWCODE follows once the factory has returned it. The expected message boxes are queued in
// that same order.
TEST(NewCodeDocument, TheWindowsLoadEventComesFirstThenTheNewCodeEvent) {
  FrameFixture f;
  f.load();
  f.app->codeEditorFactory = [&f](TessarinApp& app) -> DocumentWindow* {
    auto* w = new FakeCodeWindow;
    f.created << w;
    FireScriptEvent(app.script(), QStringLiteral("CE_LOAD"));
    return w;
  };
  f.announce(QStringLiteral("CE_LOAD"));
  f.announce(QStringLiteral("TN_NEWCODE"));
  // A script bound to TN_NEWCODE reaches the new window's editBox (without
  // an active editor "selsort" would fail with a box).
  f.app->script().events.addRow(QStringLiteral("TN_NEWCODE"), QString(), QStringLiteral("selsort"));
  f.ui.expectMsgBox(QStringLiteral("CE_LOAD")).expectMsgBox(QStringLiteral("TN_NEWCODE"));
  DocumentWindow* first = f.app->NewCodeDocument();
  EXPECT_EQ(f.ui.pending(), 0);
  // Exactly two boxes, so the bound "selsort" ran without an error box of its own, which means the
  // new window was already the active document when TN_NEWCODE was raised.
  EXPECT_EQ(f.ui.shown().size(), 2u);
  EXPECT_EQ(f.app->activeDocument(), first);
  f.ui.expectMsgBox(QStringLiteral("CE_LOAD")).expectMsgBox(QStringLiteral("TN_NEWCODE"));
  DocumentWindow* second = f.app->NewCodeDocument();
  EXPECT_NE(first, second);
  EXPECT_EQ(f.app->documents().size(), 2);
  EXPECT_EQ(f.app->activeDocument(), second);
}

TEST(NewCodeDocument, WithoutAnEditorNothingIsCreated) {
  FrameFixture f;
  f.load();
  // An empty factory stands for a program without a code editor; NewCommand has to pass the null
  // on instead of filling a window.
  f.app->codeEditorFactory = nullptr;
  EXPECT_EQ(f.app->NewCodeDocument(), nullptr);
  EXPECT_EQ(NewCommand(*f.app), nullptr);
  EXPECT_TRUE(f.app->documents().isEmpty());
}

TEST(NewCommand, TheNewDocumentTextFollowsAutoFix) {
  FrameFixture f;
  f.load();
  // The file's line ends are turned into CR LF for the comparison, since that is the form in which
  // the text reaches the edit box.
  const auto expected = platform::readTextFile(platform::programFolder() + QStringLiteral("/default.dat"));
  ASSERT_TRUE(expected);
  DocumentWindow* filled = NewCommand(*f.app);
  ASSERT_NE(filled, nullptr);
  EXPECT_EQ(filled->editBox()->Text(), platform::toCrLf(expected->text));
  EXPECT_TRUE(f.app->state().SkipNextRefresh);
  // Until here the option was not stored by the test, so the first window also covers the default
  // of "1".
  store(QStringLiteral("HTML"), QStringLiteral("AutoFix_HTML"), QStringLiteral("0"));
  DocumentWindow* empty = NewCommand(*f.app);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->editBox()->Text().isEmpty());
}

TEST(DocumentCommands, CloseAndArrangeWithAndWithoutWindows) {
  FrameFixture f;
  f.load();
  CloseActiveDocument(*f.app);  // nothing open: nothing happens
  // The three arranging commands run once with no windows, which must do no harm, before the
  // tiling is measured with two.
  TileWindows(*f.app);
  CascadeWindows(*f.app);
  ArrangeWindowIcons(*f.app);
  f.app->NewCodeDocument();
  f.app->NewCodeDocument();
  TileWindows(*f.app);
  // Creation order keeps subs[0] the first window made, whichever of them is active. Tiled
  // horizontally, the windows share one width and lie below each other, hence equal widths and a
  // smaller y for the first.
  const QList<QMdiSubWindow*> subs = f.frame().mdiArea()->subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(subs.size(), 2);
  EXPECT_EQ(subs[0]->width(), subs[1]->width());
  EXPECT_LT(subs[0]->y(), subs[1]->y());
  CloseActiveDocument(*f.app);
  // The closed window is deleted by a posted event, which has to be delivered before the documents
  // are counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f.app->documents().size(), 1);
}

TEST(DocumentCommands, OutsideProgramsAndTheHelp) {
  FrameFixture f;
  f.load();
  // No Sitewarden beside the program: nothing starts, nothing shows.
  StartSitewarden(*f.app);
  EXPECT_TRUE(f.starter.starts().empty());

  ShowHelpContents(*f.app);
  SearchHelp(*f.app);
  ASSERT_EQ(f.starter.starts().size(), 2u);
  EXPECT_EQ(f.starter.starts()[0].kind, QStringLiteral("desktop"));
  EXPECT_EQ(f.starter.starts()[0].arguments.value(0), HelpContentsPage());
  EXPECT_EQ(f.starter.starts()[1].arguments.value(0), HelpIndexPage());
  // HelpContentsPage() and HelpIndexPage() only build paths, so the test itself checks that both
  // pages are there.
  EXPECT_TRUE(QFileInfo::exists(HelpContentsPage()));
  EXPECT_TRUE(QFileInfo::exists(HelpIndexPage()));
  // Empties the record so that the later counts cover the browser alone.
  f.starter.clear();

  // One box is expected per pass and nothing may start, so "0" and the empty text are both taken
  // as no browser chosen.
  for (const char* unset : {"0", ""}) {
    store(QStringLiteral("HelperApps"), QStringLiteral("WebBrowser"), QString::fromLatin1(unset));
    f.ui.expectMsgBox(QStringLiteral("No web browser selected.  Choose one in the Options dialog."));
    PreviewInBrowser(*f.app, QStringLiteral("/tmp/a.htm"));
  }
  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_TRUE(f.starter.starts().empty());

  // The page is one argument of its own, blanks and all.
  store(QStringLiteral("HelperApps"), QStringLiteral("WebBrowser"), QStringLiteral("\"/opt/my browser\" --new"));
  PreviewInBrowser(*f.app, QStringLiteral("/tmp/My Pages/a.htm"));
  ASSERT_EQ(f.starter.starts().size(), 1u);
  // The quotes only hold the program path together and are gone from the result; the page's path,
  // blank included, comes after the browser's own arguments.
  EXPECT_EQ(f.starter.starts()[0].program, QStringLiteral("/opt/my browser"));
  EXPECT_EQ(f.starter.starts()[0].arguments, (QStringList{"--new", "/tmp/My Pages/a.htm"}));
}

TEST(DocumentCommands, TheAboutBoxIsTheSplashShownModally) {
  FrameFixture f;
  f.load();
  // The empty handler only lets the modal call return; what counts is that a window named
  // SplashScreen was shown.
  f.ui.expectModal(QStringLiteral("SplashScreen"), [](QWidget&) {});
  ShowAboutBox(*f.app);
  EXPECT_EQ(f.ui.pending(), 0);
}
