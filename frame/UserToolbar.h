#pragma once
// The user toolbar: up to 24 picture buttons, each running the script text
// stored with it.  The buttons are rebuilt from UserToolbar\NumItems and the
// Name, Picture and Script settings of each button.

#include <QFrame>
#include <QPoint>
#include <array>
#include <functional>

class QToolButton;
struct ScriptContext;
struct AppState;

class UserToolbar : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kMaxButtons = 24;

  UserToolbar(AppState& state, ScriptContext& script, QWidget* parent = nullptr);

  // Rebuilds the buttons from the settings.
  void InitUserTB();
  // The popup menu's Add Button and Remove Button.
  void AddButton();
  void RemoveButton();

  // Handlers, public so that tests act as the user would.
  void sbnUser_Click(int index);
  void sbnUser_MouseMove(int index);
  void sbnUser_MouseDown(int index, Qt::MouseButton button, const QPoint& globalPos);
  void bar_MouseMove();
  void bar_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
  void sbnUserChange_Click();

  // Index + 1 of the button under the mouse, 0 for none.
  int ClickBtn = 0;
  // While on, button clicks do nothing and a right click asks for the bar
  // menu instead of the button menu.
  std::function<bool()> customizeMode;
  // The button menu (onButton: "&Edit Button" enabled) or, in customize
  // mode, the bar menu, at a screen position.
  std::function<void(bool onButton, const QPoint& globalPos)> showButtonMenu;
  std::function<void(const QPoint& globalPos)> showBarMenu;

  QToolButton* sbnUser(int index) const { return buttons_[static_cast<size_t>(index)]; }
  QToolButton* sbnUserChange = nullptr;
  // The script of button `index` (kept in its tag).
  QString buttonScript(int index) const;
  int visibleButtons() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool inCustomizeMode() const { return customizeMode && customizeMode(); }

  AppState& state_;
  ScriptContext& script_;
  std::array<QToolButton*, kMaxButtons> buttons_{};
};

// The count UserToolbar\NumItems holds; unset, empty or a blank is 0.
int UserToolbarCount();
