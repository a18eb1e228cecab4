/*
 * Turns the numbered folder and item keys of a project file into a flat list of web addresses and
 * keeps that list for one file. ProjectLinkReader::load decides whether the file has to be read
 * again. ProjectLinkEntries does the walk, with count() and folderPath() tidying the raw values.
 */
#include "dialogs/ProjectLinks.h"

#include <QFileInfo>

#include "platform/Paths.h"
#include "platform/ProfileFile.h"

namespace {

constexpr int kBuffer = 255;  // at most 254 characters of a value
constexpr int kMaxCount = 32767;
// Two counts of 32767 could ask for over a billion steps, so the walk has its own limit.
constexpr long kMaxEntries = 1000000;

// A missing, empty or non-numeric count gives 0, "-3" gives 0 and "40000" gives 32767.
int count(const platform::ProfileFile& file, const QString& section, const char* key) {
  bool ok = false;
  const int n = file.value(section, QLatin1String(key), QStringLiteral("0"), kBuffer).trimmed().toInt(&ok);
  return ok ? std::clamp(n, 0, kMaxCount) : 0;
}

// "/docs" becomes "docs/", while "" and "/" become empty, so the result joins onto a base that
// ends in a slash.
QString folderPath(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  if (folder == QLatin1String("/")) return {};
  if (folder.startsWith(QLatin1Char('/'))) folder.remove(0, 1);
  return folder;
}

}  // namespace

QStringList ProjectLinkEntries(const platform::ProfileFile& project) {
  QStringList entries;
  QString base = project.value(QStringLiteral("Project"), QStringLiteral("BaseURL"), QString(), kBuffer);
  if (!base.isEmpty() && !base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  const int folders = count(project, QStringLiteral("Project"), "NumFolders");
  long walked = 0;
  for (int i = 1; i <= folders && walked < kMaxEntries; ++i, ++walked) {
    const QString section = QStringLiteral("Folder%1").arg(i);
    const QString folder = folderPath(project.value(section, QStringLiteral("Folder"), QString(), kBuffer));
    const int items = count(project, section, "NumItems");
    for (int j = 1; j <= items && walked < kMaxEntries; ++j, ++walked) {
      // An item without a file (or whose path names a folder) has no page.
      const QString name =
          platform::fileNamePart(project.value(section, QStringLiteral("File%1").arg(j), QString(), kBuffer));
      if (name.isEmpty()) continue;
      entries << base + folder + name;
    }
  }
  return entries;
}

bool ProjectLinkReader::load(const QString& path, bool* reread) {
  if (reread) *reread = false;
  const QFileInfo info(path);
  // A failed load leaves entries() with the list from the last successful one.
  if (path.isEmpty() || !info.isFile()) return false;
  const QDateTime modified = info.lastModified();
  if (path == path_ && modified == modified_ && info.size() == size_) return true;
  path_ = path;
  modified_ = modified;
  size_ = info.size();
  entries_ = ProjectLinkEntries(platform::ProfileFile::read(path));
  if (reread) *reread = true;
  return true;
}
