/*
 * Reads the whole dictionary and swaps in new contents if its bytes still match those the caller
 * read. The replacement is finished and synced to disk before the comparison, so the final rename
 * exposes either the old file or the complete new one.
 */
#include "utilities/Wordrake/DictionaryFile.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> DictionaryFile::read(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

bool DictionaryFile::write(QFile& temporary, const QByteArray& bytes) {
  return temporary.write(bytes) == bytes.size() && temporary.flush();
}

DictionaryFile::Replaced DictionaryFile::replaceIfUnchanged(const QString& path, const QByteArray& expected,
                                                            const QByteArray& replacement) {
  const QByteArray target = QFile::encodeName(path);
  // Kept in the dictionary's own folder because rename cannot cross file systems.
  QByteArray name = target + ".wordrake-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Replaced::Failed;
  struct stat st {};
  // mkstemp creates the file for its owner only, so the dictionary's permission bits are copied
  // over.
  if (::stat(target.constData(), &st) == 0) ::fchmod(fd, st.st_mode & 0777);
  QFile temporary;
  bool ok = temporary.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
  if (!ok) ::close(fd);
  ok = ok && write(temporary, replacement) && ::fsync(temporary.handle()) == 0;
  temporary.close();
  Replaced result = ok ? Replaced::Done : Replaced::Failed;
  if (ok) {
    beforeCompare(path);
    const auto now = read(path);
    // A dictionary that can no longer be read counts as changed.
    if (!now || *now != expected) result = Replaced::Changed;
    else if (::rename(name.constData(), target.constData()) != 0) result = Replaced::Failed;
  }
  if (result != Replaced::Done) ::unlink(name.constData());
  return result;
}
