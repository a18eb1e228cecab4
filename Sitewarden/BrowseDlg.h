#pragma once
// The folder browser of Publish Project: a choice of "/" and the home
// folder, and the folders below it.  OK puts the open folder into the
// publish dialog's folder box.

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;
class PublishDlg;

class BrowseDlg : public QDialog {
  Q_OBJECT
 public:
  explicit BrowseDlg(PublishDlg& publish);

  void Drive1_Change();
  void cmdOK_Click();
  // The folder the list has open (selected, else its top).
  QString openFolder() const;
  void openFolder(const QString& path);

  QComboBox* Drive1 = nullptr;
  QTreeView* Dir1 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  PublishDlg& publish_;
  QFileSystemModel* folders_;
  QString drive_;
};
