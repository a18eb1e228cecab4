/*
 * Keeps a flat table whose rows are numbered as they are added and found again through a hash from
 * number to row. addRow goes by position until the first header click; after that it searches for
 * the place under the column and order that ColumnClick stored. Inserting and sorting both compare
 * through lessAt, so they agree on the order.
 */
#include "project/ProjectListView.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

enum Role : int { IdRole = Qt::UserRole };

bool lessAt(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column) {
  return a.text(column).compare(b.text(column), Qt::CaseInsensitive) < 0;
}

// Rows compare as the list view compares them: by the sort column's text,
// letter case aside.
class Row : public QTreeWidgetItem {
 public:
  explicit Row(const QStringList& cells) : QTreeWidgetItem(cells) {}
  // The column comes from the view, so ColumnClick has to store it before it sorts.
  bool operator<(const QTreeWidgetItem& other) const override {
    const auto* view = qobject_cast<const ProjectListView*>(treeWidget());
    return lessAt(*this, other, view ? view->sortKey() : 0);
  }
};

// Only the first column opens an editor.
class FirstColumnDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The editable flag covers a whole row, so the other columns are refused here.
    if (index.column() != 0) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
};

}  // namespace

ProjectListView::ProjectListView(const QString& name, const QStringList& headers, QWidget* parent)
    : QTreeWidget(parent) {
  setObjectName(name);
  setHeaderLabels(headers);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new FirstColumnDelegate(this));
  header()->setSectionsClickable(true);
  header()->setSortIndicatorShown(false);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int column) { ColumnClick(column); });
}

qint64 ProjectListView::rowId(const QTreeWidgetItem* row) { return row ? row->data(0, IdRole).toLongLong() : 0; }

QTreeWidgetItem* ProjectListView::addRow(const QStringList& cells, int position) {
  auto* row = new Row(cells);
  // Numbers start at 1 and clearRows does not reset them, so 0 can mean no row and an old number
  // cannot reach a newer row.
  const qint64 id = nextId_++;
  row->setData(0, IdRole, id);
  if (labelEdit_) row->setFlags(row->flags() | Qt::ItemIsEditable);
  ids_.insert(id, row);
  const int n = topLevelItemCount();
  if (sorted_) {
    // Binary search for the sorted place.
    int lo = 0, hi = n;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      const QTreeWidgetItem& there = *topLevelItem(mid);
      // A new row goes after its equals: adding "c" to a, c, e in ascending order moves lo to 2,
      // then hi to 2, and inserts at 2.
      const bool before = order_ == Qt::AscendingOrder ? !lessAt(*row, there, sortColumn_)
                                                       : !lessAt(there, *row, sortColumn_);
      if (before) lo = mid + 1;
      else hi = mid;
    }
    insertTopLevelItem(lo, row);
  } else {
    insertTopLevelItem(position < 0 || position > n ? n : position, row);
  }
  return row;
}

void ProjectListView::removeRow(QTreeWidgetItem* row) {
  if (!row) return;
  // The number is read from the row, so this must precede the delete, which also takes the row out
  // of the table.
  ids_.remove(rowId(row));
  delete row;
}

void ProjectListView::clearRows() {
  ids_.clear();
  clear();
}

// Clicking column 1, then column 2, sorts ascending by 1, then descending by 2.
void ProjectListView::ColumnClick(int column) {
  // The order flips with every click, whichever column is clicked.
  if (sorted_) order_ = order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  sorted_ = true;
  sortColumn_ = column;
  sortItems(column, order_);
}

// addRow gives rows their editable flag, so turn this on before adding rows that are to be edited.
void ProjectListView::setLabelEdit(bool on) {
  labelEdit_ = on;
  setEditTriggers(on ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                     : QAbstractItemView::NoEditTriggers);
}
