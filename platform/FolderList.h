#pragma once
// The folder list of the folder slides, as a model: the chosen folder's
// ancestors from the root, the folder itself, then its subfolders.  A folder
// that cannot be read is never taken: the list stays as it was.

#include <QList>
#include <QString>

namespace platform {

class FolderList {
 public:
  struct Row {
    QString name;  // "/" for the root, else the folder's own name
    QString path;
    int depth = 0;      // indent: 0 for the root
    bool open = false;  // an ancestor or the folder itself
  };

  explicit FolderList(const QString& start = {});

  QString path() const { return path_; }
  // Takes `path` (made absolute and clean) when it is a readable folder;
  // false, and nothing changed, when it is not.
  bool setPath(const QString& path);
  // Reads the subfolders again (after a folder was made).
  void refresh();

  const QList<Row>& rows() const { return rows_; }
  // The row of the folder itself.
  int currentRow() const { return current_; }

 private:
  bool build(const QString& path);

  QString path_;
  QList<Row> rows_;
  int current_ = 0;
};

}  // namespace platform
