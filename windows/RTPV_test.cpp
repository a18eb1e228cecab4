/*
 * Drives the preview window through its whole life: load, refresh, minimise, close and load again.
 * Each test builds a Preview, which brings its own folders, scripted user interface and
 * application, so settings and windows do not carry over between cases. Script events are recorded
 * in order and counted, which tells a rendering that was tried from one that was ignored. Expected
 * places are worked out at 15 twips a pixel, and pages are compared in the short form that brief()
 * gives.
 */
#include "windows/RTPV.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "windows/RenderTesting.h"
#include "windows/WindowsTesting.h"

namespace {

QString setting(const char* key) {
  // The default tells a setting that was never written from one stored as empty.
  return ReadSetting(QString(), QStringLiteral("RTPV"), QLatin1String(key), QStringLiteral("<none>"));
}
void setSetting(const char* key, const QString& value) {
  WriteSetting(QString(), QStringLiteral("RTPV"), QLatin1String(key), value);
}

// Members are built top to bottom and destroyed in reverse, so the folders and the scripted
// interface are there before the application and outlive it.
struct Preview {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  Preview() {
    for (const char* e : {"DL_PREV_LOAD", "DL_PREV_PREVIEW", "DL_PREV_UNLOAD"}) app.watch(QLatin1String(e));
  }
  RTPV* window() { return RTPV::loaded(app); }
  // Needs a loaded preview; window() is null otherwise.
  QString page() { return brief(window()->RTF1()->model()); }
};

TEST(RTPVWindow, LoadIsTopmostRaisesLoadReadsItsPlaceAndRenders) {
  // Stored values place and measure the outer frame; the first place and size
  // are the inner area's (pixels at 15 twips a pixel).
  const struct {
    // Stored under all four keys at once. A row with an outer rectangle expects the stored place,
    // the others expect the built-in one.
    const char* value;
    QRect outer;
    QSize inner;
  } rows[] = {{"", {}, QSize(532, 129)},
              {"0", {}, QSize(532, 129)},
              {" ", {}, QSize(532, 129)},
              {"abc", {}, QSize(532, 129)},
              {"3000", QRect(200, 200, 200, 200), {}}};
  for (const auto& r : rows) {
    Preview p;
    for (const char* key : {"Top", "Left", "Height", "Width"}) setSetting(key, QLatin1String(r.value));
    p.app.newPage(QStringLiteral("<TITLE>Doc</TITLE><B>bold</B>"));
    RTPV::showPreview(p.app);
    RTPV* w = p.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
    // A default QRect is not valid, so the first four rows take the else branch; 3000 twips make
    // 200 pixels on each side.
    if (r.outer.isValid()) {
      EXPECT_EQ(w->frameGeometry(), r.outer) << r.value;
    } else {
      EXPECT_EQ(w->size(), r.inner) << r.value;
      // The window system may shift the window a little, so the place is compared within a few
      // pixels of 12, 315.
      EXPECT_LT((w->geometry().topLeft() - QPoint(12, 315)).manhattanLength(), 12) << r.value;
    }
    EXPECT_EQ(p.app.seenEvents(), (QStringList{"DL_PREV_LOAD", "DL_PREV_PREVIEW"}));
    EXPECT_EQ(p.page(), QStringLiteral("bold:B"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Preview - Doc"));
    // The copy holds the editor's text plus the line break that DoIt adds.
    EXPECT_EQ(fileBytes(platform::programFolder() + QStringLiteral("/~zt32data.tmp")),
              QByteArray("<TITLE>Doc</TITLE><B>bold</B>\r\n"));
    // The box fills the window and wraps 100 twips inside its right edge.
    EXPECT_EQ(w->RTF1()->geometry(), QRect(QPoint(0, 0), w->size()));
    // For the built-in width that is 532 * 15 - 100 = 7880 twips.
    EXPECT_EQ(w->RTF1()->RightMargin(), w->width() * 15 - 100);
    w->close();
  }
}

TEST(RTPVWindow, UnloadKeepsTheNormalPlaceEvenWhenMinimised) {
  Preview p;
  p.app.newPage(QStringLiteral("x"));
  RTPV::showPreview(p.app);
  RTPV* w = p.window();
  w->setGeometry(100, 50, 300, 120);
  // Taken in the normal state, before minimising, as this is the rectangle the settings must hold.
  const QRect outer = w->frameGeometry();
  w->showMinimized();
  w->close();
  // Already true before Qt has deleted the closed window, because loaded() passes over an unloaded
  // one.
  EXPECT_EQ(RTPV::loaded(p.app), nullptr);
  EXPECT_EQ(setting("Top"), QString::number(outer.top() * 15));
  EXPECT_EQ(setting("Left"), QString::number(outer.left() * 15));
  EXPECT_EQ(setting("Height"), QString::number(outer.height() * 15));
  EXPECT_EQ(setting("Width"), QString::number(outer.width() * 15));
  EXPECT_EQ(p.app.seenEvents().last(), QStringLiteral("DL_PREV_UNLOAD"));
  // The next show loads it anew, in its place.
  RTPV::showPreview(p.app);
  ASSERT_NE(p.window(), nullptr);
  // The outer size was stored and the margins came off again after the show, so the inner area is
  // exactly what it was before the close.
  EXPECT_EQ(p.window()->geometry(), QRect(100, 50, 300, 120));
  EXPECT_EQ(p.app.seenEvents().count(QStringLiteral("DL_PREV_LOAD")), 2);
}

TEST(RTPVWindow, RefreshRendersTheActiveCodeEditorAndOtherwiseKeepsWhatItShows) {
  Preview p;
  PageWindow* code = p.app.newPage(QStringLiteral("<I>first</I>"));
  RTPV::showPreview(p.app);
  RTPV* w = p.window();
  ASSERT_EQ(p.page(), QStringLiteral("first:I"));

  // Showing it again shows the old rendering.
  code->box_->setText(QStringLiteral("<B>second</B>"));
  RTPV::showPreview(p.app);
  EXPECT_EQ(p.page(), QStringLiteral("first:I"));
  // The second show raised no preview event, so it did not try to render.
  EXPECT_EQ(p.app.seenEvents().count(QStringLiteral("DL_PREV_PREVIEW")), 1);

  // With a style sheet, script or visual window active, or none, only the
  // event happens.
  for (const char* type : {"s", "x"}) {
    p.app.newPage(QStringLiteral("<U>not this</U>"), QLatin1String(type));
    w->pop_refresh_Click();
    EXPECT_EQ(p.page(), QStringLiteral("first:I")) << type;
  }
  p.app.newVisual();
  w->pop_refresh_Click();
  p.app.active = nullptr;
  w->pop_refresh_Click();
  EXPECT_EQ(p.page(), QStringLiteral("first:I"));
  // One from loading, two from the loop, one with the visual window and one with no active window.
  EXPECT_EQ(p.app.seenEvents().count(QStringLiteral("DL_PREV_PREVIEW")), 5);

  // A "<" without ">" fails in the tokenizer: the old rendering stays.
  p.app.active = code;
  code->box_->setText(QStringLiteral("<B>x</B> a < b"));
  w->pop_refresh_Click();
  EXPECT_EQ(p.page(), QStringLiteral("first:I"));

  // A page without a title keeps the caption the last one set.
  code->box_->setText(QStringLiteral("<B>second</B> <IMG SRC=a.gif> <BODY BGCOLOR=\"\">"));
  w->pop_refresh_Click();
  // The image is drawn as a placeholder text, not loaded.
  EXPECT_EQ(p.page(), QStringLiteral("second:B  [Image] "));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Preview"));
  // An empty BGCOLOR leaves the box white, FFFFFF in hexadecimal.
  EXPECT_EQ(w->RTF1()->BackColor(), 16777215);
  // The failed Refresh above raised no box, since DoIt just returns.
  EXPECT_EQ(p.ui.shown().size(), 0u);
}

TEST(RTPVWindow, ARefreshOrAnotherActiveWindowInThePauseChangesNothing) {
  Preview p;
  PageWindow* code = p.app.newPage(QStringLiteral("<B>mine</B>"));
  RTPV::showPreview(p.app);
  RTPV* w = p.window();
  int pauses = 0;
  // Called while the renderer waits: a new page opens and a second Refresh is chosen before the
  // first is done.
  p.ui.onDoEvents = [&] {
    ++pauses;
    EXPECT_TRUE(w->isRendering());
    p.app.newPage(QStringLiteral("<I>theirs</I>"));
    w->pop_refresh_Click();
  };
  p.app.active = code;
  w->pop_refresh_Click();
  p.ui.onDoEvents = nullptr;
  // A second rendering would have paused again and raised the count.
  EXPECT_EQ(pauses, 1);
  EXPECT_FALSE(w->isRendering());
  EXPECT_EQ(p.page(), QStringLiteral("mine:B"));
  // The ignored Refresh raised nothing.
  EXPECT_EQ(p.app.seenEvents().count(QStringLiteral("DL_PREV_PREVIEW")), 2);

  // Closed in its own pause: no crash, nothing left loaded.
  p.ui.onDoEvents = [&] {
    p.ui.onDoEvents = nullptr;
    // Closing marks the window unloaded in the middle of the drawing, and DoIt must still return
    // in good order.
    w->close();
  };
  // The page opened in the earlier pause took over as the active window.
  p.app.active = code;
  w->pop_refresh_Click();
  EXPECT_EQ(RTPV::loaded(p.app), nullptr);
}

TEST(RTPVWindow, EditorActivationRestoresOrMinimisesAVisiblePreview) {
  Preview p;
  // With no window loaded the call must return without touching a null pointer.
  RTPV::previewWindowState(p.app, false);  // nothing loaded: nothing happens
  p.app.newPage(QStringLiteral("x"));
  RTPV::showPreview(p.app);
  RTPV* w = p.window();
  RTPV::previewWindowState(p.app, false);
  EXPECT_TRUE(w->isMinimized());
  RTPV::previewWindowState(p.app, true);
  EXPECT_FALSE(w->isMinimized());
  w->hide();
  // Minimising would show the hidden window again, so the call must leave it as it is.
  RTPV::previewWindowState(p.app, false);
  EXPECT_FALSE(w->isMinimized());
}

TEST(RTPVWindow, TheRightButtonShowsThePopUpWithRefresh) {
  Preview p;
  PageWindow* code = p.app.newPage(QStringLiteral("old"));
  RTPV::showPreview(p.app);
  RTPV* w = p.window();
  EXPECT_EQ(w->popup_stuff()->title(), QStringLiteral("pop_menu"));
  ASSERT_EQ(w->popup_stuff()->actions().size(), 1);
  QAction* refresh = w->popup_stuff()->actions().first();
  EXPECT_EQ(refresh->text(), QStringLiteral("&Refresh"));
  // The left button is tried first, while the menu is still closed, to show that it does not open
  // it.
  w->MouseDown(richtext::vbLeftButton, 0, 0, 0);
  EXPECT_FALSE(w->popup_stuff()->isVisible());
  w->MouseDown(richtext::vbRightButton, 0, 0, 0);
  EXPECT_TRUE(w->popup_stuff()->isVisible());
  w->popup_stuff()->hide();
  code->box_->setText(QStringLiteral("new"));
  // Goes through the signal connected in the constructor, where the other tests call
  // pop_refresh_Click directly.
  refresh->trigger();
  EXPECT_EQ(p.page(), QStringLiteral("new"));
}

}  // namespace
