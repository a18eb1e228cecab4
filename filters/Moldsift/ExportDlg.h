#pragma once
// "Export Template": an HTML page to a document template, optionally with
// another template bound behind it, chosen from the template list of the
// main program's folder.

#include "common/FileFilterDialog.h"

class QCheckBox;
class QGroupBox;
namespace platform {
class FileListBox;
}

namespace moldsift {

extern const QString kBoundTemplateMissing;

class ExportDlg : public FileFilterDialog {
  Q_OBJECT
 public:
  explicit ExportDlg(QWidget* parent = nullptr);

  void Form_Load();
  void Check1_Click();

  QGroupBox* Frame1 = nullptr;
  QCheckBox* chkAskTitle = nullptr;
  QCheckBox* Check1 = nullptr;
  platform::FileListBox* File1 = nullptr;

  // The folder the template list shows when the main program has not said
  // where it lives: the one this plug-in was loaded from.
  static QString moduleFolder();

 protected:
  Outcome convert(const QString& from, const QString& to) override;
};

}  // namespace moldsift
