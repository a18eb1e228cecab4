/*
 * Shows the names of a FileListModel and keeps its selection in step with the widget's current
 * row. Changes go to the model first, and the rows are then rebuilt from it.
 */
#include "platform/FileListBox.h"

#include <QSignalBlocker>

namespace platform {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) { model_.setListIndex(row); });
}

void FileListBox::setPath(const QString& folder) {
  model_.setPath(folder);
  showNames();
}

void FileListBox::setPattern(const QString& pattern) {
  model_.setPattern(pattern);
  showNames();
}

void FileListBox::refresh() {
  model_.refresh();
  showNames();
}

void FileListBox::setListIndex(int index) {
  model_.setListIndex(index);
  // Reads the index back, since the model turns one out of range into -1.
  setCurrentRow(model_.listIndex());
}

void FileListBox::showNames() {
  // Keeps the row changes caused by the rebuild from reaching the model.
  const QSignalBlocker quiet(this);
  clear();
  addItems(model_.names());
  setCurrentRow(-1);
}

}  // namespace platform
