#pragma once
// The visual page editor's Paragraph dialog: aligns the paragraphs of the
// current frame's selection in the window that opened it.  One instance,
// loaded on first use; OK leaves it open, Cancel only hides it, so it shows
// its last choice when it comes back.

#include <QDialog>
#include <QPointer>

class QComboBox;
class QPushButton;
class TessarinApp;
class guiEditor;

class ParagraphDlg : public QDialog {
  Q_OBJECT

 public:
  explicit ParagraphDlg(QWidget* parent = nullptr);

  // The one instance, a child of the frame window.
  static ParagraphDlg& instance(TessarinApp& app);
  // Shows the dialog modally for a window's selection.
  void showFor(guiEditor& opener);

  QComboBox* comAlign() const { return comAlign_; }
  QPushButton* cmdOk() const { return cmdOk_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  guiEditor* opener() const { return opener_; }

  void Form_Load();
  void cmdOk_Click();
  void cmdCancel_Click();

 private:
  QComboBox* comAlign_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
  QPointer<guiEditor> opener_;
};
