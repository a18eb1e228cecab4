/*
 * Lays out the button dialog and moves its values between the widgets and ButtonFields. When
 * attributes are handed to fill, they pass through FillButton into showFields; build goes the
 * other way, reading fields and giving the result to BuildButton for insertion.
 */
#include "dialogs/ButtonDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"

using namespace DialogWidgets;

ButtonDlg::ButtonDlg(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::Button), target) {
  txtName = lineEdit(this, "txtName");
  txtValue = lineEdit(this, "txtValue");
  cboType = comboBox(this, "cboType", {QStringLiteral("Submit"), QStringLiteral("Reset"), QStringLiteral("Button")},
                     false);
  chkDisabled = checkBox(this, "chkDisabled", QStringLiteral("Button is &disabled."));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Name:"), txtName);
  form->addRow(QStringLiteral("&Value:"), txtValue);
  form->addRow(QStringLiteral("&Type:"), cboType);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(chkDisabled);
  layout->addLayout(buttonRow());
  // The dialog is held at the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ButtonDlg::showFor(TessarinApp& app) {
  // No target is passed, so it stays null; the dialog is destroyed as soon as run returns.
  ButtonDlg dialog(app);
  dialog.run();
}

ButtonFields ButtonDlg::fields() const {
  // The braces fill ButtonFields by position, so this order has to follow the order of its
  // members.
  return {txtName->text(), txtValue->text(), cboType->currentText(), chkDisabled->isChecked()};
}

void ButtonDlg::showFields(const ButtonFields& f) {
  txtName->setText(f.name);
  txtValue->setText(f.value);
  setComboText(cboType, f.type);
  chkDisabled->setChecked(f.disabled);
}
