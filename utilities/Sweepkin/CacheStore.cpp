/*
 * Serves the file questions with plain POSIX calls and the list with the settings mirror, keeping
 * no state between calls.
 */
#include "utilities/Sweepkin/CacheStore.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Registry.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");
const QString kSection = QStringLiteral("HTS");
}  // namespace

CacheStore::Node CacheStore::node(const QString& path) {
  struct stat st {};
  // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist; other
  // errors, such as EACCES, prove nothing and give Other.
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? Node::Missing : Node::Other;
  return S_ISREG(st.st_mode) ? Node::Regular : Node::Other;
}

bool CacheStore::remove(const QString& path) { return ::unlink(QFile::encodeName(path).constData()) == 0; }

std::optional<QList<QPair<QString, QString>>> CacheStore::entries() {
  return platform::SettingsMirror::readSection(kApp, kSection);
}

bool CacheStore::removeEntries(const QStringList& keys) {
  return platform::SettingsMirror::removeKeys(kApp, kSection, keys);
}
