/*
 * Fills a toolbar control with the four element buttons and turns its signals into calls on the
 * window's callbacks or on the bar itself. A button click goes out by key through buttonClick, a
 * right press on a button, separator, size bar or panel opens the pop-up, and dropping one button
 * on another swaps the two. Since the callbacks are plain members set after construction, the
 * click and align handlers test them first. The pop-up's ticks are copied from the bar's state
 * just before they are shown, so the menu holds no state of its own that matters.
 */
#include "windows/ElementBar.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "platform/Registry.h"
#include "platform/ThemeIcon.h"

namespace {

struct Entry {
  const char* key;
  const char* caption;
  quint32 mask;  // blue-green-red
  const char* face;
  const char* icon;
};

// The order counts: addEntries matches button i with entry i - 1 and disables the first button by
// position.
const Entry kEntries[] = {
    {"duoved", "Duovell Document Properties", 0xFFFF00, "Dv", "document-properties"},
    {"new", "New Element", 0x000080, "+", "list-add"},
    {"edit", "Edit Element", 0xC0C0C0, "E", "document-edit"},
    {"rem", "Remove Element", 0x000080, "\u2212", "list-remove"},
};

// The lowest byte is red: 0x000080 gives red 128 with no green or blue, and 0xFFFF00 gives red 0,
// green 255, blue 255.
QRgb rgbOf(quint32 bgr) { return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A 16 by 16 picture on the button's mask colour: the icon theme's where it
// has one, else a drawn letter.
kestova::Picture face(const Entry& e) {
  QImage themed = platform::themeIconPicture(QString::fromLatin1(e.icon), QSize(16, 16), QSize(16, 16), rgbOf(e.mask));
  if (!themed.isNull()) return std::make_shared<const QImage>(std::move(themed));
  auto image = std::make_shared<QImage>(16, 16, QImage::Format_ARGB32);
  image->fill(rgbOf(e.mask));
  QPainter p(image.get());
  QFont font;
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  // White reads on the dark red mask; the lighter masks get a dark blue letter.
  p.setPen(e.mask == 0x000080 ? QColor(255, 255, 255) : QColor(0, 0, 128));
  p.drawText(image->rect(), Qt::AlignCenter, QString::fromUtf8(e.face));
  return image;
}

}  // namespace

const QString ElementBar::kOrderPath =
    QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\Toolbars\\StyleEdit");

ElementBar::ElementBar(kestova::Toolbar3d& bar, QWidget& owner) : QObject(&owner), bar_(bar) {
  popup = [](QMenu* menu, const QPoint& global) { menu->popup(global); };
  pop_ = new QMenu(&owner);
  pop_->setObjectName(QStringLiteral("tb_pop"));
  custom_ = pop_->addAction(QStringLiteral("&Customize..."));
  custom_->setObjectName(QStringLiteral("tb_custom"));
  custom_->setCheckable(true);
  QFont bold = custom_->font();
  bold.setBold(true);
  custom_->setFont(bold);
  pop_->setDefaultAction(custom_);
  connect(custom_, &QAction::triggered, this, [this] { tb_custom_Click(); });
  pop_->addAction(QStringLiteral("&Buttons..."))->setObjectName(QStringLiteral("tb_buttons"));
  align_ = pop_->addMenu(QStringLiteral("&Align"));
  align_->setObjectName(QStringLiteral("align_menu"));
  // A click toggles a checkable item by itself, so the ticks are set afresh at each opening.
  connect(align_, &QMenu::aboutToShow, this, [this] {
    if (currentAlign) align_menu_Click(currentAlign());
  });
  const char* sides[] = {"&Top", "&Bottom", "&Left", "&Right"};
  for (int i = 0; i < 4; ++i) {
    QAction* a = align_->addAction(QLatin1String(sides[i]));
    a->setObjectName(QStringLiteral("align_item(%1)").arg(i));
    a->setCheckable(true);
    // The loop counts sides from 0 but alignChosen takes 1 to 4: "Left" is i = 2 and is reported
    // as 3.
    connect(a, &QAction::triggered, this, [this, i] {
      if (alignChosen) alignChosen(i + 1);
    });
  }

  connect(&bar_, &kestova::Toolbar3d::ButtonClick, this, [this](const QString& key) {
    if (buttonClick) buttonClick(key);
  });
  auto right = [this](qint16 button) {
    if (button == 2) RightButtonDown();
  };
  connect(&bar_, &kestova::Toolbar3d::ButtonMouseDown, this,
          [right](const QString&, qint16 button, qint16, float, float) { right(button); });
  connect(&bar_, &kestova::Toolbar3d::SepMouseDown, this,
          [right](const QString&, qint16 button, qint16, float, float) { right(button); });
  connect(&bar_, &kestova::Toolbar3d::SizebarMouseDown, this,
          [right](qint16 button, qint16, float, float) { right(button); });
  connect(&bar_, &kestova::Toolbar3d::PanelMouseDown, this,
          [right](qint16 button, qint16, float, float) { right(button); });
  connect(&bar_, &kestova::Toolbar3d::ButtonDrop, this,
          [this](const QString& source, const QString& target, float, float) { ButtonDrop(source, target); });
}

QAction* ElementBar::align_item(int index) const {
  const QList<QAction*> items = align_->actions();
  return index >= 0 && index < items.size() ? items[index] : nullptr;
}

void ElementBar::addEntries() {
  // A bar that already has buttons is left alone, so a second call adds no duplicates.
  if (bar_.Buttons().Count() > 0) return;
  for (const Entry& e : kEntries) bar_.AddItem(QLatin1String(e.key), QString::fromUtf8(e.caption), face(e), true, 0);
  // The bar counts from 1 and the table from 0: Item(2) takes the mask of kEntries[1].
  for (int i = 1; i <= bar_.Buttons().Count(); ++i) {
    auto entry = bar_.Buttons().Item(i);
    entry->MaskColor = kEntries[i - 1].mask;
    entry->UseMask = true;
  }
  // The document properties belong to shared documents, which a style sheet
  // never is.
  bar_.Buttons().Item(1)->setEnabled(false);
  bar_.Display();
  // The stored order comes last because the steps above find buttons by their position in the
  // table.
  bar_.LoadButtonOrder(platform::HKEY_CURRENT_USER, kOrderPath);
}

void ElementBar::tb_custom_Click() {
  // Qt has already toggled the item when triggered arrives, so isChecked is the new state.
  bar_.setAllowButtonDrag(custom_->isChecked() ? 1 : 0);
  bar_.Display(QStringLiteral("fast"));
}

void ElementBar::align_menu_Click(int align) {
  // An align of 3 ticks index 2, Left, and clears the others; a value outside 1 to 4 clears all
  // four.
  for (int i = 0; i < 4; ++i) align_item(i)->setChecked(i == align - 1);
}

void ElementBar::RightButtonDown() {
  custom_->setChecked(bar_.AllowButtonDrag() == 1);
  popup(pop_, QCursor::pos());
}

void ElementBar::ButtonDrop(const QString& source, const QString& target) {
  qint16 first = 0, second = 0, type = 0;
  // A result other than 0 means the key was not found; the order then stays as it is.
  if (bar_.IndexFromKey(source, first, type) != 0) return;
  if (bar_.IndexFromKey(target, second, type) != 0) return;
  bar_.SwapButtons(first, second);
}
