/*
 * Builds a window's menu bar from named items and joins them to program commands that arrive
 * later. While the menus are built, program items start disabled and their names gather in
 * foreign_, and named separators are registered as anchors. setCommands then enables the items
 * whose names are provided and lets the program put entries after the anchors, keeping the
 * functions it gets back for later rebuilds. It has to run after the menus are built, since it
 * looks up items and menus by name.
 */
#include "windows/WindowMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "frame/shared/WindowListMenu.h"

WindowMenus::WindowMenus(QWidget& window) : QObject(&window), window_(window), tree_(new QMenuBar(&window)) {
  tree_.bar()->setObjectName(QStringLiteral("MenuBar"));
  tree_.bar()->hide();
}

QMenu* WindowMenus::addMenu(QMenu* parent, const char* name, const char* caption) {
  return tree_.addMenu(parent, QLatin1String(name), QString::fromUtf8(caption));
}

QAction* WindowMenus::add(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                          std::function<void()> action) {
  QAction* a = tree_.addItem(menu, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(shortcut));
  // The window is the connection's context, so the handler is dropped when the window is
  // destroyed.
  if (action) connect(a, &QAction::triggered, &window_, std::move(action));
  return a;
}

QAction* WindowMenus::addCommand(QMenu* menu, const char* name, const char* caption, const char* shortcut) {
  const QString key = QLatin1String(name);
  foreign_ << key;
  // The command is looked up when the item is triggered, so a later setCommands takes effect
  // without connecting again.
  QAction* a = add(menu, name, caption, shortcut, [this, key] {
    if (commands_) RunNamedCommand(commands_->commands, key);
  });
  a->setEnabled(false);
  return a;
}

QAction* WindowMenus::addSeparator(QMenu* menu, const char* name) {
  QAction* s = menu->addSeparator();
  s->setObjectName(QLatin1String(name));
  s->setVisible(false);
  // The separator is made directly on the menu, so the tree has to be told of it before item() can
  // find it by name.
  tree_.remember(QLatin1String(name), s);
  return s;
}

void WindowMenus::addImportExport(QMenu* file, bool importTemplate) {
  QMenu* import = addMenu(file, "import_menu", "&Import");
  addCommand(import, "import_text", "&Text...");
  if (importTemplate) addCommand(import, "import_template", "&Tessarin Template...");
  else add(import, "import_template", "&Tessarin Template...");
  addCommand(import, "import_hotdog", "&HotDog Template...");
  // Made with add, so its name is not in foreign_ and setCommands leaves it disabled.
  add(import, "import_frontpage", "&Frontpage Template...")->setEnabled(false);
  QMenu* exportMenu = addMenu(file, "export_menu", "&Export");
  addCommand(exportMenu, "export_text", "&Text...");
  addCommand(exportMenu, "export_template", "&Tessarin Template...");
  addCommand(exportMenu, "export_hotdog", "&HotDog Template...");
  add(exportMenu, "export_frontpage", "&Frontpage Template...")->setEnabled(false);
  file->addSeparator();
  addCommand(file, "sitewarden", "Site&warden...", "F4");
  addCommand(file, "view_macros", "&Macros...", "F7");
}

QMenu* WindowMenus::addToolsMenu(const char* toolManager, const char* caption) {
  QMenu* tools = addMenu(nullptr, "tool_menu", "&Tools");
  addCommand(tools, toolManager, caption);
  addSeparator(tools, "extratool(0)");
  tools->addSeparator();
  addCommand(tools, "tools_options", "&Options...");
  return tools;
}

QMenu* WindowMenus::addWindowMenu(const char* cascade, const char* tile, const char* arrange, TessarinApp& app) {
  QMenu* window = addMenu(nullptr, "window_menu", "&Window");
  addCommand(window, cascade, "&Cascade", "Shift+F7");
  addCommand(window, tile, "&Tile", "Shift+F8");
  addCommand(window, arrange, "&Arrange Icons", "Shift+F9");
  // The application is captured by reference and must outlive this menu. windowItems_ is handed
  // over at each opening.
  connect(window, &QMenu::aboutToShow, this, [this, window, &app] { ListOpenWindows(*window, windowItems_, app); });
  return window;
}

QMenu* WindowMenus::addHelpMenu(const char* tipOfDay) {
  QMenu* help = addMenu(nullptr, "help_menu", "&Help");
  addCommand(help, "help_topics", "&Help Topics", "F1");
  addCommand(help, tipOfDay, "&Tip of the Day");
  help->addSeparator();
  QMenu* web = addMenu(help, "onweb_index", "&On the Web");
  addCommand(web, "onweb_item(0)", "&Tessarin 97 Home Page");
  addCommand(web, "onweb_item(1)", "&Support Online");
  addCommand(web, "onweb_item(2)", "Web &Resources");
  web->addSeparator();
  addCommand(web, "onweb_mar", "&Marlowen Software");
  help->addSeparator();
  addCommand(help, "help_about", "&About...");
  return help;
}

void WindowMenus::setCommands(std::shared_ptr<const WindowCommands> commands, const QString& fileMenu,
                              const QString& toolsMenu) {
  commands_ = std::move(commands);
  // Each program item is set either way, so a name the new set lacks is disabled again, and a null
  // set disables them all.
  for (const QString& name : std::as_const(foreign_))
    if (QAction* a = item(name)) a->setEnabled(commands_ && commands_->commands.contains(name));
  // Cleared before the early return, so that after a null set the rebuild methods do nothing
  // instead of calling functions from the earlier set.
  recent_ = {};
  tools_ = {};
  if (!commands_) return;
  if (commands_->recentFiles && menu(fileMenu))
    recent_ = commands_->recentFiles(menu(fileMenu), item(QStringLiteral("mru(0)")), &window_);
  if (commands_->tools && menu(toolsMenu))
    tools_ = commands_->tools(menu(toolsMenu), item(QStringLiteral("extratool(0)")), &window_);
}

bool WindowMenus::run(const QString& name) {
  QAction* a = item(name);
  if (!a || !a->isEnabled()) return false;
  a->trigger();
  return true;
}

void WindowMenus::rebuildRecentFiles(bool load) {
  if (recent_) recent_(load);
}

void WindowMenus::rebuildTools() {
  if (tools_) tools_();
}


QWidget* WindowMenus::userToolbar() const {
  return commands_ && commands_->userToolbar ? commands_->userToolbar() : nullptr;
}
