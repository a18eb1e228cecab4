#pragma once
// The properties of the selected folder: its name and its path in the site.
// A path that another folder already has is refused, and the dialog stays
// open with nothing changed, its node included.

#include "Sitewarden/PropertiesDialog.h"

class QCheckBox;
class QLineEdit;

class FolderProps : public PropertiesDialog {
  Q_OBJECT
 public:
  explicit FolderProps(frmMain& window);

  void cmdOK_Click() override;

  QLineEdit* txtName = nullptr;
  QLineEdit* txtPath = nullptr;
  QCheckBox* chkLock = nullptr;

 private:
  int position_;
};
