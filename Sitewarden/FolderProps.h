#pragma once
// The properties of the selected folder: its name and its path in the site.
// A path that another folder already has is refused, and the dialog stays
// open with nothing changed, its node included.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class frmMain;

class FolderProps : public QDialog {
  Q_OBJECT
 public:
  explicit FolderProps(frmMain& window);

  void cmdOK_Click();

  QLineEdit* txtName = nullptr;
  QLineEdit* txtPath = nullptr;
  QCheckBox* chkLock = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  frmMain& w_;
  int position_;
};
