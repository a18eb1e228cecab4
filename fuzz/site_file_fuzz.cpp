// Reads arbitrary bytes as a software archive's site file and loads its
// categories as the modify option does.  Besides not crashing: every value
// keeps what follows the first "=" whole, and no category that was taken
// could name a path outside the site's folder or share a folder with another.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "dialogs/SoftwareWizardCategories.h"
#include "dialogs/SoftwareWizardSiteFile.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const SoftwareSiteFile site = ParseSoftwareSiteFile(platform::decodeText(bytes));
  for (const QString& v : site.folders + site.files)
    if (v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'))) std::abort();
  SoftwareWizardCategories tree;
  for (const QString& name : site.folders)
    if (tree.addCategory(name) != SoftwareWizardCategories::Refusal::None) break;
  QSet<QString> folders;
  for (int c = 0; c < tree.categoryCount(); ++c) {
    const QString name = tree.categoryName(c);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
      std::abort();
    if (folders.contains(name.toCaseFolded())) std::abort();
    folders.insert(name.toCaseFolded());
  }
  for (int c = 0; c < tree.categoryCount() && c < 8; ++c)
    for (const QString& file : site.files.mid(0, 16)) tree.addFile(c, file);
  return 0;
}
