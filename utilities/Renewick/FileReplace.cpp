#include "utilities/Renewick/FileReplace.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "utilities/Renewick/Szdd.h"

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Lets `fill` write the target's new contents.  A target that exists is
// written as a temporary file beside it that is renamed over it; a new one
// is made under its own name, never over a file that appeared meanwhile.
// On any failure what was written is removed.
bool replace(const QString& target, mode_t mode, QString* error, const std::function<bool(QFile&, QString*)>& fill) {
  const QByteArray final = QFile::encodeName(target);
  struct stat st {};
  const bool fresh = ::lstat(final.constData(), &st) != 0 && errno == ENOENT;
  QByteArray name = fresh ? final : final + ".renewick-XXXXXX";
  int fd = fresh ? ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777) : -1;
  if (fd < 0) {
    name = final + ".renewick-XXXXXX";
    fd = ::mkstemp(name.data());
  }
  if (fd < 0) {
    if (error) *error = systemError();
    return false;
  }
  const bool inPlace = name == final;
  ::fchmod(fd, mode & 0777);
  QFile out;
  bool ok = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
  if (!ok) {
    ::close(fd);
    if (error) *error = out.errorString();
  }
  if (ok) ok = fill(out, error);
  if (ok && !out.flush()) {
    if (error) *error = out.errorString();
    ok = false;
  }
  out.close();
  if (ok && !inPlace && ::rename(name.constData(), final.constData()) != 0) {
    if (error) *error = systemError();
    ok = false;
  }
  if (!ok) ::unlink(name.constData());
  return ok;
}

mode_t modeOf(QFile& open) {
  struct stat st {};
  if (::fstat(open.handle(), &st) != 0) return 0644;
  return st.st_mode;
}

}  // namespace

bool FileReplace::copy(const QString& source, const QString& target, QString* error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = in.errorString();
    return false;
  }
  return replace(target, modeOf(in), error, [&](QFile& out, QString* why) {
    // One block serves every copy: small files are the rule.
    static thread_local QByteArray block(64 * 1024, Qt::Uninitialized);
    for (;;) {
      const qint64 got = in.read(block.data(), block.size());
      if (got < 0) {
        if (why) *why = in.errorString();
        return false;
      }
      if (got == 0) return true;
      if (out.write(block.constData(), got) != got) {
        if (why) *why = out.errorString();
        return false;
      }
    }
  });
}

bool FileReplace::expand(const QString& source, const QString& target, QString* error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = in.errorString();
    return false;
  }
  return replace(target, modeOf(in), error, [&](QFile& out, QString* why) { return szdd::expand(in, out, why); });
}
