/*
 * Keeps the rows in the order added, with two aids for quick raises: upper_ holds each row's
 * upper-cased name at the same position, and waiting_ counts rows per name. Adding, removing and
 * clearing must update all three together and move the version on.
 */
#include "script/ScriptEventTable.h"

ScriptEventTable::RowId ScriptEventTable::addRow(const QString& eventName, const QString& handle,
                                                 const QString& script) {
  Row r;
  r.id = nextId_++;
  r.eventName = eventName;
  r.handle = handle;
  r.script = script;
  rows_.push_back(r);
  upper_.push_back(eventName.toUpper());
  ++waiting_[upper_.back()];
  ++version_;
  return r.id;
}

std::optional<ScriptEventTable::RowId> ScriptEventTable::findRow(const QString& eventName,
                                                                 const QString& handle) const {
  const QString name = eventName.toUpper();
  if (!waiting_.contains(name)) return std::nullopt;
  const QString h = handle.toUpper();
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (upper_[i] == name && rows_[i].handle.toUpper() == h) return rows_[i].id;
  }
  return std::nullopt;
}

// The version stays as it is, since no row changes position.
bool ScriptEventTable::setScript(RowId id, const QString& script) {
  int at = positionOf(id);
  if (at < 0) return false;
  rows_[static_cast<size_t>(at)].script = script;
  return true;
}

bool ScriptEventTable::removeRow(RowId id) {
  int at = positionOf(id);
  if (at < 0) return false;
  auto w = waiting_.find(upper_[static_cast<size_t>(at)]);
  // A name's entry goes with its last row, so findRow() can rely on contains().
  if (w != waiting_.end() && --*w <= 0) waiting_.erase(w);
  rows_.erase(rows_.begin() + at);
  upper_.erase(upper_.begin() + at);
  ++version_;
  return true;
}

// nextId_ is not reset, so an identity is never reused and a raise in progress cannot mistake a
// new row for one already run.
void ScriptEventTable::clear() {
  rows_.clear();
  upper_.clear();
  waiting_.clear();
  ++version_;
}

// The pointer goes into the vector, so it holds only until a row is added or removed.
const ScriptEventTable::Row* ScriptEventTable::row(RowId id) const {
  int at = positionOf(id);
  return at < 0 ? nullptr : &rows_[static_cast<size_t>(at)];
}

int ScriptEventTable::positionOf(RowId id) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].id == id) return static_cast<int>(i);
  return -1;
}
