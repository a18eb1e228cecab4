#pragma once
// What the program plugs into the style sheet and script editors' menus: the
// frame's routines and other windows' commands by item name (items nobody
// provides stay disabled), the frame's user toolbar, and the frame's own
// recent-file and Tools entries made on the window's menus.

#include <QHash>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QObject;
class QWidget;

// Runs the command that `commands` holds under `name`, where there is one;
// false where nobody provides it.
inline bool RunNamedCommand(const QHash<QString, std::function<void()>>& commands, const QString& name) {
  const auto found = commands.constFind(name);
  if (found == commands.constEnd() || !*found) return false;
  (*found)();
  return true;
}

struct WindowCommands {
  QHash<QString, std::function<void()>> commands;
  std::function<QWidget*()> userToolbar;
  // Puts the recent-file entries after `separator` of `menu` and hands back
  // what rebuilds them (true: load them, false: remove them).
  std::function<std::function<void(bool load)>(QMenu* menu, QAction* separator, QObject* owner)> recentFiles;
  // Puts the user's tools after `separator` and hands back what rebuilds them.
  std::function<std::function<void()>(QMenu* menu, QAction* separator, QObject* owner)> tools;
};
