/*
 * Turns tab-separated text into numbered tag records and writes such records to an SQLite file.
 * Reading goes on past bad lines, so a caller has to look at the error as well as the records.
 * Writing fills a temporary file beside the target and puts it in place only after the commit.
 */
#include "dialogs/InsertWizardSource.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "platform/TextFile.h"

InsertWizardSource ReadInsertWizardSource(const QString& text) {
  InsertWizardSource source;
  int lineNumber = 0;
  for (const QString& line : platform::splitLines(text)) {
    ++lineNumber;
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 3) {
      // Only the first bad line is reported; its number counts blank and comment lines too.
      if (source.error.isEmpty()) source.error = QStringLiteral("line %1: not three fields").arg(lineNumber);
      continue;
    }
    // Numbered by what was accepted: a bad second line leaves the third as record 2, without a
    // gap.
    source.records.append({source.records.size() + 1, fields[0], fields[1], fields[2]});
  }
  return source;
}

std::optional<QString> WriteInsertWizardDatabase(const QString& path, const QList<InsertWizardRecord>& records) {
  const QString connection = QStringLiteral("InsertWizardSource");
  const QString temp = path + QStringLiteral(".new");
  QFile::remove(temp);
  QString error;
  {
    // The handle and its query live in this block because both must be gone before removeDatabase
    // drops the connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(temp);
    if (!db.open()) {
      error = db.lastError().text();
    } else {
      QSqlQuery q(db);
      const bool made = q.exec(QStringLiteral("CREATE TABLE InsertWiz (Name TEXT, Description TEXT, Tag TEXT)")) &&
                        db.transaction() &&
                        q.prepare(QStringLiteral("INSERT INTO InsertWiz (rowid, Name, Description, Tag) "
                                                 "VALUES (?, ?, ?, ?)"));
      bool written = made;
      for (const InsertWizardRecord& r : records) {
        if (!written) break;
        q.bindValue(0, r.rowid);
        q.bindValue(1, r.name);
        q.bindValue(2, r.description);
        q.bindValue(3, r.tag);
        written = q.exec();
      }
      if (written) written = db.commit();
      if (!written) error = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
      q.finish();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(connection);
  if (error.isEmpty()) {
    // QFile::rename does not overwrite, so the old file has to go first.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) error = QStringLiteral("%1 could not be replaced").arg(path);
  }
  if (!error.isEmpty()) {
    QFile::remove(temp);
    return error;
  }
  return std::nullopt;
}
