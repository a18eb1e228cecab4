/*
 * Copies one regular file, in blocks of at most kCopyBlock bytes, into a temporary file in the
 * destination's folder and then gives it the destination's name with a single rename. The
 * questions come first (missing source, same file, overwrite), so a return before the temporary
 * file is made leaves the folder untouched. Blocks go through the hook's writer or CopyBlock,
 * which asks the kernel to copy and falls back to readWrite. Both work at the descriptors' current
 * offsets, so blocks must run in order.
 */
#include "Ferrymond/CopyFileWithProgress.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Ferrymond/Vars.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace {

// Owns one descriptor and closes it on every return path. It cannot be copied, since two owners
// would close the same number twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now; false when the close reports a failed write.
  bool reset() {
    // fd_ is cleared before the close, so a second reset(), such as the destructor's, does nothing
    // and cannot close a number that has been reused meanwhile.
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

mode_t currentUmask() {
  static const mode_t mask = [] {
    // The mask can only be read by setting it, so it is set and at once put back; the static does
    // this once per process.
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
  }();
  return mask;
}

qint64 readWrite(int in, int out, qint64 count) {
  std::vector<char> buffer(size_t(std::min(count, kCopyBlock)));
  qint64 done = 0;
  while (done < count) {
    const ssize_t got = ::read(in, buffer.data(), size_t(std::min<qint64>(count - done, qint64(buffer.size()))));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return -1;
    // A write may take fewer bytes than offered; the loop goes on from `put` until the whole read
    // is out.
    for (ssize_t put = 0; put < got;) {
      const ssize_t n = ::write(out, buffer.data() + put, size_t(got - put));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return -1;
      put += n;
    }
    done += got;
  }
  return done;
}

}  // namespace

qint64 CopyBlock(int in, int out, qint64 count) {
  qint64 done = 0;
  while (done < count) {
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(count - done), 0);
    if (n > 0) {
      done += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return -1;  // the source ended early
    // Here the kernel will not copy between these two files. The null offsets moved both
    // descriptors along, so readWrite continues in place: of 60000 with 20000 done it copies
    // 40000.
    if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EPERM) {
      const qint64 rest = readWrite(in, out, count - done);
      return rest < 0 ? -1 : done + rest;
    }
    return -1;
  }
  return done;
}

qint64 CopyFileWithProgress(const QString& source, const QString& destination, Vars& vars, const CopyHooks& hooks) {
  const auto progress = [&](int percent) {
    if (hooks.progress) hooks.progress(percent);
  };
  const auto notFound = [] {
    platform::ui().msgBox(QStringLiteral("The source file was not found.  Continuing to publish project."));
    return qint64(0);
  };
  const auto failed = [&]() -> qint64 {
    vars.Error = true;
    return 0;
  };

  if (source.isEmpty()) return notFound();
  Fd in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
  // Only a path that does not exist counts as missing. A source that is there but cannot be opened
  // raises the error flag instead.
  if (!in.ok()) return errno == ENOENT || errno == ENOTDIR ? notFound() : failed();
  struct stat src {};
  if (::fstat(in.get(), &src) != 0) return failed();
  if (!S_ISREG(src.st_mode)) return notFound();
  const qint64 total = src.st_size;

  const QByteArray dest = QFile::encodeName(destination);
  // mkostemp creates the file as 0600, so the final mode is worked out here: 0666 under a mask of
  // 022 gives 0644. A regular file being replaced passes on its own mode instead.
  mode_t mode = (src.st_mode & 0777) & ~currentUmask();
  struct stat old {};
  if (::stat(dest.constData(), &old) == 0) {
    // Device and inode are compared, not path text, so another spelling or a link to the source is
    // recognised too.
    if (old.st_dev == src.st_dev && old.st_ino == src.st_ino) {
      progress(100);
      return total;
    }
    if (!vars.overwriteOn()) {
      const int answer = platform::ui().msgBox(
          destination.toUpper() + QStringLiteral("\r\nFile exists. Overwrite?"), platform::vbYesNo, QString());
      if (answer != platform::vbYes) return 0;
    }
    if (S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
  }

  // The copy goes to a temporary file beside the destination and takes its
  // name only when whole: an old file stays as it was, and a new one never
  // shows half written.
  QString folder = platform::folderPart(destination);
  if (folder.isEmpty()) folder = destination.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral(".");
  // It must be in the destination's own folder, because rename does not work across file systems.
  QByteArray target = QFile::encodeName(platform::joinPath(folder, QStringLiteral(".ferrymond-XXXXXX")));
  Fd out(::mkostemp(target.data(), O_CLOEXEC));
  if (!out.ok()) return failed();
  const auto discard = [&]() -> qint64 {
    out.reset();
    ::unlink(target.constData());
    return failed();
  };

  const auto write = hooks.writeBlock ? hooks.writeBlock : CopyBlock;
  qint64 written = 0;
  if (total == 0) progress(100);
  while (written < total) {
    const qint64 block = std::min(total - written, kCopyBlock);
    if (write(in.get(), out.get(), block) != block) return discard();
    written += block;
    // The share left is rounded down: 150000 bytes with 90000 left give 100 - 60 = 40.
    progress(int(100 - (total - written) * 100 / total));
  }
  // A close can still report a failed write, so it is checked before the rename puts the old file
  // out of reach.
  if (::fchmod(out.get(), mode) != 0 || !out.reset()) return discard();
  if (::rename(target.constData(), dest.constData()) != 0) {
    ::unlink(target.constData());
    return failed();
  }
  return total;
}
