/*
 * Builds a two-column list, fills it from definition entries and reads the chosen file name back
 * from column 0.
 */
#include "dialogs/DefinitionFileList.h"

#include <QTreeWidget>

QTreeWidget* DefinitionList(QWidget* parent, const QString& fileHeading) {
  auto* list = new QTreeWidget(parent);
  list->setRootIsDecorated(false);
  list->setColumnCount(2);
  list->setHeaderLabels({fileHeading, QStringLiteral("Description")});
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setColumnWidth(0, 120);
  return list;
}

void FillDefinitionList(QTreeWidget* list, const QList<DefinitionEntry>& entries) {
  list->clear();
  int number = 0;
  for (const DefinitionEntry& e : entries) {
    auto* item = new QTreeWidgetItem(list, {e.fileName, e.description});
    // The number is kept as item data and does not show; it starts at 1.
    item->setData(0, Qt::UserRole, ++number);
  }
  // Making the first row current also selects it, so ChosenDefinition has an answer as soon as a
  // non-empty list is filled.
  if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
}

QString ChosenDefinition(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> chosen = list->selectedItems();
  return chosen.isEmpty() ? QString() : chosen.front()->text(0);
}
