#pragma once
// One settings file on disk and this process's copy of it.  A read re-loads
// the file only when it changed (device, inode, size, times to the
// nanosecond); a change takes the file lock, re-loads when needed, applies the
// change and replaces the file atomically (temporary file in the same folder,
// fsync, rename), so two processes changing the file at once lose nothing and
// a crash or a full disk never leaves half a file.
//
// A file that cannot be read in full is never written over: the values that
// could be read are kept, the file is moved aside under a dated name
// ("<file>.damaged-20261227-121500"), a new file is written from what was
// kept, and the problem reporter hears of it once.  When the damaged file
// cannot be moved aside, the kept values are still read but every change
// fails until the file is repaired or removed.

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <sys/types.h>
#include <ctime>

#include "platform/RegKey.h"

namespace platform {

class RegStore {
 public:
  enum class Change {
    Made,     // the tree was changed: write it
    None,     // nothing to do: succeed without writing
    Refused,  // nothing was changed: fail without writing
  };

  // The store of a file, one per path for the whole process.
  static RegStore& of(const QString& path);

  const QString& path() const { return path_; }

  // Runs `reader` on the newest contents.
  void read(const std::function<void(const RegKey&)>& reader);
  // Runs `change` on the newest contents under the file lock and writes the
  // result.  False when the change was refused or the file was not written;
  // the file then holds what it held before.
  bool modify(const std::function<Change(RegKey&)>& change);

  // Who hears of a damaged file; an empty function restores the default (a
  // plain box through the Ui service).  Called with no lock held.
  static void setProblemReporter(std::function<void(const QString& message)> reporter);

  // Test hook: make every following write fail at one step.
  enum class Fault { None, Write, Sync, Rename };
  static void setFaultForTest(Fault fault);

  ~RegStore();
  RegStore(const RegStore&) = delete;
  RegStore& operator=(const RegStore&) = delete;

 public:
  // What we know of a file to tell whether it changed.
  struct Identity {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};
    bool operator==(const Identity& other) const;
  };

 private:
  struct Snapshot;
  static Identity identityOf(const struct stat& st);

  explicit RegStore(QString path);
  bool current() const;
  void refresh(bool locked, QStringList& reports);
  Snapshot readFile() const;
  void adopt(RegKey tree, const Identity& id, int fd);
  void salvage(Snapshot& snap, QStringList& reports);
  bool replaceFile(const QByteArray& text, Identity& id, int& fd) const;
  static void deliver(const QStringList& reports);

  QString path_;
  QByteArray native_;
  QString lockPath_;
  std::mutex mutex_;
  RegKey tree_;
  Identity id_;
  bool loaded_ = false;
  // The file the tree came from, kept open so that its inode cannot be given
  // to a newer file while we compare against it.
  int fd_ = -1;
  bool stuck_ = false;
  Identity reported_;
};

}  // namespace platform
