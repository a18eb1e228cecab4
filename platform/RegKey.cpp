/*
 * Keeps values and subkeys in vectors, which hold the stored order, and finds them through hashes
 * from case-folded name to vector position. Every change must keep the two in step: adding appends
 * to both, while removing shifts positions and so rebuilds the hash. The path methods repeat the
 * one-level lookup or creation for each name. Pointers and references handed out point into the
 * vectors, so adding or removing entries beside them can leave them dangling.
 */
#include "platform/RegKey.h"

#include <QSet>

namespace platform {

const RegValue* RegKey::value(const QString& name) const {
  auto it = valueIndex_.constFind(fold(name));
  return it == valueIndex_.cend() ? nullptr : &values_[static_cast<size_t>(*it)].value;
}

// After Name is stored, setting NAME to other data replaces the data, keeps the spelling Name and
// returns true; setting equal data again returns false.
bool RegKey::setValue(const QString& name, const RegValue& value) {
  const QString folded = fold(name);
  auto it = valueIndex_.constFind(folded);
  if (it != valueIndex_.cend()) {
    RegValue& stored = values_[static_cast<size_t>(*it)].value;
    if (stored == value) return false;
    stored = value;
    return true;
  }
  // Done before the append, while the size is still the position the new entry will get.
  valueIndex_.insert(folded, static_cast<qsizetype>(values_.size()));
  values_.push_back({name, value});
  return true;
}

bool RegKey::removeValue(const QString& name) {
  auto it = valueIndex_.constFind(fold(name));
  if (it == valueIndex_.cend()) return false;
  values_.erase(values_.begin() + *it);
  // Entries behind the erased one moved down: with three values, removing position 1 puts the last
  // at 1 while the hash still says 2.
  reindexValues();
  return true;
}

// Folding the names into a set first means duplicates and spellings differing only in case count
// once. The result comes from the change in size, so unknown names add nothing.
qsizetype RegKey::removeValues(const QStringList& names) {
  QSet<QString> doomed;
  for (const QString& name : names) doomed.insert(fold(name));
  const auto before = values_.size();
  std::erase_if(values_, [&](const RegEntry& e) { return doomed.contains(fold(e.name)); });
  const auto removed = static_cast<qsizetype>(before - values_.size());
  if (removed) reindexValues();
  return removed;
}

const RegKey* RegKey::child(const QString& name) const {
  auto it = childIndex_.constFind(fold(name));
  return it == childIndex_.cend() ? nullptr : &children_[static_cast<size_t>(*it)];
}

RegKey* RegKey::child(const QString& name) {
  auto it = childIndex_.constFind(fold(name));
  return it == childIndex_.cend() ? nullptr : &children_[static_cast<size_t>(*it)];
}

// The reference holds until this key next gains or loses a subkey.
RegKey& RegKey::ensureChild(const QString& name) {
  const QString folded = fold(name);
  auto it = childIndex_.constFind(folded);
  if (it != childIndex_.cend()) return children_[static_cast<size_t>(*it)];
  childIndex_.insert(folded, static_cast<qsizetype>(children_.size()));
  children_.emplace_back(name);
  return children_.back();
}

bool RegKey::removeChild(const QString& name) {
  auto it = childIndex_.constFind(fold(name));
  if (it == childIndex_.cend()) return false;
  children_.erase(children_.begin() + *it);
  reindexChildren();
  return true;
}

// An empty path gives this key itself; the first missing level ends the walk with nullptr.
const RegKey* RegKey::find(const QStringList& path) const {
  const RegKey* key = this;
  for (const QString& name : path) {
    key = key->child(name);
    if (!key) return nullptr;
  }
  return key;
}

RegKey* RegKey::find(const QStringList& path) {
  RegKey* key = this;
  for (const QString& name : path) {
    key = key->child(name);
    if (!key) return nullptr;
  }
  return key;
}

// Levels that exist are reused with their stored spelling, and only the missing ones are created.
RegKey& RegKey::ensure(const QStringList& path) {
  RegKey* key = this;
  for (const QString& name : path) key = &key->ensureChild(name);
  return *key;
}

// The hashes are left out because they follow from the vectors. Equal sizes are checked first, so
// the loops can index both sides.
bool RegKey::operator==(const RegKey& other) const {
  if (name_ != other.name_ || values_.size() != other.values_.size() ||
      children_.size() != other.children_.size())
    return false;
  for (size_t i = 0; i < values_.size(); ++i) {
    if (values_[i].name != other.values_[i].name || !(values_[i].value == other.values_[i].value))
      return false;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (!(children_[i] == other.children_[i])) return false;
  }
  return true;
}

void RegKey::reindexValues() {
  valueIndex_.clear();
  for (size_t i = 0; i < values_.size(); ++i)
    valueIndex_.insert(fold(values_[i].name), static_cast<qsizetype>(i));
}

// Rebuilds this level only; each subkey carries its own hashes along when it moves.
void RegKey::reindexChildren() {
  childIndex_.clear();
  for (size_t i = 0; i < children_.size(); ++i)
    childIndex_.insert(fold(children_[i].name_), static_cast<qsizetype>(i));
}

}  // namespace platform
