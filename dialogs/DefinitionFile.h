#pragma once
// The frame and form definition files: a few header lines (the description,
// and for forms the instructions), then the HTML the wizard inserts.  Lines
// end at CR, LF or CR LF; the body is given back with CR LF after every line.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct DefinitionEntry {
  QString fileName;     // in the folder
  QString description;  // line 1; empty when the file cannot be read
};

// The files of `folder` matching `pattern` ("*.fdf"), letter case ignored,
// sorted by name, each with its first line.
QList<DefinitionEntry> ListDefinitionFiles(const QString& folder, const QString& pattern);

struct Definition {
  QStringList header;  // exactly `headerLines` lines; missing ones are empty
  QString body;        // every further line followed by CR LF
};

// Nothing when the file cannot be read.
std::optional<Definition> ReadDefinitionFile(const QString& path, int headerLines);
