/*
 * Shows four text fields filled with the TableFields defaults and hands their texts back as a
 * TableFields, from which the class's build() makes the table to insert.
 */
#include "dialogs/TableDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"

using namespace DialogWidgets;

TableDlg::TableDlg(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::Table), target) {
  const TableFields defaults;
  txtBorder = lineEdit(this, "txtBorder", defaults.border);
  txtSpacing = lineEdit(this, "txtSpacing", defaults.spacing);
  txtPadding = lineEdit(this, "txtPadding", defaults.padding);
  txtWidth = lineEdit(this, "txtWidth", defaults.width);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Border:"), txtBorder);
  form->addRow(QStringLiteral("Cell &Spacing:"), txtSpacing);
  form->addRow(QStringLiteral("Cell &Padding:"), txtPadding);
  form->addRow(QStringLiteral("&Width:"), txtWidth);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttonRow());
  // The window keeps the size its contents ask for, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TableDlg::showFor(TessarinApp& app) {
  TableDlg dialog(app);
  dialog.run();
}

TableFields TableDlg::fields() const {
  // Filled by position, so the order here has to follow the members of TableFields.
  return {txtBorder->text(), txtSpacing->text(), txtPadding->text(), txtWidth->text()};
}
