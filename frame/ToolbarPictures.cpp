/*
 * Makes the 16 by 16 pictures of the toolbar buttons, looked up by bitmap number. ToolbarPicture
 * keeps each picture after its first use; to make one, it asks the icon theme for a standard icon
 * and falls back to a face drawn from a small table. DrawnToolbarPicture gives the drawn face
 * directly, without the theme or the cache.
 */
#include "frame/ToolbarPictures.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>

#include "platform/ThemeIcon.h"

namespace {

// The table fills the fields by position, and style flags left out are false. "S" has to spell out
// three false values to reach strike.
struct Face {
  const char* glyph;  // what the face shows
  QRgb color;         // in which colour
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
};

const QHash<int, Face>& faces() {
  static const QHash<int, Face> table = {
      {118, {"B", 0xff000000, true}},
      {136, {"I", 0xff000000, false, true}},
      {152, {"U", 0xff000000, false, false, true}},
      {156, {"S", 0xff000000, false, false, false, true}},
      {157, {"T", 0xff000080}},
      {138, {"\u2261L", 0xff000080}},
      {123, {"\u2261C", 0xff000080}},
      {150, {"\u2261R", 0xff000080}},
      {163, {"A", 0xff800000, true}},
      {155, {"\u2713", 0xff008000, true}},
      {124, {"\u2702", 0xff000000}},
      {122, {"\u29c9", 0xff000080}},
      {145, {"\u2398", 0xff804000}},
      {126, {"\u2715", 0xffc00000, true}},
      {162, {"\u21b6", 0xff000080, true}},
      {143, {"\u2750", 0xff000080}},
      {171, {"\u25be", 0xff000000}},
      {144, {"\u25a4", 0xffb08000}},
      {140, {"\u25a3", 0xff000080}},
      {146, {"\u2399", 0xff404040}},
      {142, {"\u2709", 0xff006060}},
      {141, {"\u21c4", 0xff006060}},
      {147, {"\u2699", 0xff404040}},
      {134, {"?", 0xff0000c0, true}},
      {201, {"\u2605", 0xff806000}},
  };
  return table;
}

// The standard icon names of the faces that show a standard command; the
// others have no picture in an icon theme and keep their drawn face.
const QHash<int, const char*>& themeNames() {
  // The keys are the same bitmap numbers as in faces(). Numbers 141, 157, 171 and 201 have a face
  // but no entry here.
  static const QHash<int, const char*> table = {
      {118, "format-text-bold"},      {136, "format-text-italic"},    {152, "format-text-underline"},
      {156, "format-text-strikethrough"}, {138, "format-justify-left"}, {123, "format-justify-center"},
      {150, "format-justify-right"},  {163, "preferences-desktop-font"}, {155, "tools-check-spelling"},
      {124, "edit-cut"},              {122, "edit-copy"},             {145, "edit-paste"},
      {126, "edit-delete"},           {162, "edit-undo"},             {143, "document-new"},
      {144, "document-open"},         {140, "document-save"},         {146, "document-print"},
      {142, "internet-group-chat"},   {147, "preferences-system"},    {134, "help-contents"},
  };
  return table;
}

QImage drawFace(int bitmap) {
  // value() gives a null pointer for a number with no entry, which leads straight to the drawn
  // face.
  if (const char* name = themeNames().value(bitmap)) {
    QImage themed = platform::themeIconPicture(QString::fromLatin1(name), QSize(16, 16), QSize(16, 16),
                                               qRgb(0xc0, 0xc0, 0xc0));
    // A null image means the theme gave no picture, so the face is drawn instead. The grey passed
    // above matches the background of the drawn faces.
    if (!themed.isNull()) return themed;
  }
  return DrawnToolbarPicture(bitmap);
}

}  // namespace

QImage DrawnToolbarPicture(int bitmap) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(QColor(0xc0, 0xc0, 0xc0));
  const auto it = faces().constFind(bitmap);
  // An unknown number gives a plain grey square, never a null image.
  if (it == faces().constEnd()) return image;
  const Face& face = *it;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font;
  // Two characters need a smaller font to fit into 16 pixels: "B" is drawn at 13, the three-bar
  // sign followed by "L" at 9.
  font.setPixelSize(QString::fromUtf8(face.glyph).size() > 1 ? 9 : 13);
  font.setBold(face.bold);
  font.setItalic(face.italic);
  font.setUnderline(face.underline);
  font.setStrikeOut(face.strike);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(face.color));
  painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(face.glyph));
  return image;
}

kestova::Picture ToolbarPicture(int bitmap) {
  // Entries are never dropped, so a picture made once stays the same until the program ends, even
  // if the icon theme changes.
  static QHash<int, kestova::Picture> cache;
  auto it = cache.find(bitmap);
  // insert returns the new entry, so both paths end at the same return. Numbers without a face are
  // kept as well, as grey squares.
  if (it == cache.end()) it = cache.insert(bitmap, std::make_shared<const QImage>(drawFace(bitmap)));
  return *it;
}
