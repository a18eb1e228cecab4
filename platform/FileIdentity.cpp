/*
 * Compares the device and inode that stat() reports after following symbolic links; an empty path
 * or a failed stat() gives false.
 */
#include "platform/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

namespace platform {

bool sameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  struct stat sa {}, sb {};
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace platform
