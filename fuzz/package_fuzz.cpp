// Reads arbitrary bytes as a component package and checks it against a small
// program folder.  Besides not crashing, a package that passes the check may
// only copy sources of the Pnp folder to targets inside the program folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "frame/ComponentPackage.h"

namespace {

// Each input is parsed as a package and checked against a temporary program folder that is built
// once and shared by every later input. A refused package must carry no copies; an accepted one
// must carry as many as it counted. Each copy's folder is then resolved on disk, links included,
// before it is compared with the program folder.
struct Folders {
  QTemporaryDir root;
  QString program = root.path() + QStringLiteral("/program");
  QString pnp = program + QStringLiteral("/Pnp");
  Folders() {
    QDir().mkpath(pnp);
    QDir().mkpath(program + QStringLiteral("/Sub"));
    QDir().mkpath(root.path() + QStringLiteral("/x"));
    for (const char* name : {"a", "b.txt", "help1.htm", "logo.gif", "blue.css"}) {
      QFile f(pnp + QLatin1Char('/') + QLatin1String(name));
      if (f.open(QIODevice::WriteOnly)) f.write("data");
    }
    // Lies in the program folder by name but leads to its sibling x, so a check by text alone
    // would let a copy out.
    QFile::link(root.path() + QStringLiteral("/x"), program + QStringLiteral("/Out"));
  }
};

// Resolves only `folder`, so `path` must come in canonical. The added slash keeps /program2 from
// passing as /program.
bool inside(const QString& path, const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return path.startsWith(canonical + QLatin1Char('/')) || path == canonical;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folders folders;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const PackageText text = ParsePackage(bytes);
  if (text.count && (*text.count < 0 || *text.count > kMaxPackageFiles)) std::abort();
  if (static_cast<int>(text.groups.size()) > kMaxPackageFiles) std::abort();
  const PackageCheck check = CheckPackage(text, folders.pnp, folders.program);
  if (check.status != PackageCheck::Ok) {
    if (!check.copies.empty()) std::abort();
    return 0;
  }
  if (static_cast<int>(check.copies.size()) != *text.count) std::abort();
  for (const PackageCopy& copy : check.copies) {
    // A missing folder has no canonical path, so its parent is resolved and the name put back:
    // program/New stays inside, while program/Out/New becomes x/New and aborts.
    const QString folder = QFileInfo(copy.folder).exists() ? QFileInfo(copy.folder).canonicalFilePath()
                                                           : QFileInfo(QFileInfo(copy.folder).path()).canonicalFilePath() +
                                                                 QLatin1Char('/') + QFileInfo(copy.folder).fileName();
    if (!inside(folder, folders.program)) std::abort();
    if (QFileInfo(copy.sourcePath).canonicalPath() != QFileInfo(folders.pnp).canonicalFilePath()) std::abort();
    // Ties the target to the folder just tested, which is what lets that test cover the file too.
    if (QFileInfo(copy.targetPath).path() != copy.folder) std::abort();
  }
  return 0;
}
