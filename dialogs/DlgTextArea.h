#pragma once
// The text area dialog: name, rows, columns and the default value.  Enter
// belongs to the value box, so OK is not the default button.  Opened on the
// opening tag alone, it leaves the content as it is and the value box off.

#include "dialogs/SimpleElements.h"

class QLineEdit;
class QPlainTextEdit;

class DlgTextArea : public ElementDialog {
  Q_OBJECT

 public:
  explicit DlgTextArea(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  TextAreaFields fields() const;
  void showFields(const TextAreaFields& fields);
  void cmdHelp_Click();

  QLineEdit* txtName;
  QLineEdit* txtRows;
  QLineEdit* txtCols;
  QPlainTextEdit* txtValue;
  QPushButton* cmdHelp;

 protected:
  void fill(const TokenAttributes& attributes) override { showFields(FillTextArea(attributes)); }
  void afterLoad() override;
  Built build() override { return {Built::Outcome::Insert, BuildTextArea(fields())}; }
};
