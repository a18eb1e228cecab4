// Reads arbitrary bytes as an update package and plans its installation with
// every category ticked.  Besides not crashing, no name the package gives may
// end up outside the folder it is meant for, whatever it holds.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "utilities/Renewick/Confinement.h"
#include "utilities/Renewick/InstallPlan.h"
#include "utilities/Renewick/Package.h"

namespace {

bool inside(const QString& folder, const QString& path) {
  return path.isEmpty() || path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const Package package = Package::fromBytes(QStringLiteral("/updates/pkg.tni"), bytes);
  (void)package.signatureValid();
  const int n = package.numCat();
  for (int i = 0; i <= n && i < 64; ++i) {
    (void)package.categoryLine(i);
    (void)package.categoryName(i);
    (void)package.categoryDetails(i);
  }
  QList<bool> ticks;
  for (int i = 0; i < n; ++i) ticks << (i % 3 != 1);
  const InstallPlan p = plan(package, ticks, {true, QStringLiteral("/home/u/backup")}, QStringLiteral("/home/u/Tessarin 97"));
  if (!p.error.isEmpty()) return 0;
  if (p.installFolder != QLatin1String("/home/u/Tessarin 97") && !inside(QStringLiteral("/home/u/Tessarin 97"), p.installFolder))
    std::abort();
  for (const PlannedCategory& c : p.categories) {
    if (!c.checked && !c.entries.empty()) std::abort();
    for (const PlannedEntry& e : c.entries) {
      if (!e.refusal.isEmpty()) continue;
      if (!inside(p.packageFolder, e.sourcePath) || !inside(p.installFolder, e.targetPath) ||
          !inside(p.backupFolder, e.backupPath))
        std::abort();
      if (e.kind == PlannedEntry::Kind::Run && runCommand(e).isEmpty()) std::abort();
    }
  }
  return 0;
}
