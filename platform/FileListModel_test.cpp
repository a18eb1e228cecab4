#include "platform/FileListModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/FolderList.h"
#include "platform/PlacesList.h"
#include "tests/support/FreshFolders.h"

namespace {

void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(FileListModel, PatternsIgnoreCaseAndTheListIsSortedSo) {
  FreshFolders folders;
  const QString dir = folders.work() + QStringLiteral("/files");
  for (const char* name : {"b.htm", "A.HTM", "c.html", "page.ht3", "README", "notes.txt", ".hidden.htm",
                           "Z.tlc", ".dot.tlc", "a.Tlc"})
    touch(dir + QLatin1Char('/') + QLatin1String(name));
  QDir().mkpath(dir + QStringLiteral("/folder.htm"));
  const struct {
    const char* patterns;
    bool hidden;
    QStringList files;
  } cases[] = {
      {"*.htm", false, {QStringLiteral("A.HTM"), QStringLiteral("b.htm")}},
      {"*.htm;*.ht3", false, {QStringLiteral("A.HTM"), QStringLiteral("b.htm"), QStringLiteral("page.ht3")}},
      {"*.*", false,
       {QStringLiteral("A.HTM"), QStringLiteral("a.Tlc"), QStringLiteral("b.htm"), QStringLiteral("c.html"),
        QStringLiteral("notes.txt"), QStringLiteral("page.ht3"), QStringLiteral("README"), QStringLiteral("Z.tlc")}},
      {"*.tlc", true, {QStringLiteral(".dot.tlc"), QStringLiteral("a.Tlc"), QStringLiteral("Z.tlc")}},
      {"*.tlc", false, {QStringLiteral("a.Tlc"), QStringLiteral("Z.tlc")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patterns);
    EXPECT_EQ(platform::listFiles(dir, QLatin1String(c.patterns), c.hidden), c.files);
  }
  EXPECT_TRUE(platform::listFiles(folders.work() + QStringLiteral("/none"), QStringLiteral("*.*")).isEmpty());
}

TEST(FolderList, AncestorsTheFolderAndItsSubfoldersAndUnreadableFoldersAreNotTaken) {
  FreshFolders folders;
  const QString start = folders.work() + QStringLiteral("/top");
  for (const char* sub : {"beta", "Alpha", ".hidden"}) QDir().mkpath(start + QLatin1Char('/') + QLatin1String(sub));
  touch(start + QStringLiteral("/file.txt"));
  platform::FolderList list(start);
  EXPECT_EQ(list.path(), start);
  const auto& rows = list.rows();
  EXPECT_EQ(rows.first().path, QStringLiteral("/"));
  EXPECT_EQ(rows[list.currentRow()].path, start);
  ASSERT_EQ(rows.size(), list.currentRow() + 3);
  EXPECT_EQ(rows[list.currentRow() + 1].name, QStringLiteral("Alpha"));
  EXPECT_EQ(rows[list.currentRow() + 2].name, QStringLiteral("beta"));
  EXPECT_FALSE(list.setPath(start + QStringLiteral("/file.txt")));
  EXPECT_FALSE(list.setPath(start + QStringLiteral("/missing")));
  EXPECT_EQ(list.path(), start);
  EXPECT_TRUE(list.setPath(start + QStringLiteral("/beta/..")));
  EXPECT_EQ(list.path(), start);
  QDir().mkpath(start + QStringLiteral("/gamma"));
  list.refresh();
  EXPECT_EQ(list.rows().last().name, QStringLiteral("gamma"));
}

TEST(PlacesList, TheRootHomeAndMountedVolumes) {
  FreshFolders folders;
  const QString media = folders.work() + QStringLiteral("/media");
  QDir().mkpath(media + QStringLiteral("/usb"));
  QDir().mkpath(media + QStringLiteral("/Camera"));
  const auto places = platform::places({media, folders.work() + QStringLiteral("/absent")});
  ASSERT_EQ(places.size(), 4);
  EXPECT_EQ(places[0].path, QStringLiteral("/"));
  EXPECT_EQ(places[1].path, QDir::homePath());
  EXPECT_EQ(places[2].name, QStringLiteral("Camera"));
  EXPECT_EQ(places[3].path, media + QStringLiteral("/usb"));
}

}  // namespace
