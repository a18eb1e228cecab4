#pragma once
// The input field dialog: a type, a name and a value, the dimensions of a
// text box, and Checked for check boxes and radio buttons.

#include "dialogs/SimpleElements.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class DlgInput : public ElementDialog {
  Q_OBJECT

 public:
  explicit DlgInput(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  InputFields fields() const;
  void showFields(const InputFields& fields);
  // A type chosen by hand.
  void optType_Click(int type);

  QRadioButton* optType[InputFields::kTypes];
  QLineEdit* txtName;
  QLineEdit* txtValue;
  QGroupBox* fraDimensions;
  QLineEdit* txtLength;
  QLineEdit* txtWidth;
  QLineEdit* txtMaxLength;
  QCheckBox* chkChecked;

 protected:
  void fill(const TokenAttributes& attributes) override { showFields(FillInput(attributes)); }
  Built build() override { return {Built::Outcome::Insert, BuildInput(fields())}; }

 private:
  void enableFor(int type);
  int type_ = InputFields::Text;
};
