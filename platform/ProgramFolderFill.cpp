#include "platform/ProgramFolderFill.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <unistd.h>

#include "platform/Folders.h"

namespace platform {

namespace {

constexpr QFileDevice::Permissions kFilePermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

QString tempBeside(const QString& path) {
  return path + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::Id128);
}

// Copies one file to `target` unless `target` exists, without ever replacing
// what appears there meanwhile: the copy is written under a temporary name and
// linked into place, which fails when the name is taken.
bool copyMissing(const QString& source, const QString& target, QString* error) {
  const QString temp = tempBeside(target);
  if (!QFile::copy(source, temp)) {
    *error = QStringLiteral("could not write %1").arg(target);
    QFile::remove(temp);
    return false;
  }
  QFile::setPermissions(temp, kFilePermissions);
  const QByteArray from = QFile::encodeName(temp), to = QFile::encodeName(target);
  bool ok = ::link(from.constData(), to.constData()) == 0;
  if (!ok && errno == EEXIST) {
    ::unlink(from.constData());
    return false;  // someone put it there first: theirs stays
  }
  // A file system without hard links: the name was free a moment ago.
  if (!ok && !QFileInfo::exists(target)) ok = ::rename(from.constData(), to.constData()) == 0;
  if (!ok) *error = QStringLiteral("could not write %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
  ::unlink(from.constData());
  return ok;
}

// Every file and folder of `shipped` that `folder` lacks goes in.
void addMissing(const QString& shipped, const QString& folder, ProgramFolderFill& fill) {
  const QDir source(shipped);
  QDirIterator it(shipped, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    const QString relative = source.relativeFilePath(info.filePath());
    const QString target = folder + QLatin1Char('/') + relative;
    const QFileInfo there(target);
    if (there.exists() || there.isSymLink()) continue;
    if (info.isDir()) {
      if (!QDir().mkpath(target) && fill.error.isEmpty())
        fill.error = QStringLiteral("could not create %1").arg(target);
      continue;
    }
    QDir().mkpath(there.path());
    QString error;
    if (copyMissing(info.filePath(), target, &error))
      fill.copied << relative;
    else if (!error.isEmpty() && fill.error.isEmpty())
      fill.error = error;
  }
}

}  // namespace

QStringList shippedDataCandidates() {
  const QString env = qEnvironmentVariable("TESSARIN_DATA_DIR");
  if (QDir::isAbsolutePath(env)) return {env};
  const QString programs = programsFolder();
  return {QDir::cleanPath(programs + QStringLiteral("/../share/tessarin97")), programs + QStringLiteral("/data")};
}

ProgramFolderFill fillProgramFolder(const QString& folder, const QString& shipped) {
  ProgramFolderFill fill;
  fill.folder = folder;
  fill.shippedFolder = shipped;
  if (shipped.isEmpty()) return fill;
  if (!QFileInfo(folder).isDir()) {
    QDir().mkpath(QFileInfo(folder).path());
    const QString staging = tempBeside(folder);
    ProgramFolderFill first;
    if (QDir().mkpath(staging)) addMissing(shipped, staging, first);
    if (first.error.isEmpty() &&
        ::rename(QFile::encodeName(staging).constData(), QFile::encodeName(folder).constData()) == 0) {
      fill.copied = first.copied;
      return fill;
    }
    // Another start got there first, or the staging copy failed: fill what
    // is there, file by file.
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(folder)) {
      fill.error = QStringLiteral("could not create %1").arg(folder);
      return fill;
    }
  }
  addMissing(shipped, folder, fill);
  return fill;
}

const ProgramFolderFill& programFolderFill() {
  static QMutex mutex;
  static std::map<QString, ProgramFolderFill> done;  // references stay valid
  const QString folder = xdgDataHome() + QStringLiteral("/Tessarin 97");
  QMutexLocker lock(&mutex);
  auto it = done.find(folder);
  if (it != done.end()) return it->second;
  const QStringList candidates = shippedDataCandidates();
  QString shipped;
  for (const QString& c : candidates) {
    if (QFileInfo(c).isDir()) {
      shipped = c;
      break;
    }
  }
  ProgramFolderFill fill = fillProgramFolder(folder, shipped);
  fill.foldersLookedIn = candidates;
  return done.emplace(folder, std::move(fill)).first->second;
}

}  // namespace platform
