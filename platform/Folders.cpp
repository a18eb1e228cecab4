/*
 * Works out the suite's folders from environment variables, with a default for each one that is
 * missing. configFolder() and runtimeFolder() also create their folder on every call and return
 * its path whether or not that worked.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/ProgramFolderFill.h"

namespace platform {

namespace {

// A relative value counts as unset, so the caller's default applies.
QString envPath(const char* name) {
  QString v = qEnvironmentVariable(name);
  return QDir::isAbsolutePath(v) ? v : QString();
}

QString homeFolder() {
  QString home = qEnvironmentVariable("HOME");
  return home.isEmpty() ? QDir::homePath() : home;
}

}  // namespace

QString xdgDataHome() {
  QString v = envPath("XDG_DATA_HOME");
  return v.isEmpty() ? homeFolder() + QStringLiteral("/.local/share") : v;
}

bool ensurePrivateFolder(const QString& path) {
  QFileInfo info(path);
  // A folder that already exists is accepted with the mode it has.
  if (info.isDir()) return true;
  if (!QDir().mkpath(path)) return false;
  ::chmod(QFile::encodeName(path).constData(), 0700);
  return true;
}

QString programFolder() { return programFolderFill().folder; }

QString configFolder() {
  QString base = envPath("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = homeFolder() + QStringLiteral("/.config");
  QString folder = base + QStringLiteral("/Tessarin 97");
  ensurePrivateFolder(folder);
  return folder;
}

QString runtimeFolder() {
  QString base = envPath("XDG_RUNTIME_DIR");
  // The user id keeps the fallbacks of different users apart: id 1000 gives
  // "/tmp/tessarin97-1000".
  if (base.isEmpty()) base = QStringLiteral("/tmp/tessarin97-%1").arg(::getuid());
  QString folder = base + QStringLiteral("/tessarin97");
  ensurePrivateFolder(folder);
  return folder;
}

QString programsFolder() {
  // applicationDirPath() needs an application object; before there is one, the link to the running
  // program is resolved and its last part cut off.
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString shippedDataFolder() {
  const QStringList candidates = shippedDataCandidates();
  for (const QString& c : candidates)
    if (QFileInfo(c).isDir()) return c;
  // When no candidate is a folder, the last one is returned all the same, so the result may not
  // exist.
  return candidates.back();
}

}  // namespace platform
