#pragma once
// The script event table: one row per script waiting for a named event.  It is
// a plain model owned by the application object (the frame shows no list of
// it; the End Task list takes a copy).  Rows keep the order they were added in
// and an identity of their own, so a raise can tell which rows have run even
// when scripts add or remove rows meanwhile.

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class ScriptEventTable {
 public:
  using RowId = quint64;

  struct Row {
    RowId id = 0;
    QString eventName;  // as stored (upper case for the rows scripts add)
    QString script;     // empty until an `on` block is stored
    QString handle;     // the task name, or a script window control's index as text
  };

  // The column headings of the frame's hidden table (the End Task list has headings of its own).
  static QString eventColumnHeading() { return QStringLiteral("notify message"); }
  static QString scriptColumnHeading() { return QStringLiteral("script"); }

  // Appends a row and returns its identity.
  RowId addRow(const QString& eventName, const QString& handle, const QString& script = {});
  // The first row whose event name and handle equal these, both compared in upper case.
  std::optional<RowId> findRow(const QString& eventName, const QString& handle) const;
  bool setScript(RowId id, const QString& script);
  bool removeRow(RowId id);
  void clear();

  const std::vector<Row>& rows() const { return rows_; }
  const Row* row(RowId id) const;
  int rowCount() const { return static_cast<int>(rows_.size()); }

  // For the raiser: how many rows wait for an event (its name upper-cased), so
  // that raising an event nobody waits for costs one lookup.
  int waitingFor(const QString& upperEventName) const { return waiting_.value(upperEventName); }
  // Changes with every row added or removed.
  quint64 version() const { return version_; }
  // The upper-cased event name of the row at a position (kept with the row).
  const QString& upperEventName(int position) const { return upper_[static_cast<size_t>(position)]; }

 private:
  int positionOf(RowId id) const;

  std::vector<Row> rows_;
  std::vector<QString> upper_;  // rows_[i].eventName upper-cased
  QHash<QString, int> waiting_;
  RowId nextId_ = 1;
  quint64 version_ = 0;
};
