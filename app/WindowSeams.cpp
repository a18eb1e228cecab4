/*
 * Fills the application's window factories and commands with the style sheet, script, visual page,
 * browser and preview windows. Connecting opens nothing: each function stored in app holds a
 * reference to it and does its work when called. The style and script factories pair a table of
 * menu items with the frame's commands and add the user toolbar, recent files and Tools menu,
 * while the visual page editor gets a smaller set of direct calls. Menu commands are collected
 * anew for each window, so later registrations count for windows opened after them.
 */
#include "app/WindowSeams.h"

#include <memory>

#include "app/FrameCommands.h"
#include "editor/CodeDocumentFiles.h"
#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameMenus.h"
#include "frame/RecentFiles.h"
#include "frame/Tessarin.h"
#include "frame/ToolsMenu.h"
#include "frame/UserToolbar.h"
#include "windows/ActiveX.h"
#include "windows/NetBrowser.h"
#include "windows/RTFMan.h"
#include "windows/RTPV.h"
#include "windows/StyleEdit.h"
#include "windows/guiEditor.h"

namespace {

// The visual page editor's items that run the frame's routines, and the
// Options dialog when the program has one.
std::shared_ptr<GuiEditorCommands> guiEditorCommands(Application& app) {
  auto c = std::make_shared<GuiEditorCommands>();
  // Stores a routine under the item's name. It refers to the local c and so is usable only inside
  // this function; the routines it stores hold nothing but app.
  auto add = [&c](const char* item, std::function<void()> run) { c->commands.insert(QLatin1String(item), std::move(run)); };
  // An item whose command is not registered at this moment is left out altogether. The check is
  // made when the window is created, not when ConnectWindows runs.
  if (app.hasCommand(QStringLiteral("file_new"))) add("file_new", [&app] { ShowStartupWizard(app); });
  if (app.hasCommand(QStringLiteral("tools_options")))
    add("view_options", [&app] { app.runCommand(QStringLiteral("tools_options")); });
  // From here on the items call the frame's routines directly, so they are added without asking
  // for a registered command.
  add("window_cascade", [&app] { CascadeWindows(app); });
  add("window_tile", [&app] { TileWindows(app); });
  add("window_arrangeicons", [&app] { ArrangeWindowIcons(app); });
  add("help_contents", [&app] { ShowHelpContents(app); });
  add("help_search", [&app] { SearchHelp(app); });
  add("help_about", [&app] { ShowAboutBox(app); });
  return c;
}

using ItemCommands = std::vector<std::pair<const char*, const char*>>;

// The style sheet editor's items, and the command each runs.
const ItemCommands& styleEditItems() {
  // Each pair has the window's item name on the left and the application's command on the right.
  // Names mostly agree, but tool_man runs tool_manager, and both tools_options and net_config run
  // tools_options. The table is built on the first call and shared by all style windows.
  static const ItemCommands items = {
      {"file_new", "file_new"},           {"import_text", "import_text"},
      {"import_hotdog", "import_hotdog"}, {"export_text", "export_text"},
      {"export_template", "export_template"}, {"export_hotdog", "export_hotdog"},
      {"sitewarden", "sitewarden"},       {"view_macros", "view_macros"},
      {"view_thenet", "view_thenet"},     {"tool_man", "tool_manager"},
      {"tools_options", "tools_options"}, {"run_winsock", "run_winsock"},
      {"run_webbrowser", "run_browser"},  {"run_email", "run_mail"},
      {"run_news", "run_news"},           {"run_ftp", "run_ftp"},
      {"net_config", "tools_options"},    {"window_cascade", "window_cascade"},
      {"window_tile", "window_tile"},     {"window_arrangeicons", "window_arrangeicons"},
      {"help_topics", "help_contents"},   {"help_tipofday", "help_tip"},
      {"onweb_item(0)", "onweb_item(0)"}, {"onweb_item(1)", "onweb_item(1)"},
      {"onweb_item(2)", "onweb_item(2)"}, {"onweb_mar", "onweb_mar"},
      {"help_about", "help_about"},
  };
  return items;
}

// The script editor's items, and the command each runs.
const ItemCommands& scriptEditItems() {
  // The same commands can hang on different item names than in the style editor: win_arricons here
  // and window_arrangeicons there both run window_arrangeicons. A name must match the window's own
  // menu item, so the two tables cannot be merged.
  static const ItemCommands items = {
      {"file_new", "file_new"},           {"import_text", "import_text"},
      {"import_template", "import_template"}, {"import_hotdog", "import_hotdog"},
      {"export_text", "export_text"},     {"export_template", "export_template"},
      {"export_hotdog", "export_hotdog"}, {"sitewarden", "sitewarden"},
      {"view_macros", "view_macros"},     {"duovell_chat", "view_duovell"},
      {"duovell_protocol", "view_protocols"}, {"duovell_docprops", "duovell_props"},
      {"tool_manager", "tool_manager"},   {"tools_options", "tools_options"},
      {"win_cascade", "window_cascade"},  {"win_tile", "window_tile"},
      {"win_arricons", "window_arrangeicons"}, {"help_topics", "help_contents"},
      {"tip_day", "help_tip"},            {"onweb_item(0)", "onweb_item(0)"},
      {"onweb_item(1)", "onweb_item(1)"}, {"onweb_item(2)", "onweb_item(2)"},
      {"onweb_mar", "onweb_mar"},         {"help_about", "help_about"},
  };
  return items;
}

// A window's menus over the frame's commands, its user toolbar, and the
// frame's own recent-file and Tools routines on the window's menus.  Made
// for each new window, so that commands registered since are there.
std::shared_ptr<WindowCommands> windowCommands(Application& app, const ItemCommands& items) {
  auto c = std::make_shared<WindowCommands>();
  // The commands are gathered at this point, so one registered later does not reach a window that
  // already has its set.
  c->commands = CommandsForItems(FrameCommands(app), items);
  c->userToolbar = [&app]() -> QWidget* {
    // Looked up on each call. Without a frame the answer is null, so the receiver has to allow for
    // having no user toolbar.
    return app.hasFrame() ? static_cast<QWidget*>(app.frame().ToolbarUser()) : nullptr;
  };
  c->recentFiles = [&app](QMenu* menu, QAction* separator, QObject* owner) -> std::function<void(bool)> {
    // The function returned below keeps a bare pointer to this object, so it may be called only
    // while the object lives.
    auto* recent = new RecentFileMenu(menu, separator, owner);
    recent->openDocument = [&app](const QString& path) { OpenDocumentFile(app, path); };
    return [recent](bool load) {
      // True fills the menu from the stored list, false takes the entries out.
      if (load) recent->LoadMRUs();
      else recent->DeleteMRUs();
    };
  };
  c->tools = [](QMenu* menu, QAction* separator, QObject* owner) -> std::function<void()> {
    // The same arrangement as for recent files: one object per window menu, reached afterwards
    // through a bare pointer. Calling the returned function brings the tool entries up to date.
    auto* tools = new ToolsMenu(menu, separator, owner);
    return [tools] { tools->CheckTools(); };
  };
  return c;
}

}  // namespace

void ConnectWindows(Application& app) {
  // The command set is made inside the factory, once per window, and not once at connection time.
  app.styleEditorFactory = [&app](TessarinApp& a) -> DocumentWindow* {
    return StyleEdit::create(a, windowCommands(app, styleEditItems()));
  };
  app.scriptEditorFactory = [&app](TessarinApp& a) -> DocumentWindow* {
    return ActiveX::create(a, windowCommands(app, scriptEditItems()));
  };
  // The one web browser window, made on first use.
  app.setCommand(QStringLiteral("view_thenet"), [&app] {
    // Both addresses are looked up when the command runs, under the names of two of the on-the-web
    // menu items.
    NetBrowser::showBrowser(app, FrameMenus::webAddress(QStringLiteral("onweb_item(0)")),
                            FrameMenus::webAddress(QStringLiteral("onweb_item(2)")));
  });
  app.graphicalEditorFactory = [&app](TessarinApp& a) -> DocumentWindow* {
    return guiEditor::create(a, guiEditorCommands(app));
  };
  app.openVisualDocument = [&app](const QString& path) { OpenVisualDocument(app, path); };
  // The preview: shown by the code editor's Preview items, restored and
  // minimised as editor windows become active.
  app.setCommand(QStringLiteral("view_preview"), [&app] { RTPV::showPreview(app); });
  // True restores the preview and false minimises it.
  app.previewWindowState = [&app](bool restore) { RTPV::previewWindowState(app, restore); };
}
