#pragma once
// The About box: the program's title and version, and a credits list that
// shows, scrolling, when the icon is double-clicked while Shift, Ctrl and
// Alt are held (as the box's last key events recorded them).

#include <QDialog>
#include <QTimer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  static const QString kVersion;  // the program's major.minor.revision

  explicit frmAbout(QWidget* parent = nullptr);
  ~frmAbout() override;

  // Records the modifier keys of a key press or release seen by the box.
  void recordKeys(Qt::KeyboardModifiers modifiers);
  void picIcon_DblClick();
  void Timer1_Timer();

  QLabel* picIcon = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdOK = nullptr;
  QPlainTextEdit* Text1 = nullptr;
  QTimer Timer1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool shift_ = false;
  bool ctrl_ = false;
  bool alt_ = false;
};
