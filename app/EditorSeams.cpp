/*
 * Installs the factory that makes code editors, and fills the application's hooks for opening,
 * saving, tags, templates and the clipboard. For each editor the factory sets the tag tip hooks,
 * and connectMenus then adds the recent-file and Tools menus, the command table and the tool
 * hooks. The tip window, the checkers and the wizard windows are made once and shared by all
 * editors through shared pointers held in the lambdas. The command table is built along with its
 * editor, so commands meant for it must be registered before that editor is made.
 */
#include "app/EditorSeams.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "app/FrameCommands.h"
#include "app/WizardSeams.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/RegisterElementDialogs.h"
#include "editor/CodeDocumentFiles.h"
#include "editor/DocumentTools.h"
#include "editor/SpellChecker.h"
#include "editor/SyntaxChecker.h"
#include "editor/Templates.h"
#include "editor/EditCommands.h"
#include "editor/EditorMenus.h"
#include "editor/TagInsertion.h"
#include "editor/TagTips.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/CueCards.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameMenus.h"
#include "frame/RecentFiles.h"
#include "frame/Tessarin.h"
#include "frame/ToolsMenu.h"
#include "frame/UserToolbar.h"
#include "frame/shared/Settings.h"

namespace {

// The program's one spell checker and syntax checker.
struct CheckerWindows {
  explicit CheckerWindows(TessarinApp& app) : syntax(app) {}
  // Handed by reference to RunSpellChecker from the menu item and from the window's hook alike, so
  // both work with the same window. It turns null when that window is deleted.
  QPointer<SpellChecker> spell;
  SyntaxChecker syntax;
  // And its one document wizard and insert wizard.
  std::shared_ptr<WizardWindows> wizards = std::make_shared<WizardWindows>();
};

// The document tools and checkers on the window whose menu ran them.
void addDocumentTools(EditorCommands& c, Application& app, const std::shared_ptr<CheckerWindows>& checkers) {
  auto add = [&c](const char* item, std::function<void(editDlg&)> run) {
    c.commands.insert(QLatin1String(item), std::move(run));
  };
  using namespace DocumentTools;
  add("spell_checker", [&app, checkers](editDlg& w) { RunSpellChecker(app, w, checkers->spell); });
  add("syntax_checker", [checkers](editDlg& w) { checkers->syntax.check(w); });
  add("strip_tags", [&app](editDlg& w) { StripHTMLTags(app, w); });
  add("dump_links", [&app](editDlg& w) { DumpLinks(app, w); });
  add("tools_more(0)", [&app](editDlg& w) { TestDocument(app, w); });
  add("tools_more(1)", [&app](editDlg& w) { ValidateLinks(app, w); });
  add("file_test", [&app](editDlg& w) { TestDocument(app, w); });
  // Both names run the same routine. Its last argument lets it open the options through the menu
  // of the same editor.
  for (const char* item : {"file_opensel", "text_opensel"})
    add(item, [&app](editDlg& w) { OpenSel(app, w, [&w] { w.menus().run(QStringLiteral("all_options")); }); });
  add("view_code", [&app](editDlg& w) { SecondView(app, w); });
  add("format_comment", [&app](editDlg& w) { InsertComment(app, w); });
  // Looked up once, when the table is built, and copied into the lambda.
  const QString homePage = FrameMenus::webAddress(QStringLiteral("onweb_item(0)"));
  add("create_zt97", [&app, homePage](editDlg& w) { InsertCreditBanner(app, w, homePage); });
  add("format_font", [&app](editDlg& w) { DoFont(app, w); });
  add("format_embed", [&app](editDlg& w) { EmbeddedObject(app, w); });
  add("format_sound", [&app](editDlg& w) { Sound(app, w); });
  add("head_stylesheet", [&app](editDlg& w) { StyleSheetLink(app, w); });
  // Edit Selected Tag on EMBED and BGSOUND writes over the selected tag.
  auto onActive = [](void (*run)(TessarinApp&, editDlg&)) {
    return [run](TessarinApp& a) {
      if (auto* w = dynamic_cast<editDlg*>(a.activeDocument())) run(a, *w);
    };
  };
  c.tags.windows.insert(QStringLiteral("format_embed"), onActive(&EmbeddedObject));
  c.tags.windows.insert(QStringLiteral("format_sound"), onActive(&Sound));
}

// The window's own members that the frame and the scripts call.
void connectDocumentTools(Application& app, editDlg& window, const std::shared_ptr<CheckerWindows>& checkers) {
  // The hooks below are members of the window they point to, so the bare pointer is good for as
  // long as they exist.
  editDlg* w = &window;
  window.runSpellChecker = [&app, w, checkers] {
    RunSpellChecker(app, *w, checkers->spell);
    return true;
  };
  window.runFont = [&app, w] { return DocumentTools::DoFont(app, *w); };
  window.runStripLink = [&app](const QString& path) { return DocumentTools::StripLink(app, path); };
  // Goes through the menu item, so both ways run the same command.
  window.openSelection = [w] { w->menus().run(QStringLiteral("file_opensel")); };
}

// The code editor's menu items that run the frame's routines, and those that
// run a command another window registered with the application (by the name
// the frame's own menus use for it).  What nobody provides stays disabled.
std::shared_ptr<EditorCommands> editorCommands(Application& app, const std::shared_ptr<CheckerWindows>& checkers) {
  auto c = std::make_shared<EditorCommands>();
  addDocumentTools(*c, app, checkers);
  c->tags.showCueCard = [](TessarinApp& a, int card) { ShowCueCard(a, card); };
  // For routines that need no window: the editor passed in by the menu is ignored.
  auto add = [&c](const char* item, std::function<void()> run) {
    c->commands.insert(QLatin1String(item), [run = std::move(run)](editDlg&) { run(); });
  };
  // In each pair the editor's item comes first and the command it runs second. The names often
  // differ: view_duovell(2) runs view_protocols, and sitewarden(1) runs view_macros.
  const CommandTable frame = CommandsForItems(
      FrameCommands(app),
      {{"sitewarden(0)", "sitewarden"}, {"window_cascade", "window_cascade"}, {"window_tile", "window_tile"},
       {"window_arrangeicons", "window_arrangeicons"}, {"help_contents", "help_contents"},
       {"help_about", "help_about"}, {"help_tip", "help_tip"}, {"onweb_item(0)", "onweb_item(0)"},
       {"onweb_item(1)", "onweb_item(1)"}, {"onweb_item(2)", "onweb_item(2)"}, {"onweb_mar", "onweb_mar"},
       {"run_winsock", "run_winsock"}, {"run_browser", "run_browser"}, {"run_mail", "run_mail"},
       {"run_news", "run_news"}, {"run_ftp", "run_ftp"}, {"file_new", "file_new"}, {"sitewarden(1)", "view_macros"},
       {"view_thenet", "view_thenet"}, {"view_duovell(1)", "view_duovell"}, {"view_duovell(2)", "view_protocols"},
        {"view_duovell(3)", "duovell_props"},
       {"all_options", "tools_options"}, {"tool_manager", "tool_manager"}, {"import_text", "import_text"},
       {"import_template", "import_template"}, {"import_hotdog", "import_hotdog"}, {"export_text", "export_text"},
       {"export_ventrel", "export_template"}, {"export_hotdog", "export_hotdog"}});
  // Each routine is copied into its lambda, because this table is local and gone by the time an
  // item is used.
  for (auto it = frame.cbegin(); it != frame.cend(); ++it)
    c->commands.insert(it.key(), [run = it.value()](editDlg&) { run(); });
  RegisterElementDialogs(c->tags);
  AddWizardCommands(*c, app, checkers->wizards);
  add("gallery_clipart", [&app] { ImageDlg::showClipart(app); });
  // View > Preview shows the preview window, or runs File > Test when an
  // outside preview program is chosen.
  if (app.hasCommand(QStringLiteral("view_preview"))) {
    // The setting is read at each use, so a change reaches editors that are already open. "0",
    // which is also the default, shows the program's own preview; another value runs the test
    // command of this editor.
    c->commands.insert(QStringLiteral("view_preview"), [&app](editDlg& w) {
      if (ReadSetting(QString(), QStringLiteral("General"), QStringLiteral("ExternalPreview"), QStringLiteral("0")) ==
          QLatin1String("0"))
        app.runCommand(QStringLiteral("view_preview"));
      else
        w.menus().run(QStringLiteral("file_test"));
    });
    // Shows the program's own preview whatever the setting says.
    add("output_viewer", [&app] { app.runCommand(QStringLiteral("view_preview")); });
  }
  // Asked for at each use rather than stored, and null while the application has no frame.
  c->userToolbar = [&app]() -> QWidget* {
    return app.hasFrame() ? static_cast<QWidget*>(app.frame().ToolbarUser()) : nullptr;
  };
  return c;
}

// The window's copies of the frame's recent-file and Tools entries, made by
// the frame's own routines on the window's menus.
void connectMenus(Application& app, editDlg& window, const std::shared_ptr<CheckerWindows>& checkers) {
  EditorMenus& menus = window.menus();
  auto* recent = new RecentFileMenu(menus.menu(QStringLiteral("file_menu")), menus.mruSeparator(), &window);
  recent->openDocument = [&app](const QString& path) { OpenDocumentFile(app, path); };
  // True fills in the recent files, false takes them out.
  window.rebuildMRUs = [recent](bool load) {
    if (load)
      recent->LoadMRUs();
    else
      recent->DeleteMRUs();
  };
  auto* tools = new ToolsMenu(menus.menu(QStringLiteral("tools_menu")), menus.toolSeparator(), &window);
  window.rebuildTools = [tools] { tools->CheckTools(); };
  // The point passed in is not used; the menu opens at the mouse pointer.
  window.popupFormatMenu = [&window](const QPoint&) {
    window.menus().menu(QStringLiteral("format_menu"))->popup(QCursor::pos());
  };
  window.setCommands(editorCommands(app, checkers));
  connectDocumentTools(app, window, checkers);
  // These two come last, when both rebuild hooks are set, so that the first filling of the menus
  // can go through them.
  window.CheckTools();
  window.LoadMRUs();
}

}  // namespace

// The hooks hold the application by reference, so it must outlive them. Call this before
// ConnectDuovell, which wraps the factory set here; a later call would put an unwrapped one in its
// place.
void ConnectEditor(Application& app) {
  // One tag tip window serves every code editor.
  auto tips = std::make_shared<TagTips>(app);
  auto checkers = std::make_shared<CheckerWindows>(app);
  app.codeEditorFactory = [tips, checkers, &app](TessarinApp& a) -> DocumentWindow* {
    // The wizards are configured in a callback given to create. The result may be null, in which
    // case no hooks are set and the null is passed on.
    editDlg* window =
        editDlg::create(a, [&a, checkers](editDlg& w) { ConfigureEditorWizards(w, a, checkers->wizards); });
    if (window) {
      window->showTagTip = [tips](const QString& name) { tips->ShowTagTip(name); };
      // The tip goes to the caret's place on the screen, whatever the window
      // computed from its own corner.
      window->moveTagTip = [tips](const QPoint&) { tips->moveToCaret(); };
      window->hideTagTip = [tips] { tips->hide(); };
      // The mouse over the text disarms the thanks screen.
      window->clearThanksSwitch = [&a] { a.state().thanksSwitch = false; };
      // The application's hook is looked up at each call, so it may be set after the editor is
      // made; until then the text is empty.
      window->projectShortcutText = [&app] { return app.projectShortcutText ? app.projectShortcutText() : QString(); };
      connectMenus(app, *window, checkers);
    }
    return window;
  };
  app.openDocumentFile = [&app](const QString& path) { OpenDocumentFile(app, path); };
  app.saveCodeDocument = [&app](DocumentWindow& window, const QString& path) {
    auto* editor = dynamic_cast<editDlg*>(&window);
    // False, with nothing saved, when the window is not a code editor. The style and script hooks
    // below pass their window on unchecked.
    return editor && SaveCodeDocument(app, *editor, path);
  };
  app.saveStyleDocument = [&app](DocumentWindow& window, const QString& path) {
    return SaveStyleDocument(app, window, path);
  };
  app.saveScriptDocument = [&app](DocumentWindow& window, const QString& path) {
    return SaveScriptDocument(app, window, path);
  };
  app.insertShortTag = [&app](const QString& tag) { InsertShortTag(app, tag); };
  app.insertPairedTag = [&app](const QString& tag) { InsertPairedTag(app, tag); };
  app.runTemplate = [&app](const QString& path) { return RunTemplate(app, path); };
  // The editors' import and export items find these three by name through the table in
  // editorCommands, so they must be registered before the first editor is made.
  app.setCommand(QStringLiteral("import_template"), [&app] { OpenTemplateDialog(app); });
  app.setCommand(QStringLiteral("import_hotdog"), [&app] { ImportHotDogTemplate(app); });
  app.setCommand(QStringLiteral("export_hotdog"), [&app] { ExportHotDogTemplate(app); });
  app.copySelection = [&app] { EditCommands::CopySelection(app); };
  app.cutSelection = [&app] { EditCommands::CutSelection(app); };
  app.pasteClipboard = [&app] { EditCommands::PasteClipboard(app); };
  app.selectAllText = [&app] { EditCommands::SelectAllText(app); };
  ConnectScriptWizard(app);
}
