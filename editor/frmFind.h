#pragma once
// The Find dialog: finds text in the active document from the caret towards
// the end, and in replace mode writes the replacement over each match.  The
// code editor opens it for Find and Replace, the script editor for its own
// text box.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TessarinApp;

class frmFind : public QDialog {
  Q_OBJECT

 public:
  explicit frmFind(TessarinApp& app, QWidget* parent = nullptr);

  // Loads the dialog, in replace mode when asked, and shows it modally.
  static void showFor(TessarinApp& app, bool replaceMode);

  // Shows Label2 and txtReplace, captions the Find button "&Replace" and
  // enables Replace All: what the Replace command sets before showing it.
  void setReplaceMode();
  bool replaceMode() const;

  void Form_Load();
  void Form_Unload();
  void Text1_Change();
  void cmdFind_Click();
  void cmdFindAgain_Click();
  void cmdCancel_Click();

  QLabel* Label1;
  QLineEdit* Text1;
  QLabel* Label2;
  QLineEdit* txtReplace;
  QCheckBox* chkCase;
  QCheckBox* chkWholeWord;
  QPushButton* cmdFind;
  QPushButton* cmdFindAgain;
  QPushButton* cmdCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // One search from the caret; the position found or -1.
  int findNext(bool& noTextBox);
  void raise(const QString& event, int position);

  TessarinApp& app_;
  bool unloaded_ = false;
};
