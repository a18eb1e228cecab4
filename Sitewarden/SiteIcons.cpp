/*
 * Turns a file's extension, a tree picture's number or a toolbar button's name into an icon. Each
 * lookup ends in a theme name, a colour and a letter, and themed() makes the picture from them:
 * from the desktop's theme if it can, otherwise by painting.
 */
#include "Sitewarden/SiteIcons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "Sitewarden/SiteProject.h"
#include "platform/ThemeIcon.h"

namespace {

// A null image from the theme leads to a rounded box in the fallback colour with a white letter on
// it. The letter takes two thirds of the size: 16 * 2 / 3 is 10 pixels.
QIcon themed(const QString& name, int size, QColor fallback, const QString& letter) {
  QImage image = platform::themeIconPicture(name, QSize(size, size), QSize(size, size), qRgba(0, 0, 0, 0));
  if (image.isNull()) {
    image = QImage(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting on it.
    image.fill(Qt::transparent);
    // The painter ends with this block, before the image is turned into a pixmap.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fallback);
    p.setPen(fallback.darker());
    p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(size * 2 / 3);
    f.setBold(true);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, letter);
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

int ItemIconNumber(const QString& filename) {
  // Built on the first call and kept. The keys are in capitals, so the extension is raised before
  // the lookup: photo.jpeg gives JPEG and 4; a name without an extension finds nothing and gives
  // 8.
  static const QHash<QString, int> table = [] {
    QHash<QString, int> t;
    const std::pair<int, const char*> groups[] = {{1, "HTM HTML ASP"},          {2, "RTF DOC"},
                                                  {3, "LNK"},                   {4, "GIF JPG JPEG JIF JFIF"},
                                                  {5, "CFM ATX CSS ZIP TAR HQX"}, {6, "EXE PL CGI OCX"},
                                                  {7, "TXT 1ST DIZ"}};
    for (const auto& [number, names] : groups)
      for (const QString& ext : QString::fromLatin1(names).split(QLatin1Char(' '))) t.insert(ext, number);
    return t;
  }();
  return table.value(GetExtension(filename).toUpper(), 8);
}

QIcon ItemIcon(int number) {
  static const struct {
    const char* name;
    QColor colour;
    const char* letter;
  } icons[] = {{"text-html", QColor(40, 110, 200), "H"},      {"x-office-document", QColor(60, 90, 160), "D"},
               {"insert-link", QColor(120, 120, 120), "L"},    {"image-x-generic", QColor(60, 150, 80), "P"},
               {"package-x-generic", QColor(170, 120, 40), "Z"}, {"application-x-executable", QColor(150, 50, 50), "X"},
               {"text-x-generic", QColor(110, 110, 110), "T"}, {"unknown", QColor(140, 140, 140), "?"}};
  // Numbers start at 1 and the array at 0; the clamp keeps a number outside 1 to 8 within the
  // array, so 0 gives the first entry.
  const auto& i = icons[std::clamp(number, 1, 8) - 1];
  QIcon icon = themed(QString::fromLatin1(i.name), 32, i.colour, QString::fromLatin1(i.letter));
  // The icon carries both a 32 and a 16 pixel picture, so small views need not scale the large
  // one.
  icon.addPixmap(themed(QString::fromLatin1(i.name), 16, i.colour, QString::fromLatin1(i.letter)).pixmap(16));
  return icon;
}

QIcon TreeIcon(int number) {
  switch (number) {
    case 1:
      return themed(QStringLiteral("folder-html"), 16, QColor(40, 110, 200), QStringLiteral("P"));
    case 3:
      return themed(QStringLiteral("folder-open"), 16, QColor(200, 160, 40), QStringLiteral("F"));
    // Number 2 and unknown numbers get the closed folder.
    default:
      return themed(QStringLiteral("folder"), 16, QColor(200, 160, 40), QStringLiteral("F"));
  }
}

QIcon ToolbarIcon(const QString& buttonName) {
  static const QHash<QString, QString> names{
      {"sbnNew", "document-new"},         {"sbnOpen", "document-open"},     {"sbnSave", "document-save"},
      {"sbnSaveAs", "document-save-as"},  {"sbnInstall", "document-export"}, {"sbnNewCat", "folder-new"},
      {"sbnEditCat", "document-properties"}, {"sbnRemCat", "edit-delete"}, {"sbnAddItem", "list-add"},
      {"sbnEditItem", "document-properties"}, {"sbnRemItem", "list-remove"}, {"sbnHelp", "help-contents"}};
  // The fallback letter is the first after the three-letter prefix: sbnNew gives N.
  return themed(names.value(buttonName, QStringLiteral("unknown")), 16, QColor(90, 90, 90),
                buttonName.mid(3, 1));
}
