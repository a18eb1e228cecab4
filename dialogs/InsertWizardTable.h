#pragma once
// The tag database of the insert wizard: the table InsertWiz(Name,
// Description, Tag) of an SQLite file, opened read-only on a connection of
// its own and paged through by rowid.  Every statement is prepared once with
// the current rowid bound; no SQL is ever made from data.

#include <QString>
#include <memory>
#include <optional>

struct InsertWizardRecord {
  qint64 rowid = 0;
  QString name;
  QString description;
  QString tag;
};

class InsertWizardTable {
 public:
  // `connection` names the connection, unique while this table lives.
  explicit InsertWizardTable(QString connection);
  ~InsertWizardTable();
  InsertWizardTable(const InsertWizardTable&) = delete;
  InsertWizardTable& operator=(const InsertWizardTable&) = delete;

  // Opens the file and its table; the driver's error when either fails.
  std::optional<QString> open(const QString& path);
  bool isOpen() const { return static_cast<bool>(queries_); }

  // Nothing when there is no such record (an empty table, or past an end).
  std::optional<InsertWizardRecord> first();
  std::optional<InsertWizardRecord> last();
  std::optional<InsertWizardRecord> next(qint64 rowid);
  std::optional<InsertWizardRecord> previous(qint64 rowid);

 private:
  struct Queries;
  void close();

  QString connection_;
  std::unique_ptr<Queries> queries_;
};
