#pragma once
// Edit User Tags: the list of user tags with a name and a text box for the
// selected one; Add, Remove, and OK, which stores the whole list and rebuilds
// the active document's User Tags submenu.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TessarinApp;

class EditUserTag : public QDialog {
  Q_OBJECT

 public:
  explicit EditUserTag(TessarinApp& app, QWidget* parent = nullptr);

  // Loads the dialog and shows it modally.
  static void showFor(TessarinApp& app);

  void Form_Load();
  void Form_Unload();
  void ListView1_Click();
  void txtName_Change();
  void txtTag_Change();
  void cmdAdd_Click();
  void cmdRemove_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel* Label1;
  QTreeWidget* ListView1;  // columns "Name" and "Tag"
  QGroupBox* Frame1;
  QLineEdit* txtName;
  QLineEdit* txtTag;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdAdd;
  QPushButton* cmdRemove;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TessarinApp& app_;
  bool unloaded_ = false;
  bool filling_ = false;  // the boxes are being set from the list
};
