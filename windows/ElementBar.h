#pragma once
// The style sheet editor's element toolbar: its four buttons, the right
// button's pop-up (Customize, Buttons, Align) and reordering by dragging a
// button onto another.  The side it stands on and the button order outlive
// the window (Toolbars\ElementAlign and Toolbars\StyleEdit).

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QMenu;
namespace kestova {
class Toolbar3d;
}

class ElementBar : public QObject {
  Q_OBJECT
 public:
  // `owner` holds the pop-up; the bar is the window's toolbar control.
  ElementBar(kestova::Toolbar3d& bar, QWidget& owner);

  static const QString kOrderPath;

  // Adds the four buttons (masks set, the first disabled), draws the bar and
  // restores a stored order.
  void addEntries();

  // The pop-up tb_pop and its items tb_custom, tb_buttons, align_menu,
  // align_item(0)..align_item(3).
  QMenu* tb_pop() const { return pop_; }
  QAction* tb_custom() const { return custom_; }
  QAction* align_item(int index) const;

  void tb_custom_Click();
  // Opening the Align submenu checks the side the bar stands on.
  void align_menu_Click(int align);
  void RightButtonDown();
  void ButtonDrop(const QString& source, const QString& target);

  // A click on an enabled button, by its key.
  std::function<void(const QString& key)> buttonClick;
  // A side chosen from Align (1 top, 2 bottom, 3 left, 4 right), and the
  // side the bar stands on now.
  std::function<void(int align)> alignChosen;
  std::function<int()> currentAlign;
  // Where the pop-up opens; a test replaces it.
  std::function<void(QMenu* menu, const QPoint& global)> popup;

 private:
  kestova::Toolbar3d& bar_;
  QMenu* pop_;
  QAction* custom_;
  QMenu* align_;
};
