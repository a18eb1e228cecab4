#pragma once
// The project's header: name, base address and index file on the General
// page; creator, copyright, version and notes on the Version page.  The
// index file may be typed or chosen from every item of the project.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class frmMain;

class ProjectProps : public QDialog {
  Q_OBJECT
 public:
  explicit ProjectProps(frmMain& window);

  void cmdOK_Click();

  QTabWidget* TabStrip1 = nullptr;
  QLineEdit* txtName = nullptr;
  QLineEdit* txtBaseURL = nullptr;
  QComboBox* comIndex = nullptr;
  QLineEdit* txtCreator = nullptr;
  QLineEdit* txtCopyright = nullptr;
  QLineEdit* txtVersion = nullptr;
  QLineEdit* txtNotes = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  frmMain& w_;
};
