#pragma once
// The galleries' index files: records of a fixed number of lines, one after
// another ("styles/styles.def" has four, "objects/objects.def" three).

#include <QList>
#include <QString>
#include <QStringList>

struct GalleryIndex {
  QList<QStringList> records;  // each with exactly the record's lines
  // False when the text ended inside a record; the records before it are
  // kept.
  bool complete = true;
};

// Reads records of `lines` lines (CR, LF or CR LF) to the end of the text.
GalleryIndex ReadGalleryIndex(const QString& text, int lines);

// True for a name the index may give: a bare file name that stays in the
// gallery's folder.
bool IsGalleryFileName(const QString& name);
