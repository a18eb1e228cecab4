// Picture files of the script window: the five formats a picture can have
// read, everything else refused with its description.
#include "script/ScriptPicture.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <gtest/gtest.h>

#include "tests/support/FreshFolders.h"

namespace {

QString pictures() { return QStringLiteral(TESSARIN_TESTDATA "/pictures/"); }

TEST(ScriptPicture, ReadsTheFiveFormatsByContentAndRefusesTheRest) {
  FreshFolders folders;
  QDir().mkpath(folders.work());
  QImage red(3, 2, QImage::Format_RGB32);
  red.fill(Qt::red);
  for (const char* format : {"bmp", "png", "jpeg", "ico"}) {
    // Named as something else: the content decides.
    const QString path = folders.work() + QStringLiteral("/picture-%1.dat").arg(QLatin1String(format));
    QImageWriter writer(path, format);
    ASSERT_TRUE(writer.write(red)) << format;
    const ScriptPicture p = ScriptPicture::load(path);
    EXPECT_TRUE(p.ok()) << format << ": " << p.error.toStdString();
    EXPECT_EQ(p.image.size(), QSize(3, 2)) << format;
  }
  const ScriptPicture gif = ScriptPicture::load(pictures() + QStringLiteral("tiny.gif"));
  EXPECT_TRUE(gif.ok()) << gif.error.toStdString();
  EXPECT_EQ(gif.image.size(), QSize(1, 1));

  QFile text(folders.work() + QStringLiteral("/notes.bmp"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture at all");
  text.close();
  const struct {
    QString path;
    const char* error;
  } refused[] = {
      {pictures() + QStringLiteral("drawing.wmf"), "Invalid picture"},  // a metafile
      {pictures() + QStringLiteral("vector.svg"), "Invalid picture"},   // a reader we have, not a picture format
      {pictures() + QStringLiteral("huge.png"), "Invalid picture"},     // past the readers' allocation limit
      {text.fileName(), "Invalid picture"},
      {folders.work() + QStringLiteral("/missing.png"), "File not found"},
      {folders.work(), "File not found"},
  };
  for (const auto& r : refused) {
    const ScriptPicture p = ScriptPicture::load(r.path);
    EXPECT_EQ(p.error.toStdString(), r.error) << r.path.toStdString();
    EXPECT_TRUE(p.image.isNull()) << r.path.toStdString();
  }
}

}  // namespace
