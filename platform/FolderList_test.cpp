/*
 * Builds small folder trees on disk and compares the rows that FolderList makes of them, including
 * after refused paths and a refresh. The second test checks the order of the entries from
 * places(), with its media folders passed in.
 */
#include "platform/FolderList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/PlacesList.h"
#include "tests/support/FreshFolders.h"

namespace {

// Makes the parent folders first, since opening a file for writing does not create them.
void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
  // The folder's own row is followed by exactly two more: ".hidden" and the plain file are left
  // out.
  ASSERT_EQ(rows.size(), list.currentRow() + 3);
  EXPECT_EQ(rows[list.currentRow() + 1].name, QStringLiteral("Alpha"));
  EXPECT_EQ(rows[list.currentRow() + 2].name, QStringLiteral("beta"));
  EXPECT_FALSE(list.setPath(start + QStringLiteral("/file.txt")));
  EXPECT_FALSE(list.setPath(start + QStringLiteral("/missing")));
  EXPECT_EQ(list.path(), start);
  // The path is cleaned before it is stored, so "/beta/.." ends up as the start folder itself.
  EXPECT_TRUE(list.setPath(start + QStringLiteral("/beta/..")));
  EXPECT_EQ(list.path(), start);
  QDir().mkpath(start + QStringLiteral("/gamma"));
  list.refresh();
  // "gamma" sorts after "Alpha" and "beta", so it must be the last row.
  EXPECT_EQ(list.rows().last().name, QStringLiteral("gamma"));
}

TEST(PlacesList, TheRootHomeAndMountedVolumes) {
  FreshFolders folders;
  const QString media = folders.work() + QStringLiteral("/media");
  QDir().mkpath(media + QStringLiteral("/usb"));
  QDir().mkpath(media + QStringLiteral("/Camera"));
  const auto places = platform::places({media, folders.work() + QStringLiteral("/absent")});
  // The root, the home folder and the two folders under media; the absent media folder adds
  // nothing.
  ASSERT_EQ(places.size(), 4);
  EXPECT_EQ(places[0].path, QStringLiteral("/"));
  EXPECT_EQ(places[1].path, QDir::homePath());
  EXPECT_EQ(places[2].name, QStringLiteral("Camera"));
  EXPECT_EQ(places[3].path, media + QStringLiteral("/usb"));
}

}  // namespace
