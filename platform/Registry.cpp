/*
 * Turns a hive number and a backslash-separated path into a list of names, then runs the lookup or
 * change as a callback on the RegStore of that hive's file. The names are worked out before the
 * store is asked for, so an unknown root fails without any file being touched. Lookups copy their
 * answer out of the tree inside the callback. Changes answer Made, None or Refused, which decides
 * both whether the file is written and what the caller gets back.
 */
#include "platform/Registry.h"

#include "platform/Folders.h"
#include "platform/RegFile.h"
#include "platform/RegStore.h"

namespace platform {

RegValue RegValue::text(const QString& text, RegType type) { return RegValue{type, text.toUtf8()}; }

// The lowest byte goes first whatever the byte order of the machine: 256 becomes 00 01 00 00.
RegValue RegValue::dword(quint32 value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return RegValue{RegType::Dword, bytes};
}

RegValue RegValue::binary(const QByteArray& bytes) { return RegValue{RegType::Binary, bytes}; }

// Does not look at the type. Missing bytes count as zero and bytes past the fourth are ignored.
// The cast through unsigned char keeps a byte such as 0xFF from spreading its sign over the higher
// bits.
quint32 RegValue::toDword() const {
  quint32 value = 0;
  for (int i = 0; i < 4 && i < data.size(); ++i)
    value |= static_cast<quint32>(static_cast<unsigned char>(data[i])) << (8 * i);
  return value;
}

namespace {

// An empty result marks an unknown root; keyNames and hiveFile both test for it.
QString rootName(quint32 root) {
  switch (root) {
    case HKEY_CURRENT_USER:
      return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_CLASSES_ROOT:
      return QStringLiteral("HKEY_CLASSES_ROOT");
    default:
      return {};
  }
}

// The names from the hive's top down to the key.  Empty parts ("a\\b",
// a trailing backslash) are skipped.  Nullopt for an unknown root, or, when
// `forWriting`, for a name that cannot be stored.
std::optional<QStringList> keyNames(quint32 root, const QString& keyPath, bool forWriting) {
  QString top = rootName(root);
  if (top.isEmpty()) return std::nullopt;
  QStringList names{top};
  // For the current user's hive, "Software\\Tools\\" gives HKEY_CURRENT_USER, Software, Tools. An
  // empty path leaves the hive name alone, which stands for the top key.
  names += keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  if (forWriting) {
    // The hive name counts as one level of the depth.
    if (names.size() > RegFile::kMaxKeyDepth) return std::nullopt;
    for (const QString& name : names) {
      if (!RegFile::validKeyName(name)) return std::nullopt;
    }
  }
  return names;
}

// Call this only after keyNames has accepted the root, because an unknown root would give an empty
// path.
RegStore& hive(quint32 root) { return RegStore::of(Registry::hiveFile(root)); }

}  // namespace

QString Registry::hiveFile(quint32 root) {
  QString name = rootName(root);
  if (name.isEmpty()) return {};
  return configFolder() + QLatin1Char('/') + name + QStringLiteral(".reg");
}

std::optional<RegValue> Registry::queryValue(quint32 root, const QString& keyPath,
                                             const QString& valueName) {
  auto names = keyNames(root, keyPath, false);
  if (!names) return std::nullopt;
  std::optional<RegValue> found;
  hive(root).read([&](const RegKey& tree) {
    if (const RegKey* key = tree.find(*names)) {
      // Copied while the reader runs, so the result does not point into the store's tree
      // afterwards.
      if (const RegValue* value = key->value(valueName)) found = *value;
    }
  });
  return found;
}

bool Registry::setValue(quint32 root, const QString& keyPath, const QString& valueName,
                        const RegValue& value) {
  auto names = keyNames(root, keyPath, true);
  if (!names || !RegFile::validValueName(valueName) || !RegFile::storable(value)) return false;
  return hive(root).modify([&](RegKey& tree) {
    // Has to be asked before ensure, which adds the missing keys and would make every key look
    // old.
    const bool created = !tree.find(*names);
    const bool changed = tree.ensure(*names).setValue(valueName, value);
    // Storing an equal value in an existing key succeeds without a write.
    return created || changed ? RegStore::Change::Made : RegStore::Change::None;
  });
}

bool Registry::createKey(quint32 root, const QString& keyPath) {
  auto names = keyNames(root, keyPath, true);
  if (!names) return false;
  return hive(root).modify([&](RegKey& tree) {
    if (tree.find(*names)) return RegStore::Change::None;
    tree.ensure(*names);
    return RegStore::Change::Made;
  });
}

bool Registry::keyExists(quint32 root, const QString& keyPath) {
  auto names = keyNames(root, keyPath, false);
  if (!names) return false;
  bool exists = false;
  hive(root).read([&](const RegKey& tree) { exists = tree.find(*names) != nullptr; });
  return exists;
}

QStringList Registry::valueNames(quint32 root, const QString& keyPath) {
  auto names = keyNames(root, keyPath, false);
  if (!names) return {};
  QStringList result;
  hive(root).read([&](const RegKey& tree) {
    if (const RegKey* key = tree.find(*names)) {
      for (const RegEntry& entry : key->values()) result << entry.name;
    }
  });
  return result;
}

QStringList Registry::subKeyNames(quint32 root, const QString& keyPath) {
  auto names = keyNames(root, keyPath, false);
  if (!names) return {};
  QStringList result;
  hive(root).read([&](const RegKey& tree) {
    if (const RegKey* key = tree.find(*names)) {
      for (const RegKey& child : key->children()) result << child.name();
    }
  });
  return result;
}

bool Registry::deleteValue(quint32 root, const QString& keyPath, const QString& valueName) {
  auto names = keyNames(root, keyPath, false);
  if (!names) return false;
  return hive(root).modify([&](RegKey& tree) {
    RegKey* key = tree.find(*names);
    // A missing key or value is refused, so the caller gets false and the file stays as it is.
    return key && key->removeValue(valueName) ? RegStore::Change::Made : RegStore::Change::Refused;
  });
}

bool Registry::deleteKey(quint32 root, const QString& keyPath) {
  auto names = keyNames(root, keyPath, false);
  // The hive itself is not a key one can delete.
  if (!names || names->size() < 2) return false;
  // Splits the path into parent and child: for "Software\\Tools", names keeps the hive and
  // Software, and last is Tools.
  const QString last = names->takeLast();
  return hive(root).modify([&](RegKey& tree) {
    RegKey* parent = tree.find(*names);
    return parent && parent->removeChild(last) ? RegStore::Change::Made : RegStore::Change::Refused;
  });
}

void Registry::setProblemReporter(std::function<void(const QString& message)> reporter) {
  RegStore::setProblemReporter(std::move(reporter));
}

}  // namespace platform
