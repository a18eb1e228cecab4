#pragma once
// "Export Text": an HTML page to plain text.

#include "common/FileFilterDialog.h"

class ExportDlg : public FileFilterDialog {
  Q_OBJECT
 public:
  explicit ExportDlg(QWidget* parent = nullptr);

 protected:
  Outcome convert(const QString& from, const QString& to) override;
};
