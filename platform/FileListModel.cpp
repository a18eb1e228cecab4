/*
 * Reads one folder and keeps the sorted names that match the pattern, together with a selected
 * index. Setting the folder or the pattern ends in refresh(), which starts from an empty list and
 * no selection, so the index never refers to an older list.
 */
#include "platform/FileListModel.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace platform {

namespace {

bool matchesOne(const QString& name, const QString& pattern) {
  const QString p = pattern.trimmed();
  // A part made only of blanks, as the second in "*.htm; ", gets past SkipEmptyParts and must
  // match nothing.
  if (p.isEmpty()) return false;
  // The classic "every file" patterns hold for names without an extension too.
  if (p == QLatin1String("*.*") || p == QLatin1String("*")) return true;
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                              QRegularExpression::CaseInsensitiveOption);
  return re.match(name).hasMatch();
}

}  // namespace

bool FileListModel::matches(const QString& name, const QString& pattern) {
  const QStringList parts = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  return std::any_of(parts.begin(), parts.end(), [&](const QString& p) { return matchesOne(name, p); });
}

void FileListModel::setPath(const QString& folder) {
  path_ = folder;
  refresh();
}

void FileListModel::setPattern(const QString& pattern) {
  pattern_ = pattern;
  refresh();
}

void FileListModel::refresh() {
  names_.clear();
  listIndex_ = -1;
  // An empty path would make QDir list the current directory.
  if (path_.isEmpty()) return;
  const QDir dir(path_);
  // Hidden files stay out; QDir counts names beginning with "." as hidden.
  const QStringList all = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
  for (const QString& name : all)
    if (!name.startsWith(QLatin1Char('.')) && matches(name, pattern_)) names_ << name;
  // Names equal but for case are ordered by the exact comparison, so "Alpha.HTP" comes before
  // "alpha.htp" whatever order the folder gave.
  std::sort(names_.begin(), names_.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
}

// Out of range means no selection, not the nearest entry; fileName() relies on this to index
// without a check.
void FileListModel::setListIndex(int index) { listIndex_ = index >= 0 && index < listCount() ? index : -1; }

QString FileListModel::fileName() const { return listIndex_ >= 0 ? names_.at(listIndex_) : QString(); }

}  // namespace platform
