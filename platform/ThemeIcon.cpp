#include "platform/ThemeIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace platform {

namespace {

// The theme we install, looked in after the desktop's own.
constexpr const char* kFallbackTheme = "breeze";

// Where the freedesktop rules look for themes when the desktop says nothing.
QStringList freedesktopIconFolders() {
  QStringList folders;
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (dataHome.isEmpty()) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  folders << dataHome + QStringLiteral("/icons");
  QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
  if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
  for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << dir + QStringLiteral("/icons");
  return folders;
}

// A platform without a theme of its own searches only the program's
// resources: give it the freedesktop folders and their base theme.
void ensureThemeLookup() {
  static const bool done = [] {
    const QStringList paths = QIcon::themeSearchPaths();
    const bool hasFolder = std::any_of(paths.begin(), paths.end(),
                                       [](const QString& p) { return !p.startsWith(QLatin1Char(':')); });
    if (!hasFolder) QIcon::setThemeSearchPaths(paths + freedesktopIconFolders());
    if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("hicolor"));
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
      QIcon::setFallbackThemeName(QString::fromLatin1(kFallbackTheme));
    return true;
  }();
  (void)done;
}

}  // namespace

QImage themeIconPicture(const QString& name, QSize canvas, QSize iconSize, QRgb background) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  ensureThemeLookup();
  if (!QIcon::hasThemeIcon(name)) return {};
  const QPixmap pixmap = QIcon::fromTheme(name).pixmap(iconSize, 1.0);
  if (pixmap.isNull()) return {};
  QImage image(canvas, QImage::Format_ARGB32);
  image.fill(background);
  QPainter painter(&image);
  const QSize drawn = pixmap.deviceIndependentSize().toSize().boundedTo(canvas);
  const QRect target((canvas.width() - drawn.width()) / 2, (canvas.height() - drawn.height()) / 2, drawn.width(),
                     drawn.height());
  painter.drawPixmap(target, pixmap);
  return image;
}

}  // namespace platform
