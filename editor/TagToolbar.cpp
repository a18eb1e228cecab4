/*
 * Fills a toolbar control with buttons and turns its mouse signals into menu commands, dropped
 * submenus, a right-click menu and button swaps. The constructor connects the signals and
 * addEntries supplies the buttons. From then on the entry's key ties the parts together: the
 * control reports a key, and ButtonClick or submenuOf maps it to a command or a menu.
 */
#include "editor/TagToolbar.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "platform/Services.h"
#include "platform/ThemeIcon.h"
#include "platform/richtext/RichTextBox.h"

namespace {

struct Entry {
  const char* key;
  const char* caption;
  int picture;
  bool separator;
  const char* face;  // what the drawn face shows
  const char* icon = nullptr;  // the icon theme's picture for it, where there is a standard one
};

const Entry kEntries[] = {
    {"duoved", "Duovell Document Properties", 104, false, "Dv", "document-properties"},
    {"test", "Test Document", 300, false, "\u25b6", "media-playback-start"},
    {"sep", "", 104, true, ""},
    {"doc", "Document Tags", 105, false, "Doc"},
    {"head", "Heading Sizes", 110, false, "H"},
    {"font", "Font Sizes", 107, false, "Fs"},
    {"style", "Style Tags", 114, false, "St"},
    {"para", "Paragraph Tags", 113, false, "\u00b6"},
    {"list", "List Tags", 112, false, "\u2022"},
    {"gal", "Galleries", 111, false, "G"},
    {"form", "Form Tags", 108, false, "Fm"},
    {"table", "Table Tags", 115, false, "\u25a6"},
    {"frame", "Frame Tags", 109, false, "Fr"},
};

// Light cyan in blue-green-red, the mask of every face but the second.
constexpr quint32 kMask = 0xFFFF00;
constexpr quint32 kSecondMask = 12632256;

// The low byte is red in the input, so 0xFFFF00 becomes red 0, green 255, blue 255.
QRgb rgbOf(quint32 bgr) { return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Tries the theme's picture first and draws the short text when there is none. The background is
// filled with the mask colour, so `mask` must equal the MaskColor set on the entry that gets the
// picture.
kestova::Picture face(const Entry& e, quint32 mask) {
  if (e.icon) {
    QImage themed = platform::themeIconPicture(QString::fromLatin1(e.icon), QSize(23, 22), QSize(16, 16), rgbOf(mask));
    if (!themed.isNull()) return std::make_shared<const QImage>(std::move(themed));
  }
  auto image = std::make_shared<QImage>(23, 22, QImage::Format_ARGB32);
  image->fill(rgbOf(mask));
  QPainter p(image.get());
  QFont font;
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0, 0, 128));
  p.drawText(image->rect(), Qt::AlignCenter, QString::fromUtf8(e.face));
  return image;
}

}  // namespace

// As a child of the window this object is deleted with it; the bar and the menus are held by
// reference and not owned.
TagToolbar::TagToolbar(editDlg& window, kestova::Toolbar3d& bar, EditorMenus& menus)
    : QObject(&window), window_(window), bar_(bar), menus_(menus) {
  popup = [](QMenu* menu, const QPoint& global) { menu->popup(global); };
  connect(&bar_, &kestova::Toolbar3d::ButtonClick, this, &TagToolbar::ButtonClick);
  connect(&bar_, &kestova::Toolbar3d::ButtonMouseDown, this,
          [this](const QString& key, qint16 button, qint16, float, float) { ButtonMouseDown(key, button); });
  // Copied into the three connections below. It captures just `this`, so it stays usable after the
  // constructor returns.
  auto right = [this](qint16 button) {
    if (button == 2) RightButtonDown();
  };
  connect(&bar_, &kestova::Toolbar3d::SepMouseDown, this,
          [right](const QString&, qint16 button, qint16, float, float) { right(button); });
  connect(&bar_, &kestova::Toolbar3d::SizebarMouseDown, this,
          [right](qint16 button, qint16, float, float) { right(button); });
  connect(&bar_, &kestova::Toolbar3d::PanelMouseDown, this,
          [right](qint16 button, qint16, float, float) { right(button); });
  connect(&bar_, &kestova::Toolbar3d::ButtonDrop, this,
          [this](const QString& source, const QString& target, float, float) { ButtonDrop(source, target); });
}

void TagToolbar::addEntries() {
  // A second call leaves a filled bar as it is instead of adding the entries twice.
  if (bar_.Buttons().Count() > 0) return;
  for (const Entry& e : kEntries)
    bar_.AddItem(QLatin1String(e.key), QString::fromUtf8(e.caption), face(e, kMask), true, e.separator ? 1 : 0);
  for (int i = 1; i <= bar_.Buttons().Count(); ++i) {
    auto entry = bar_.Buttons().Item(i);
    entry->MaskColor = kMask;
    entry->UseMask = true;
  }
  // Items count from 1, so Item(2) is kEntries[1], the test button. Its background is part of the
  // picture, so a new mask colour needs a newly made face too.
  if (auto second = bar_.Buttons().Item(2)) {
    second->MaskColor = kSecondMask;
    second->setImage(face(kEntries[1], kSecondMask));
  }
}

QString TagToolbar::submenuOf(const QString& key) {
  static const QHash<QString, QString> menus = {
      {QStringLiteral("doc"), QStringLiteral("document_submenu")},
      {QStringLiteral("head"), QStringLiteral("heading_submenu")},
      {QStringLiteral("font"), QStringLiteral("font_size_menu")},
      {QStringLiteral("style"), QStringLiteral("style_submenu")},
      {QStringLiteral("para"), QStringLiteral("paragraph_submenu")},
      {QStringLiteral("list"), QStringLiteral("list_submenu")},
      {QStringLiteral("gal"), QStringLiteral("gallery_menu")},
      {QStringLiteral("form"), QStringLiteral("form_submenu")},
      {QStringLiteral("table"), QStringLiteral("format_table")},
      {QStringLiteral("frame"), QStringLiteral("format_frame")},
  };
  // An unlisted key gives an empty string, and ButtonMouseDown stops when no menu is found for it.
  return menus.value(key);
}

// Serves the two plain buttons. Other keys return before the focus moves, since their menus are
// handled when the mouse goes down.
void TagToolbar::ButtonClick(const QString& key) {
  if (key == QLatin1String("duoved"))
    menus_.run(QStringLiteral("view_duovell(3)"));
  else if (key == QLatin1String("test"))
    menus_.run(QStringLiteral("file_test"));
  else
    return;
  window_.editBox()->setFocus();
}

void TagToolbar::ButtonMouseDown(const QString& key, int button) {
  if (button == 2) {
    RightButtonDown();
    return;
  }
  if (button != 1) return;
  QMenu* menu = menus_.menu(submenuOf(key));
  if (!menu) return;
  // Below the bar, under the pressed button.
  const QPoint at(static_cast<int>(bar_.LastButtonLeft) / platform::ui().twipsPerPixelX(), bar_.y() + bar_.height());
  // LastButtonLeft is in twips and is divided down to pixels: 1500 at 15 twips per pixel gives
  // 100. The bar's own offset is added before the point is mapped from the window to the screen.
  popup(menu, window_.mapToGlobal(QPoint(bar_.x() + at.x(), at.y())));
  window_.editBox()->setFocus();
}

void TagToolbar::RightButtonDown() {
  // Set just before the menu opens, so the check mark shows the bar's present state.
  menus_.item(QStringLiteral("tb_customize"))->setChecked(bar_.AllowButtonDrag() == 1);
  popup(menus_.tb_pop(), QCursor::pos());
}

// Both keys are resolved before the swap; a nonzero result for either one leaves the order
// untouched.
void TagToolbar::ButtonDrop(const QString& source, const QString& target) {
  qint16 first = 0, second = 0, type = 0;
  if (bar_.IndexFromKey(source, first, type) != 0) return;
  if (bar_.IndexFromKey(target, second, type) != 0) return;
  bar_.SwapButtons(first, second);
}
