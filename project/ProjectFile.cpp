/*
 * Moves a project between its file and the session's window. Opening parses the file first, then
 * fills the header, the tree and the tables step by step; a failure stops there and keeps what was
 * already applied. Saving goes the other way, building the whole text from the header and the
 * window's tables before writing.
 */
#include "project/ProjectFile.h"

#include <QFileInfo>
#include <QTreeWidgetItem>

#include "platform/ProfileFile.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectSession.h"
#include "project/ProjectTreeView.h"
#include "project/projectWindow.h"

using namespace ProjectFormat;

bool ProjectFile::AddFile(const QString& fName, const QString& fPath, const QString& fType, const QString& fVersion,
                          const QString& fData, QString* error) {
  projectWindow& w = session_.window();
  // One reading of the clock serves both dates, so they agree even at midnight.
  const QString today = todayText();
  return w.addFile({fName, fPath, fType, today, today, fVersion, fData}, imageForType(fType), -1, error) != nullptr;
}

bool ProjectFile::OpenProject() {
  if (path_.isEmpty()) return false;
  const ProjectRead read = readProject(platform::ProfileFile::read(path_), todayText());
  ProjectHeader& header = session_.header;
  header.ProjectName = read.ProjectName;
  header.ProjectCreator = read.ProjectCreator;
  header.BaseURL = read.BaseURL;
  header.IndexFile = read.IndexFile;
  if (read.NumFiles) header.NumFiles = *read.NumFiles;
  // The four header texts are already stored here, but the window has not been touched or shown.
  if (!read.countsRead()) return false;
  header.NumFolders = *read.NumFolders;

  projectWindow& w = session_.window();
  w.show();
  w.raise();
  w.setWindowTitle(QStringLiteral("Project Window - [") + path_ + QLatin1Char(']'));
  w.Tag = path_;
  if (QTreeWidgetItem* root = w.TreeView1->rootNode()) w.TreeView1->setNodeText(root, header.ProjectName);

  int position = 0;
  // Rows are inserted at 0, 1, 2 and so on, ahead of rows the window already had.
  for (const ProjectFolderEntry& folder : read.folders)
    if (!w.addFolder(folder, position++)) return false;
  // Not a failure by itself: the files are still loaded, and the result is false when one of them
  // needs a folder that was not added.
  if (read.unnamedFolder)
    platform::ui().msgBox(QStringLiteral("Error in loading folder %1:  unnamed folders are not allowed.")
                              .arg(read.unnamedFolder));

  if (header.NumFiles == 0) return true;
  if (header.NumFiles < 0) return false;
  session_.entries.assign(read.files.size(), ProjectFileEntry{});
  position = 0;
  for (const ProjectFileEntry& entry : read.files) {
    // Stored before the node is added. If the second of three files has a used key, entries holds
    // two filled rows and a blank third, while the window got one.
    session_.entries[position] = entry;
    if (!w.addFile(entry, imageForType(entry.Type), position++)) return false;
  }
  return true;
}

bool ProjectFile::SaveProject() {
  if (path_.isEmpty()) return false;
  projectWindow& w = session_.window();
  const QString text = projectText(session_.header, w.folders(), w.files());
  // A file kept in the Windows code page stays in it while its text fits.
  platform::Encoding encoding = platform::Encoding::Utf8;
  if (QFileInfo(path_).isFile()) {
    const auto old = platform::readTextFile(path_);
    // A character the code page lacks does not survive the round trip, so the text then goes out
    // as UTF-8.
    if (old && old->encoding == platform::Encoding::Windows1252 &&
        platform::decodeWindows1252(platform::encodeWindows1252(text)) == text)
      encoding = platform::Encoding::Windows1252;
  }
  return platform::writeTextFile(path_, text, encoding);
}
