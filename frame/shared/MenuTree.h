#pragma once
// The menus and items of one menu bar, found by the system's names for them
// ("file_open", "mru(0)", "tb_pop"), as the frame and the document windows
// build and reach them.

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

class MenuTree {
 public:
  explicit MenuTree(QMenuBar* bar) : bar_(bar) {}

  QMenuBar* bar() const { return bar_; }

  // A menu on the bar (parent null) or a submenu; its item bears the name too.
  QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
  // An item with its caption and key ("Ctrl+O"; empty for none).
  QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {});

  void remember(const QString& name, QAction* item) { items_.insert(name, item); }
  void rememberMenu(const QString& name, QMenu* menu) { menus_.insert(name, menu); }
  void forget(const QString& name) { items_.remove(name); }

  QAction* item(const QString& name) const { return items_.value(name); }
  QMenu* menu(const QString& name) const { return menus_.value(name); }

 private:
  QMenuBar* bar_;
  QHash<QString, QAction*> items_;
  QHash<QString, QMenu*> menus_;
};
