/*
 * Drives the editor inside a complete Application to check that the two are joined in both
 * directions. Each test connects the editor with ConnectEditor, takes a window from
 * NewCodeDocument, and then triggers menu items, commands or toolbar buttons. The outcome is read
 * from the edit box, the recorded program starts, the application's state or the dialogs that
 * opened. Boxes and dialogs must be queued on the scripted Ui before the action that raises them,
 * and a pending() of 0 then shows that they appeared.
 */
#include "app/EditorSeams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "dialogs/ImageDlg.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/FrameMenus.h"
#include "frame/FrameToolbars.h"
#include "editor/TagToolbar.h"
#include "frame/Tessarin.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

void set(const char* section, const char* key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), QLatin1String(key), value);
}

// Separators and hidden actions are dropped, so positions in the result count visible entries
// only. The recent-files check relies on this when it takes the last two captions.
QStringList captions(QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isVisible()) out << a->text();
  return out;
}

TEST(EditorSeams, AWindowGetsTheFramesRecentFilesToolsAndRoutines) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  set("MRU", "1", QStringLiteral("/site/a.htm"));
  set("MRU", "2", QStringLiteral("/site/b.htm"));
  set("MRU", "3", QStringLiteral("0"));
  set("Tools", "NumTools", QStringLiteral("2"));
  set("Tools", "ToolTitle1", QStringLiteral("Lint"));
  set("Tools", "ToolPath1", QStringLiteral("/usr/bin/lint --all"));
  set("HelperApps", "WebBrowser", QStringLiteral("/usr/bin/browser"));

  // The settings are written before the application and its window are built, so the menus find
  // them whichever of the two does the reading.
  Application app;
  ConnectEditor(app);
  auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  // The cast also fails when the application made another kind of window, so this checks the type
  // as well as the existence of the document.
  ASSERT_NE(w, nullptr);
  EditorMenus& menus = w->menus();

  const QStringList file = captions(menus.menu(QStringLiteral("file_menu")));
  // Three MRU values are stored, but the one that is "0" must not become an entry: the last two
  // visible captions are those of values 1 and 2, in that order.
  EXPECT_EQ(file.mid(file.size() - 2), (QStringList{"/site/a.htm", "/site/b.htm"}));
  EXPECT_TRUE(menus.mruSeparator()->isVisible());
  const QStringList tools = captions(menus.menu(QStringLiteral("tools_menu")));
  EXPECT_TRUE(tools.contains(QStringLiteral("Lint")));
  // NumTools is 2 while only tool 1 has a title and a path, so the second entry still appears,
  // under the fallback caption.
  EXPECT_TRUE(tools.contains(QStringLiteral("Untitled Tool")));

  // Tool 1 starts its command line; tool 2 has no path.
  for (QAction* a : menus.menu(QStringLiteral("tools_menu"))->actions())
    if (a->text() == QLatin1String("Lint")) a->trigger();
  // An ASSERT rather than an EXPECT, because the next line reads entry 0 and must not run on an
  // empty list.
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.describe(0), QStringLiteral("/usr/bin/lint --all"));
  // Queued only now, after the Lint item has run, so the message can belong to nothing but the
  // tool without a path.
  ui.expectMsgBox(QStringLiteral("Path to tool not found."));
  for (QAction* a : menus.menu(QStringLiteral("tools_menu"))->actions())
    if (a->text() == QLatin1String("Untitled Tool")) a->trigger();
  EXPECT_EQ(ui.pending(), 0);

  // Routines of the frame are there; commands nobody registered are not.
  EXPECT_TRUE(menus.item(QStringLiteral("help_contents"))->isEnabled());
  EXPECT_TRUE(menus.item(QStringLiteral("window_cascade"))->isEnabled());
  EXPECT_TRUE(menus.item(QStringLiteral("help_tip"))->isEnabled());
  EXPECT_FALSE(menus.item(QStringLiteral("sitewarden(1)"))->isEnabled());
  menus.item(QStringLiteral("run_browser"))->trigger();
  ASSERT_EQ(starter.starts().size(), 2u);
  // Index 1, because the start of the Lint tool earlier in this test is entry 0.
  EXPECT_EQ(starter.starts()[1].program, QStringLiteral("/usr/bin/browser"));

  // While it is active its bar stands in the frame's place.
  QMenuBar* shown = app.frame().currentMenuBar();
  ASSERT_NE(shown, nullptr);
  // The action lists are compared, not the bar pointers: the frame may show a bar of its own as
  // long as it carries the same actions in the same order.
  EXPECT_EQ(shown->actions(), menus.MenuBar()->actions());
}

TEST(EditorSeams, TheFramesFormatToolbarInsertsIntoTheActiveEditor) {
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  ConnectEditor(app);
  auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  ASSERT_NE(w, nullptr);
  richtext::RichTextBox* box = w->editBox();
  // Each row pairs a button key with the exact text expected in an empty box. Trailing blanks
  // count: B and STRIKE are followed by two spaces, DIV by none.
  const struct {
    const char* key;
    const char* text;
  } rows[] = {{"b", "<B></B>  "}, {"strike", "<STRIKE></STRIKE>  "}, {"div align=center", "<DIV ALIGN=CENTER></DIV>"}};
  for (const auto& r : rows) {
    // Emptied for every row; otherwise the STRIKE row would still hold the B tags of the row
    // before and the exact comparison would fail.
    box->setText(QString());
    app.frame().toolbars().Toolbar2_ButtonClick(QLatin1String(r.key));
    EXPECT_EQ(box->Text(), QLatin1String(r.text)) << r.key;
  }
}

TEST(EditorSeams, TheDocumentToolsCheckersAndTemplatesAreWired) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  Application app;
  ConnectEditor(app);
  // Asked of the application before a window exists, so these commands cannot come from a window.
  // The longer list further down is asked of the window's own menus.
  for (const char* command : {"import_template", "import_hotdog", "export_hotdog"})
    EXPECT_TRUE(app.hasCommand(QLatin1String(command))) << command;
  auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  ASSERT_NE(w, nullptr);
  EditorMenus& menus = w->menus();
  for (const char* item : {"spell_checker", "syntax_checker", "strip_tags", "dump_links", "tools_more(0)",
                           "tools_more(1)", "file_test", "file_opensel", "text_opensel", "view_code", "format_comment",
                           "create_zt97", "format_font", "format_embed", "format_sound", "head_stylesheet",
                           "import_template", "import_hotdog", "export_hotdog"})
    EXPECT_TRUE(menus.hasCommand(QLatin1String(item))) << item;
  // For these two a command is not enough; the tag hooks must hold a window entry under the same
  // name as well.
  EXPECT_TRUE(menus.tagHooks().windows.contains(QStringLiteral("format_embed")));
  EXPECT_TRUE(menus.tagHooks().windows.contains(QStringLiteral("format_sound")));

  // The tag bar's test button runs File > Test on this window.
  set("HelperApps", "WebBrowser", QStringLiteral("/usr/bin/browser"));
  // The browser setting was written after the window was made, so the right program starts only if
  // the setting is read at the moment of the click.
  w->tagBar().ButtonClick(QStringLiteral("test"));
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, QStringLiteral("/usr/bin/browser"));
  // The banner carries the product's home page.
  menus.run(QStringLiteral("create_zt97"));
  // The expected address comes from the lookup that the frame's own onweb_item(0) command uses, so
  // the test keeps no copy that could fall out of step.
  EXPECT_TRUE(w->editBox()->Text().contains(FrameMenus::webAddress(QStringLiteral("onweb_item(0)"))));
  // The frame's DoSpell reaches the spell checker of this window.
  w->editBox()->setText(QStringLiteral("zzqx"));
  EXPECT_TRUE(w->DoSpell());
  // Looked up by object name from the frame window. The checker is still open after DoSpell has
  // returned, which is why the test closes it itself.
  auto* checker = app.frameWindow()->findChild<QWidget*>(QStringLiteral("SpellChecker"));
  ASSERT_NE(checker, nullptr);
  EXPECT_TRUE(checker->isVisible());
  checker->close();

  // Opening a template runs it through the application.
  const QString htp = folders.work() + QStringLiteral("/t.htp");
  // Opening a QFile for writing does not create folders, so the folder has to exist first.
  QDir().mkpath(folders.work());
  QFile f(htp);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("{{from a template\r\n");
  // Closing flushes the buffered bytes to disk; the application reads the file by its path on the
  // next line.
  f.close();
  app.openDocumentFile(htp);
  auto* run = dynamic_cast<editDlg*>(app.activeDocument());
  ASSERT_NE(run, nullptr);
  // The file holds "{{from a template" and a line end, while the window holds only "from a
  // template": the text is the template's output, not its source.
  EXPECT_EQ(run->editBox()->Text(), QStringLiteral("from a template"));
  EXPECT_EQ(ui.pending(), 0);
}

TEST(EditorSeams, TheMouseOverAnEditorsTextDisarmsTheThanksScreen) {
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  ConnectEditor(app);
  auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  ASSERT_NE(w, nullptr);
  // Set to true by hand, so that a false value after MouseMove can only come from that call.
  app.state().thanksSwitch = true;
  w->MouseMove(0, 0, 10, 10);
  EXPECT_FALSE(app.state().thanksSwitch);
  // The editor's Options item opens the frame's Options dialog.
  ASSERT_TRUE(w->menus().item(QStringLiteral("all_options"))->isEnabled());
  ui.expectModal(QStringLiteral("OptionsDlg"), [](QWidget& dlg) { static_cast<QDialog&>(dlg).reject(); });
  w->menus().item(QStringLiteral("all_options"))->trigger();
  EXPECT_EQ(ui.pending(), 0);
}

TEST(EditorSeams, TheElementDialogsOpenFromTheEditorsMenus) {
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  ConnectEditor(app);
  auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  ASSERT_NE(w, nullptr);
  EditorMenus& menus = w->menus();
  for (const char* item : {"dlg_input", "dlg_select", "dlg_textarea", "dlg_form", "tag_moreforms(0)",
                           "format_table_table", "format_frame_set", "format_frame_frame", "format_document",
                           "insertRemote", "insertImage", "gallery_clipart", "tools_clipart"})
    EXPECT_TRUE(menus.hasCommand(QLatin1String(item))) << item;

  // The clip-art items open the image dialog on its gallery.
  int tab = 0;
  // The tab is read inside the handler, while the dialog is open, and carried out through the
  // reference capture for the check after trigger() returns.
  ui.expectModal(QStringLiteral("ImageDlg"), [&tab](QWidget& d) {
    tab = static_cast<ImageDlg&>(d).tab();
    static_cast<ImageDlg&>(d).cmdCancel_Click();
  });
  menus.item(QStringLiteral("tools_clipart"))->trigger();
  EXPECT_EQ(tab, ImageDlg::GalleryTab);

  // Edit Selected Tag reaches the dialog of the tag under the caret.
  w->editBox()->setText(QStringLiteral("<TABLE BORDER=0>"));
  // Position 3 lies just after "<TA", inside the tag, and nothing is selected: the command has to
  // find the whole tag from the caret alone.
  w->editBox()->setSelStart(3);
  // OK is pressed without editing a field, and the tag is still rewritten: BORDER=0 becomes
  // BORDER=1, and CELLSPACING=2 and CELLPADDING=1 are added.
  ui.expectModal(QStringLiteral("TableDlg"), [](QWidget& d) { static_cast<ElementDialog&>(d).cmdOK_Click(); });
  menus.item(QStringLiteral("edit_seltag"))->trigger();
  EXPECT_EQ(w->editBox()->Text(), QStringLiteral("<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=1>"));
}

}  // namespace
