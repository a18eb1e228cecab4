#pragma once
// What the transfer manager reads of a saved site project: the header for
// the site information file, and per folder its path and its items' names
// and source files.  The file is parsed once; values are read whole.  A
// missing or unreadable file gives the defaults (no folders); a count that
// is no 16-bit number counts as 0, since every step of a transfer that
// fails is skipped.

#include <QList>
#include <QString>

struct PublishItem {
  QString name;    // its file name in the published folder
  QString source;  // the file to copy, a full path
};

struct PublishFolder {
  QString path;  // as the project has it
  QList<PublishItem> items;
};

struct PublishSource {
  QString Name, BaseURL, IndexFile, Copyright, Creator, Notes, Version;
  // NumFolders as read (0 when missing or no number); negative names none.
  int NumFolders = 0;
  QList<PublishFolder> folders;

  static PublishSource read(const QString& projectFile);
};
