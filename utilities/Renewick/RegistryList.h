#pragma once
// A registry list of an update package: plain text in groups of three lines,
// a key path below HKEY_CURRENT_USER, a value name and the value's data.  A
// last group of fewer than three lines is not a setting.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct ListedSetting {
  QString key;
  QString name;
  QString data;
  bool operator==(const ListedSetting&) const = default;
};

class RegistryList {
 public:
  static constexpr qint64 kMaxBytes = 1024 * 1024;

  // The settings of a list; nullopt (and `error`) when it is larger than a
  // list may be.
  static std::optional<std::vector<ListedSetting>> parse(const QByteArray& bytes, QString* error = nullptr);
  // Reads and parses a list file.
  static std::optional<std::vector<ListedSetting>> read(const QString& path, QString* error = nullptr);
};
