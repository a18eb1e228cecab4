/*
 * The text is checked first, so even a file really named with "*" counts as missing.
 */
#include "common/FileExists.h"

#include <QFileInfo>

bool FileExists(const QString& path) {
  if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) return false;
  QFileInfo info(path);
  return info.exists() && !info.isDir();
}
