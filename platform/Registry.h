#pragma once
// Our stand-in for the platform registry: hives of keys and typed values, each
// hive one text file in the registry editor's export format ("REGEDIT4") in the
// config folder.  Key and value names are matched without regard to case and
// kept with the case they were first written in.  Several processes share the
// files: every write takes a file lock, re-reads, changes and replaces the file
// atomically; a read re-loads only when the file changed.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// Hive handles, passed around as 32-bit numbers as the classic calls did.
constexpr quint32 HKEY_CLASSES_ROOT = 0x80000000u;
constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;

enum class RegType : int { None = 0, Sz = 1, ExpandSz = 2, Binary = 3, Dword = 4 };

struct RegValue {
  RegType type = RegType::Sz;
  // Sz/ExpandSz: the text's UTF-8 bytes exactly as stored (a terminating or
  // embedded zero byte written by another program is kept); Dword: 4 bytes,
  // little-endian; Binary: the bytes.
  QByteArray data;

  static RegValue text(const QString& text, RegType type = RegType::Sz);
  static RegValue dword(quint32 value);
  static RegValue binary(const QByteArray& bytes);
  quint32 toDword() const;

  bool operator==(const RegValue& other) const = default;
};

class Registry {
 public:
  // The file that holds a hive ("HKEY_CURRENT_USER.reg" in the config folder);
  // empty for an unknown root.
  static QString hiveFile(quint32 root);

  static std::optional<RegValue> queryValue(quint32 root, const QString& keyPath,
                                            const QString& valueName);
  // Creates the key (and its parents) when missing.  An empty value name is the
  // key's default value ("@").  False when the store could not be written.
  static bool setValue(quint32 root, const QString& keyPath, const QString& valueName,
                       const RegValue& value);
  static bool createKey(quint32 root, const QString& keyPath);
  static bool keyExists(quint32 root, const QString& keyPath);
  static QStringList valueNames(quint32 root, const QString& keyPath);
  static QStringList subKeyNames(quint32 root, const QString& keyPath);
  static bool deleteValue(quint32 root, const QString& keyPath, const QString& valueName);
  // Deletes the key with everything below it.
  static bool deleteKey(quint32 root, const QString& keyPath);

  // Who hears that a store file could not be parsed and was moved aside (once
  // per damaged file).  The default shows a plain box through the Ui service.
  static void setProblemReporter(std::function<void(const QString& message)> reporter);
};

// The settings mirror: the per-user application settings (application,
// section, key -> text), kept in "settings-mirror.reg" beside the hives with
// keys "[application\section]".  Same locking and replacing rules.
class SettingsMirror {
 public:
  static QString file();
  static bool save(const QString& app, const QString& section, const QString& key,
                   const QString& value);
  // The stored text, or `defaultValue` when there is none.
  static QString read(const QString& app, const QString& section, const QString& key,
                      const QString& defaultValue = {});
  // Every (key, value) of a section, in stored order.
  static QList<QPair<QString, QString>> readSection(const QString& app, const QString& section);
  // Deletes one key, or the whole section when `key` is empty.
  static bool remove(const QString& app, const QString& section, const QString& key = {});
  // Deletes several keys of one section in one rewrite of the file.  Keys that
  // are not there are passed over; false when the file was not written (then
  // none of them is deleted).
  static bool removeKeys(const QString& app, const QString& section, const QStringList& keys);
};

}  // namespace platform
