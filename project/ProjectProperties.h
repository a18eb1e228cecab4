#pragma once
// Properties of one file of the project: its name, target, version and type,
// with its dates.  OK writes them into the file's own row and renames its
// node; a new target or type shows in the tree once the project is loaded
// again.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class projectWindow;

class ProjectProperties : public QDialog {
  Q_OBJECT

 public:
  // The text the target box shows for a file without a target.
  static const QString kTargetNotSet;

  ProjectProperties(projectWindow& window, QTreeWidgetItem* node);

  void Form_Load();
  void cmdChooseSysfile_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  QTabWidget* TabStrip1;
  QLineEdit* txtFilename;
  QLineEdit* txtTarget;
  QPushButton* cmdChooseSysfile;
  QLineEdit* txtVersion;
  QComboBox* comType;
  QLabel* lblCreated;
  QLabel* lblModified;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  projectWindow& window_;
  QTreeWidgetItem* node_;
};
