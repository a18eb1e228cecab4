#pragma once
// A table of the project window, one row per file or folder, in report view.
// Rows keep an id for life, so the tree's nodes reach their own row whatever
// the table's order or names.  A click on a column header sorts the table by
// that column, each click reversing the order; rows added while sorted take
// their sorted place.  Only the first column can be edited in place: the
// edit is the row's new text and nothing else.

#include <QHash>
#include <QStringList>
#include <QTreeWidget>

class ProjectListView : public QTreeWidget {
  Q_OBJECT

 public:
  ProjectListView(const QString& name, const QStringList& headers, QWidget* parent = nullptr);

  // Inserts a row at 0-based `position` (appended when past the end or
  // negative); in a sorted table it goes to its sorted place instead.
  QTreeWidgetItem* addRow(const QStringList& cells, int position = -1);
  void removeRow(QTreeWidgetItem* row);
  void clearRows();

  int rowCount() const { return topLevelItemCount(); }
  QTreeWidgetItem* rowAt(int i) const { return topLevelItem(i); }
  QTreeWidgetItem* row(qint64 id) const { return ids_.value(id); }
  static qint64 rowId(const QTreeWidgetItem* row);

  // Sorts by a column as a click on its header does.
  void ColumnClick(int column);
  bool sorted() const { return sorted_; }
  int sortKey() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return order_; }

  // Whether the first column of rows may be edited in place.
  void setLabelEdit(bool on);

 private:
  QHash<qint64, QTreeWidgetItem*> ids_;
  qint64 nextId_ = 1;
  bool sorted_ = false;
  bool labelEdit_ = false;
  int sortColumn_ = 0;
  Qt::SortOrder order_ = Qt::AscendingOrder;
};
