#pragma once
// Project Settings: the project's name, creator, base URL and default file
// (typed, or one of the project's files).  OK stores them in the project
// header and names the tree's root after the project.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class projectWindow;

class NewProjDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewProjDialog(projectWindow& window);

  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();

  QTabWidget* TabStrip1;
  QLineEdit* txtProjectName;
  QLineEdit* txtCreator;
  QLineEdit* txtBaseURL;
  QComboBox* Combo1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  projectWindow& window_;
};
