#pragma once
// The code editor's tag toolbar (ToolbarQuick): its thirteen entries, the
// Format submenus its buttons drop, its own pop-up menu, and reordering by
// dragging one button onto another.  The order is kept under
// Toolbars\CodeEdit by the window's load and unload.

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class EditorMenus;
class QMenu;
class editDlg;
namespace kestova {
class Toolbar3d;
}

class TagToolbar : public QObject {
  Q_OBJECT
 public:
  TagToolbar(editDlg& window, kestova::Toolbar3d& bar, EditorMenus& menus);

  // Adds the entries in their order (the load does this once).
  void addEntries();

  // The Format submenu a button drops ("doc" -> document_submenu); empty
  // for the two plain buttons and the separator.
  static QString submenuOf(const QString& key);

  void ButtonClick(const QString& key);
  void ButtonMouseDown(const QString& key, int button);
  // Right button on a button, a separator, a grip bar or the panel.
  void RightButtonDown();
  void ButtonDrop(const QString& source, const QString& target);

  // Shows a menu at a point of the screen; a test replaces it to see what
  // would open where.
  std::function<void(QMenu* menu, const QPoint& global)> popup;

 private:
  editDlg& window_;
  kestova::Toolbar3d& bar_;
  EditorMenus& menus_;
};
