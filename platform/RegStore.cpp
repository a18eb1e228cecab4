#include "platform/RegStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <map>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/RegFile.h"
#include "platform/RegFileLock.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

namespace platform {

namespace {

std::atomic<RegStore::Fault> gFault{RegStore::Fault::None};

std::mutex& reporterMutex() {
  static std::mutex m;
  return m;
}
std::function<void(const QString&)>& reporterSlot() {
  static std::function<void(const QString&)> reporter;
  return reporter;
}

// A free name for the damaged file beside it.
QString asideName(const QString& path) {
  const QString base =
      path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = base;
  for (int n = 2; QFileInfo::exists(name); ++n) name = base + QStringLiteral("-%1").arg(n);
  return name;
}

}  // namespace

// Whether two looks at a file saw the same contents; the change time is left
// out because trying to move a file aside changes it.
bool sameContents(const RegStore::Identity& a, const RegStore::Identity& b) {
  return a.exists == b.exists && a.dev == b.dev && a.ino == b.ino && a.size == b.size &&
         a.mtime.tv_sec == b.mtime.tv_sec && a.mtime.tv_nsec == b.mtime.tv_nsec;
}

struct RegStore::Snapshot {
  bool readable = true;
  Identity id;
  int fd = -1;
  RegParseResult parsed;
};

bool RegStore::Identity::operator==(const Identity& o) const {
  if (exists != o.exists) return false;
  if (!exists) return true;
  return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
         mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
         ctime.tv_nsec == o.ctime.tv_nsec;
}

RegStore::Identity RegStore::identityOf(const struct stat& st) {
  Identity id;
  id.exists = true;
  id.dev = st.st_dev;
  id.ino = st.st_ino;
  id.size = st.st_size;
  id.mtime = st.st_mtim;
  id.ctime = st.st_ctim;
  return id;
}

RegStore& RegStore::of(const QString& path) {
  static std::mutex m;
  static std::map<QString, std::unique_ptr<RegStore>> stores;
  std::lock_guard guard(m);
  auto& slot = stores[path];
  if (!slot) slot.reset(new RegStore(path));
  return *slot;
}

RegStore::RegStore(QString path)
    : path_(std::move(path)), native_(QFile::encodeName(path_)), lockPath_(path_ + QStringLiteral(".lock")) {}

RegStore::~RegStore() {
  if (fd_ >= 0) ::close(fd_);
}

void RegStore::setProblemReporter(std::function<void(const QString&)> reporter) {
  std::lock_guard guard(reporterMutex());
  reporterSlot() = std::move(reporter);
}

void RegStore::setFaultForTest(Fault fault) { gFault = fault; }

void RegStore::deliver(const QStringList& reports) {
  if (reports.isEmpty()) return;
  std::function<void(const QString&)> reporter;
  {
    std::lock_guard guard(reporterMutex());
    reporter = reporterSlot();
  }
  for (const QString& message : reports) {
    if (reporter)
      reporter(message);
    else
      ui().msgBox(message, vbOKOnly);
  }
}

bool RegStore::current() const {
  if (!loaded_) return false;
  struct stat st;
  Identity now;
  if (::stat(native_.constData(), &st) == 0) now = identityOf(st);
  else if (errno != ENOENT) return false;
  return now == id_;
}

RegStore::Snapshot RegStore::readFile() const {
  Snapshot snap;
  int fd = ::open(native_.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is an empty store; one we may not read is not, and must
    // not be written over.
    snap.readable = errno == ENOENT;
    return snap;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    snap.readable = false;
    return snap;
  }
  snap.id = identityOf(st);
  snap.fd = fd;
  // One byte past the bound is enough to tell that the file is too large.
  QByteArray bytes;
  const qsizetype want = std::min<qsizetype>(st.st_size, RegFile::kMaxFileBytes) + 1;
  bytes.resize(want);
  qsizetype got = 0;
  while (got < want) {
    ssize_t n = ::pread(fd, bytes.data() + got, static_cast<size_t>(want - got), got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  bytes.truncate(got);
  snap.parsed = RegFile::parse(bytes);
  return snap;
}

void RegStore::adopt(RegKey tree, const Identity& id, int fd) {
  tree_ = std::move(tree);
  id_ = id;
  if (fd_ >= 0 && fd_ != fd) ::close(fd_);
  fd_ = fd;
  loaded_ = true;
  stuck_ = false;
}

void RegStore::refresh(bool locked, QStringList& reports) {
  if (current()) return;
  Snapshot snap = readFile();
  if (!snap.readable) {
    adopt(RegKey(), Identity(), -1);
    // Try again next time, and never write over what we could not read.
    loaded_ = false;
    stuck_ = true;
    return;
  }
  if (!snap.parsed.damaged()) {
    adopt(std::move(snap.parsed.root), snap.id, snap.fd);
    return;
  }
  if (!locked) {
    // Setting a damaged file right is a write: do it under the lock, on the
    // file as it is then (another process may have set it right already).
    RegFileLock lock(lockPath_);
    if (lock.held()) {
      if (snap.fd >= 0) ::close(snap.fd);
      refresh(true, reports);
      return;
    }
  }
  if (locked) {
    salvage(snap, reports);
    return;
  }
  // Without the lock we keep what we could read and write nothing.
  const Identity id = snap.id;
  adopt(std::move(snap.parsed.root), id, snap.fd);
  stuck_ = true;
  if (!sameContents(reported_, id)) {
    reported_ = id;
    reports << QStringLiteral("The settings file \"%1\" could not be read in full (%2) and could not be "
                              "locked; changes to it will not be saved until it is repaired.")
                   .arg(path_, snap.parsed.problems.value(0));
  }
}

void RegStore::salvage(Snapshot& snap, QStringList& reports) {
  const QString problem = snap.parsed.problems.value(0);
  const QString aside = asideName(path_);
  const QByteArray asideNative = QFile::encodeName(aside);
  const QByteArray text = RegFile::write(snap.parsed.root);
  // Keep the damaged file under its new name first, so that the store is
  // never missing; where hard links are not to be had, rename it and put it
  // back when the new file cannot be written.
  bool linked = ::link(native_.constData(), asideNative.constData()) == 0;
  bool renamed = !linked && ::rename(native_.constData(), asideNative.constData()) == 0;
  Identity newId;
  int newFd = -1;
  if ((linked || renamed) && replaceFile(text, newId, newFd)) {
    if (snap.fd >= 0) ::close(snap.fd);
    adopt(std::move(snap.parsed.root), newId, newFd);
    reports << QStringLiteral("The settings file \"%1\" could not be read in full (%2). The settings "
                              "that could be read were kept, and the damaged file was moved to \"%3\".")
                   .arg(path_, problem, aside);
    return;
  }
  if (linked) ::unlink(asideNative.constData());
  if (renamed) ::rename(asideNative.constData(), native_.constData());
  // Linking and unlinking touched the file's change time: remember it as it
  // is now, or the next read would take it for a new file.
  Identity id = snap.id;
  struct stat st;
  if (snap.fd >= 0 && ::fstat(snap.fd, &st) == 0) id = identityOf(st);
  adopt(std::move(snap.parsed.root), id, snap.fd);
  stuck_ = true;
  if (!sameContents(reported_, id)) {
    reported_ = id;
    reports << QStringLiteral("The settings file \"%1\" could not be read in full (%2) and could not be "
                              "replaced; changes to it will not be saved until it is repaired.")
                   .arg(path_, problem);
  }
}

bool RegStore::replaceFile(const QByteArray& text, Identity& id, int& fdOut) const {
  const Fault fault = gFault.load();
  QByteArray temp = native_ + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  auto fail = [&] {
    ::close(fd);
    ::unlink(temp.constData());
    return false;
  };
  ::fchmod(fd, 0600);
  if (fault == Fault::Write || !writeAll(fd, text)) return fail();
  if (fault == Fault::Sync || ::fsync(fd) != 0) return fail();
  if (fault == Fault::Rename || ::rename(temp.constData(), native_.constData()) != 0) return fail();
  // The rename itself must reach the disk too.
  const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
  int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    // Written, but we cannot tell which file we hold: the next read re-loads.
    ::close(fd);
    id = Identity();
    fdOut = -1;
    return true;
  }
  id = identityOf(st);
  fdOut = fd;
  return true;
}

void RegStore::read(const std::function<void(const RegKey&)>& reader) {
  QStringList reports;
  {
    std::lock_guard guard(mutex_);
    refresh(false, reports);
    reader(tree_);
  }
  deliver(reports);
}

bool RegStore::modify(const std::function<Change(RegKey&)>& change) {
  QStringList reports;
  bool ok = false;
  {
    std::lock_guard guard(mutex_);
    RegFileLock lock(lockPath_);
    if (lock.held()) {
      // A damaged file we could not set right before: try again now.
      if (stuck_) loaded_ = false;
      refresh(true, reports);
      if (!stuck_) {
        switch (change(tree_)) {
          case Change::None:
            ok = true;
            break;
          case Change::Refused:
            break;
          case Change::Made: {
            const QByteArray text = RegFile::write(tree_);
            Identity id;
            int fd = -1;
            if (text.size() <= RegFile::kMaxFileBytes && replaceFile(text, id, fd)) {
              if (fd_ >= 0) ::close(fd_);
              fd_ = fd;
              id_ = id;
              loaded_ = id.exists;
              ok = true;
            } else {
              // The file still holds the old contents; so will we, next read.
              loaded_ = false;
            }
            break;
          }
        }
      }
    }
  }
  deliver(reports);
  return ok;
}

}  // namespace platform
