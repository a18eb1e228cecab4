/*
 * Opens real document windows in a shown frame, wired by ConnectEditor and ConnectWindows, and
 * checks their menus, settings, saved files and closing. Each test builds its own Program, then
 * reaches the windows through the application, the shared file opener or menu items, as a user
 * would. Boxes must be queued before the step that raises them, and pending() at 0 afterwards
 * proves that they came. Settings that a window reads while it is being built must be written
 * before it is created.
 */
#include "app/WindowSeams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "app/EditorSeams.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/Tessarin.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/CodeDocumentFiles.h"
#include "windows/ActiveX.h"
#include "windows/NetBrowser.h"
#include "windows/RuleListView.h"
#include "windows/RTPV.h"
#include "windows/StyleEdit.h"
#include "windows/WindowMenus.h"
#include "windows/guiEditor.h"

namespace {

void set(const char* section, const QString& key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), key, value);
}
// A key that was never written reads as an empty string, which differs from the single space a
// cleared recent-file entry holds.
QString get(const char* section, const QString& key) {
  return ReadSetting(QString(), QLatin1String(section), key, QString());
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  // The marker keeps a file that is absent apart from one that is empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes) {
  // Drops the last part of the path and creates the rest: for /w/site.css that is /w. The ASSERT
  // below leaves only this helper, so a test goes on after a failed write.
  QDir().mkpath(path.section(u'/', 0, -2));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The entries a menu holds now, by their names.
QStringList entries(QMenu* menu, const QString& prefix) {
  QStringList out;
  for (QAction* a : menu->actions())
    if (a->objectName().startsWith(prefix) && a->isVisible()) out << a->objectName() + "=" + a->text();
  return out;
}

// The folders and the scripted boxes are declared before app, so they are ready when it is built
// and are destroyed after it.
struct Program {
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  Program() {
    ConnectEditor(app);
    ConnectWindows(app);
    // The frame has to be shown, because several tests look at visibility, activation and the
    // native window's title.
    app.frame().show();
  }
  editDlg* code(const QString& text) {
    auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
    EXPECT_NE(w, nullptr);
    // The failed check does not stop the helper, so the text is set only on a real editor; the
    // caller still gets the null.
    if (w) w->editBox()->setText(text);
    return w;
  }
};

TEST(WindowSeams, TheVisualPageEditorOpensMaximisedWithItsOwnMenus) {
  Program p;
  auto* w = dynamic_cast<guiEditor*>(p.app.NewGraphicalDocument());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(p.app.activeDocument(), w);
  // The editor's parent widget is the sub-window that holds it, and being maximised is a state of
  // that sub-window.
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isMaximized());
  QMenuBar* shown = p.app.frame().currentMenuBar();
  ASSERT_NE(shown, nullptr);
  // The actions are compared and not the bars, so the test holds whichever bar object displays
  // them.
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
  // The page gets a window of its own and does not replace what the empty one shows.
  ASSERT_NE(opened, w);
  // The markup was read and not shown as text: the bold tags are gone from the object's content.
  EXPECT_EQ(opened->objText(0)->Text(), QStringLiteral("seam"));
  EXPECT_EQ(p.ui.shown().size(), 0u);
}

TEST(WindowSeams, ClosingAVisualWindowClosesThatWindowOnly) {
  Program p;
  auto* visual = dynamic_cast<guiEditor*>(p.app.NewGraphicalDocument());
  ASSERT_NE(visual, nullptr);
  // Gives the window an unsaved change, so that the absence of a question at the end means
  // something.
  visual->objText(0)->setText(QStringLiteral("edited, never saved"));
  editDlg* code = p.code(QStringLiteral("kept"));
  ASSERT_EQ(p.app.activeDocument(), code);
  QPointer<guiEditor> gone(visual);
  visual->file_close_Click();
  // A widget released with deleteLater goes only when its deferred delete event is handled. No
  // event loop runs here, so the event is sent by hand; otherwise the QPointer could still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  // The exact list shows both that the visual window was taken out and that the code editor
  // stayed.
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
  // The first box offers to choose a browser. Answering No leads to the second, which says that no
  // preview is possible, and so no preview window is made.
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
  // The title comes from the page's TITLE element, and the body shows "page" without its tags.
  EXPECT_EQ(preview->windowTitle(), QStringLiteral("Preview - Mine"));
  EXPECT_EQ(preview->RTF1()->Text(), QStringLiteral("page"));
  // Closed so that the next menu run has to bring the preview up itself.
  preview->close();

  WriteSetting(QString(), QStringLiteral("General"), QStringLiteral("ExternalPreview"), QStringLiteral("0"));
  menus.run(QStringLiteral("view_preview"));
  // Fetched again, since the pointer from before the close may no longer be the loaded window.
  preview = RTPV::loaded(p.app);
  ASSERT_NE(preview, nullptr);

  // Another code editor becoming active brings a minimised preview back.
  preview->showMinimized();
  // Creating the editor also makes it the active document, and that activation is what restores
  // the preview.
  editDlg* second = p.code(QString());
  ASSERT_EQ(p.app.activeDocument(), second);
  EXPECT_FALSE(preview->isMinimized());
  // The opposite direction, called straight through the seam: false minimises.
  p.app.previewWindowState(false);
  EXPECT_TRUE(preview->isMinimized());
}

TEST(WindowSeams, StyleSheetsOpenInTheirWindowWithTheFramesCommands) {
  Program p;
  // Each event shows its name, so the boxes come in the order raised.
  for (const char* event : {"SE_LOAD", "SE_ACTIVATE", "TN_NEWSTYLE"}) {
    // The row's script is, for example, "msgbox SE_LOAD 0 t". The boxes are queued as load,
    // activate, new style, which is the order the events must come in.
    p.app.script().events.addRow(QLatin1String(event), QString(),
                                 QStringLiteral("msgbox ") + QLatin1String(event) + QStringLiteral(" 0 t"));
    p.ui.expectMsgBox(QLatin1String(event));
  }
  auto* w = dynamic_cast<StyleEdit*>(p.app.NewStyleDocument());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(p.ui.pending(), 0);
  // Without this, opening the .css file further down would raise the same events again and show
  // boxes that nobody queued.
  p.app.script().events.clear();
  EXPECT_EQ(p.app.frame().currentMenuBar()->actions(), w->MenuBar()->actions());
  // Several of these items run a command of another name, such as help_topics, tool_man and
  // net_config, so the loop also checks the pairing in the item table.
  for (const char* item : {"window_cascade", "help_topics", "help_tipofday", "tool_man", "tools_options",
                           "net_config", "run_webbrowser", "sitewarden", "view_thenet", "onweb_item(2)"})
    EXPECT_TRUE(w->menus().item(QLatin1String(item))->isEnabled()) << item;
  EXPECT_TRUE(w->menus().item(QStringLiteral("import_hotdog"))->isEnabled());
  // This item has no pair in the style editor's table and so stays disabled.
  EXPECT_FALSE(w->menus().item(QStringLiteral("import_frontpage"))->isEnabled());

  // A .css file opens in a new style sheet window through the shared opener.
  const QString sheet = p.folders.work() + QStringLiteral("/site.css");
  write(sheet, "P {color: red}\r\n");
  OpenDocumentFile(p.app, sheet);
  auto* opened = dynamic_cast<StyleEdit*>(p.app.activeDocument());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->Caption(), sheet);
  EXPECT_EQ(opened->ListView1()->count(), 1);
  // Still the three boxes from the first window, so opening the file showed none.
  EXPECT_EQ(p.ui.shown().size(), 3u);
}

// Three windows with different changes are closed in one go. Each file must end up with the text
// of its own window, not with that of whichever window is active.
TEST(WindowSeams, AtShutdownEachChangedWindowSavesItsOwnText) {
  Program p;
  const QString a = p.folders.work() + QStringLiteral("/a.css"), b = p.folders.work() + QStringLiteral("/b.css");
  const QString x = p.folders.work() + QStringLiteral("/x.atx");
  write(a, "A {}\r\n");
  write(b, "B {}\r\n");
  write(x, "old");
  OpenDocumentFile(p.app, a);
  // Adds a rule named "(Untitled)" after the one read from the file, which accounts for the second
  // line expected in a.css.
  static_cast<StyleEdit*>(p.app.activeDocument())->style_new_Click();
  OpenDocumentFile(p.app, b);
  auto* second = static_cast<StyleEdit*>(p.app.activeDocument());
  // The list counts from 1, so this is the only rule in the file. Changing the item directly does
  // not go through the editor, which is why the change flag is set by hand on the next line.
  second->ListView1()->item(1)->text = QStringLiteral("B2");
  second->setBoolDirty(true);
  OpenDocumentFile(p.app, x);
  auto* script = dynamic_cast<ActiveX*>(p.app.activeDocument());
  ASSERT_NE(script, nullptr);
  script->RichTextBox1()->setText(QStringLiteral("new"));
  // The active window is now neither the first nor the last opened, so a save that took its text
  // from the active window would write the wrong content to the other two files.
  p.app.activateDocument(second);
  // One question for each changed window, all answered Yes. The box about the server path follows
  // them as the frame closes.
  for (int i = 0; i < 3; ++i) p.ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes);
  p.ui.expectMsgBox(QStringLiteral("Invalid server path"));
  p.app.frame().close();
  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_EQ(bytesOf(a), QByteArray("A {}\r\n(Untitled) {}\r\n"));
  EXPECT_EQ(bytesOf(b), QByteArray("B2 {}\r\n"));
  EXPECT_EQ(bytesOf(x), QByteArray("new"));
  // The bar's side and order were kept for the next window.
  EXPECT_EQ(get("Toolbars", QStringLiteral("ElementAlign")), QStringLiteral("1"));
}

TEST(WindowSeams, TheWindowsRecentFilesAndToolsAreTheFramesOwn) {
  Program p;
  const QString a = p.folders.work() + QStringLiteral("/a.css"), b = p.folders.work() + QStringLiteral("/b.css");
  write(a, "A {}\r\n");
  write(b, "B {}\r\n");
  set("MRU", QStringLiteral("1"), a);
  set("MRU", QStringLiteral("2"), b);
  set("Tools", QStringLiteral("NumTools"), QStringLiteral("2"));
  set("Tools", QStringLiteral("ToolTitle1"), QStringLiteral("Checker"));
  set("Tools", QStringLiteral("ToolPath1"), QStringLiteral("/bin/true"));
  // Created only after the settings are written, since its menus are filled from them.
  auto* w = dynamic_cast<StyleEdit*>(p.app.NewStyleDocument());
  ASSERT_NE(w, nullptr);
  QMenu* file = w->menus().menu(QStringLiteral("file_menu"));
  EXPECT_TRUE(w->menus().item(QStringLiteral("mru(0)"))->isVisible());
  EXPECT_EQ(entries(file, QStringLiteral("mru(")).size(), 3);  // the separator and two files
  QMenu* tools = w->menus().menu(QStringLiteral("tool_menu"));
  // NumTools is 2, but only the first tool has a title and a path. The second still gets an entry,
  // under the default name.
  EXPECT_EQ(entries(tools, QStringLiteral("extratool(")),
            (QStringList{"extratool(0)=", "extratool(1)=Checker", "extratool(2)=Untitled Tool"}));
  // The second tool has no stored path, so choosing it shows this message and starts nothing.
  p.ui.expectMsgBox(QStringLiteral("Path to tool not found.  Please re-install this tool again."));
  tools->findChild<QAction*>(QStringLiteral("extratool(2)"))->trigger();
  EXPECT_EQ(p.ui.pending(), 0);

  // The list goes from a, b to b, a, b: the opened file is put in front and its earlier place is
  // kept. The fourth entry is written as a single space.
  file->findChild<QAction*>(QStringLiteral("mru(2)"))->trigger();
  EXPECT_EQ(get("MRU", QStringLiteral("1")), b);
  EXPECT_EQ(get("MRU", QStringLiteral("2")), a);
  EXPECT_EQ(get("MRU", QStringLiteral("3")), b);
  EXPECT_EQ(get("MRU", QStringLiteral("4")), QStringLiteral(" "));
  EXPECT_EQ(p.app.activeDocument()->Caption(), b);
  // The window was open before the list changed, so its menu was filled again: the separator and
  // three files make four.
  EXPECT_EQ(entries(file, QStringLiteral("mru(")).size(), 4) << "three entries below the separator";

  // No tools: neither the separator nor an entry; a count that is no number
  // is none.
  set("Tools", QStringLiteral("NumTools"), QStringLiteral("x"));
  auto* script = dynamic_cast<ActiveX*>(p.app.NewScriptDocument());
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(entries(script->menus().menu(QStringLiteral("tool_menu")), QStringLiteral("extratool(")).isEmpty());
  set("MRU", QStringLiteral("1"), QStringLiteral("0"));
  // A first entry of "0" stands for an empty list: nothing is shown, not even the separator,
  // although the entries after it still hold paths.
  auto* third = dynamic_cast<ActiveX*>(p.app.NewScriptDocument());
  EXPECT_TRUE(entries(third->menus().menu(QStringLiteral("file_menu")), QStringLiteral("mru(")).isEmpty());
}

TEST(WindowSeams, TheInternetShowsOneBrowserWindowThatCannotBeSaved) {
  Program p;
  ASSERT_TRUE(p.app.hasCommand(QStringLiteral("view_thenet")));
  p.app.runCommand(QStringLiteral("view_thenet"));
  auto* browser = dynamic_cast<NetBrowser*>(p.app.activeDocument());
  ASSERT_NE(browser, nullptr);
  // Puts another document in front, so that the second request has something to switch away from.
  editDlg* code = p.code(QString());
  ASSERT_EQ(p.app.activeDocument(), code);
  code->menus().run(QStringLiteral("view_thenet"));
  EXPECT_EQ(p.app.activeDocument(), browser) << "the same window comes forward";
  int browsers = 0;
  // The comparison adds 1 for each document that is a browser, and the sum must stay at 1 after
  // two requests.
  for (DocumentWindow* d : p.app.documents()) browsers += dynamic_cast<NetBrowser*>(d) != nullptr;
  EXPECT_EQ(browsers, 1);
  // Maximised, it names itself in the frame's title on screen; the frame's
  // caption, which boxes take as their title, stays.
  auto* sub = qobject_cast<QMdiSubWindow*>(browser->parentWidget());
  ASSERT_NE(sub, nullptr);
  sub->showMaximized();
  browser->setCaption(QStringLiteral("A Page"));
  // A native window handle exists only once the frame has been shown, which Program does.
  ASSERT_NE(p.app.frame().windowHandle(), nullptr);
  // The title on screen is read from the native window, and the frame's caption from the widget.
  // Only the first takes on the page's name, and it drops it again when the sub-window goes back
  // to normal size.
  EXPECT_EQ(p.app.frame().windowHandle()->title(), QStringLiteral("Marlowen Tessarin 97 - [A Page]"));
  EXPECT_EQ(p.app.frame().windowTitle(), QStringLiteral("Marlowen Tessarin 97"));
  sub->showNormal();
  EXPECT_EQ(p.app.frame().windowHandle()->title(), QStringLiteral("Marlowen Tessarin 97"));
  p.ui.expectMsgBox(QStringLiteral("Error:  Cannot save an Internet Browser."));
  // The frame's Save button acts on the active document, here the browser, which answers with the
  // message and writes nothing.
  p.app.frame().Toolbar1()->ButtonClick(QStringLiteral("save"));
  EXPECT_EQ(p.ui.pending(), 0);
}

TEST(WindowSeams, TheCodeEditorHandsItsDocumentToTheScriptEditor) {
  Program p;
  editDlg* code = p.code(QStringLiteral("alert(1)"));
  code->menus().run(QStringLiteral("actx_editineditor"));
  auto* script = dynamic_cast<ActiveX*>(p.app.activeDocument());
  ASSERT_NE(script, nullptr);
  // The script window carries the same PID as the code editor it came from, which ties the two
  // together.
  EXPECT_EQ(script->Tag(), code->Tag());
  EXPECT_EQ(script->RichTextBox1()->Text(), QStringLiteral("alert(1)"));
  // The frame's Save writes the active script and clears its change.
  const QString path = p.folders.work() + QStringLiteral("/s.atx");
  QDir().mkpath(p.folders.work());
  // The caption serves as the file path, so setting it lets Save write straight to this file
  // without asking for a name.
  script->setCaption(path);
  p.app.frame().Toolbar1()->ButtonClick(QStringLiteral("save"));
  EXPECT_EQ(bytesOf(path), QByteArray("alert(1)"));
  EXPECT_FALSE(script->boolDirty());
}

TEST(WindowSeams, CtrlWClosesTheActiveDocumentWindow) {
  Program p;
  p.app.frame().activateWindow();
  // Keyboard shortcuts work only in an active window, and activation arrives later through events,
  // so the test waits for it before sending the key.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.app.frame()));
  auto* w = dynamic_cast<StyleEdit*>(p.app.NewStyleDocument());
  ASSERT_NE(w, nullptr);
  QPointer<StyleEdit> alive(w);
  w->ruleList()->setFocus();
  // The key is sent to the rule list inside the window, so the shortcut has to work while a child
  // control has the focus.
  QTest::keyClick(w->ruleList(), Qt::Key_W, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(p.app.documents().isEmpty());
}

}  // namespace
