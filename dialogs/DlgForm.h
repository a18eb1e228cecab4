#pragma once
// The form dialog: the address the form goes to and its method.  Its OK
// cells are the address (HI) and whether it posts (LO).

#include "dialogs/SimpleElements.h"

class QComboBox;
class QRadioButton;

class DlgForm : public ElementDialog {
  Q_OBJECT

 public:
  explicit DlgForm(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  FormFields fields() const;
  void showFields(const FormFields& fields);

  QComboBox* cboAction;
  QRadioButton* optPost;
  QRadioButton* optGet;

 protected:
  void fill(const TokenAttributes& attributes) override { showFields(FillForm(attributes)); }
  Built build() override { return {Built::Outcome::Insert, BuildForm(fields())}; }
  void setCells(const QString& written) override;
};
