#pragma once
// Publish Project: the target folder, three options and the commands to run
// afterwards.  Publish hands the saved project to the transfer manager and
// waits (Publish is disabled meanwhile) until its window has closed; then it
// starts each typed line as a program, never through a shell.  A target
// that is no full path is refused here, and when the transfer manager cannot
// be reached or refuses, it is said and no command runs.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class frmMain;

class PublishDlg : public QDialog {
  Q_OBJECT
 public:
  static const QString kCommandFile;  // "~sitewrd.tmp" in the program folder

  explicit PublishDlg(frmMain& window);

  void cmdPublish_Click();
  void cmdChooseFolder_Click();

  QTabWidget* TabStrip1 = nullptr;
  QRadioButton* optPub[2] = {};
  QLineEdit* txtFolder = nullptr;
  QPushButton* cmdChooseFolder = nullptr;
  QLineEdit* txtURL = nullptr;
  QPushButton* cmdAdvanced = nullptr;
  QCheckBox* chkCreateFolders = nullptr;
  QCheckBox* chkOverwrite = nullptr;
  QCheckBox* chkSiteinfo = nullptr;
  QPlainTextEdit* txtCommands = nullptr;
  QPushButton* cmdPublish = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void runCommands();

  frmMain& w_;
};
