/*
 * Opens and saves real files in fresh folders while a scripted user interface answers the dialogs
 * and expects the message boxes. An expectation is queued before the call that uses it, and
 * pending() at zero afterwards shows that it was met. The onDoEvents hook runs code inside the
 * renderer's pause, which lets a test switch windows, rewrite the token file or delete the window
 * in the middle of an opening. Results are read from the new window's frame 0 or from the bytes on
 * disk.
 */
#include "windows/RTFMan.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "editor/TokenizeTags.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "windows/RenderTesting.h"
#include "windows/WindowsTesting.h"

namespace {

// Spelled out here instead of calling OpenFailureText, so that a change of wording there fails the
// tests.
const QString kOpenFailed = QStringLiteral("An error has occured in opening your file.");
const QString kSaveFailed = QStringLiteral("An error has occured in saving your file.");

// Returns the full path even when the write fails: EXPECT marks the test as failed but lets it run
// on.
QString page(const FreshFolders& folders, const char* name, const QByteArray& bytes) {
  const QString path = folders.work() + u'/' + QLatin1String(name);
  EXPECT_TRUE(writeBytes(path, bytes));
  return path;
}

TEST(OpenVisualDocument, AsksForAPageAndDrawsItIntoANewWindow) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  const QString path = page(folders, "a.htm", "<TITLE>T</TITLE><B>bold</B> text");
  // Cancel: no window and nothing shown.
  app.newPage(QString());
  ui.expectOpen(std::nullopt);
  OpenVisualDocument(app);
  // The one window is the plain page made above.
  EXPECT_EQ(app.windows.size(), 1u);
  EXPECT_EQ(ui.pending(), 0);

  ui.expectOpen(path);
  OpenVisualDocument(app);
  ASSERT_EQ(ui.fileRequests().size(), 2u);
  const platform::FileDialogRequest& r = ui.fileRequests().back();
  EXPECT_EQ(r.filter, QStringLiteral("HTML Files|*.htm;*.html|All Files|*.*|"));
  EXPECT_EQ(r.filterIndex, 1);
  // 2 + 4 + 2048 + 4096: overwrite prompt, no read-only box, path must exist, file must exist.
  EXPECT_EQ(r.flags, 6150);
  guiEditor* w = app.visual();
  ASSERT_NE(w, nullptr);
  // The bold run comes from the token file, " text" from what is appended behind its tokens.
  EXPECT_EQ(brief(w->objText(0)->model()), QStringLiteral("bold:B  text"));
  EXPECT_EQ(w->txtTitle()->text(), QStringLiteral("T"));
  EXPECT_FALSE(w->objText(0)->isHidden());
  EXPECT_EQ(w->objText(0)->geometry().top(), w->picToolbox()->height());
  EXPECT_EQ(w->Caption(), QStringLiteral("Graphical Editor - [Untitled]"));
  // The page's text after its last tag is drawn too.
  EXPECT_TRUE(QFile::exists(TagTokenFilePath()));
  // The cancelled dialog and the accepted one. The count must still be two after the opening with
  // a given path.
  EXPECT_EQ(ui.shown().size(), 2u);

  // A given path needs no dialog, and no active window either.
  app.active = nullptr;
  OpenVisualDocument(app, path);
  // The plain page and one visual window for each of the two openings that had a path.
  EXPECT_EQ(app.windows.size(), 3u);
  EXPECT_EQ(ui.shown().size(), 2u);
  // Without a path the dialog is the active window's, and there is none.
  app.active = nullptr;
  ui.expectMsgBox(kOpenFailed);
  OpenVisualDocument(app);
  EXPECT_EQ(ui.pending(), 0);
}

TEST(OpenVisualDocument, AFileItCannotReadGivesAnEmptyWindowAndTheMessage) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  // This page is read, then fails in TokenizeTags at the "<" without a ">". The other three stop
  // earlier: the missing file and the folder at isFile, the big file at its size.
  const QString unclosed = page(folders, "open.htm", "<B>x</B> a < b");
  const QString big = folders.work() + QStringLiteral("/big.htm");
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte past the limit, 33554433, reached by setting the length instead of writing content.
    ASSERT_TRUE(f.resize(kMaxVisualPageBytes + 1));
  }
  for (const QString& path : {unclosed, folders.work() + QStringLiteral("/missing.htm"), folders.work(), big}) {
    ui.expectMsgBox(kOpenFailed);
    OpenVisualDocument(app, path);
    EXPECT_EQ(ui.pending(), 0) << path.toStdString();
    // The window is made before the file is checked, so each bad path leaves a new, empty one
    // behind.
    guiEditor* w = app.visual();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objText(0)->Text(), QString()) << path.toStdString();
    EXPECT_FALSE(w->objText(0)->isHidden());
  }
}

TEST(OpenVisualDocument, ARendererFailureShowsThePageAsFarAsItWasDrawn) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  const QString path = page(folders, "small.htm", "a<SMALL>b<SMALL>c<SMALL>d");
  // Drawing fails at the third SMALL, so "a", "b" and "c" are in the frame and "d" is not. The
  // message is RenderTokenFile's, not the open failure text.
  ui.expectMsgBox(QStringLiteral("Errors occured while loading this document."));
  OpenVisualDocument(app, path);
  EXPECT_EQ(ui.pending(), 0);
  guiEditor* w = app.visual();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objText(0)->Text(), QStringLiteral("abc"));
  EXPECT_FALSE(w->objText(0)->isHidden());
}

TEST(OpenVisualDocument, WhatHappensInThePauseDoesNotChangeWhereThePageGoes) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  const QString path = page(folders, "p.htm", "<TITLE>Mine</TITLE><I>the page</I>");
  guiEditor* other = app.newVisual();
  // By the time of the pause the tokens are in memory and the target is bound to its window, so
  // neither change below may show in the result. The hook clears itself to act in the first pause
  // only.
  ui.onDoEvents = [&] {
    // Another window becomes active and the token file is rewritten.
    ui.onDoEvents = nullptr;
    app.active = other;
    writeBytes(TagTokenFilePath(), "someone else's\r\n");
  };
  OpenVisualDocument(app, path);
  guiEditor* mine = static_cast<guiEditor*>(app.windows.back());
  ASSERT_NE(mine, other);
  EXPECT_EQ(brief(mine->objText(0)->model()), QStringLiteral("the page:I"));
  EXPECT_EQ(mine->txtTitle()->text(), QStringLiteral("Mine"));
  EXPECT_EQ(other->objText(0)->Text(), QString());
  EXPECT_EQ(other->txtTitle()->text(), QString());

  // A window closed in the pause is left alone.
  ui.onDoEvents = [&] {
    ui.onDoEvents = nullptr;
    guiEditor* made = static_cast<guiEditor*>(app.windows.back());
    // Once the window is deleted the target's guarded pointers are null and the renderer gets no
    // model. It fails, which brings the message, and the step that shows the frame finds no
    // window.
    app.removeDocument(made);
    delete made;
  };
  ui.expectMsgBox(QStringLiteral("Errors occured while loading this document."));
  const size_t before = app.windows.size();
  OpenVisualDocument(app, path);
  // The opening added one window and the hook removed that same one.
  EXPECT_EQ(app.windows.size(), before);
  EXPECT_EQ(ui.pending(), 0);
}

TEST(SaveVisualDocument, WritesThePageOnceAndKeepsTheOldFileOnAFailure) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  OpenVisualDocument(app, page(folders, "in.htm", "<FONT COLOR=#FF0000>red</FONT> a&lt;b"));
  guiEditor* w = app.visual();
  ASSERT_NE(w, nullptr);
  const QString out = folders.work() + QStringLiteral("/out.htm");

  ui.expectSave(std::nullopt);
  SaveVisualDocument(app, *w);
  EXPECT_FALSE(QFile::exists(out));

  ui.expectSave(out);
  SaveVisualDocument(app);
  // A run's FONT tag names what differs from the run before: the second gives the colour alone, as
  // face and size stay the same. The "<" goes back to &lt; and the text ends with a line break.
  EXPECT_EQ(fileBytes(out), QByteArray("<FONT  FACE=\"Times New Roman\" SIZE=2 COLOR=#FF0000>red"
                                       "<FONT  COLOR=#000000> a&lt;b\r\n"));
  EXPECT_EQ(ui.fileRequests().back().flags, 6150);
  EXPECT_FALSE(w->objText(0)->isHidden());

  // A folder that cannot take the file: the old one stays as it was.
  const QString folder = folders.work() + QStringLiteral("/ro");
  QDir().mkpath(folder);
  // A name so long that no temporary file can stand beside it, which no
  // rights get around.
  const QString kept = folder + u'/' + QString(250, u'k');
  // 250 letters fit the usual limit of 255 for a name, so the old file itself can be made. It must
  // exist before the folder loses its write right.
  ASSERT_TRUE(writeBytes(kept, "old bytes"));
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  ui.expectSave(kept);
  ui.expectMsgBox(kSaveFailed);
  SaveVisualDocument(app, *w);
  // Without the write right, nothing in the folder could be removed later.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(fileBytes(kept), QByteArray("old bytes"));
  EXPECT_EQ(w->Caption(), QStringLiteral("Graphical Editor - [Untitled]"));
  EXPECT_FALSE(w->objText(0)->isHidden());

  // Only a visual page editor has a page to save.
  app.newPage(QString());
  // The cast to guiEditor fails before a dialog is asked for, so the box is all there is to
  // expect.
  ui.expectMsgBox(kSaveFailed);
  SaveVisualDocument(app);
  EXPECT_EQ(ui.pending(), 0);
}

TEST(SaveVisualDocument, KeepsTheEncodingThePageWasReadIn) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  // A lone byte E9 is "é" in Windows-1252 and is not valid UTF-8.
  OpenVisualDocument(app, page(folders, "latin.htm", "caf\xE9"));
  guiEditor* w = app.visual();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objText(0)->Text(), QStringLiteral("caf\u00E9"));
  const QString out = folders.work() + QStringLiteral("/latin-out.htm");
  ASSERT_TRUE(WriteVisualHtml(out, *w));
  EXPECT_TRUE(fileBytes(out).endsWith("caf\xE9\r\n"));
  // A character the old encoding cannot hold turns the file into UTF-8
  // rather than into a question mark.
  w->objText(0)->setSelStart(w->objText(0)->model().length());
  w->objText(0)->setSelText(QStringLiteral(" \u0416"));
  ASSERT_TRUE(WriteVisualHtml(out, *w));
  // "é" now takes two bytes, C3 A9, and U+0416 takes D0 96.
  EXPECT_TRUE(fileBytes(out).endsWith("caf\xC3\xA9 \xD0\x96\r\n"));
  // A new window writes UTF-8.
  guiEditor* fresh = app.newVisual();
  fresh->objText(0)->setText(QStringLiteral("\u00E9"));
  ASSERT_TRUE(WriteVisualHtml(out, *fresh));
  EXPECT_TRUE(fileBytes(out).contains("\xC3\xA9"));
}

}  // namespace
