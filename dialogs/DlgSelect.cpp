/*
 * Edits the attributes of a list box element. The constructor builds the controls and then resets
 * them through showFields, which together with fields() forms the two-way path between the
 * controls and a SelectFields value. Everything but the multiple flag travels as text, the row
 * count included.
 */
#include "dialogs/DlgSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "frame/DocumentCommands.h"

using namespace DialogWidgets;

DlgSelect::DlgSelect(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::Select), target) {
  txtName = lineEdit(this, "txtName");
  txtValue = lineEdit(this, "txtValue");
  txtRows = lineEdit(this, "txtRows");
  chkMultiple = checkBox(this, "chkMultiple", QStringLiteral("Allow &multiple selections"));
  // Editable, so an alignment other than these nine can be shown and comes back from fields() as
  // it was.
  cboAlign = comboBox(this, "cboAlign",
                      {QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("Right"),
                       QStringLiteral("Texttop"), QStringLiteral("Middle"), QStringLiteral("Absmiddle"),
                       QStringLiteral("Baseline"), QStringLiteral("Bottom"), QStringLiteral("Absbottom")},
                      true);
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Help"));
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Name:"), txtName);
  form->addRow(QStringLiteral("&Default Value:"), txtValue);
  form->addRow(QStringLiteral("&Rows:"), txtRows);
  form->addRow(QStringLiteral("&Alignment:"), cboAlign);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(chkMultiple);
  QLayout* buttons = buttonRow();
  // Added last, so Help stands after the buttons that the base class put in the row.
  buttons->addWidget(cmdHelp);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Without this reset the combo box would start on its first item, Top, whatever alignment an
  // empty SelectFields has.
  showFields({});
}

void DlgSelect::showFor(TessarinApp& app) {
  DlgSelect dialog(app);
  dialog.run();
}

SelectFields DlgSelect::fields() const {
  // The values fill SelectFields by position, and the first three are all strings, so a swapped
  // pair would still compile.
  return {txtName->text(), txtValue->text(), txtRows->text(), chkMultiple->isChecked(), cboAlign->currentText()};
}

void DlgSelect::showFields(const SelectFields& f) {
  txtName->setText(f.name);
  txtValue->setText(f.value);
  txtRows->setText(f.rows);
  chkMultiple->setChecked(f.multiple);
  setComboText(cboAlign, f.align);
}

void DlgSelect::cmdHelp_Click() { ShowHelpContents(app()); }
