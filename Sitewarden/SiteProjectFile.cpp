/*
 * Turns INI text into a SiteProject and back, using the same section and key names on both sides.
 * Loading goes through a ProfileFile index: the header first, then [Folder1], [Folder2] and so on
 * as far as NumFolders says, each with its items numbered from 1 to NumItems. Saving builds the
 * whole text in memory and then hands it to the platform writer. A key added to one side has to be
 * added to the other, or its value is lost over a save and load.
 */
#include "Sitewarden/SiteProjectFile.h"

#include <QFileInfo>
#include <QHash>

#include "Sitewarden/ShortDate.h"
#include "common/ProjectCount.h"
#include "platform/ProfileFile.h"
#include "platform/TextFile.h"

namespace {

const QString kProject = QStringLiteral("Project");

// Each break character is replaced on its own, so CR LF leaves two blanks and the length stays the
// same.
QString oneLine(QString value) {
  for (QChar& c : value)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return value;
}

struct Writer {
  QString text;
  void line(const QString& s = {}) {
    text += s;
    text += QLatin1String("\r\n");
  }
  // Only the value is cleaned; the keys are built here from fixed words and numbers.
  void pair(const QString& key, const QString& value) { line(key + QLatin1Char('=') + oneLine(value)); }
};

}  // namespace

ProjectLoad LoadProjectFile(const QString& path) {
  const platform::ProfileFile file = platform::ProfileFile::read(path);
  // The path exists but the index has no file, so the read failed, as with a folder of that name.
  // Going on would make it look like an empty project.
  if (!file.exists() && QFileInfo::exists(path)) {
    ProjectLoad load;
    load.complete = false;
    load.stoppedAt = QStringLiteral("the file cannot be read");
    return load;
  }
  return LoadProjectIndex(file);
}

ProjectLoad LoadProjectIndex(const platform::ProfileFile& file) {
  ProjectLoad load;
  SiteProject& p = load.project;
  // Returns a copy of the load as it stands, so folders and items added before the stop are kept.
  const auto stop = [&](const QString& why) {
    load.complete = false;
    load.stoppedAt = why;
    return load;
  };
  const auto value = [&](const QString& section, const QString& key, const QString& def) {
    return file.value(section, key, def);
  };

  ProjectHeader& h = p.Project;
  h.Name = value(kProject, QStringLiteral("Name"), QStringLiteral("Untitled Project"));
  h.BaseURL = value(kProject, QStringLiteral("BaseURL"), {});
  h.Copyright = value(kProject, QStringLiteral("Copyright"), {});
  h.Creator = value(kProject, QStringLiteral("Creator"), {});
  h.Notes = value(kProject, QStringLiteral("Notes"), {});
  h.Version = value(kProject, QStringLiteral("Version"), QStringLiteral("1.0"));
  h.IndexFile = value(kProject, QStringLiteral("IndexFile"), {});
  const auto numFolders = ParseProjectCount(value(kProject, QStringLiteral("NumFolders"), QStringLiteral("0")));
  if (!numFolders) return stop(QStringLiteral("NumFolders is no number"));

  // A missing date gets this text and goes through the same parser as a stored one. A key that is
  // present but empty does not get it and stops the load.
  const QString today = ShortDateText(QDate::currentDate());
  // A project's dates repeat: each text is read once.
  QHash<QString, std::optional<QDate>> dates;
  // The result is returned by value because a later insert may move the hash's entries. Texts that
  // fail are remembered too.
  const auto date = [&dates](const QString& text) {
    auto it = dates.find(text);
    if (it == dates.end()) it = dates.insert(text, ParseDateText(text));
    return *it;
  };
  // Counts over all folders, so the limit holds for the project and not for each folder.
  int items = 0;
  for (int i = 1; i <= *numFolders; ++i) {
    const QString section = QStringLiteral("Folder%1").arg(i);
    const QString name = value(section, QStringLiteral("Name"), QStringLiteral("Untitled Folder"));
    const QString path = value(section, QStringLiteral("Folder"), {});
    // Checked before the folder is added, otherwise the search would find its own path.
    if (p.HasPath(path)) return stop(QStringLiteral("[%1] repeats the path %2").arg(section, path));
    // The new count is also the new folder's position. The reference outlives the temporary
    // pointer because the project holds the folder.
    Folder& folder = *p.FolderAt(p.AddProjectFolder(name, path));
    const auto numItems = ParseProjectCount(value(section, QStringLiteral("NumItems"), QStringLiteral("0")));
    if (!numItems) return stop(QStringLiteral("[%1] NumItems is no number").arg(section));
    for (int j = 1; j <= *numItems; ++j) {
      if (++items > kMaxProjectItems) return stop(QStringLiteral("more than %1 items").arg(kMaxProjectItems));
      const QString n = QString::number(j);
      // Both dates are checked before AddItemEx, so an item is added whole or not at all.
      const auto created = date(value(section, QStringLiteral("Created") + n, today));
      if (!created) return stop(QStringLiteral("[%1] Created%2 is no date").arg(section, n));
      const auto modified = date(value(section, QStringLiteral("Modified") + n, today));
      if (!modified) return stop(QStringLiteral("[%1] Modified%2 is no date").arg(section, n));
      folder.AddItemEx(value(section, QStringLiteral("Name") + n, QStringLiteral("Untitled Item")),
                       value(section, QStringLiteral("File") + n, {}),
                       value(section, QStringLiteral("Type") + n, QStringLiteral("text/html")), *created, *modified,
                       value(section, QStringLiteral("Version") + n, QStringLiteral("1.0")),
                       value(section, QStringLiteral("Comments") + n, {}));
    }
  }
  return load;
}

QString ProjectFileText(const SiteProject& project) {
  Writer w;
  QHash<QDate, QString> dates;
  const auto date = [&dates](const QDate& d) {
    auto it = dates.find(d);
    if (it == dates.end()) it = dates.insert(d, ShortDateText(d));
    return *it;
  };
  const ProjectHeader& h = project.Project;
  w.line(QStringLiteral("[Project]"));
  w.pair(QStringLiteral("Name"), h.Name);
  w.pair(QStringLiteral("BaseURL"), h.BaseURL);
  w.pair(QStringLiteral("Copyright"), h.Copyright);
  w.pair(QStringLiteral("Creator"), h.Creator);
  w.pair(QStringLiteral("Notes"), h.Notes);
  w.pair(QStringLiteral("Version"), h.Version);
  w.pair(QStringLiteral("IndexFile"), h.IndexFile);
  // The counts come from the lists themselves, so they match the sections and keys that follow.
  w.pair(QStringLiteral("NumFolders"), QString::number(project.NumFolders()));
  w.line();
  for (int i = 1; i <= project.NumFolders(); ++i) {
    const Folder& folder = *project.FolderAt(i);
    w.line(QStringLiteral("[Folder%1]").arg(i));
    w.pair(QStringLiteral("Name"), folder.FolderName);
    w.pair(QStringLiteral("Folder"), folder.FolderPath);
    w.pair(QStringLiteral("NumItems"), QString::number(folder.NumItems()));
    for (int j = 1; j <= folder.NumItems(); ++j) {
      const FolderItem& item = *folder.ItemAt(j);
      const QString n = QString::number(j);
      w.pair(QStringLiteral("Name") + n, item.Description);
      w.pair(QStringLiteral("File") + n, item.Filename);
      w.pair(QStringLiteral("Type") + n, item.ItemType);
      w.pair(QStringLiteral("Created") + n, date(item.Created));
      w.pair(QStringLiteral("Modified") + n, date(item.Modified));
      w.pair(QStringLiteral("Version") + n, item.Version);
      w.pair(QStringLiteral("Comments") + n, item.Comments);
    }
    w.line();
  }
  return w.text;
}

bool SaveProjectFile(const SiteProject& project, const QString& path, QString* error) {
  return platform::writeTextFile(path, ProjectFileText(project), platform::Encoding::Utf8, false, error);
}
