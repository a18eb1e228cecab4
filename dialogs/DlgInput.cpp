/*
 * Edits the fields of an input element and disables the controls that do not apply to its type.
 * The type is held in type_ rather than read from the radio buttons, so showFields sets both
 * together. A click gathers the current fields, lets chooseType adjust them and shows the result,
 * which also updates what is enabled.
 */
#include "dialogs/DlgInput.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"

using namespace DialogWidgets;

DlgInput::DlgInput(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::Input), target) {
  // Indexed by type number, so the order here must follow the types of InputFields.
  static const char* const captions[InputFields::kTypes] = {"&Text",  "&Password", "&Hidden", "Check &Box",
                                                            "&Radio", "&Submit",   "R&eset",  "&File"};
  QGroupBox* fraType = frame(this, "fraType", QStringLiteral("Type"));
  auto* types = new QGridLayout(fraType);
  for (int t = 0; t < InputFields::kTypes; ++t) {
    optType[t] = option(fraType, QStringLiteral("optType(%1)").arg(t), QLatin1String(captions[t]));
    // The grid fills downwards, four to a column: type 5 lands in row 1, column 1.
    types->addWidget(optType[t], t % 4, t / 4);
    // The clicked signal does not fire on setChecked, so showFields can check a button without
    // coming back into optType_Click.
    connect(optType[t], &QRadioButton::clicked, this, [this, t] { optType_Click(t); });
  }
  optType[InputFields::Text]->setChecked(true);

  txtName = lineEdit(this, "txtName");
  txtValue = lineEdit(this, "txtValue");
  auto* names = new QFormLayout;
  names->addRow(QStringLiteral("&Name:"), txtName);
  names->addRow(QStringLiteral("&Value:"), txtValue);

  fraDimensions = frame(this, "fraDimensions", QStringLiteral("Dimensions"));
  txtLength = lineEdit(fraDimensions, "txtLength");
  txtWidth = lineEdit(fraDimensions, "txtWidth");
  txtMaxLength = lineEdit(fraDimensions, "txtMaxLength");
  auto* dims = new QFormLayout(fraDimensions);
  dims->addRow(QStringLiteral("&Length:"), txtLength);
  dims->addRow(QStringLiteral("&Width:"), txtWidth);
  dims->addRow(QStringLiteral("Max Len&gth:"), txtMaxLength);

  chkChecked = checkBox(this, "chkChecked", QStringLiteral("&Checked"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraType);
  layout->addLayout(names);
  layout->addWidget(fraDimensions);
  layout->addWidget(chkChecked);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(txtName, txtValue);
  txtName->setFocus();
  // Checking the Text button above raised no click, so the enabled states are set here.
  enableFor(InputFields::Text);
}

void DlgInput::showFor(TessarinApp& app) {
  DlgInput dialog(app);
  dialog.run();
}

InputFields DlgInput::fields() const {
  InputFields f;
  f.type = type_;
  f.name = txtName->text();
  f.value = txtValue->text();
  f.length = txtLength->text();
  f.width = txtWidth->text();
  f.maxLength = txtMaxLength->text();
  f.checked = chkChecked->isChecked();
  return f;
}

void DlgInput::showFields(const InputFields& f) {
  type_ = f.type;
  // The type is used as an index unchecked and must lie between 0 and kTypes - 1.
  optType[f.type]->setChecked(true);
  txtName->setText(f.name);
  txtValue->setText(f.value);
  txtLength->setText(f.length);
  txtWidth->setText(f.width);
  txtMaxLength->setText(f.maxLength);
  chkChecked->setChecked(f.checked);
  enableFor(f.type);
}

void DlgInput::optType_Click(int type) {
  // The click has changed the button but not type_, so these fields still hold the previous type
  // when chooseType gets the new one.
  InputFields f = fields();
  f.chooseType(type);
  showFields(f);
}

void DlgInput::enableFor(int type) {
  // Disabling the frame disables the three boxes inside it; their texts remain and fields() still
  // returns them.
  fraDimensions->setEnabled(InputFields::dimensionsEnabled(type));
  chkChecked->setEnabled(InputFields::checkedEnabled(type));
}
