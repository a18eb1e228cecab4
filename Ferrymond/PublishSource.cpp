/*
 * Reads a project into a plain value: first the header, then each numbered folder section with its
 * numbered items. Section and key numbers run from 1, so the second item of the first folder is
 * found under Name2 and File2 in Folder1. A missing key gives the default passed with its read.
 */
#include "Ferrymond/PublishSource.h"

#include "common/ProjectCount.h"
#include "platform/ProfileFile.h"

PublishSource PublishSource::read(const QString& projectFile) {
  const platform::ProfileFile file = platform::ProfileFile::read(projectFile);
  const QString project = QStringLiteral("Project");
  PublishSource s;
  s.Name = file.value(project, QStringLiteral("Name"), QStringLiteral("Untitled Project"));
  s.BaseURL = file.value(project, QStringLiteral("BaseURL"));
  s.IndexFile = file.value(project, QStringLiteral("IndexFile"));
  s.Copyright = file.value(project, QStringLiteral("Copyright"));
  s.Creator = file.value(project, QStringLiteral("Creator"));
  s.Notes = file.value(project, QStringLiteral("Notes"));
  s.Version = file.value(project, QStringLiteral("Version"), QStringLiteral("1.0"));
  s.NumFolders = ParseProjectCount(file.value(project, QStringLiteral("NumFolders"), QStringLiteral("0"))).value_or(0);
  int total = 0;
  for (int i = 1; i <= s.NumFolders; ++i) {
    const QString section = QStringLiteral("Folder%1").arg(i);
    PublishFolder folder;
    folder.path = file.value(section, QStringLiteral("Folder"));
    const int n = ParseProjectCount(file.value(section, QStringLiteral("NumItems"), QStringLiteral("0"))).value_or(0);
    // The total runs on across folders, so kMaxProjectItems bounds the whole project and not one
    // folder. Once it is reached, later folders are still appended with their paths, but without
    // items.
    for (int j = 1; j <= n && total < kMaxProjectItems; ++j, ++total) {
      const QString k = QString::number(j);
      folder.items.append({file.value(section, QStringLiteral("Name") + k, QStringLiteral("Untitled Item")),
                           file.value(section, QStringLiteral("File") + k)});
    }
    s.folders.append(std::move(folder));
  }
  return s;
}
