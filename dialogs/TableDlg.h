#pragma once
// The table dialog: border, cell spacing, cell padding and width.  It always
// builds a new table; it does not read the selection.

#include "dialogs/SimpleElements.h"

class QLineEdit;

class TableDlg : public ElementDialog {
  Q_OBJECT

 public:
  explicit TableDlg(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  TableFields fields() const;

  QLineEdit* txtBorder;
  QLineEdit* txtSpacing;
  QLineEdit* txtPadding;
  QLineEdit* txtWidth;

 protected:
  Built build() override { return {Built::Outcome::Insert, BuildTable(fields())}; }
};
