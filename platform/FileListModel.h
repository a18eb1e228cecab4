#pragma once
// The file list box as a model: the files of one folder whose names match
// one of its patterns ("*.htm;*.ht3"), ignoring case.  "*.*" matches every
// file, with or without a dot.  Names beginning with a dot count as hidden
// files and are left out unless hidden files are asked for.  The list is
// sorted by name ignoring case.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace platform {

class FileListModel {
 public:
  FileListModel() = default;
  FileListModel(const QString& folder, const QString& patterns, bool hidden = false);

  QString path() const { return folder_; }
  void setPath(const QString& folder);
  QString pattern() const { return patterns_; }
  void setPattern(const QString& patterns);
  bool hidden() const { return hidden_; }
  void setHidden(bool hidden);
  // Reads the folder again.
  void refresh();

  // The file names, in order; empty for a folder that cannot be read.
  const QStringList& files() const { return files_; }
  int count() const { return static_cast<int>(files_.size()); }
  // Whether `name` matches the patterns (the hidden rule aside).
  bool matches(const QString& name) const;

 private:
  QString folder_;
  QString patterns_ = QStringLiteral("*.*");
  bool hidden_ = false;
  QList<QRegularExpression> compiled_;
  bool everything_ = true;
  QStringList files_;
};

// One reading: the names of `folder` that the model would list.
QStringList listFiles(const QString& folder, const QString& patterns, bool hidden = false);

}  // namespace platform
