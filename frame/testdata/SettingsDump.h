#pragma once
// Every setting the store and the mirror hold, as "Section\Key=value" lines
// in sorted order, for comparing with a golden list.

#include <QFile>
#include <QStringList>

#include "frame/shared/Settings.h"
#include "platform/Registry.h"

namespace settingsdump {

inline void collect(const QString& section, QStringList& store, QStringList& sections) {
  const QString key = kSettingsKey + QLatin1Char('\\') + section;
  const QStringList values = platform::Registry::valueNames(platform::HKEY_CURRENT_USER, key);
  if (!values.isEmpty()) sections << section;
  for (const QString& name : values) {
    const auto value = platform::Registry::queryValue(platform::HKEY_CURRENT_USER, key, name);
    store << section + QLatin1Char('\\') + name + QLatin1Char('=') + QString::fromUtf8(value ? value->data : QByteArray());
  }
  for (const QString& sub : platform::Registry::subKeyNames(platform::HKEY_CURRENT_USER, key))
    collect(section + QLatin1Char('\\') + sub, store, sections);
}

// The store's lines (an empty text shows as the blank it is stored as).
inline QStringList storeLines(QStringList* sections = nullptr) {
  QStringList store, found;
  for (const QString& top : platform::Registry::subKeyNames(platform::HKEY_CURRENT_USER, kSettingsKey))
    collect(top, store, found);
  if (sections) *sections = found;
  store.sort();
  return store;
}

inline QStringList mirrorLines(const QStringList& sections) {
  QStringList lines;
  for (const QString& section : sections)
    for (const auto& [key, value] : platform::SettingsMirror::readSection(QStringLiteral("Tessarin97"), section))
      lines << section + QLatin1Char('\\') + key + QLatin1Char('=') + value;
  lines.sort();
  return lines;
}

// A golden list: one "Section\Key=value" a line, "#" lines are comments.
// "%F" stands for `folder`.
inline QStringList goldenLines(const QString& path, const QString& folder = {}) {
  QFile file(path);
  QStringList lines;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {QStringLiteral("<no golden file ") + path + '>'};
  for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    lines << line.replace(QLatin1String("%F"), folder);
  }
  lines.sort();
  return lines;
}

// The golden list as the store keeps it: an empty text as a single blank.
inline QStringList asStored(QStringList lines) {
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('='))) line += QLatin1Char(' ');
  return lines;
}

}  // namespace settingsdump
