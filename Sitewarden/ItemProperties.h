#pragma once
// The properties of the selected item: its name, target file, type, version
// and comments.  OK writes them into the list row and the item and dates the
// item modified today; a target that another item of the folder already has
// is refused, and the dialog stays open with nothing changed.

#include "Sitewarden/PropertiesDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class ItemProperties : public PropertiesDialog {
  Q_OBJECT
 public:
  explicit ItemProperties(frmMain& window);

  void cmdChoose_Click();
  void cmdOK_Click() override;

  QLineEdit* txtName = nullptr;
  QLineEdit* txtTarget = nullptr;
  QPushButton* cmdChoose = nullptr;
  QComboBox* txtType = nullptr;
  QLineEdit* txtVersion = nullptr;
  QLineEdit* txtComments = nullptr;

 private:
  int row_;
};
