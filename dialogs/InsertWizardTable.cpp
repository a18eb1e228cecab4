/*
 * Pages through the tag table with four statements that open() prepares once and each move runs
 * again. queries_ doubles as the open state: open() sets it after all four have prepared, and the
 * paging methods give nothing while it is null. open() and the destructor both go through close(),
 * so a table can be opened again on another file under the same connection name.
 */
#include "dialogs/InsertWizardTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

struct InsertWizardTable::Queries {
  explicit Queries(const QSqlDatabase& db) : first(db), last(db), next(db), previous(db) {}
  QSqlQuery first;
  QSqlQuery last;
  QSqlQuery next;
  QSqlQuery previous;
};

namespace {

const char* const kColumns = "SELECT rowid, Name, Description, Tag FROM InsertWiz ";

// A failed run and an empty result both come back as nothing, so callers cannot tell an error from
// an end. finish() resets the statement, so it holds no read on the file between moves.
std::optional<InsertWizardRecord> fetch(QSqlQuery& query) {
  std::optional<InsertWizardRecord> record;
  if (query.exec() && query.next())
    record = InsertWizardRecord{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                                query.value(3).toString()};
  query.finish();
  return record;
}

}  // namespace

InsertWizardTable::InsertWizardTable(QString connection) : connection_(std::move(connection)) {}

InsertWizardTable::~InsertWizardTable() { close(); }

void InsertWizardTable::close() {
  // The statements go first, because Qt requires that no query still uses a connection when it is
  // removed.
  queries_.reset();
  if (QSqlDatabase::contains(connection_)) {
    // Passing false keeps Qt from opening a closed connection merely to fetch it.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
  }
}

std::optional<QString> InsertWizardTable::open(const QString& path) {
  close();
  QString error;
  {
    // The handle lives in an inner block so that it is gone before the close() on the failure path
    // removes the connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid()) return db.lastError().text();
    // Read-only never creates a missing file.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(path);
    if (!db.open()) error = db.lastError().text();
    if (error.isEmpty()) {
      auto queries = std::make_unique<Queries>(db);
      for (QSqlQuery* q : {&queries->first, &queries->last, &queries->next, &queries->previous}) q->setForwardOnly(true);
      const QString base = QLatin1String(kColumns);
      // The chain stops at the first failure, whose error the loop below picks up. A missing table
      // shows here, not in db.open().
      const bool prepared =
          queries->first.prepare(base + QStringLiteral("ORDER BY rowid LIMIT 1")) &&
          queries->last.prepare(base + QStringLiteral("ORDER BY rowid DESC LIMIT 1")) &&
          queries->next.prepare(base + QStringLiteral("WHERE rowid > ? ORDER BY rowid LIMIT 1")) &&
          queries->previous.prepare(base + QStringLiteral("WHERE rowid < ? ORDER BY rowid DESC LIMIT 1"));
      if (prepared) {
        queries_ = std::move(queries);
        return std::nullopt;
      }
      for (QSqlQuery* q : {&queries->first, &queries->last, &queries->next, &queries->previous})
        if (q->lastError().isValid()) {
          error = q->lastError().text();
          break;
        }
    }
    if (error.isEmpty()) error = QStringLiteral("The table InsertWiz could not be read.");
  }
  close();
  return error;
}

std::optional<InsertWizardRecord> InsertWizardTable::first() {
  if (!queries_) return std::nullopt;
  return fetch(queries_->first);
}

std::optional<InsertWizardRecord> InsertWizardTable::last() {
  if (!queries_) return std::nullopt;
  return fetch(queries_->last);
}

// The comparison is strict and ordered, so gaps do no harm: with rowids 1, 2 and 5, next(2) gives
// 5 and next(5) nothing.
std::optional<InsertWizardRecord> InsertWizardTable::next(qint64 rowid) {
  if (!queries_) return std::nullopt;
  queries_->next.bindValue(0, rowid);
  return fetch(queries_->next);
}

std::optional<InsertWizardRecord> InsertWizardTable::previous(qint64 rowid) {
  if (!queries_) return std::nullopt;
  queries_->previous.bindValue(0, rowid);
  return fetch(queries_->previous);
}
