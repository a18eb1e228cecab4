/*
 * Lets a host run the export by name: call matches Export in any letter case, ignores the
 * arguments and answers nullopt for other names.
 */
#include "filters/Moldsift/FilterTemplate.h"

#include "filters/Moldsift/ExportDlg.h"
#include "platform/Services.h"

namespace moldsift {

QString FilterTemplate::Export() {
  ExportDlg dialog;
  platform::ui().showModal(dialog);
  return dialog.dialogResult();
}

std::optional<QVariant> FilterTemplate::call(const QString& member, const QVariantList&) {
  if (member.compare(QLatin1String("Export"), Qt::CaseInsensitive) == 0) return QVariant(Export());
  return std::nullopt;
}

}  // namespace moldsift
