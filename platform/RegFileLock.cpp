/*
 * Opens the lock file and waits for an exclusive flock on it, keeping the descriptor until
 * destruction. If either step fails, fd_ stays -1 and held() is false.
 */
#include "platform/RegFileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

RegFileLock::RegFileLock(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  int rc;
  // A signal can interrupt the wait, so EINTR starts it again.
  do {
    rc = ::flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

RegFileLock::~RegFileLock() {
  // Closing the only descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
