/*
 * Edits the attributes and content of a text area, converting line breaks between the document's
 * form and the edit box's on the way in and out. The constructor frees Tab and Enter for typing,
 * and afterLoad settles whether the content can be edited.
 */
#include "dialogs/DlgTextArea.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "frame/DocumentCommands.h"

using namespace DialogWidgets;

DlgTextArea::DlgTextArea(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::TextArea), target) {
  txtName = lineEdit(this, "txtName");
  txtRows = lineEdit(this, "txtRows");
  txtCols = lineEdit(this, "txtCols");
  txtValue = textBox(this, "txtValue");
  // Undoes the setting made in textBox, so Tab types a tab character here.
  txtValue->setTabChangesFocus(false);
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Help"));
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  cmdOK->setDefault(false);
  // Clearing the default is not enough, since a dialog lets an auto-default button take Enter;
  // button() has already turned this off for Help.
  cmdOK->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Name:"), txtName);
  form->addRow(QStringLiteral("&Rows:"), txtRows);
  form->addRow(QStringLiteral("&Columns:"), txtCols);
  form->addRow(QStringLiteral("&Default Value:"), txtValue);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  QLayout* buttons = buttonRow();
  buttons->addWidget(cmdHelp);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DlgTextArea::showFor(TessarinApp& app) {
  DlgTextArea dialog(app);
  dialog.run();
}

TextAreaFields DlgTextArea::fields() const {
  // The box's own breaks are lone LFs; the document's are CR LF.
  QString value = txtValue->toPlainText();
  // The text a, LF, b grows from three characters to four; with no CR present beforehand, none is
  // doubled.
  value.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return {txtName->text(), txtRows->text(), txtCols->text(), value};
}

void DlgTextArea::showFields(const TextAreaFields& f) {
  txtName->setText(f.name);
  txtRows->setText(f.rows);
  txtCols->setText(f.cols);
  QString value = f.defaultValue;
  // Reverses the conversion in fields(), so content with CR LF breaks survives a round trip.
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  txtValue->setPlainText(value);
}

// A disabled box keeps its text, so fields() still returns the value.
void DlgTextArea::afterLoad() { txtValue->setEnabled(!openingOnly()); }

void DlgTextArea::cmdHelp_Click() { ShowHelpContents(app()); }
