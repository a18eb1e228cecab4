#pragma once
// The file list box: a list widget showing a FileListModel.  Selecting a row
// selects it in the model; changing the folder or pattern re-reads the list
// and clears the selection.

#include <QListWidget>

#include "platform/FileListModel.h"

namespace platform {

class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent = nullptr);

  void setPath(const QString& folder);
  QString path() const { return model_.path(); }
  void setPattern(const QString& pattern);
  QString pattern() const { return model_.pattern(); }
  void refresh();

  int ListCount() const { return model_.listCount(); }
  int ListIndex() const { return model_.listIndex(); }
  void setListIndex(int index);
  // The selected file name, empty when none is selected.
  QString FileName() const { return model_.fileName(); }

  const FileListModel& model() const { return model_; }

 private:
  void showNames();

  FileListModel model_;
};

}  // namespace platform
