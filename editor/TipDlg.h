#pragma once
// The tag tip window: a borderless, always-on-top strip with one label that
// describes the tag being typed.  It never keeps the keyboard focus: typing
// goes on in the document.  A click on the label unloads it.

#include <QWidget>

class QLabel;
class TessarinApp;
namespace richtext {
class RichTextBox;
}

class TipDlg : public QWidget {
  Q_OBJECT

 public:
  explicit TipDlg(TessarinApp& app, QWidget* parent = nullptr);

  QLabel* lblTip() { return lblTip_; }

  // Puts the window on top and hands the focus back to the document.
  void Form_Load();
  // Exactly as large as the label, which keeps its width and grows in height
  // to fit its text.
  void ResizeMe();
  // Keeps the window on its screen and above the bottom of the active
  // document window.
  void ComputeLoc();
  // Places the window just below the caret of `box`, on the screen, then
  // keeps it in bounds.
  void moveToCaret(richtext::RichTextBox& box);
  // Unloads the window.
  void lblTip_Click();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void giveFocusBack();

  TessarinApp& app_;
  QLabel* lblTip_;
};
