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

// Makes a temporary file beside `target`, lets `fill` write it, and renames it
// over the target.  On any failure the temporary file is removed.
bool replace(const QString& target, mode_t mode, QString* error, const std::function<bool(QFile&, QString*)>& fill) {
  QByteArray name = QFile::encodeName(target) + ".renewick-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    if (error) *error = systemError();
    return false;
  }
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
  if (ok && ::rename(name.constData(), QFile::encodeName(target).constData()) != 0) {
    if (error) *error = systemError();
    ok = false;
  }
  if (!ok) ::unlink(name.constData());
  return ok;
}

mode_t modeOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0644;
  return st.st_mode;
}

}  // namespace

bool FileReplace::copy(const QString& source, const QString& target, QString* error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = in.errorString();
    return false;
  }
  return replace(target, modeOf(source), error, [&](QFile& out, QString* why) {
    QByteArray block(256 * 1024, Qt::Uninitialized);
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
  return replace(target, modeOf(source), error, [&](QFile& out, QString* why) { return szdd::expand(in, out, why); });
}
