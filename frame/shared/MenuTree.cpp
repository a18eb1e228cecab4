#include "frame/shared/MenuTree.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

QMenu* MenuTree::addMenu(QMenu* parent, const QString& name, const QString& caption) {
  QMenu* menu = parent ? parent->addMenu(caption) : bar_->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  menus_.insert(name, menu);
  items_.insert(name, menu->menuAction());
  return menu;
}

QAction* MenuTree::addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  // The keys live with the menu bar: while a document window's own bar
  // stands in the frame's place, that bar's keys are the ones that work.
  if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
  items_.insert(name, action);
  return action;
}
