/*
 * Lets a user divide items between two lists: each arrow button takes the current row out of one
 * list and appends it to the other. The constructor creates the children without positions and
 * resizeEvent places them, so the arrangement follows from the widget's size alone. Both arrows go
 * through the same helper and differ just in direction.
 */
#include "OCX/Toolbar3d/ListPicker.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace kestova {

namespace {
// takeItem gives up the list's ownership of the item and addItem hands it to the other list, so
// the same object moves with its data and must not be deleted here. Without a current row (-1)
// nothing happens. Making the item current in its new list lets the opposite arrow take it
// straight back.
void moveCurrent(QListWidget* from, QListWidget* to) {
  const int row = from->currentRow();
  if (row < 0) return;
  QListWidgetItem* item = from->takeItem(row);
  to->addItem(item);
  to->setCurrentItem(item);
}
}  // namespace

ListPicker::ListPicker(QWidget* parent) : QWidget(parent) {
  lblSource_ = new QLabel(this);
  lblSource_->setObjectName(QStringLiteral("lblSource"));
  lblDestination_ = new QLabel(this);
  lblDestination_->setObjectName(QStringLiteral("lblDestination"));
  lstSource_ = new QListWidget(this);
  lstSource_->setObjectName(QStringLiteral("lstSource"));
  lstDestination_ = new QListWidget(this);
  lstDestination_->setObjectName(QStringLiteral("lstDestination"));
  lblSource_->setBuddy(lstSource_);
  lblDestination_->setBuddy(lstDestination_);
  cmdAdd_ = new QPushButton(QStringLiteral(">"), this);
  cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
  cmdRemove_ = new QPushButton(QStringLiteral("<"), this);
  cmdRemove_->setObjectName(QStringLiteral("cmdRemove"));
  connect(cmdAdd_, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(cmdRemove_, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
}

void ListPicker::setSourceCaption(const QString& caption) { lblSource_->setText(caption); }
void ListPicker::setDestinationCaption(const QString& caption) { lblDestination_->setText(caption); }

void ListPicker::setListFont(const QFont& font) {
  for (QWidget* w : {static_cast<QWidget*>(lblSource_), static_cast<QWidget*>(lblDestination_),
                     static_cast<QWidget*>(lstSource_), static_cast<QWidget*>(lstDestination_)}) {
    w->setFont(font);
  }
}

void ListPicker::cmdAdd_Click() { moveCurrent(lstSource_, lstDestination_); }
void ListPicker::cmdRemove_Click() { moveCurrent(lstDestination_, lstSource_); }

void ListPicker::resizeEvent(QResizeEvent* /*event*/) {
  const int labelHeight = lblSource_->sizeHint().height();
  const int buttonWidth = 32;
  // The lists share what the buttons and two gaps of 8 leave: a width of 232 gives (232 - 32 - 16)
  // / 2 = 92 each. The lower bound keeps a narrow widget from asking for negative widths.
  const int listWidth = std::max(0, (width() - buttonWidth - 16) / 2);
  const int listTop = labelHeight + 2;
  const int listHeight = std::max(0, height() - listTop);
  lblSource_->setGeometry(0, 0, listWidth, labelHeight);
  lstSource_->setGeometry(0, listTop, listWidth, listHeight);
  const int middle = listWidth + 8;
  // The buttons straddle the middle of the lists, from -28 to -4 and from 4 to 28, which leaves a
  // gap of 8.
  cmdAdd_->setGeometry(middle, listTop + listHeight / 2 - 28, buttonWidth, 24);
  cmdRemove_->setGeometry(middle, listTop + listHeight / 2 + 4, buttonWidth, 24);
  const int right = middle + buttonWidth + 8;
  lblDestination_->setGeometry(right, 0, listWidth, labelHeight);
  lstDestination_->setGeometry(right, listTop, listWidth, listHeight);
}

}  // namespace kestova
