/*
 * Fits the shared filter dialog out for turning an HTML page into a text file; beyond labels, file
 * pickers and size, convert is all it adds.
 */
#include "filters/Plainsift/ExportDlg.h"

#include "filters/Plainsift/FTXTMod.h"
#include "filters/Plainsift/PlainsiftDesign.h"

namespace {

FileFilterDialog::Design exportDesign() {
  FileFilterDialog::Design d = plainsift::design(QStringLiteral("ExportDlg"), QStringLiteral("Export Text"));
  d.fromLabel = QStringLiteral("HTML file for data:");
  d.toLabel = QStringLiteral("Text file to write to:");
  d.from = plainsift::pagePicker(false);
  d.to = plainsift::textPicker(true);
  d.widthTwips = 4725;
  d.heightTwips = 1245;
  return d;
}

}  // namespace

ExportDlg::ExportDlg(QWidget* parent) : FileFilterDialog(exportDesign(), parent) {}

// Failed covers files that cannot be opened, a page and target that are one file, and a broken
// read or commit alike.
FileFilterDialog::Outcome ExportDlg::convert(const QString& from, const QString& to) {
  return TryHtmlToText(from, to) ? Outcome::Done : Outcome::Failed;
}
