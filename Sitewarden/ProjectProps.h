#pragma once
// The project's header: name, base address and index file on the General
// page; creator, copyright, version and notes on the Version page.  The
// index file may be typed or chosen from every item of the project.

#include "Sitewarden/PropertiesDialog.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

class ProjectProps : public PropertiesDialog {
  Q_OBJECT
 public:
  explicit ProjectProps(frmMain& window);

  void cmdOK_Click() override;

  QTabWidget* TabStrip1 = nullptr;
  QLineEdit* txtName = nullptr;
  QLineEdit* txtBaseURL = nullptr;
  QComboBox* comIndex = nullptr;
  QLineEdit* txtCreator = nullptr;
  QLineEdit* txtCopyright = nullptr;
  QLineEdit* txtVersion = nullptr;
  QLineEdit* txtNotes = nullptr;
};
