#pragma once
// The button dialog: name, value, type and whether it is disabled.  The
// button is written through the tag insertion routines.

#include "dialogs/SimpleElements.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class ButtonDlg : public ElementDialog {
  Q_OBJECT

 public:
  explicit ButtonDlg(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  ButtonFields fields() const;
  void showFields(const ButtonFields& fields);

  QLineEdit* txtName;
  QLineEdit* txtValue;
  QComboBox* cboType;
  QCheckBox* chkDisabled;

 protected:
  void fill(const TokenAttributes& attributes) override { showFields(FillButton(attributes)); }
  Built build() override { return {Built::Outcome::Insert, BuildButton(fields())}; }
};
