/*
 * Builds the list of starting places in a fixed order: root, home, then the mounted volumes sorted
 * among themselves. Without given roots the mount folders are derived from USER, and when that is
 * unset no volumes are listed.
 */
#include "platform/PlacesList.h"

#include <QDir>
#include <algorithm>

namespace platform {

QList<Place> places(const QStringList& mediaRoots) {
  QList<Place> list;
  list.append({QStringLiteral("/"), QStringLiteral("/")});
  const QString home = QDir::homePath();
  if (home != QLatin1String("/")) list.append({home, home});
  QStringList roots = mediaRoots;
  if (roots.isEmpty()) {
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty())
      roots = {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user};
  }
  QList<Place> volumes;
  for (const QString& root : roots) {
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      volumes.append({name, dir.filePath(name)});
  }
  // Stable, so volumes whose names differ only in case keep the order of their roots.
  std::stable_sort(volumes.begin(), volumes.end(), [](const Place& a, const Place& b) {
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  list.append(volumes);
  return list;
}

}  // namespace platform
