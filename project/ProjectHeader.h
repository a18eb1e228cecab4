#pragma once
// The records of a web project: the header of the running program's one
// project, and one file section as a load reads it.

#include <QString>

// The project's own settings.  One lives in the program's project session;
// the four texts are what the Project Settings dialog edits and a save
// writes, the counts are those of the last file loaded.
struct ProjectHeader {
  QString ProjectName;
  QString ProjectCreator;
  QString BaseURL;
  QString IndexFile;
  qint16 NumFiles = 0;
  qint16 NumFolders = 0;
};

// One file of the project: a row of the file table, or a file section of a
// project file.  `Data` is the target path, or "NOTSET" and a number while the
// file has none.
struct ProjectFileEntry {
  QString FileName;
  QString Path;  // key of the parent node
  QString Type;
  QString Created;
  QString Modified;
  QString Version;
  QString Data;
};

// One row of the folder table.
struct ProjectFolderEntry {
  QString Path;  // key of the parent node
  QString Name;  // the folder's own key
  QString Text;  // what the tree shows
};
