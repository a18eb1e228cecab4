#pragma once
// "Import Text": a text file to an HTML page, with the four conversion options.

#include "common/FileFilterDialog.h"
#include "filters/Plainsift/FTXTMod.h"

class QCheckBox;
class QGroupBox;

class ImportDlg : public FileFilterDialog {
  Q_OBJECT
 public:
  explicit ImportDlg(QWidget* parent = nullptr);

  // The options as the check boxes stand.
  TextOptions options() const;

  QGroupBox* Frame1 = nullptr;
  QCheckBox* chkAsterik = nullptr;
  QCheckBox* chkFirstlarge = nullptr;
  QCheckBox* chkP = nullptr;
  QCheckBox* chkList = nullptr;

 protected:
  Outcome convert(const QString& from, const QString& to) override;
};
