/*
 * Decides whether names, paths and settings keys stay below the place meant for them.
 * nameRefusal() and below() work on text alone, and installFolder() chains the two; staysWithin()
 * asks the disk and compares real locations. A caller needs both kinds of check, because text
 * cannot show where a symbolic link leads. No state is kept between calls except in the cache a
 * caller may pass in.
 */
#include "utilities/Renewick/Confinement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sys/stat.h>

namespace {

// Empty parts are dropped, so "sub//a.txt" gives "sub" and "a.txt". A leading separator vanishes
// as well, which is why nameRefusal() tests for absolute paths on the raw text.
QStringList parts(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isDeviceName(const QString& part) {
  // Only the text before the first dot counts, without spaces around it and in capitals:
  // "nul.tar.gz" gives NUL. COM10 has five characters and passes the test below.
  const QString stem = part.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
  if (stem == QLatin1String("CON") || stem == QLatin1String("PRN") || stem == QLatin1String("AUX") ||
      stem == QLatin1String("NUL"))
    return true;
  if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
    return stem[3] >= QLatin1Char('1') && stem[3] <= QLatin1Char('9');
  return false;
}

QString joined(const QString& folder, const QString& name) {
  return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

// The path with its existing part resolved to its real place and the rest,
// which does not exist yet, appended by its text.
QString resolved(const QString& path, QHash<QString, QString>* folders) {
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList rest;
  // A file that is no link lies where its folder really is.
  struct stat st {};
  // lstat() looks at the entry itself, so a link is not taken for a plain file even when it points
  // to one. Resolving just the folder of a plain file lets many files share one entry in the
  // cache.
  if (::lstat(QFile::encodeName(existing).constData(), &st) == 0 && !S_ISLNK(st.st_mode) && !S_ISDIR(st.st_mode)) {
    const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
      rest << existing.mid(slash + 1);
      existing = existing.left(slash);
    }
  }
  // Climbs to the nearest part that exists. If only /install/sub is there,
  // /install/sub/new/file.txt leaves "new" and "file.txt" in rest, in that order.
  while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
    const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) break;
    rest.prepend(existing.mid(slash + 1));
    existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
  }
  QString real;
  if (folders) real = folders->value(existing);
  if (real.isEmpty()) {
    real = QFileInfo(existing).canonicalFilePath();
    if (real.isEmpty()) real = existing;
    if (folders) folders->insert(existing, real);
  }
  for (const QString& r : rest) real = joined(real, r);
  return real;
}

}  // namespace

QString Confinement::nameRefusal(const QString& relative) {
  for (QChar c : relative)
    if (c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n')) return QStringLiteral("it holds a control character");
  if (relative.startsWith(QLatin1Char('/')) || relative.startsWith(QLatin1Char('\\')))
    return QStringLiteral("it is an absolute path");
  if (relative.size() >= 2 && relative[1] == QLatin1Char(':') && relative[0].isLetter())
    return QStringLiteral("it names a drive");
  for (const QString& part : parts(relative))
    if (isDeviceName(part)) return QStringLiteral("it names the device %1").arg(part);
  return {};
}

std::optional<QString> Confinement::below(const QString& base, const QString& relative, bool allowBase) {
  QStringList kept;
  for (const QString& part : parts(relative)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      // Refused at once, even if later parts would lead back in, as in "sub\..\..\T\a.txt".
      if (kept.isEmpty()) return std::nullopt;
      kept.removeLast();
      continue;
    }
    kept << part;
  }
  if (kept.isEmpty()) return allowBase ? std::optional<QString>(base) : std::nullopt;
  // For the base "/" this leaves an empty head, so "a" becomes "/a" and not "//a".
  const QString head = base.endsWith(QLatin1Char('/')) ? base.chopped(1) : base;
  return head + QLatin1Char('/') + kept.join(QLatin1Char('/'));
}

std::optional<QString> Confinement::installFolder(const QString& programFolder, const QString& installTo) {
  // InstallTo is appended to the program folder, so its leading "\" is no root.
  QString rest = installTo;
  while (rest.startsWith(QLatin1Char('\\')) || rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
  // Runs after the stripping, since a leading "\" would be refused as an absolute path.
  if (!nameRefusal(rest).isEmpty()) return std::nullopt;
  return below(QDir::cleanPath(programFolder), rest, true);
}

bool Confinement::staysWithin(const QString& base, const QString& path, QHash<QString, QString>* folders) {
  const QString b = resolved(base, folders);
  const QString p = resolved(path, folders);
  if (p == b) return true;
  // The added slash keeps /installed.txt from passing as part of /install.
  return p.startsWith(b == QLatin1String("/") ? b : b + QLatin1Char('/'));
}

QString Confinement::keyRefusal(const QString& key) {
  const QString suite = QLatin1String(kSuiteKey);
  // The suite key ends in "\", so a longer name with the same beginning does not match. The key
  // itself, with nothing after it, is refused too.
  if (!key.startsWith(suite, Qt::CaseInsensitive) || key.size() == suite.size())
    return QStringLiteral("the setting %1 lies outside the suite's settings").arg(key);
  for (const QString& part : key.split(QLatin1Char('\\')))
    if (part.trimmed() == QLatin1String("..") || part.trimmed() == QLatin1String("."))
      return QStringLiteral("the setting %1 climbs out of its key").arg(key);
  for (QChar c : key)
    if (c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
      return QStringLiteral("the setting %1 holds a control character").arg(key);
  return {};
}
