/*
 * Checks how a toolbar's button order is saved, read back and applied. The first three tests use
 * no bar: they feed position lists to RestoredArrangement and ExchangesFor, or texts to
 * SavedPosition, and compare the results. The others fill a Toolbar3d, write values under kPath by
 * a save or by hand, load them and compare the bar's keys. Those tests set up FreshFolders and
 * ScriptedUi before they build a bar.
 */
#include "OCX/Toolbar3d/ButtonOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "OCX/Toolbar3d/FlatImageButton.h"
#include "OCX/Toolbar3d/Toolbar3d.h"
#include "common/RegistryValue.h"
#include "platform/Registry.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

using kestova::Toolbar3d;
using platform::HKEY_CLASSES_ROOT;
using platform::HKEY_CURRENT_USER;

namespace {

const QString kPath = QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\Toolbars\\File");

// Applies a plan to 1..n and gives the entries in their new order.
std::vector<int> restore(const std::vector<int>& positions, int count) {
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  // The exchanges are pairs of 1-based positions, hence the - 1 on the indexes. They are applied
  // one after another, since a later pair may name a place that an earlier one has already
  // changed.
  for (const auto& [a, b] : kestova::ExchangesFor(kestova::RestoredArrangement(positions, count))) {
    std::swap(order[static_cast<size_t>(a - 1)], order[static_cast<size_t>(b - 1)]);
  }
  return order;
}

QStringList keysOf(const Toolbar3d& bar) {
  QStringList keys;
  for (int i = 1; i <= bar.Buttons().Count(); ++i) keys << bar.Buttons().Item(i)->Key;
  return keys;
}

void fill(Toolbar3d& bar, const QStringList& keys) {
  // A key that begins with "sep" passes 1 as the last argument of AddItem and any other key passes
  // 0, so a test can mix both sorts just by its choice of keys.
  for (const QString& key : keys) bar.AddItem(key, key, nullptr, true, key.startsWith("sep") ? 1 : 0);
  bar.Display();
}

}  // namespace

TEST(ButtonOrder, EveryPermutationComesBackInAtMostCountMinusOneExchanges) {
  for (int n = 1; n <= 6; ++n) {
    std::vector<int> saved(static_cast<size_t>(n));  // saved[i]: position saved for entry i + 1
    // next_permutation stops after the highest order, so the loop must start from the ascending
    // one to go through them all: 720 permutations for n = 6.
    std::iota(saved.begin(), saved.end(), 1);
    do {
      const auto exchanges = kestova::ExchangesFor(kestova::RestoredArrangement(saved, n));
      EXPECT_LE(static_cast<int>(exchanges.size()), n - 1);
      const std::vector<int> order = restore(saved, n);
      // Reads the result back through the saved positions. With saved = {2, 3, 1}, entry 1 must
      // stand at place 2, entry 2 at place 3 and entry 3 at place 1, so order is {3, 1, 2}.
      for (int i = 0; i < n; ++i) ASSERT_EQ(order[static_cast<size_t>(saved[static_cast<size_t>(i)] - 1)], i + 1);
    } while (std::next_permutation(saved.begin(), saved.end()));
  }
}

TEST(ButtonOrder, StaleValuesStillEndWithEveryEntryShownOnce) {
  struct Case {
    const char* name;
    std::vector<int> positions;
    std::vector<int> expected;
  };
  // An entry whose position is usable and still free gets it; the others fill the remaining places
  // in their old order. For {2, 2, 1, 4}, entry 1 takes place 2, entry 3 place 1 and entry 4 place
  // 4, which leaves place 3 for entry 2. For {3, 1}, entries 3 and 4 have no position and take
  // places 2 and 4.
  const std::vector<Case> cases = {
      {"two keys name one position", {2, 2, 1, 4}, {3, 1, 2, 4}},
      {"positions beyond the bar", {9, 0, -3, 1}, {4, 1, 2, 3}},
      {"only the first entries were read", {3, 1}, {2, 3, 1, 4}},
      {"nothing read", {}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(restore(c.positions, 4), c.expected);
  }
}

TEST(ButtonOrder, SavedTextsThatAreNoPosition) {
  EXPECT_EQ(kestova::SavedPosition("3"), 3);
  // Blanks around the number are accepted, while a text of blanks alone is not.
  EXPECT_EQ(kestova::SavedPosition(" 12 "), 12);
  for (const char* bad : {"", " ", "x", "2.5", "1e2"}) EXPECT_FALSE(kestova::SavedPosition(bad)) << bad;
}

TEST(ButtonOrder, TheOrdersThatANaiveLoopLosesAreRestoredThroughTheRegistry) {
  FreshFolders folders;
  ScriptedUi ui;
  // Each round overwrites the four values of the round before. For the first order, the saved
  // values are A = 4, B = 3, C = 1 and D = 2.
  const std::vector<QStringList> saved = {{"C", "D", "B", "A"}, {"D", "A", "B", "C"}, {"D", "C", "A", "B"}};
  for (const QStringList& order : saved) {
    SCOPED_TRACE(order.join(',').toStdString());
    {
      // The inner block destroys this bar before the second one is built, so the order can reach
      // the second bar only through the registry.
      Toolbar3d before;
      fill(before, order);
      ASSERT_EQ(before.SaveButtonOrder(HKEY_CURRENT_USER, kPath), 0);
    }
    Toolbar3d bar;
    fill(bar, {"A", "B", "C", "D"});
    // Taken after fill, so that the comparison below counts just what the load itself adds.
    const int redraws = ui.doEventsCount();
    EXPECT_EQ(bar.LoadButtonOrder(HKEY_CURRENT_USER, kPath), 0);
    EXPECT_EQ(keysOf(bar), order);
    EXPECT_EQ(ui.doEventsCount(), redraws + 1);  // drawn once, at the end
    // keysOf reads the list of entries; the Tag of the first child shows that the controls on
    // screen follow the new order too.
    EXPECT_EQ(bar.buttonChild(0)->Tag, order[0]);
  }
}

TEST(ButtonOrder, FirstUseKeepsTheBuiltOrderAndTheNextSaveCreatesTheValues) {
  FreshFolders folders;
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"new", "sep1", "open"});
  const int redraws = ui.doEventsCount();
  // With no values saved, the load reports -1, and since nothing moves it does not redraw either.
  EXPECT_EQ(bar.LoadButtonOrder(HKEY_CURRENT_USER, kPath), -1);
  EXPECT_EQ(keysOf(bar), QStringList({"new", "sep1", "open"}));
  EXPECT_EQ(ui.doEventsCount(), redraws);

  EXPECT_EQ(bar.SaveButtonOrder(HKEY_CURRENT_USER, kPath), 0);
  EXPECT_EQ(ReadRegValue(HKEY_CURRENT_USER, kPath, "new"), "1");
  EXPECT_EQ(ReadRegValue(HKEY_CURRENT_USER, kPath, "sep1"), "2");
  EXPECT_EQ(ReadRegValue(HKEY_CURRENT_USER, kPath, "open"), "3");
  // ReadRegValue gives only the text, so the stored type is checked through the raw query.
  const auto type = platform::Registry::queryValue(HKEY_CURRENT_USER, kPath, "open");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->type, platform::RegType::Sz);
}

TEST(ButtonOrder, AKeyAddedLaterStopsTheLoadButTheEntriesReadBeforeItKeepTheirPlaces) {
  FreshFolders folders;
  ScriptedUi ui;
  // No value is written for "later", so the load stops there and the 3 saved for "c" is not used.
  // "a" and "b" trade places, and the rest keep their order. Had "c" been read, it would have come
  // before "later".
  WriteRegValue(HKEY_CURRENT_USER, kPath, "a", "2");
  WriteRegValue(HKEY_CURRENT_USER, kPath, "b", "1");
  WriteRegValue(HKEY_CURRENT_USER, kPath, "c", "3");
  Toolbar3d bar;
  fill(bar, {"a", "b", "later", "c"});
  EXPECT_EQ(bar.LoadButtonOrder(HKEY_CURRENT_USER, kPath), -1);
  EXPECT_EQ(keysOf(bar), QStringList({"b", "a", "later", "c"}));
  EXPECT_EQ(bar.buttonChild(0)->Tag, "b");  // what moved is shown

  // A blank value ends the load as well.
  WriteRegValue(HKEY_CURRENT_USER, kPath, "b", "");
  EXPECT_EQ(bar.LoadButtonOrder(HKEY_CURRENT_USER, kPath), -1);
}

TEST(ButtonOrder, ValueNamesIgnoreCaseAndDuplicateKeysSaveTheLaterPosition) {
  FreshFolders folders;
  ScriptedUi ui;
  // The value names are in capitals while the bar's keys are in mixed case, so the load succeeds
  // only if the lookup ignores case.
  WriteRegValue(HKEY_CURRENT_USER, kPath, "BOLD", "2");
  WriteRegValue(HKEY_CURRENT_USER, kPath, "ITALIC", "1");
  Toolbar3d bar;
  fill(bar, {"Bold", "Italic"});
  EXPECT_EQ(bar.LoadButtonOrder(HKEY_CURRENT_USER, kPath), 0);
  EXPECT_EQ(keysOf(bar), QStringList({"Italic", "Bold"}));

  Toolbar3d twins;
  fill(twins, {"x", "y", "x"});
  // The entries are saved in bar order: the first x writes 1, y writes 2, and the second x
  // overwrites the 1 with 3. Two value names remain for three entries.
  EXPECT_EQ(twins.SaveButtonOrder(HKEY_CURRENT_USER, kPath + "\\Twins"), 0);
  EXPECT_EQ(ReadRegValue(HKEY_CURRENT_USER, kPath + "\\Twins", "x"), "3");
  EXPECT_EQ(platform::Registry::valueNames(HKEY_CURRENT_USER, kPath + "\\Twins").size(), 2);
  // Both twins name position 3; the load still ends, every entry in the bar once.
  EXPECT_EQ(twins.LoadButtonOrder(HKEY_CURRENT_USER, kPath + "\\Twins"), 0);
  EXPECT_EQ(keysOf(twins), QStringList({"x", "y", "x"}));
}

TEST(ButtonOrder, ASaveThatCouldNotBeWrittenSaysSo) {
  FreshFolders folders;
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"a", "b"});
  // A plain file where the settings folder belongs: nothing can be written.
  const QString settingsFolder = QFileInfo(platform::Registry::hiveFile(HKEY_CURRENT_USER)).path();
  // The folder has to go first, because a file cannot be created under a name that a folder still
  // holds.
  QDir(settingsFolder).removeRecursively();
  QFile blocker(settingsFolder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(bar.SaveButtonOrder(HKEY_CURRENT_USER, kPath), -1);
}

TEST(ButtonOrder, OnlyThePerUserRootIsAccepted) {
  FreshFolders folders;
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"a", "b"});
  EXPECT_EQ(bar.SaveButtonOrder(HKEY_CLASSES_ROOT, "Kestova"), -1);
  EXPECT_FALSE(platform::Registry::keyExists(HKEY_CLASSES_ROOT, "Kestova"));
  // The value is placed under the accepted root with the same key path. If the load below fell
  // back to that root, the 2 saved for "a" would put "b" first, which the check of the keys would
  // show.
  WriteRegValue(HKEY_CURRENT_USER, "Kestova", "a", "2");
  EXPECT_EQ(bar.LoadButtonOrder(0x80000002u, "Kestova"), -1);
  EXPECT_EQ(keysOf(bar), QStringList({"a", "b"}));
}
