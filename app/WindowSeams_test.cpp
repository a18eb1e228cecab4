#include "app/WindowSeams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "app/EditorSeams.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/Tessarin.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "windows/RTPV.h"
#include "windows/guiEditor.h"

namespace {

struct Program {
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  Program() {
    ConnectEditor(app);
    ConnectWindows(app);
    app.frame().show();
  }
  editDlg* code(const QString& text) {
    auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
    EXPECT_NE(w, nullptr);
    if (w) w->editBox()->setText(text);
    return w;
  }
};

TEST(WindowSeams, TheVisualPageEditorOpensMaximisedWithItsOwnMenus) {
  Program p;
  auto* w = dynamic_cast<guiEditor*>(p.app.NewGraphicalDocument());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(p.app.activeDocument(), w);
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isMaximized());
  QMenuBar* shown = p.app.frame().currentMenuBar();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->actions(), w->MenuBar()->actions());
  // The frame's routines are there.
  EXPECT_TRUE(w->item(QStringLiteral("window_cascade"))->isEnabled());
  EXPECT_TRUE(w->item(QStringLiteral("help_about"))->isEnabled());

  // The automation seam opens a given page without asking.
  const QString page = p.folders.work() + QStringLiteral("/p.htm");
  QDir().mkpath(p.folders.work());
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<B>seam</B>");
  f.close();
  p.app.openVisualDocument(page);
  auto* opened = dynamic_cast<guiEditor*>(p.app.activeDocument());
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened, w);
  EXPECT_EQ(opened->objText(0)->Text(), QStringLiteral("seam"));
  EXPECT_EQ(p.ui.shown().size(), 0u);
}

TEST(WindowSeams, ClosingAVisualWindowClosesThatWindowOnly) {
  Program p;
  auto* visual = dynamic_cast<guiEditor*>(p.app.NewGraphicalDocument());
  ASSERT_NE(visual, nullptr);
  visual->objText(0)->setText(QStringLiteral("edited, never saved"));
  editDlg* code = p.code(QStringLiteral("kept"));
  ASSERT_EQ(p.app.activeDocument(), code);
  QPointer<guiEditor> gone(visual);
  visual->file_close_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(p.app.documents(), (QList<DocumentWindow*>{code}));
  EXPECT_EQ(p.app.activeDocument(), code);
  EXPECT_EQ(p.ui.shown().size(), 0u);  // no question
}

TEST(WindowSeams, TheCodeEditorsPreviewItemsShowThePreviewWhichFollowsActivation) {
  Program p;
  editDlg* code = p.code(QStringLiteral("<TITLE>Mine</TITLE><B>page</B>"));
  EditorMenus& menus = code->menus();
  ASSERT_TRUE(menus.item(QStringLiteral("view_preview"))->isEnabled());
  ASSERT_TRUE(menus.item(QStringLiteral("output_viewer"))->isEnabled());

  // An outside preview chosen: View > Preview is File > Test instead.
  WriteSetting(QString(), QStringLiteral("General"), QStringLiteral("ExternalPreview"), QStringLiteral("1"));
  p.ui.expectMsgBox(QStringLiteral("You do not currently have a browser selected"), platform::vbNo);
  p.ui.expectMsgBox(QStringLiteral("therefore you cannot preview this document"));
  menus.run(QStringLiteral("view_preview"));
  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_EQ(RTPV::loaded(p.app), nullptr);
  // Tools > Preview shows it whatever the setting.
  menus.run(QStringLiteral("output_viewer"));
  RTPV* preview = RTPV::loaded(p.app);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(preview->windowTitle(), QStringLiteral("Preview - Mine"));
  EXPECT_EQ(preview->RTF1()->Text(), QStringLiteral("page"));
  preview->close();

  WriteSetting(QString(), QStringLiteral("General"), QStringLiteral("ExternalPreview"), QStringLiteral("0"));
  menus.run(QStringLiteral("view_preview"));
  preview = RTPV::loaded(p.app);
  ASSERT_NE(preview, nullptr);

  // Another code editor becoming active brings a minimised preview back.
  preview->showMinimized();
  editDlg* second = p.code(QString());
  ASSERT_EQ(p.app.activeDocument(), second);
  EXPECT_FALSE(preview->isMinimized());
  p.app.previewWindowState(false);
  EXPECT_TRUE(preview->isMinimized());
}

}  // namespace
