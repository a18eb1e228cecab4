#include "platform/ThemeIcon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

namespace {

// A theme of one 16-pixel icon, a red square with a clear border.
QString writeTinyTheme(const QString& root) {
  const QString theme = root + QStringLiteral("/tiny");
  QDir().mkpath(theme + QStringLiteral("/16"));
  QFile index(theme + QStringLiteral("/index.theme"));
  EXPECT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=Tiny\nDirectories=16\n\n[16]\nSize=16\nType=Fixed\n");
  index.close();
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) icon.setPixel(x, y, qRgb(255, 0, 0));
  EXPECT_TRUE(icon.save(theme + QStringLiteral("/16/document-new.png")));
  return theme;
}

}  // namespace

TEST(ThemeIcon, DrawsTheThemesIconCentredOverTheBackgroundOrNothing) {
  QTemporaryDir root;
  writeTinyTheme(root.path());
  QIcon::setThemeSearchPaths({root.path()});
  QIcon::setFallbackSearchPaths({});
  QIcon::setThemeName(QStringLiteral("tiny"));
  const QRgb grey = qRgb(0xc0, 0xc0, 0xc0);

  const QImage face = platform::themeIconPicture(QStringLiteral("document-new"), QSize(23, 22), QSize(16, 16), grey);
  ASSERT_FALSE(face.isNull());
  EXPECT_EQ(face.size(), QSize(23, 22));
  EXPECT_EQ(face.pixel(0, 0), grey);                  // outside the icon
  EXPECT_EQ(face.pixel(3 + 1, 3 + 1), grey);          // the icon's own clear border
  EXPECT_EQ(face.pixel(3 + 8, 3 + 8), qRgb(255, 0, 0));  // the icon, offset by (23-16)/2, (22-16)/2
  EXPECT_EQ(face.pixel(3 + 14, 3 + 8), grey);

  // A name the theme does not have, and no theme at all, give nothing.
  EXPECT_TRUE(platform::themeIconPicture(QStringLiteral("edit-cut"), QSize(16, 16), QSize(16, 16), grey).isNull());
  QIcon::setThemeSearchPaths({root.path() + QStringLiteral("/none")});
  QIcon::setThemeName(QStringLiteral("none"));
  EXPECT_TRUE(
      platform::themeIconPicture(QStringLiteral("document-new"), QSize(16, 16), QSize(16, 16), grey).isNull());
}
