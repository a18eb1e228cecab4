/*
 * Splits, joins and classifies paths purely as text; the disk is never consulted. The file name
 * and folder helpers both cut at the position lastSeparator gives, so they agree on where a path
 * divides.
 */
#include "platform/Paths.h"

#include <algorithm>

namespace platform {

int lastSeparator(const QString& path) {
  // lastIndexOf gives -1 when nothing is found, so the larger value is right even when one or both
  // separators are absent: "a/b\c" gives 3.
  return static_cast<int>(std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))));
}

QString fileNamePart(const QString& path) {
  int at = lastSeparator(path);
  return at < 0 ? path : path.mid(at + 1);
}

QString folderPart(const QString& path) {
  int at = lastSeparator(path);
  return at < 0 ? QString() : path.left(at);
}

QString joinPath(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return name;
  if (name.isEmpty()) return folder;
  bool folderEnds = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
  bool nameStarts = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'));
  // Both sides bring a separator, so one is dropped: "a/" and "/b" give "a/b".
  if (folderEnds && nameStarts) return folder + name.mid(1);
  if (folderEnds || nameStarts) return folder + name;
  return folder + QLatin1Char('/') + name;
}

bool isAbsolutePath(const QString& path) {
  if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))) return true;
  // The size test comes first so that both characters exist before they are read.
  return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter();
}

QString toSlashes(const QString& path) {
  QString s = path;
  s.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return s;
}

bool isSafeName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0)) return false;
  return true;
}

}  // namespace platform
