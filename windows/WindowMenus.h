#pragma once
// The menu bar of a style sheet or script editor window: items found by the
// system's names, the window's own items with their handlers, the items that
// run the program's commands (disabled until there is one), the recent-file
// and Tools entries, and the list of open windows under the Window menu.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "frame/shared/MenuTree.h"
#include "windows/WindowCommands.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TessarinApp;

class WindowMenus : public QObject {
  Q_OBJECT
 public:
  // The bar is the window's own and never shows inside it: the frame shows
  // its items while the window is active.
  explicit WindowMenus(QWidget& window);

  QMenuBar* bar() const { return tree_.bar(); }
  QAction* item(const QString& name) const { return tree_.item(name); }
  QMenu* menu(const QString& name) const { return tree_.menu(name); }

  QMenu* addMenu(QMenu* parent, const char* name, const char* caption);
  // One of the window's own items; an item without an action still takes its key.
  QAction* add(QMenu* menu, const char* name, const char* caption, const char* shortcut = "",
               std::function<void()> action = {});
  // An item that runs the program's command of the same name.
  QAction* addCommand(QMenu* menu, const char* name, const char* caption, const char* shortcut = "");
  // A separator that the window shows and hides by name (mru(0), extratool(0)).
  QAction* addSeparator(QMenu* menu, const char* name);

  // The menus both editor windows have alike.  File > Import and Export (the
  // third editor's templates disabled; without `importTemplate` Import >
  // Tessarin Template does nothing here), then Sitewarden and Macros.
  void addImportExport(QMenu* file, bool importTemplate);
  // Tools: the tool manager's item under the name and caption given, the
  // user's tools, Options.
  QMenu* addToolsMenu(const char* toolManager, const char* caption);
  // Window: the arrangement items under the names given, the open windows
  // listed below them whenever it opens.
  QMenu* addWindowMenu(const char* cascade, const char* tile, const char* arrange, TessarinApp& app);
  // Help: Help Topics, the tip of the day under the name given, On the Web,
  // About.
  QMenu* addHelpMenu(const char* tipOfDay);

  // Takes the program's commands, enables what they provide and puts the
  // recent-file and Tools entries after mru(0) and extratool(0) of the menus
  // named.
  void setCommands(std::shared_ptr<const WindowCommands> commands, const QString& fileMenu,
                   const QString& toolsMenu);
  const WindowCommands* commands() const { return commands_.get(); }
  // Runs an item as choosing it does; false when it is disabled or has no action.
  bool run(const QString& name);

  // The recent-file entries (true: build them from the settings, false:
  // remove them) and the Tools entries; nothing before setCommands.
  void rebuildRecentFiles(bool load);
  void rebuildTools();
  // The frame's user toolbar, or nullptr.
  QWidget* userToolbar() const;

 private:
  QWidget& window_;
  MenuTree tree_;
  QList<QString> foreign_;
  std::shared_ptr<const WindowCommands> commands_;
  std::function<void(bool)> recent_;
  std::function<void()> tools_;
  QList<QAction*> windowItems_;
};
