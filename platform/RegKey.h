#pragma once
// One key of a settings tree: its name, its values in the order they were
// first written, and its subkeys in the same order.  Names are matched without
// regard to case and kept in the case they were first written in.  The tree is
// a plain value: copying a key copies everything below it.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Registry.h"

namespace platform {

struct RegEntry {
  QString name;  // empty: the key's default value
  RegValue value;
};

class RegKey {
 public:
  explicit RegKey(QString name = {}) : name_(std::move(name)) {}

  const QString& name() const { return name_; }

  // Values, in stored order.
  const std::vector<RegEntry>& values() const { return values_; }
  const RegValue* value(const QString& name) const;
  // Sets a value; a new one goes last, an existing one keeps its place and the
  // case of its name.  False when the value was already stored as given.
  bool setValue(const QString& name, const RegValue& value);
  bool removeValue(const QString& name);
  // Removes every value named in `names` in one pass; the number removed.
  qsizetype removeValues(const QStringList& names);

  // Subkeys, in stored order.
  const std::vector<RegKey>& children() const { return children_; }
  const RegKey* child(const QString& name) const;
  RegKey* child(const QString& name);
  // The subkey, created (with this case) when missing.
  RegKey& ensureChild(const QString& name);
  bool removeChild(const QString& name);

  // A key further down, by its names one level at a time.
  const RegKey* find(const QStringList& path) const;
  RegKey* find(const QStringList& path);
  RegKey& ensure(const QStringList& path);

  bool isEmpty() const { return values_.empty() && children_.empty(); }

  // Same names (case included), same values and subkeys in the same order.
  bool operator==(const RegKey& other) const;

 private:
  static QString fold(const QString& name) { return name.toCaseFolded(); }
  void reindexValues();
  void reindexChildren();

  QString name_;
  std::vector<RegEntry> values_;
  QHash<QString, qsizetype> valueIndex_;
  std::vector<RegKey> children_;
  QHash<QString, qsizetype> childIndex_;
};

}  // namespace platform
