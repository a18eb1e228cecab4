/*
 * Builds the widgets that several dialogs have in common and hands back plain pointers, with Qt's
 * parent ownership freeing them along with the dialog.
 */
#include "project/DuovellDialogs.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

OkCancelRow addOkCancelRow(QWidget* dialog, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("&OK"), dialog);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  // With auto-default off, Cancel does not become the default button on getting the focus, so
  // Enter still means OK.
  cancel->setAutoDefault(false);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  return {ok, cancel};
}

QListWidget* protocolList(QWidget* parent, const char* objectName) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(objectName));
  for (const char* name : {"Duovell for LANs", "Duovell for TCP/IP"}) {
    auto* item = new QListWidgetItem(QLatin1String(name), list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // The box appears through this call: a checkable item without a check state is drawn with no
    // box.
    item->setCheckState(Qt::Unchecked);
  }
  return list;
}
