#pragma once
// The frame's routines and the commands other windows registered, as the
// document windows' own menus offer them.  One list for every window kind:
// each names the items of its menus and the command each item runs.  A
// command nobody registered is left out, so its item stays disabled.

#include <QHash>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class Application;

using CommandTable = QHash<QString, std::function<void()>>;

// Everything the windows' menus may run, by command name: "sitewarden",
// "window_cascade", "window_tile", "window_arrangeicons", "help_contents",
// "help_about", "help_tip", "onweb_item(0)".."onweb_item(2)", "onweb_mar",
// "run_winsock", "run_browser", "run_mail", "run_news", "run_ftp", and the
// registered commands ("file_new", "view_macros", "view_thenet",
// "view_duovell", "view_protocols", "duovell_props", "tools_options", "tool_manager", the
// import and export commands).
CommandTable FrameCommands(Application& app);

// The table for one window's menus: item name -> the command it runs.
CommandTable CommandsForItems(const CommandTable& all, const std::vector<std::pair<const char*, const char*>>& items);
