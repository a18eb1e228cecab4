#pragma once
// The source of the shipped tag database: "InsertWiz.txt", one record a
// line (Name, Description and Tag separated by tabs; lines starting with "#"
// are notes), and the writer that makes the database from it.

#include <QList>
#include <QString>
#include <optional>

#include "dialogs/InsertWizardTable.h"

struct InsertWizardSource {
  QList<InsertWizardRecord> records;  // rowid from 1 in line order
  QString error;                      // the first bad line, when there is one
};

InsertWizardSource ReadInsertWizardSource(const QString& text);

// Writes a new SQLite file at `path` (replacing one there) with the table
// InsertWiz(Name, Description, Tag) holding `records` in order.  The error
// text when it fails.
std::optional<QString> WriteInsertWizardDatabase(const QString& path, const QList<InsertWizardRecord>& records);
