/*
 * Edits the attributes of a frame as one FrameFields value: showFields() puts a value into the
 * controls and fields() reads one back. Browse can fill in the source, and check() decides whether
 * OK may go on, refusing a frame without a source so that the dialog stays open with its entries.
 */
#include "dialogs/FrameDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"

using namespace DialogWidgets;

FrameDlg::FrameDlg(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app, SimpleDialogSpec(SimpleDialog::Frame), target) {
  // Both margin lists share these twelve entries: the default word, then 0 to 10.
  QStringList margins = {QLatin1String(FrameFields::kDefault)};
  for (int i = 0; i <= 10; ++i) margins << QString::number(i);
  txtSource = lineEdit(this, "txtSource");
  cmdBrowse = button(this, "cmdBrowse", QStringLiteral("..."));
  connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
  txtName = lineEdit(this, "txtName");
  cboMarginWidth = comboBox(this, "cboMarginWidth", margins, true);
  cboMarginHeight = comboBox(this, "cboMarginHeight", margins, true);
  cboScrolling = comboBox(this, "cboScrolling", {QStringLiteral("Auto"), QStringLiteral("Yes"), QStringLiteral("No")},
                          true);
  chkBorder = checkBox(this, "chkBorder", QStringLiteral("Frame has a &border."));
  chkResize = checkBox(this, "chkResize", QStringLiteral("Frame can be &resized."));

  auto* source = new QHBoxLayout;
  source->addWidget(txtSource);
  source->addWidget(cmdBrowse);
  auto* form = new QFormLayout;
  // QFormLayout ties a label to its field only when the field is a widget. This field is a layout
  // holding two widgets, so the label is made separately and given txtSource.
  form->addRow(label(this, QStringLiteral("Frame &Source:"), txtSource), source);
  form->addRow(QStringLiteral("Frame &Name:"), txtName);
  form->addRow(QStringLiteral("Margin &Width:"), cboMarginWidth);
  form->addRow(QStringLiteral("Margin &Height:"), cboMarginHeight);
  form->addRow(QStringLiteral("Scro&lling:"), cboScrolling);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(chkBorder);
  layout->addWidget(chkResize);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Comes last because it writes to controls that must exist by now. An empty initialiser gives
  // the defaults of FrameFields; with only a source "m.htm" added, OK writes SRC="m.htm"
  // SCROLLING=Auto and no other attribute.
  showFields({});
}

void FrameDlg::showFor(TessarinApp& app) {
  FrameDlg dialog(app);
  dialog.run();
}

// The texts are taken as they stand, so a margin left at its default comes back as the default
// word and not as a number.
FrameFields FrameDlg::fields() const {
  FrameFields f;
  f.source = txtSource->text();
  f.name = txtName->text();
  f.marginWidth = cboMarginWidth->currentText();
  f.marginHeight = cboMarginHeight->currentText();
  f.scrolling = cboScrolling->currentText();
  f.border = chkBorder->isChecked();
  f.resize = chkResize->isChecked();
  return f;
}

void FrameDlg::showFields(const FrameFields& f) {
  txtSource->setText(f.source);
  txtName->setText(f.name);
  setComboText(cboMarginWidth, f.marginWidth);
  setComboText(cboMarginHeight, f.marginHeight);
  setComboText(cboScrolling, f.scrolling);
  chkBorder->setChecked(f.border);
  chkResize->setChecked(f.resize);
}

void FrameDlg::cmdBrowse_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("HTML Documents|*.htm;*.html|All Files|*.*|");
  request.defaultExt = QStringLiteral(".htm");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist;
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showOpen(request);
  // A cancelled dialog leaves the source as it was, including anything typed there.
  if (!chosen || chosen->fileName.isEmpty()) return;
  // Only the file name is kept: "/site/pages/Main Page.htm" becomes "Main Page.htm".
  txtSource->setText(StripPath(app().state(), chosen->fileName));
}

// The message appears only on refusal, and returning false keeps the OK event from being raised.
bool FrameDlg::check() {
  if (!txtSource->text().isEmpty()) return true;
  platform::ui().msgBox(QStringLiteral("No source specified.  Source is required to create frame."));
  return false;
}
