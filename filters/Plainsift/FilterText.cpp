/*
 * Shows the import or export dialog modally and hands back its result string; call() reaches the
 * same two methods by name.
 */
#include "filters/Plainsift/FilterText.h"

#include "filters/Plainsift/ExportDlg.h"
#include "filters/Plainsift/ImportDlg.h"
#include "platform/Services.h"

QString FilterText::Import() {
  ImportDlg dialog;
  platform::ui().showModal(dialog);
  return dialog.dialogResult();
}

QString FilterText::Export() {
  ExportDlg dialog;
  platform::ui().showModal(dialog);
  return dialog.dialogResult();
}

// Letter case does not matter and arguments are ignored. An unknown name gives nullopt, which
// differs from a cancelled dialog's empty string.
std::optional<QVariant> FilterText::call(const QString& member, const QVariantList&) {
  if (member.compare(QLatin1String("Import"), Qt::CaseInsensitive) == 0) return QVariant(Import());
  if (member.compare(QLatin1String("Export"), Qt::CaseInsensitive) == 0) return QVariant(Export());
  return std::nullopt;
}
