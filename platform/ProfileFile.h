#pragma once
// An INI-format file read once into an index of sections and keys, for callers
// that read many keys of one file (project files, galleries, packages): a
// lookup answers exactly what GetPrivateProfileString would answer for that
// text, without walking the text again for each key.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

class ProfileFile {
 public:
  ProfileFile() = default;

  // The index of text already in memory.
  static ProfileFile fromText(const QString& text);
  // The index of a file, decoded as text files are (UTF-8, else
  // Windows-1252).  A missing, unreadable or oversized file gives an empty
  // index whose exists() is false.
  static ProfileFile read(const QString& path);

  bool exists() const { return exists_; }

  // The value of `key` in the first section named `section` (names compared
  // without regard to case, first key wins, blanks around it and one pair of
  // quotes dropped), cut to bufferSize-1 characters; `defaultValue` (trailing
  // blanks dropped, cut the same way) when the section or key is missing.
  QString value(const QString& section, const QString& key, const QString& defaultValue = {},
                int bufferSize = kWhole) const;
  // The whole value, or nullopt when the section or key is missing (a key
  // present but empty gives "").
  std::optional<QString> find(const QString& section, const QString& key) const;
  bool hasSection(const QString& section) const;
  // Section names in file order, each as first written (first of a name only).
  QStringList sections() const { return sectionOrder_; }

  static constexpr int kWhole = 0x7fffffff;

 private:
  struct Section {
    QHash<QString, QString> values;  // folded key -> value
  };
  QHash<QString, Section> sections_;  // folded section name -> its keys
  QStringList sectionOrder_;
  bool exists_ = false;
};

}  // namespace platform
