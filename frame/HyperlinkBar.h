#pragma once
// The hyperlink bar: an address and a caption, and two buttons that write a
// link or an image element built from them into the active code editor.

#include <QFrame>
#include <functional>

class QLineEdit;
class QToolButton;
class TessarinApp;

class HyperlinkBar : public QFrame {
  Q_OBJECT
 public:
  explicit HyperlinkBar(TessarinApp& app, QWidget* parent = nullptr);

  void SoftBttn36_Click();  // the link
  void SoftBttn35_Click();  // the image

  QLineEdit* txtURL = nullptr;
  QLineEdit* txtCaption = nullptr;
  QToolButton* SoftBttn36 = nullptr;
  QToolButton* SoftBttn35 = nullptr;

  std::function<bool()> customizeMode;
  // A right click on the bar or its buttons: the bar menu at a screen position.
  std::function<void(const QPoint& globalPos)> showBarMenu;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void replaceSelection(const QString& text);

  TessarinApp& app_;
};
