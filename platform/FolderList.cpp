/*
 * Turns a folder path into rows for display. The constructor, setPath() and refresh() all go
 * through build(), which works on local variables and assigns the members only at the end, so a
 * refused folder leaves the old list whole. The constructor tries the given start, then the
 * current directory, then the root.
 */
#include "platform/FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace platform {

FolderList::FolderList(const QString& start) {
  if (start.isEmpty() || !setPath(start)) setPath(QDir::currentPath());
  if (path_.isEmpty()) setPath(QStringLiteral("/"));
}

bool FolderList::setPath(const QString& path) {
  if (path.isEmpty()) return false;
  return build(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

void FolderList::refresh() {
  if (!path_.isEmpty()) build(path_);
}

bool FolderList::build(const QString& path) {
  const QFileInfo info(path);
  // Listing a folder needs read permission, and reaching what is inside needs execute permission.
  if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
  QDir dir(path);
  // Hidden folders are left out, as the desktop's own lists do.
  QStringList children = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // A folder removed since the first check would otherwise pass as one without subfolders.
  if (!dir.exists()) return false;
  std::sort(children.begin(), children.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });

  QList<Row> rows;
  rows.append({QStringLiteral("/"), QStringLiteral("/"), 0, true});
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString at;
  for (const QString& part : parts) {
    at += QLatin1Char('/') + part;
    rows.append({part, at, static_cast<int>(rows.size()), true});
  }
  // For "/usr/share" the rows "/", "usr" and "share" have depths 0, 1 and 2, so current is 2 and
  // the subfolders get depth 3.
  const int current = static_cast<int>(rows.size()) - 1;
  const int depth = current + 1;
  for (const QString& child : children) rows.append({child, dir.filePath(child), depth, false});
  path_ = path;
  rows_ = rows;
  current_ = current;
  return true;
}

}  // namespace platform
