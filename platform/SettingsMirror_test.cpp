/*
 * Runs the settings mirror against a real file in fresh folders. The first test saves, reads and
 * removes single settings, and also compares the raw file text so that the stored format is pinned
 * down. The second removes several keys in one call, then makes the store's write fail to show
 * that nothing is lost.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/RegStore.h"
#include "platform/Registry.h"
#include "tests/support/FreshFolders.h"

using platform::SettingsMirror;

namespace {
// A file that cannot be opened gives empty bytes, so the contains() checks fail plainly.
QByteArray mirrorText() {
  QFile f(SettingsMirror::file());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(SettingsMirror, KeepsTextsBySectionAndKey) {
  FreshFolders folders;
  EXPECT_EQ(SettingsMirror::read("Tessarin97", "General", "X", "none"), "none");
  ASSERT_TRUE(SettingsMirror::save("Tessarin97", "General", "X", ""));
  ASSERT_TRUE(SettingsMirror::save("Tessarin97", "General", "Path", "C:\\a \"b\""));
  ASSERT_TRUE(SettingsMirror::save("Tessarin97", "Duovell\\LAN", "Startup", "1"));
  // "x" matches the earlier "X": the text is replaced, while the first spelling and its place
  // before "Path" stay.
  ASSERT_TRUE(SettingsMirror::save("Tessarin97", "General", "x", "second"));

  // An empty text stays empty; only a missing key gives the default.
  EXPECT_EQ(SettingsMirror::read("Tessarin97", "General", "Missing", "none"), "none");
  EXPECT_EQ(SettingsMirror::read("tessarin97", "GENERAL", "X", "none"), "second");
  EXPECT_EQ(SettingsMirror::read("Tessarin97", "Duovell\\LAN", "Startup"), "1");
  EXPECT_EQ(SettingsMirror::readSection("Tessarin97", "General"),
            (QList<QPair<QString, QString>>{{"X", "second"}, {"Path", "C:\\a \"b\""}}));
  // In the file each backslash and quote in a text gets a backslash in front.
  EXPECT_TRUE(mirrorText().contains("[Tessarin97\\General]\n\"X\"=\"second\"\n\"Path\"=\"C:\\\\a \\\"b\\\"\"\n"));
  EXPECT_TRUE(mirrorText().contains("[Tessarin97\\Duovell\\LAN]\n\"Startup\"=\"1\"\n"));

  EXPECT_TRUE(SettingsMirror::remove("Tessarin97", "General", "PATH"));
  // The key went with the line before, and remove() reports a key it cannot find as false.
  EXPECT_FALSE(SettingsMirror::remove("Tessarin97", "General", "Path"));
  EXPECT_EQ(SettingsMirror::read("Tessarin97", "General", "Path", "gone"), "gone");
  // No key is given, so the section goes together with the LAN section below it.
  EXPECT_TRUE(SettingsMirror::remove("Tessarin97", "Duovell"));
  EXPECT_EQ(SettingsMirror::read("Tessarin97", "Duovell\\LAN", "Startup", "gone"), "gone");
  EXPECT_EQ(SettingsMirror::read("Tessarin97", "General", "X"), "second");
  EXPECT_FALSE(SettingsMirror::save("", "General", "X", "y"));
}

TEST(SettingsMirror, RemovesSeveralKeysInOneRewrite) {
  FreshFolders folders;
  for (const char* key : {"/a.hts", "/b.hts", "/c.hts", "/d.hts"})
    ASSERT_TRUE(SettingsMirror::save("Tessarin97", "HTS", key, key));
  // The same key name in another section, which the removal must not touch.
  ASSERT_TRUE(SettingsMirror::save("Tessarin97", "General", "/a.hts", "other section"));

  // Names match without regard to case; a key that is not there is passed over.
  EXPECT_TRUE(SettingsMirror::removeKeys("Tessarin97", "HTS", {"/A.HTS", "/c.hts", "/gone.hts", ""}));
  EXPECT_EQ(SettingsMirror::readSection("Tessarin97", "HTS"),
            (QList<QPair<QString, QString>>{{"/b.hts", "/b.hts"}, {"/d.hts", "/d.hts"}}));
  EXPECT_EQ(SettingsMirror::read("Tessarin97", "General", "/a.hts"), "other section");
  // Nothing to remove is no failure; a refused write keeps every key.
  EXPECT_TRUE(SettingsMirror::removeKeys("Tessarin97", "HTS", {"/gone.hts"}));
  EXPECT_TRUE(SettingsMirror::removeKeys("Tessarin97", "Missing", {"/b.hts"}));
  platform::RegStore::setFaultForTest(platform::RegStore::Fault::Rename);
  // An EXPECT, not an ASSERT: the test must go on to clear the fault even when this fails.
  EXPECT_FALSE(SettingsMirror::removeKeys("Tessarin97", "HTS", {"/b.hts", "/d.hts"}));
  platform::RegStore::setFaultForTest(platform::RegStore::Fault::None);
  // Reads must not show the failed removal either.
  EXPECT_EQ(SettingsMirror::readSection("Tessarin97", "HTS").size(), 2);
}
