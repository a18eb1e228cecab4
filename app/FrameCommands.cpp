/*
 * Builds the table of routines that document windows offer in their menus, then cuts it down to
 * the items of one window. Optional entries are decided while the table is built, so commands have
 * to be registered before FrameCommands is called. The entries refer to the Application by
 * reference and must not be run after it is gone.
 */
#include "app/FrameCommands.h"

#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameMenus.h"
#include "frame/ToolsMenu.h"

CommandTable FrameCommands(Application& app) {
  CommandTable c;
  auto add = [&c](const char* name, std::function<void()> run) { c.insert(QLatin1String(name), std::move(run)); };
  add("sitewarden", [&app] { StartSitewarden(app); });
  add("window_cascade", [&app] { CascadeWindows(app); });
  add("window_tile", [&app] { TileWindows(app); });
  add("window_arrangeicons", [&app] { ArrangeWindowIcons(app); });
  add("help_contents", [&app] { ShowHelpContents(app); });
  add("help_about", [&app] { ShowAboutBox(app); });
  if (app.showTipOfDay) add("help_tip", [&app] { app.showTipOfDay(app); });
  for (const char* item : {"onweb_item(0)", "onweb_item(1)", "onweb_item(2)", "onweb_mar"}) {
    const QString address = FrameMenus::webAddress(QLatin1String(item));
    add(item, [&app, address] { PreviewInBrowser(app, address); });
  }
  const struct {
    const char* item;
    const char* setting;
  } helpers[] = {{"run_winsock", "WinSockProg"},
                 {"run_browser", "WebBrowser"},
                 {"run_mail", "MailProg"},
                 {"run_news", "NewsProg"},
                 {"run_ftp", "FTPProgram"}};
  for (const auto& h : helpers) {
    // Copied into the entry, which runs long after this loop and its array are gone.
    const QString key = QLatin1String(h.setting);
    add(h.item, [key] { RunHelperProgram(key); });
  }
  // The registered command only decides whether the entry exists; what the entry runs is the
  // start-up wizard.
  if (app.hasCommand(QStringLiteral("file_new"))) add("file_new", [&app] { ShowStartupWizard(app); });
  for (const char* name : {"view_macros", "view_thenet", "view_duovell", "view_protocols", "duovell_props",
                           "tools_options", "tool_manager", "import_text", "import_template", "import_hotdog",
                           "export_text", "export_template", "export_hotdog"}) {
    const QString command = QLatin1String(name);
    if (app.hasCommand(command)) add(name, [&app, command] { app.runCommand(command); });
  }
  return c;
}

CommandTable CommandsForItems(const CommandTable& all, const std::vector<std::pair<const char*, const char*>>& items) {
  CommandTable out;
  for (const auto& [item, command] : items) {
    const auto found = all.constFind(QLatin1String(command));
    // The result is keyed by item, so several items may share one command. An item whose command
    // is absent gets no entry.
    if (found != all.constEnd()) out.insert(QLatin1String(item), *found);
  }
  return out;
}
