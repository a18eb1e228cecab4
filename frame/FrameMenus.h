#pragma once
// The frame's menu bar and its two popup menus (the user toolbar's button
// menu and the bars' menu).  Every item carries its system name as its
// objectName; items whose command another window provides stay disabled until
// that command is registered with the application.

#include <QHash>
#include <QObject>

#include "frame/shared/MenuTree.h"
#include <QString>

class Application;
class QAction;
class QMenu;
class QMenuBar;
class Tessarin;

class FrameMenus : public QObject {
  Q_OBJECT
 public:
  FrameMenus(Application& app, Tessarin& frame, QMenuBar* bar);

  // The item (or submenu's action) of that name; nullptr when there is none.
  QAction* item(const QString& name) const { return tree_.item(name); }
  QMenu* menu(const QString& name) const { return tree_.menu(name); }

  // Enables the items of registered commands (called by the frame's load).
  void enableRegisteredCommands();

  // View menu opening: the check marks of the bars and of customize mode.
  void view_menu_Click();
  void view_filetoolbar_Click();
  void view_usertb_Click();
  void file_exit_Click();
  void onweb_item_Click(int index);
  void onweb_mar_Click();

  QMenuBar* MenuBar() const { return tree_.bar(); }
  // The popup menus.
  QMenu* button_pop() const { return tree_.menu(QStringLiteral("button_pop")); }
  QMenu* tb_pop() const { return tree_.menu(QStringLiteral("tb_pop")); }

  // The web addresses of Help > On the Web (the four items' tags).
  static QString webAddress(const QString& itemName);

 private:
  QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
  QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {});
  // An item whose command belongs to another window.
  QAction* addCommandItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {},
                          const QString& command = {});
  void buildFileMenu();
  void buildViewMenu();
  void buildToolsMenu();
  void buildInternetMenu();
  void buildHelpMenu();
  void buildPopups();

  Application& app_;
  Tessarin& frame_;
  MenuTree tree_;
  // item name -> the registered command that enables it
  QHash<QString, QString> commandOf_;
};
