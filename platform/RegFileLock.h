#pragma once
// An exclusive lock between processes on a lock file (flock), held for the
// object's lifetime.  The lock file is created (mode 0600) when missing and
// never removed: removing it would let two writers lock different files.

#include <QString>

namespace platform {

class RegFileLock {
 public:
  // Waits until the lock is held, or fails when the lock file cannot be opened.
  explicit RegFileLock(const QString& path);
  ~RegFileLock();
  RegFileLock(const RegFileLock&) = delete;
  RegFileLock& operator=(const RegFileLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
