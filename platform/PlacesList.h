#pragma once
// The "drive" list of the folder slides.  There are no drive letters here:
// the places a user starts from are the root, the home folder and the
// volumes the desktop mounts for the user.

#include <QList>
#include <QString>

namespace platform {

struct Place {
  QString name;  // as the list shows it
  QString path;
};

// "/", the home folder, then each folder under /media/$USER and
// /run/media/$USER, sorted by name ignoring case.  `mediaRoots` replaces the
// two mount folders (tests).
QList<Place> places(const QStringList& mediaRoots = {});

}  // namespace platform
