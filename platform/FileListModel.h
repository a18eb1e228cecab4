#pragma once
// The file list of one folder, as the classic file list box kept it: the files
// (never folders) whose names match the pattern, letter case ignored, sorted
// by name ignoring case.  "*.*" matches every file, names without a dot too;
// several patterns are separated by ";".  Names beginning with "." are hidden
// files and are not listed.  A folder that cannot be read lists nothing.

#include <QString>
#include <QStringList>

namespace platform {

class FileListModel {
 public:
  // The folder; re-reads the list.
  void setPath(const QString& folder);
  const QString& path() const { return path_; }
  // The pattern ("*.htp", "*.htm;*.html"); re-reads the list.
  void setPattern(const QString& pattern);
  const QString& pattern() const { return pattern_; }
  // Reads the folder again.
  void refresh();

  // The names listed, in order.
  const QStringList& names() const { return names_; }
  int listCount() const { return static_cast<int>(names_.size()); }
  // The selected entry, 0-based; -1 when none (also after every re-read).
  int listIndex() const { return listIndex_; }
  void setListIndex(int index);
  // The selected name; empty when none is selected.
  QString fileName() const;

  // True when `name` matches one of the patterns of `pattern`.
  static bool matches(const QString& name, const QString& pattern);

 private:
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
  QStringList names_;
  int listIndex_ = -1;
};

}  // namespace platform
