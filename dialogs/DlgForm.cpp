/*
 * Lays out an editable address box and two method buttons, and moves their state to and from a
 * FormFields value. Loading goes through showFields, while building the element and setting the
 * cells both start from fields().
 */
#include "dialogs/DlgForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"

using namespace DialogWidgets;

DlgForm::DlgForm(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::Form), target) {
  cboAction = comboBox(this, "cboAction", {}, true);
  cboAction->setMinimumWidth(260);
  QGroupBox* fraMethod = frame(this, "fraMethod", QStringLiteral("Method"));
  // Radio buttons with the same parent exclude each other, so both belong to fraMethod.
  optPost = option(fraMethod, QStringLiteral("optPost"), QStringLiteral("&Post"));
  optGet = option(fraMethod, QStringLiteral("optGet"), QStringLiteral("&Get"));
  auto* methods = new QHBoxLayout(fraMethod);
  methods->addWidget(optPost);
  methods->addWidget(optGet);
  // Gives fields() a definite method before anything has been loaded.
  optPost->setChecked(true);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Action:"), cboAction);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(fraMethod);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DlgForm::showFor(TessarinApp& app) {
  DlgForm dialog(app);
  dialog.run();
}

FormFields DlgForm::fields() const { return {cboAction->currentText(), optPost->isChecked()}; }

void DlgForm::showFields(const FormFields& f) {
  cboAction->setEditText(f.address);
  (f.post ? optPost : optGet)->setChecked(true);
}

// The written text is not needed, as both cells come from the controls.
void DlgForm::setCells(const QString&) {
  const FormFields f = fields();
  setCell("hi", f.address);
  setCell("lo", f.post);
}
