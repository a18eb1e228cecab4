/*
 * Shows one model in two views, an icon list and a table, and switches between them with setView.
 * Callers count rows from 1, with 0 for no selection, and each method subtracts 1 for the model.
 * The views share a selection model, so the selection survives a switch. Changes made by code run
 * with filling_ set, which keeps them from being reported as label edits by the user. Dragged rows
 * leave as a row number, and files that arrive from outside are passed on through filesDropped.
 */
#include "Sitewarden/ItemList.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QListView>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTreeView>
#include <QUrl>

#include "Sitewarden/SiteIcons.h"

// FolderTree looks for this same format to decide whether it accepts a drag.
const QString ItemList::kRowMime = QStringLiteral("application/x-sitewarden-row");

namespace {

constexpr int kIconRole = Qt::UserRole + 1;
constexpr int kGhostRole = Qt::UserRole + 2;

// Rows leave by their position; nothing is dropped back into the list.
class ItemModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  QStringList mimeTypes() const override { return {ItemList::kRowMime}; }
  QMimeData* mimeData(const QModelIndexList& indexes) const override {
    // Null tells the view that there is nothing to drag.
    if (indexes.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    // A row may come with one index per cell, but selection is single, so the first index names
    // the row. Model row 2 is written as "3".
    data->setData(ItemList::kRowMime, QByteArray::number(indexes.front().row() + 1));
    return data;
  }
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }
};

// Keeps just the URLs that name local files: two files and a web address give two paths. Null or
// data without URLs gives an empty list.
QStringList localFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

}  // namespace

ItemList::ItemList(QWidget* parent) : QStackedWidget(parent) {
  setObjectName(QStringLiteral("ListView1"));
  model_ = new ItemModel(0, 7, this);
  model_->setHorizontalHeaderLabels(
      {"Name", "Filename", "Type", "Created", "Modified", "Version", "Comments"});
  icons_ = new QListView(this);
  details_ = new QTreeView(this);
  icons_->setModel(model_);
  details_->setModel(model_);
  // Has to follow setModel, which gives the view a new selection model of its own. selectedRow()
  // reads the selection from icons_ and relies on this sharing.
  details_->setSelectionModel(icons_->selectionModel());
  details_->setRootIsDecorated(false);
  details_->setUniformRowHeights(true);
  details_->setAllColumnsShowFocus(true);
  const int widths[] = {2000, 2000, 1440, 1440, 1440, 1440, 1440};
  // Integer division gives widths in pixels: 2000 / 15 = 133 and 1440 / 15 = 96.
  for (int c = 0; c < 7; ++c) details_->setColumnWidth(c, widths[c] / 15);
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(icons_), static_cast<QAbstractItemView*>(details_)}) {
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    // Labels are edited with F2; a click only selects (a double click is Edit Item).
    v->setEditTriggers(QAbstractItemView::EditKeyPressed);
    v->setDragEnabled(true);
    v->setDragDropMode(QAbstractItemView::DragOnly);
    v->viewport()->setAcceptDrops(true);
    v->viewport()->installEventFilter(this);
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(v, &QAbstractItemView::customContextMenuRequested, this,
            [this, v](const QPoint& p) { emit contextMenuRequested(v->viewport()->mapToGlobal(p)); });
    connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { emit rowActivated(i.row() + 1); });
    addWidget(v);
  }
  icons_->setMovement(QListView::Static);
  icons_->setResizeMode(QListView::Adjust);
  // The row with the focus is the selected row, as in the desktop's own
  // lists: a view that takes the focus makes its first row current without
  // selecting it.
  connect(icons_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    // A row that setSelectedRow has just selected is already marked and is not selected a second
    // time.
    if (current.isValid() && !icons_->selectionModel()->isRowSelected(current.row(), {}))
      icons_->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  });
  connect(model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
    // The model reports every change of an item, its icon and colours included. Only column 0
    // holds the label, and filling_ filters out the changes made by this class's own methods.
    if (filling_ || item->column() != 0) return;
    emit labelEdited(item->row() + 1, item->text());
  });
  setView(3);
}

void ItemList::clear() {
  filling_ = true;
  // Removing rows keeps the column headers; the model's own clear() would drop them too.
  model_->removeRows(0, model_->rowCount());
  filling_ = false;
}

void ItemList::addRow(const QString& label, int icon, const QStringList& columns) {
  filling_ = true;
  QList<QStandardItem*> row;
  auto* first = new QStandardItem(ItemIcon(icon), label);
  first->setData(icon, kIconRole);
  first->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
  row << first;
  // columns[0] goes to model column 1, right after the label. Missing texts give empty cells, and
  // texts beyond the sixth are ignored.
  for (int c = 0; c < 6; ++c) {
    auto* cell = new QStandardItem(columns.value(c));
    // These cells lack the editable flag, so the label is the only text that can be changed in
    // place.
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    row << cell;
  }
  model_->appendRow(row);
  filling_ = false;
}

void ItemList::removeRow(int row) {
  if (row < 1 || row > rowCount()) return;
  filling_ = true;
  model_->removeRow(row - 1);
  filling_ = false;
}

int ItemList::rowCount() const { return model_->rowCount(); }

// Answers 0 when nothing is selected.
int ItemList::selectedRow() const {
  const QModelIndexList rows = icons_->selectionModel()->selectedRows();
  return rows.isEmpty() ? 0 : rows.front().row() + 1;
}

void ItemList::setSelectedRow(int row) {
  // Any row outside 1 to rowCount() clears the selection, so 0 serves as "none".
  if (row < 1 || row > rowCount()) {
    icons_->selectionModel()->clearSelection();
    return;
  }
  const QModelIndex index = model_->index(row - 1, 0);
  icons_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString ItemList::label(int row) const { return column(row, 0); }

void ItemList::setLabel(int row, const QString& text) { setColumn(row, 0, text); }

QString ItemList::column(int row, int column) const {
  // The model returns null for a row or column it does not have, so row 0 gives an empty string.
  const QStandardItem* item = model_->item(row - 1, column);
  return item ? item->text() : QString();
}

void ItemList::setColumn(int row, int column, const QString& text) {
  QStandardItem* item = model_->item(row - 1, column);
  if (!item) return;
  // Without the flag a new label set by code would come back as labelEdited. It is a plain bool,
  // not a counter, so a method that sets it must not call another one that does so before it has
  // finished its own changes.
  filling_ = true;
  item->setText(text);
  filling_ = false;
}

int ItemList::iconNumber(int row) const {
  const QStandardItem* item = model_->item(row - 1, 0);
  return item ? item->data(kIconRole).toInt() : 0;
}

void ItemList::setIcon(int row, int icon) {
  QStandardItem* item = model_->item(row - 1, 0);
  if (!item) return;
  filling_ = true;
  item->setIcon(ItemIcon(icon));
  // The number is stored beside the picture for iconNumber(), and storing it also counts as an
  // item change, hence the flag.
  item->setData(icon, kIconRole);
  filling_ = false;
}

// Greys the text of the whole row, while ghosted() reads the mark from the first cell alone. A row
// that does not exist is skipped cell by cell.
void ItemList::setGhosted(int row, bool ghosted) {
  filling_ = true;
  for (int c = 0; c < 7; ++c) {
    QStandardItem* item = model_->item(row - 1, c);
    if (!item) continue;
    item->setData(ghosted, kGhostRole);
    // An empty brush hands the text colour back to the view.
    item->setForeground(ghosted ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush());
  }
  filling_ = false;
}

bool ItemList::ghosted(int row) const {
  const QStandardItem* item = model_->item(row - 1, 0);
  return item && item->data(kGhostRole).toBool();
}

void ItemList::setView(int view) {
  // Values outside the range go to the nearest end: -1 becomes 0 and 7 becomes 3. Views 0 to 2 are
  // arrangements of icons_, and 3 is the table.
  view_ = std::clamp(view, 0, 3);
  switch (view_) {
    case 0:
      icons_->setViewMode(QListView::IconMode);
      icons_->setIconSize(QSize(32, 32));
      icons_->setFlow(QListView::LeftToRight);
      icons_->setWrapping(true);
      icons_->setGridSize(QSize(88, 64));
      break;
    case 1:
      icons_->setViewMode(QListView::ListMode);
      icons_->setIconSize(QSize(16, 16));
      icons_->setFlow(QListView::LeftToRight);
      icons_->setWrapping(true);
      icons_->setGridSize(QSize(140, 20));
      break;
    case 2:
      icons_->setViewMode(QListView::ListMode);
      icons_->setIconSize(QSize(16, 16));
      icons_->setFlow(QListView::TopToBottom);
      icons_->setWrapping(true);
      // An empty size turns the grid off, so a grid left by view 0 or 1 no longer applies and
      // items take their own size.
      icons_->setGridSize(QSize());
      break;
    default:
      break;
  }
  icons_->setMovement(QListView::Static);
  setCurrentWidget(view_ == 3 ? static_cast<QWidget*>(details_) : icons_);
}

void ItemList::setHeadersHidden(bool hidden) { details_->header()->setHidden(hidden); }

bool ItemList::headersHidden() const { return details_->header()->isHidden(); }

void ItemList::ensureVisible(int row) {
  // Scrolls just the view on show; a row out of range is ignored.
  if (row >= 1 && row <= rowCount()) currentView()->scrollTo(model_->index(row - 1, 0));
}

void ItemList::editSelectedLabel() {
  const int row = selectedRow();
  // The editor has to open in the visible view, so the index goes to currentView() and not to a
  // fixed one.
  if (row > 0) currentView()->edit(model_->index(row - 1, 0));
}

QAbstractItemView* ItemList::currentView() const {
  return view_ == 3 ? static_cast<QAbstractItemView*>(details_) : icons_;
}

// Watches the viewports, because Qt delivers an item view's drag and drop events there and not to
// the view. Returning true ends the event before the view's own handling.
bool ItemList::eventFilter(QObject* watched, QEvent* event) {
  if (watched != icons_->viewport() && watched != details_->viewport()) return QStackedWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // Enter and move events both derive from QDropEvent, so one cast serves the two cases.
      auto* drag = static_cast<QDropEvent*>(event);
      if (!localFiles(drag->mimeData()).isEmpty()) {
        drag->acceptProposedAction();
        return true;
      }
      // Our own rows are not dropped back onto the list.
      drag->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = localFiles(drop->mimeData());
      // Consumed without being accepted: nothing is emitted when no local file came along.
      if (files.isEmpty()) return true;
      drop->acceptProposedAction();
      emit filesDropped(files);
      return true;
    }
    default:
      return QStackedWidget::eventFilter(watched, event);
  }
}
