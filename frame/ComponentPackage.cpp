/*
 * Turns the bytes of a package text into a list of file copies and carries them out, in steps that
 * feed one another. ParsePackage splits the text into lines and does not reject anything; it
 * records how far it got. CheckPackage turns that record into full paths, or into a reason for
 * refusing. InstallPackage works from the resulting list alone and does not look at the text
 * again. The structs handed on are the only state the steps share.
 */
#include "frame/ComponentPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// The destination tokens and the folders they stand for, named as the
// program's readers spell them.
struct Token {
  const char* token;
  const char* folder;
};
constexpr Token kTokens[] = {
    {"$APPPATH$", ""},
    {"$APPPATH$\\SYSTEM", "System"},
    {"$APPPATH$\\FRAME", "Frame"},
    {"$APPPATH$\\STYLES", "styles"},
    {"$APPPATH$\\OBJECTS", "objects"},
    {"$APPPATH$\\FORM", "Form"},
    {"$APPPATH$\\WIZARDS", "Wizards"},
    {"$APPPATH$\\HELP", "Help"},
    {"$APPPATH$\\IMAGES", "Images"},
    {"$APPPATH$\\FAVORITES", "Favorites"},
};

// Compares text, so both paths must already be canonical. The added slash keeps out neighbours
// that share a prefix: with the root /a/app, /a/app/Sub is inside and /a/application is not.
bool isInside(const QString& canonical, const QString& canonicalRoot) {
  return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

// The length limit comes before the conversion, so toInt sees at most 99999 and cannot overflow.
// "00012" gives 12; "+5", "1 0" and an empty line give nullopt.
std::optional<int> wholeCount(const QString& line) {
  const QString text = line.trimmed();
  if (text.isEmpty() || text.size() > 5) return std::nullopt;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  const int n = text.toInt();
  if (n > kMaxPackageFiles) return std::nullopt;
  return n;
}

// A write may take fewer bytes than it was offered, so the loop moves on by what was taken. A
// result of zero counts as failure, or the loop could spin forever.
bool writeAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= n;
  }
  return true;
}

// Copies the bytes of one open file into another.
bool copyBytes(int from, int to) {
  // The kernel copies without a trip through our memory where it can.
  for (;;) {
    // With null offsets the call advances both files' own positions, so the read loop below can
    // carry on from wherever this one stopped.
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
    if (n == 0) return true;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    // These errors say that the kernel cannot copy between this pair of files, which plain reading
    // and writing still can. Other errors are real failures.
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
    return false;
  }
  static constexpr ssize_t kBuffer = 1 << 18;
  QByteArray buffer(kBuffer, Qt::Uninitialized);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), kBuffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!writeAll(to, buffer.constData(), n)) return false;
  }
}

// Copies `source` to `target` through a temporary file beside the target that
// is renamed over it: whatever stood at the target (a file, or a link that
// would have led elsewhere) is replaced, never written through.
bool copyReplacing(const QString& source, const QString& target, QString* error) {
  const QByteArray from = QFile::encodeName(source);
  // O_NOFOLLOW makes the open fail when the last part of the path is a link, in line with
  // CheckPackage refusing linked sources.
  const int in = ::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) {
    if (error) *error = QStringLiteral("the file %1 cannot be read").arg(source);
    return false;
  }
  struct stat st {};
  // Asks the open descriptor rather than the path, so the answer is about the very file whose
  // bytes are copied.
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    if (error) *error = QStringLiteral("the file %1 is not a plain file").arg(source);
    return false;
  }
  const QByteArray to = QFile::encodeName(target);
  // The temporary name stays in the target's folder because a rename cannot cross file systems.
  const QByteArray temp = to + ".pnp-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
  // Keeps the source's read and execute bits, drops write access for group and others, and lets
  // the owner read and write: 0444 becomes 0644 and 0777 becomes 0755, before the umask.
  const mode_t mode = (st.st_mode & 0755) | 0600;
  const int out = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (out < 0) {
    ::close(in);
    if (error) *error = QStringLiteral("the file %1 cannot be written").arg(target);
    return false;
  }
  bool ok = copyBytes(in, out);
  ::close(in);
  // The close comes first in the expression so that it runs even after a failed copy. It can
  // report a late write error, which must prevent the rename.
  ok = ::close(out) == 0 && ok;
  if (ok) ok = ::rename(temp.constData(), to.constData()) == 0;
  if (!ok) {
    ::unlink(temp.constData());
    if (error) *error = QStringLiteral("the file %1 could not be copied to %2").arg(source, target);
  }
  return ok;
}

}  // namespace

PackageText ParsePackage(const QByteArray& bytes) {
  PackageText package;
  package.tooLarge = bytes.size() > kMaxPackageBytes;
  // The excess is cut before decoding, but the header is still read, so CheckPackage can tell an
  // oversized package from a text that is not a [FILES] one.
  const QStringList lines = platform::splitLines(platform::decodeText(bytes.left(kMaxPackageBytes)));
  // Counts lines from 1, as the package format does.
  auto line = [&lines](qsizetype number) -> std::optional<QString> {
    if (number > lines.size()) return std::nullopt;
    return lines.at(number - 1);
  };
  // A line of five characters or fewer gives an empty name, not nullopt; "-----Test" gives "Test".
  if (const auto second = line(2)) package.displayName = second->mid(5);
  if (const auto fourth = line(4)) package.filesHeader = fourth->compare(QLatin1String("[FILES]"), Qt::CaseInsensitive) == 0;
  if (const auto fifth = line(5)) {
    package.countLine = *fifth;
    package.count = wholeCount(*fifth);
  }
  if (!package.count) return package;
  const int n = *package.count;
  for (int i = 0; i < n; ++i) {
    // The number, counted from 1, of the group's source line: 6 for the first group, 9 for the
    // second. The group ends at first + 2, so a text of 8 lines holds exactly one. A count of 0 is
    // complete without groups.
    const qsizetype first = 6 + 3 * static_cast<qsizetype>(i);
    if (first + 2 > lines.size()) break;
    package.groups.push_back({lines.at(first - 1), lines.at(first), lines.at(first + 1)});
  }
  package.complete = static_cast<int>(package.groups.size()) == n;
  return package;
}

std::optional<QByteArray> ReadPackageFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // The one byte beyond the limit is what lets ParsePackage notice that the file is too large.
  QByteArray bytes = file.read(kMaxPackageBytes + 1);
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

QString PackageDestinationFolder(const QString& line, const QString& programFolder, bool* isToken) {
  // This spelling serves the comparison only; a line that is no token keeps its own letter case
  // below. The whole line must match, so "$APPPATH$\NOTATOKEN" is taken as an ordinary relative
  // folder.
  const QString spelled = line.toUpper().replace(QLatin1Char('/'), QLatin1Char('\\'));
  for (const Token& t : kTokens) {
    if (spelled == QLatin1String(t.token)) {
      if (isToken) *isToken = true;
      const QString folder = QLatin1String(t.folder);
      return folder.isEmpty() ? programFolder : platform::joinPath(programFolder, folder);
    }
  }
  if (isToken) *isToken = false;
  const QString path = platform::toSlashes(line);
  return path.startsWith(QLatin1Char('/')) ? path : platform::joinPath(programFolder, path);
}

PackageCheck CheckPackage(const PackageText& package, const QString& pnpFolder, const QString& programFolder) {
  PackageCheck check;
  // Clears the list so that a package refused at its third group does not leave the first two
  // copies behind.
  auto invalid = [&check](const QString& reason) {
    check.status = PackageCheck::Invalid;
    check.reason = reason;
    check.copies.clear();
    return check;
  };
  // Tested before everything else, so that a text of another kind is reported as NotFiles and not
  // as a broken package.
  if (!package.filesHeader) {
    check.status = PackageCheck::NotFiles;
    check.reason = QStringLiteral("line 4 is not [FILES]");
    return check;
  }
  if (package.tooLarge) return invalid(QStringLiteral("the file is larger than 1 MB"));
  if (!package.count)
    return invalid(QStringLiteral("the number of files \"%1\" is not a whole number from 0 to %2")
                       .arg(package.countLine)
                       .arg(kMaxPackageFiles));
  if (!package.complete)
    return invalid(QStringLiteral("the file ends before the %1 files it announces").arg(*package.count));

  // Links in the program folder's own path are resolved here, because the destinations are
  // compared in resolved form too.
  const QString root = QFileInfo(programFolder).canonicalFilePath();
  if (root.isEmpty()) return invalid(QStringLiteral("the program folder cannot be found"));

  for (const PackageGroup& g : package.groups) {
    if (!platform::isSafeName(g.source)) return invalid(QStringLiteral("the source \"%1\" is not a bare file name").arg(g.source));
    const QString source = platform::joinPath(pnpFolder, g.source);
    // isFile follows links, so a link to a plain file has to be caught by the separate isSymLink
    // test.
    const QFileInfo sourceInfo(source);
    if (sourceInfo.isSymLink() || !sourceInfo.isFile())
      return invalid(QStringLiteral("the source \"%1\" is not a file in the Pnp folder").arg(g.source));
    if (!platform::isSafeName(g.target)) return invalid(QStringLiteral("the target \"%1\" is not a bare file name").arg(g.target));

    bool token = false;
    const QString folder = PackageDestinationFolder(g.destination, programFolder, &token);
    const QFileInfo folderInfo(folder);
    bool makeFolder = false;
    // exists is false for a link that leads nowhere. Asking isSymLink as well brings such a link
    // in here, where its empty canonical path refuses it, instead of letting a token's folder be
    // made in its place.
    if (folderInfo.exists() || folderInfo.isSymLink()) {
      const QString canonical = folderInfo.canonicalFilePath();
      if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return invalid(QStringLiteral("the destination \"%1\" is not a folder").arg(g.destination));
      if (!isInside(canonical, root))
        return invalid(QStringLiteral("the destination \"%1\" is outside the program folder").arg(g.destination));
    } else if (token) {
      makeFolder = true;
    } else {
      return invalid(QStringLiteral("the destination \"%1\" does not exist").arg(g.destination));
    }
    const QString target = platform::joinPath(folder, g.target);
    const QFileInfo targetInfo(target);
    // A link to a folder passes, because the rename replaces the link itself.
    if (targetInfo.isDir() && !targetInfo.isSymLink())
      return invalid(QStringLiteral("the target \"%1\" is a folder").arg(g.target));
    check.copies.push_back({source, folder, target, makeFolder});
  }
  check.status = PackageCheck::Ok;
  return check;
}

bool InstallPackage(const PackageCheck& check, QString* error) {
  if (check.status != PackageCheck::Ok) {
    if (error) *error = check.reason;
    return false;
  }
  for (const PackageCopy& copy : check.copies) {
    // mkpath also succeeds when the folder is already there, so several groups may share one new
    // folder.
    if (copy.makeFolder && !QDir().mkpath(copy.folder)) {
      if (error) *error = QStringLiteral("the folder %1 cannot be made").arg(copy.folder);
      return false;
    }
    if (!copyReplacing(copy.sourcePath, copy.targetPath, error)) return false;
  }
  return true;
}
