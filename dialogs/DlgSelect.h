/*
 * Declares a dialog that joins ElementDialog through two overrides: fill puts parsed attributes
 * into the controls, and build makes the element from what the controls then hold.
 */
#pragma once
// The list box dialog: name, default value, rows, multiple selections and
// the alignment.

#include "dialogs/SimpleElements.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class DlgSelect : public ElementDialog {
  Q_OBJECT

 public:
  explicit DlgSelect(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  SelectFields fields() const;
  void showFields(const SelectFields& fields);
  void cmdHelp_Click();

  // The controls are children of the dialog, so Qt deletes them with it.
  QLineEdit* txtName;
  QLineEdit* txtValue;
  QLineEdit* txtRows;
  QCheckBox* chkMultiple;
  QComboBox* cboAlign;
  QPushButton* cmdHelp;

 protected:
  void fill(const TokenAttributes& attributes) override { showFields(FillSelect(attributes)); }
  Built build() override { return {Built::Outcome::Insert, BuildSelect(fields())}; }
};
