/*
 * Builds the import dialog on top of FileFilterDialog and supplies the conversion behind its OK
 * button. The constructor passes the texts, pickers and size to the base, then adds the check
 * boxes to the base's options area. convert() reads those boxes through options() when it runs, so
 * the user's last choice counts.
 */
#include "filters/Plainsift/ImportDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "filters/Plainsift/PlainsiftDesign.h"

namespace {

// The source picker opens an existing text file (false); the target picker saves a page (true).
FileFilterDialog::Design importDesign() {
  FileFilterDialog::Design d = plainsift::design(QStringLiteral("ImportDlg"), QStringLiteral("Import Text"));
  d.fromLabel = QStringLiteral("Text file to import from:");
  d.toLabel = QStringLiteral("HTML file to write to:");
  d.from = plainsift::textPicker(false);
  d.to = plainsift::pagePicker(true);
  d.widthTwips = 4755;
  d.heightTwips = 3915;
  return d;
}

// The parent owns the box. The object name is set as well because widgets are looked up by it, as
// the tests do with txtFrom.
QCheckBox* check(QWidget* parent, const char* name, const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  box->setChecked(checked);
  return box;
}

}  // namespace

ImportDlg::ImportDlg(QWidget* parent) : FileFilterDialog(importDesign(), parent) {
  Frame1 = new QGroupBox(QStringLiteral("Conversion Options"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  chkAsterik = check(Frame1, "chkAsterik", QStringLiteral("&Change isolated lines to larger point."), true);
  chkFirstlarge = check(Frame1, "chkFirstlarge", QStringLiteral("&First isolated line is largest."), true);
  chkP = check(Frame1, "chkP", QStringLiteral("&Seperate one or more blank lines with a paragraph break."), true);
  chkList = check(Frame1, "chkList", QStringLiteral("&Create a list out of lines beginning with an * or a -"), false);
  auto* column = new QVBoxLayout(Frame1);
  column->addWidget(chkAsterik);
  auto* indented = new QHBoxLayout;
  indented->addSpacing(18);
  indented->addWidget(chkFirstlarge);
  column->addLayout(indented);
  column->addWidget(chkP);
  column->addWidget(chkList);
  optionsArea()->addWidget(Frame1);
  fitToDesign();
}

TextOptions ImportDlg::options() const {
  TextOptions o;
  o.asterisk = chkAsterik->isChecked();
  o.firstLarge = chkFirstlarge->isChecked();
  o.paragraph = chkP->isChecked();
  o.list = chkList->isChecked();
  return o;
}

// TextToHtml reports only true or false, so these two outcomes are all this dialog can give.
FileFilterDialog::Outcome ImportDlg::convert(const QString& from, const QString& to) {
  return TextToHtml(from, to, options()) ? Outcome::Done : Outcome::Failed;
}
