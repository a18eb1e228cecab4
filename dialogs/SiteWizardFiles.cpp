/*
 * Does the generation steps' disk work with POSIX calls and turns errno into a StepFailure.
 * Whole-file writes share one path: openTemporary makes a file beside the target, writeAll fills
 * it, and finish renames it into place, or failAndDrop removes it. SiteFileAppender instead writes
 * straight to its file and holds the descriptor between calls. Errno has to be saved before any
 * clean-up call, which could overwrite it.
 */
#include "dialogs/SiteWizardFiles.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// The bytes are a temporary, so a constData() taken from them holds only until the end of the
// calling statement.
QByteArray native(const QString& path) { return path.toLocal8Bit(); }

// One write may take fewer bytes than asked: if 65536 of 70000 go through, the loop comes round
// for the other 4464. An interrupted call is repeated. On false, errno still tells the caller why.
bool writeAll(int fd, const char* data, qint64 size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// A new temporary file beside `target`; -1 and errno when it cannot be made.
int openTemporary(const QString& target, QByteArray& tempName) {
  // The same folder means the same file system, which rename needs. A bare file name has no folder
  // part and gets "./".
  tempName = native(platform::folderPart(target).isEmpty() ? QStringLiteral("./") : platform::folderPart(target) + QLatin1Char('/'));
  tempName += ".~site-XXXXXX";
  // mkstemp replaces the six X's in place, so tempName then holds the real name that rename and
  // unlink need.
  return ::mkstemp(tempName.data());
}

// Moves the written temporary file over `target`, with the mode a new file
// would get.
mode_t newFileMode() {
  static const mode_t mode = [] {
    // The mask can only be read by setting it, so it is set to 0 and put back at once. This
    // happens on the first call only; a mask of 022 gives 0644, where mkstemp alone would leave
    // 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// Takes over `fd` and closes it. Close comes before the rename because a write error may show up
// only there, and the old target must still be in place then.
StepResult finish(int fd, const QByteArray& tempName, const QString& target) {
  ::fchmod(fd, newFileMode());
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(tempName.constData());
    return FileFailure(error, target);
  }
  if (::rename(tempName.constData(), native(target).constData()) != 0) {
    const int error = errno;
    ::unlink(tempName.constData());
    return FileFailure(error, target);
  }
  return std::nullopt;
}

// Call this straight after the failing call, while errno is still its own.
StepResult failAndDrop(int fd, const QByteArray& tempName, const QString& target) {
  const int error = errno;
  ::close(fd);
  ::unlink(tempName.constData());
  return FileFailure(error, target);
}

}  // namespace

StepFailure FileFailure(int error, const QString& path) {
  switch (error) {
    // For /d/f the answer is 53 when /d is a folder and 76 when it is not.
    case ENOENT:
      // A missing file in a folder that exists, or a missing folder.
      if (QFileInfo(platform::folderPart(path).isEmpty() ? QStringLiteral(".") : platform::folderPart(path)).isDir())
        return {53, QStringLiteral("File not found: ") + path};
      return {76, QStringLiteral("Path not found: ") + path};
    case ENOTDIR:
      return {76, QStringLiteral("Path not found: ") + path};
    case EACCES:
    case EPERM:
    case EROFS:
      return {70, QStringLiteral("Permission denied: ") + path};
    case ENOSPC:
    case EDQUOT:
      return {61, QStringLiteral("Disk full: ") + path};
    default:
      return {75, QStringLiteral("Path/File access error: ") + path};
  }
}

// A link to a folder passes, since stat follows links. Whatever makes stat fail is reported as 76.
StepResult CheckFolder(const QString& path) {
  struct stat st {};
  if (::stat(native(path).constData(), &st) != 0) return StepFailure{76, QStringLiteral("Path not found: ") + path};
  if (!S_ISDIR(st.st_mode)) return StepFailure{76, QStringLiteral("Path not found: ") + path};
  return std::nullopt;
}

// Makes one level only: a missing parent comes back as a failure. A plain file of that name fails
// too, with 75.
StepResult MakeFolder(const QString& path) {
  if (::mkdir(native(path).constData(), 0777) == 0) return std::nullopt;
  const int error = errno;
  if (error == EEXIST && QFileInfo(path).isDir()) return std::nullopt;
  return FileFailure(error, path);
}

StepResult WriteSiteFile(const QString& path, const QByteArray& bytes) {
  QByteArray tempName;
  const int fd = openTemporary(path, tempName);
  if (fd < 0) return FileFailure(errno, path);
  if (!writeAll(fd, bytes.constData(), bytes.size())) return failAndDrop(fd, tempName, path);
  return finish(fd, tempName, path);
}

StepResult WriteSitePage(const QString& path, const QString& text) {
  return WriteSiteFile(path, (text + QStringLiteral("\r\n")).toUtf8());
}

StepResult CopySiteFile(const QString& from, const QString& to) {
  // The source is opened first, so a missing one fails before anything is made beside the target.
  const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return FileFailure(errno, from);
  struct stat st {};
  // A folder can be opened for reading, so it has to be turned away here; EISDIR ends as 75.
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(in);
    return FileFailure(error, from);
  }
  QByteArray tempName;
  const int out = openTemporary(to, tempName);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return FileFailure(error, to);
  }
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(in);
      ::close(out);
      ::unlink(tempName.constData());
      // Read failures name the source, write failures the target.
      return FileFailure(error, from);
    }
    if (!writeAll(out, buffer, n)) {
      ::close(in);
      return failAndDrop(out, tempName, to);
    }
  }
  ::close(in);
  return finish(out, tempName, to);
}

StepResult FileSize(const QString& path, qint64& size) {
  struct stat st {};
  if (::stat(native(path).constData(), &st) != 0) return FileFailure(errno, path);
  size = st.st_size;
  return std::nullopt;
}

StepResult ReadLinesCrLf(const QString& path, QString& text) {
  struct stat st {};
  if (::stat(native(path).constData(), &st) != 0) return FileFailure(errno, path);
  if (S_ISDIR(st.st_mode)) return FileFailure(EISDIR, path);
  QString error;
  const auto content = platform::readTextFile(path, &error);
  // The reader hands back no errno, so a failure after a good stat is reported as 70.
  if (!content) return FileFailure(EACCES, path);
  QString joined;
  joined.reserve(content->text.size() + 64);
  // A last line without a break gains one: "one", CR, "two" becomes two lines that both end in CR
  // LF. `text` is set only on success.
  for (const QString& line : platform::splitLines(content->text)) {
    joined += line;
    joined += QStringLiteral("\r\n");
  }
  text = joined;
  return std::nullopt;
}

SiteFileAppender::~SiteFileAppender() { close(); }

StepResult SiteFileAppender::append(const QString& path, const QString& line) {
  // One file is open at a time; another path closes the first.
  if (fd_ >= 0 && path != path_) close();
  if (fd_ < 0) {
    fd_ = ::open(native(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return FileFailure(errno, path);
    path_ = path;
  }
  const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
  if (!writeAll(fd_, bytes.constData(), bytes.size())) {
    const int error = errno;
    // With the descriptor closed, a retried append opens the file again.
    close();
    return FileFailure(error, path);
  }
  return std::nullopt;
}

void SiteFileAppender::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}
