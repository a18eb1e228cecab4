#include "platform/FileListModel.h"

#include <QDir>
#include <algorithm>

namespace platform {

FileListModel::FileListModel(const QString& folder, const QString& patterns, bool hidden)
    : folder_(folder), hidden_(hidden) {
  setPattern(patterns);
}

void FileListModel::setPath(const QString& folder) {
  folder_ = folder;
  refresh();
}

void FileListModel::setHidden(bool hidden) {
  hidden_ = hidden;
  refresh();
}

void FileListModel::setPattern(const QString& patterns) {
  patterns_ = patterns;
  compiled_.clear();
  everything_ = false;
  for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString pattern = p.trimmed();
    if (pattern.isEmpty()) continue;
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
      everything_ = true;
      continue;
    }
    compiled_.append(QRegularExpression(
        QRegularExpression::wildcardToRegularExpression(pattern),
        QRegularExpression::CaseInsensitiveOption));
  }
  refresh();
}

bool FileListModel::matches(const QString& name) const {
  if (everything_) return true;
  return std::any_of(compiled_.cbegin(), compiled_.cend(),
                     [&name](const QRegularExpression& re) { return re.match(name).hasMatch(); });
}

void FileListModel::refresh() {
  files_.clear();
  if (folder_.isEmpty()) return;
  QDir::Filters filters = QDir::Files | QDir::System;
  if (hidden_) filters |= QDir::Hidden;
  const QStringList names = QDir(folder_).entryList(filters, QDir::NoSort);
  for (const QString& name : names) {
    if (!hidden_ && name.startsWith(QLatin1Char('.'))) continue;
    if (matches(name)) files_.append(name);
  }
  std::sort(files_.begin(), files_.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
}

QStringList listFiles(const QString& folder, const QString& patterns, bool hidden) {
  return FileListModel(folder, patterns, hidden).files();
}

}  // namespace platform
