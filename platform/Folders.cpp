#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString envPath(const char* name) {
  QString v = qEnvironmentVariable(name);
  return QDir::isAbsolutePath(v) ? v : QString();
}

QString homeFolder() {
  QString home = qEnvironmentVariable("HOME");
  return home.isEmpty() ? QDir::homePath() : home;
}

bool copyTree(const QString& from, const QString& to) {
  QDir source(from);
  if (!source.exists()) return QDir().mkpath(to);
  if (!QDir().mkpath(to)) return false;
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    QFileInfo info = it.fileInfo();
    QString target = to + QLatin1Char('/') + source.relativeFilePath(info.filePath());
    if (info.isDir()) {
      if (!QDir().mkpath(target)) return false;
    } else {
      QDir().mkpath(QFileInfo(target).path());
      if (!QFile::copy(info.filePath(), target)) return false;
      QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
    }
  }
  return true;
}

}  // namespace

QString xdgDataHome() {
  QString v = envPath("XDG_DATA_HOME");
  return v.isEmpty() ? homeFolder() + QStringLiteral("/.local/share") : v;
}

bool ensurePrivateFolder(const QString& path) {
  QFileInfo info(path);
  if (info.isDir()) return true;
  if (!QDir().mkpath(path)) return false;
  ::chmod(QFile::encodeName(path).constData(), 0700);
  return true;
}

QString programFolder() {
  QString folder = xdgDataHome() + QStringLiteral("/Tessarin 97");
  if (QFileInfo(folder).isDir()) return folder;
  // Fill a fresh folder beside the final one, then move it into place, so that
  // a second process starting at the same time never sees it half filled.
  QDir().mkpath(xdgDataHome());
  QString staging = folder + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::Id128);
  if (copyTree(shippedDataFolder(), staging)) {
    if (::rename(QFile::encodeName(staging).constData(), QFile::encodeName(folder).constData()) != 0)
      QDir(staging).removeRecursively();
  } else {
    QDir(staging).removeRecursively();
    QDir().mkpath(folder);
  }
  return folder;
}

QString configFolder() {
  QString base = envPath("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = homeFolder() + QStringLiteral("/.config");
  QString folder = base + QStringLiteral("/Tessarin 97");
  ensurePrivateFolder(folder);
  return folder;
}

QString runtimeFolder() {
  QString base = envPath("XDG_RUNTIME_DIR");
  if (base.isEmpty()) base = QStringLiteral("/tmp/tessarin97-%1").arg(::getuid());
  QString folder = base + QStringLiteral("/tessarin97");
  ensurePrivateFolder(folder);
  return folder;
}

QString programsFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString shippedDataFolder() {
  QString env = envPath("TESSARIN_DATA_DIR");
  if (!env.isEmpty()) return env;
  QString programs = programsFolder();
  QString installed = QDir::cleanPath(programs + QStringLiteral("/../share/tessarin97"));
  if (QFileInfo(installed).isDir()) return installed;
  return programs + QStringLiteral("/data");
}

}  // namespace platform
