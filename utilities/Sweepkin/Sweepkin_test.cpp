#include "utilities/Sweepkin/Sweepkin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/RegistryValue.h"
#include "platform/Registry.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "utilities/Sweepkin/CacheStore.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");
const QString kQuestion = QStringLiteral("This program will remove all Speed Highlight files from your computer.");
const QString kNone = QStringLiteral("No Speed Highlight files exist.");


void list(const QString& key) { platform::SettingsMirror::save(kApp, QStringLiteral("HTS"), key, key); }

QStringList listed() {
  QStringList keys;
  for (const auto& e : platform::SettingsMirror::readSection(kApp, QStringLiteral("HTS"))) keys << e.first;
  return keys;
}

// The real store, with a file that will not go and a rewrite that fails.
class FailingStore : public CacheStore {
 public:
  QString stuck;
  int failRewrite = -1;  // the rewrite (0-based) that fails
  int rewrites = 0;
  bool remove(const QString& path) override { return path != stuck && CacheStore::remove(path); }
  bool removeEntries(const QStringList& keys) override {
    if (rewrites++ == failRewrite) return false;
    return CacheStore::removeEntries(keys);
  }
};

struct Caches {
  FreshFolders folders;
  ScriptedUi ui;
  QString site = folders.work() + QStringLiteral("/site");
  QString cache(const char* name) const { return site + QLatin1Char('/') + QLatin1String(name); }
};

TEST(Sweepkin, DeletesTheListedCachesAndCountsThem) {
  Caches c;
  for (const char* name : {"a.hts", "b.HTS", "page.htm", "notes.txt"}) EXPECT_TRUE(putFile(c.cache(name), "x"));
  QDir().mkpath(c.cache("folder.hts"));
  ASSERT_TRUE(QFile::link(c.cache("notes.txt"), c.cache("link.hts")));
  list(c.cache("a.hts"));
  list(c.cache("b.HTS"));
  list(c.cache("gone.hts"));        // already deleted: the entry goes and counts
  list(c.cache("page.htm"));        // no colour cache: left with its file
  list(QStringLiteral("rel.hts"));  // no absolute path
  list(c.cache("folder.hts"));      // a folder is never deleted
  list(c.cache("link.hts"));        // nor is what a link points at
  // The settings store keeps its own copy of the list.
  const QString key = QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\HTS");
  WriteRegValue(platform::HKEY_CURRENT_USER, key, c.cache("a.hts"), c.cache("a.hts"));

  c.ui.expectMsgBox(kQuestion, platform::vbYes).expectMsgBox(QStringLiteral("3 files were removed."));
  CacheStore store;
  Sweepkin sweep(store);
  sweep.Main();
  EXPECT_EQ(c.ui.pending(), 0);
  EXPECT_EQ(c.ui.shown()[0].style, platform::vbYesNo | platform::vbCritical);
  EXPECT_EQ(c.ui.shown()[0].title, QStringLiteral("Sweepkin"));
  EXPECT_EQ(sweep.removed(), 3);
  EXPECT_FALSE(QFile::exists(c.cache("a.hts")));
  EXPECT_FALSE(QFile::exists(c.cache("b.HTS")));
  for (const char* kept : {"page.htm", "notes.txt", "folder.hts"}) EXPECT_TRUE(QFileInfo::exists(c.cache(kept))) << kept;
  EXPECT_TRUE(QFileInfo(c.cache("link.hts")).isSymLink());
  EXPECT_EQ(listed(), (QStringList{c.cache("page.htm"), "rel.hts", c.cache("folder.hts"), c.cache("link.hts")}));
  EXPECT_EQ(ReadRegValue(platform::HKEY_CURRENT_USER, key, c.cache("a.hts")), c.cache("a.hts"));
}

TEST(Sweepkin, NoAndAnEmptyListDoNothing) {
  Caches c;
  EXPECT_TRUE(putFile(c.cache("a.hts"), "x"));
  CacheStore store;
  c.ui.expectMsgBox(kQuestion, platform::vbYes).expectMsgBox(kNone);
  Sweepkin(store).Main();  // no HTS section at all
  list(c.cache("a.hts"));
  c.ui.expectMsgBox(kQuestion, platform::vbNo);
  Sweepkin(store).Main();
  EXPECT_EQ(c.ui.pending(), 0);
  EXPECT_EQ(c.ui.shown().size(), 3u);
  EXPECT_TRUE(QFile::exists(c.cache("a.hts")));
  EXPECT_EQ(listed(), QStringList{c.cache("a.hts")});
}

TEST(Sweepkin, AFileThatWillNotGoKeepsItsEntry) {
  Caches c;
  EXPECT_TRUE(putFile(c.cache("a.hts"), "x"));
  EXPECT_TRUE(putFile(c.cache("stuck.hts"), "x"));
  list(c.cache("a.hts"));
  list(c.cache("stuck.hts"));
  FailingStore store;
  store.stuck = c.cache("stuck.hts");
  c.ui.expectMsgBox(kQuestion, platform::vbYes).expectMsgBox(QStringLiteral("1 files were removed."));
  Sweepkin(store).Main();
  EXPECT_TRUE(QFile::exists(c.cache("stuck.hts")));
  EXPECT_EQ(listed(), QStringList{c.cache("stuck.hts")});
}

TEST(Sweepkin, AFailedRewriteLosesNothingAndKeepsEarlierBatches) {
  Caches c;
  QStringList all;
  for (int i = 0; i < 7; ++i) {
    const QString path = c.site + QStringLiteral("/p%1.hts").arg(i);
    EXPECT_TRUE(putFile(path, "x"));
    list(path);
    all << path;
  }
  list(c.cache("page.htm"));
  EXPECT_TRUE(putFile(c.cache("page.htm"), "page"));
  FailingStore store;
  store.failRewrite = 1;
  c.ui.expectMsgBox(kQuestion, platform::vbYes).expectMsgBox(kNone);
  Sweepkin(store, 3).Main();
  EXPECT_EQ(c.ui.pending(), 0);
  // The first batch is gone, entries and files; the failed batch's files went
  // but their entries stay (a later run takes them as gone); the rest is whole.
  EXPECT_EQ(listed(), all.mid(3) + QStringList{c.cache("page.htm")});
  EXPECT_TRUE(QFile::exists(all[6]));
  EXPECT_TRUE(QFile::exists(c.cache("page.htm")));
  // No half-written mirror beside the real one.
  EXPECT_EQ(QDir(QFileInfo(platform::SettingsMirror::file()).absolutePath()).entryList(QDir::Files),
            (QStringList{"settings-mirror.reg", "settings-mirror.reg.lock"}));
}

}  // namespace
