/*
 * Keeps settings as values in one registry-style file, under a key named after the application
 * with the section's parts nested below it. Each call first turns application and section into a
 * list of key names, then works on the tree inside a callback handed to the store. A changing
 * callback answers with a Change value that says whether the tree was altered, and that decides
 * the caller's result.
 */
#include "platform/Folders.h"
#include "platform/RegFile.h"
#include "platform/RegStore.h"
#include "platform/Registry.h"

namespace platform {

namespace {

// "[application\section]": a section with backslashes names a key further down.
std::optional<QStringList> sectionNames(const QString& app, const QString& section, bool forWriting) {
  if (app.isEmpty() || app.contains(QLatin1Char('\\'))) return std::nullopt;
  QStringList names{app};
  // "Duovell\LAN" under "Tessarin97" gives {Tessarin97, Duovell, LAN}; empty parts are dropped, so
  // an empty section means the application's own key.
  names += section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  // Only a save creates keys, so only a save checks the depth, application included, and the
  // names.
  if (forWriting) {
    if (names.size() > RegFile::kMaxKeyDepth) return std::nullopt;
    for (const QString& name : names) {
      if (!RegFile::validKeyName(name)) return std::nullopt;
    }
  }
  return names;
}

// Types without a text form give nullopt: read() then answers the default and readSection() leaves
// the entry out.
std::optional<QString> asText(const RegValue& value) {
  switch (value.type) {
    case RegType::Sz:
    case RegType::ExpandSz:
      return QString::fromUtf8(value.data);
    case RegType::Dword:
      return QString::number(value.toDword());
    default:
      return std::nullopt;
  }
}

RegStore& mirror() { return RegStore::of(SettingsMirror::file()); }

}  // namespace

QString SettingsMirror::file() { return configFolder() + QStringLiteral("/settings-mirror.reg"); }

bool SettingsMirror::save(const QString& app, const QString& section, const QString& key,
                          const QString& value) {
  auto names = sectionNames(app, section, true);
  const RegValue stored = RegValue::text(value);
  if (!names || !RegFile::validValueName(key) || !RegFile::storable(stored)) return false;
  return mirror().modify([&](RegKey& tree) {
    // Must be asked before ensure(), which creates the key and would hide that it was missing.
    const bool created = !tree.find(*names);
    const bool changed = tree.ensure(*names).setValue(key, stored);
    return created || changed ? RegStore::Change::Made : RegStore::Change::None;
  });
}

QString SettingsMirror::read(const QString& app, const QString& section, const QString& key,
                             const QString& defaultValue) {
  auto names = sectionNames(app, section, false);
  if (!names) return defaultValue;
  // Stays unset for a missing key, a missing value or a type without text; a stored empty text is
  // set, and so wins over the default.
  std::optional<QString> text;
  mirror().read([&](const RegKey& tree) {
    if (const RegKey* k = tree.find(*names)) {
      if (const RegValue* v = k->value(key)) text = asText(*v);
    }
  });
  return text.value_or(defaultValue);
}

QList<QPair<QString, QString>> SettingsMirror::readSection(const QString& app, const QString& section) {
  QList<QPair<QString, QString>> result;
  auto names = sectionNames(app, section, false);
  if (!names) return result;
  mirror().read([&](const RegKey& tree) {
    if (const RegKey* k = tree.find(*names)) {
      for (const RegEntry& entry : k->values()) {
        if (auto text = asText(entry.value)) result.append({entry.name, *text});
      }
    }
  });
  return result;
}

bool SettingsMirror::remove(const QString& app, const QString& section, const QString& key) {
  auto names = sectionNames(app, section, false);
  if (!names) return false;
  return mirror().modify([&](RegKey& tree) {
    if (!key.isEmpty()) {
      RegKey* k = tree.find(*names);
      return k && k->removeValue(key) ? RegStore::Change::Made : RegStore::Change::Refused;
    }
    // Without a key the whole section goes, subsections included, and that is done from its
    // parent: {Tessarin97, Duovell} becomes the path {Tessarin97} and the child "Duovell".
    const QString last = names->takeLast();
    RegKey* parent = tree.find(*names);
    return parent && parent->removeChild(last) ? RegStore::Change::Made : RegStore::Change::Refused;
  });
}

bool SettingsMirror::removeKeys(const QString& app, const QString& section, const QStringList& keys) {
  auto names = sectionNames(app, section, false);
  if (!names) return false;
  return mirror().modify([&](RegKey& tree) {
    RegKey* k = tree.find(*names);
    // Unlike remove(), finding nothing is a success here.
    if (!k) return RegStore::Change::None;
    QStringList named = keys;
    named.removeAll(QString());  // never the section's default value
    return k->removeValues(named) > 0 ? RegStore::Change::Made : RegStore::Change::None;
  });
}

}  // namespace platform
