/*
 * Mirrors a hidden rule list in a two-column tree and carries renamed selectors back into it. List
 * changes arrive through the list's onChange callback and are applied by follow; edits by the user
 * arrive through itemChanged. The filling_ flag separates the two directions, so that text set by
 * the view is not taken for a rename. Rows count from 1 in the list and from 0 in the tree, hence
 * the shifts by one.
 */
#include "windows/RuleListView.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include "frame/shared/HiddenList.h"

namespace {

// Only the selector is edited in place; the declarations belong to the rule
// editor.
class SelectorOnly : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The editable flag covers a whole row, so the second column is closed here: without an editor
  // no edit begins.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return index.column() == 0 ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
  }
};

}  // namespace

RuleListView::RuleListView(HiddenList& rules, QWidget* parent) : QTreeWidget(parent), rules_(rules) {
  setObjectName(QStringLiteral("ListView1"));
  setColumnCount(2);
  setHeaderLabels({QStringLiteral("Element"), QStringLiteral("Properties")});
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  setItemDelegate(new SelectorOnly(this));
  header()->setStretchLastSection(true);
  setColumnWidth(0, 160);
  // The signal also comes for changes made by code. An unchanged text returns early, so renamed is
  // called just for a real new selector.
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (filling_ || column != 0) return;
    const int row = indexOfTopLevelItem(item) + 1;
    HiddenList::Item* rule = rules_.item(row);
    if (!rule || rule->text == item->text(0)) return;
    rule->text = item->text(0);
    if (renamed) renamed(row);
  });
  // Rules already in the list are replayed as if just added, in rising order so that each insert
  // position exists.
  for (int i = 1; i <= rules_.count(); ++i) follow(static_cast<int>(HiddenList::Change::Added), i);
  rules_.onChange = [this](HiddenList::Change change, int index) { follow(static_cast<int>(change), index); };
}

// The callback captures this view, so it must be taken off the list, which therefore has to
// outlive the view.
RuleListView::~RuleListView() { rules_.onChange = nullptr; }

void RuleListView::fill(QTreeWidgetItem* item, int row) {
  const HiddenList::Item* rule = rules_.item(row);
  if (!rule) return;
  filling_ = true;
  item->setText(0, rule->text);
  item->setText(1, rule->subItem(1));
  filling_ = false;
}

void RuleListView::follow(int change, int index) {
  switch (static_cast<HiddenList::Change>(change)) {
    case HiddenList::Change::Added: {
      auto* item = new QTreeWidgetItem;
      item->setFlags(item->flags() | Qt::ItemIsEditable);
      fill(item, index);
      filling_ = true;
      insertTopLevelItem(index - 1, item);
      filling_ = false;
      // The first row of a list is its selected row, as in the list control.
      if (topLevelItemCount() == 1) selectRow(1);
      break;
    }
    case HiddenList::Change::Removed:
      // Taking the item out of the tree hands over its ownership, so it is deleted here.
      delete takeTopLevelItem(index - 1);
      break;
    case HiddenList::Change::Cleared:
      clear();
      break;
  }
}

int RuleListView::selectedRow() const {
  const QList<QTreeWidgetItem*> chosen = selectedItems();
  return chosen.isEmpty() ? 0 : indexOfTopLevelItem(chosen.front()) + 1;
}

void RuleListView::selectRow(int row) {
  QTreeWidgetItem* item = topLevelItem(row - 1);
  if (!item) return;
  // A row outside the tree, such as 0 for "none", has already returned and leaves the selection as
  // it was.
  setCurrentItem(item);
  item->setSelected(true);
}

void RuleListView::refreshRow(int row) {
  if (QTreeWidgetItem* item = topLevelItem(row - 1)) fill(item, row);
}
