/*
 * Lays out the frame set dialog and moves values between its controls and a FrameSetFields. The
 * constructor starts from default fields, and `fill` sends an edited tag's attributes through the
 * same showFields, so both starts set the controls alike. `build` reads them back through
 * `fields`.
 */
#include "dialogs/FrameSet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"

using namespace DialogWidgets;

FrameSet::FrameSet(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::FrameSet), target) {
  optCols = option(this, QStringLiteral("optCols"), QStringLiteral("&Columns"));
  txtCols = lineEdit(this, "txtCols");
  optRows = option(this, QStringLiteral("optRows"), QStringLiteral("&Rows"));
  txtRows = lineEdit(this, "txtRows");
  txtOther = textBox(this, "txtOther");
  txtOther->setFixedHeight(80);
  connect(optCols, &QRadioButton::toggled, this, [this] { enableBoxes(); });
  connect(optRows, &QRadioButton::toggled, this, [this] { enableBoxes(); });

  auto* grid = new QGridLayout;
  grid->addWidget(optCols, 0, 0);
  grid->addWidget(txtCols, 0, 1);
  grid->addWidget(optRows, 1, 0);
  grid->addWidget(txtRows, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(label(this, QStringLiteral("Other &Options:"), txtOther));
  layout->addWidget(txtOther);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  showFields({});
}

void FrameSet::showFor(TessarinApp& app) {
  FrameSet dialog(app);
  dialog.run();
}

// Both size texts are returned, also the one whose box is disabled; the first value tells which
// option was chosen.
FrameSetFields FrameSet::fields() const {
  QString other = txtOther->toPlainText();
  // The box gives line breaks as LF: "a\nb" leaves here as "a\r\nb", and showFields turns it back.
  other.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return {optCols->isChecked(), txtCols->text(), txtRows->text(), other};
}

void FrameSet::showFields(const FrameSetFields& f) {
  (f.columns ? optCols : optRows)->setChecked(true);
  txtCols->setText(f.cols);
  txtRows->setText(f.rows);
  QString other = f.other;
  other.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  txtOther->setPlainText(other);
  // `toggled` comes only on a change, so choosing the option that is already set would not update
  // the boxes by itself.
  enableBoxes();
}

void FrameSet::enableBoxes() {
  txtCols->setEnabled(optCols->isChecked());
  txtRows->setEnabled(optRows->isChecked());
}
