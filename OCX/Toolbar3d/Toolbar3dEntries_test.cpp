// Entries, keys and exchanges of a bar: nothing here needs it to be drawn.
#include <gtest/gtest.h>

#include "OCX/Toolbar3d/ButtonPicture.h"
#include "OCX/Toolbar3d/Toolbar3d.h"
#include "tests/support/ScriptedUi.h"

using kestova::Toolbar3d;

namespace {

// Builds the order of the bar as a list of keys, so a test can check a whole arrangement in one
// comparison. Positions run from 1 to Count() inclusive.
QStringList keysOf(const Toolbar3d& bar) {
  QStringList keys;
  for (int i = 1; i <= bar.Buttons().Count(); ++i) keys << bar.Buttons().Item(i)->Key;
  return keys;
}

}  // namespace

// Two kinds of key meet here: Key names an entry in events and may repeat, while the optional last
// argument is the collection key, which must be unique.
TEST(Toolbar3dEntries, AddItemAppendsAndCountsAndARepeatedCollectionKeyFails) {
  ScriptedUi ui;
  Toolbar3d bar;
  const kestova::Picture face = kestova::LoadPicture(QStringLiteral(TESSARIN_TESTDATA "/bold.bmp"));
  ASSERT_TRUE(face);
  EXPECT_EQ(bar.AddItem("new", "New", face, true, 0).value, 1);
  EXPECT_EQ(bar.AddItem("sep1", "", nullptr, true, 1, QStringLiteral("s")).value, 2);
  // The same Key without a collection key is fine: entries are told apart by place.
  EXPECT_EQ(bar.AddItem("new", "New again", face, false, 0).value, 3);

  // "S" clashes with the "s" used above because collection keys ignore case. The refused entry is
  // a separator, so a count raised before the failed insertion would show up as 2 below.
  const kestova::ControlResult refused = bar.AddItem("open", "Open", face, true, 1, QStringLiteral("S"));
  ASSERT_TRUE(refused.failed());
  EXPECT_EQ(bar.Buttons().Count(), 3);
  EXPECT_EQ(bar.Buttons().separatorCount(), 1);

  const auto entry = bar.Buttons().Item(1);
  EXPECT_EQ(entry->Caption(), "New");
  EXPECT_TRUE(entry->Enabled());
  EXPECT_EQ(entry->Image(), face);  // the same picture, not a copy
  // AddItem takes no mask arguments, so a new entry starts with masking off and colour 0 until the
  // host sets them.
  EXPECT_FALSE(entry->UseMask);
  EXPECT_EQ(entry->MaskColor, 0u);
  // The text lookup goes by collection key, which is why "s" finds the entry whose Key is "sep1".
  EXPECT_EQ(bar.Buttons().Item(QStringLiteral("s"))->Key, "sep1");
}

TEST(Toolbar3dEntries, RemoveItemOfAMissingPositionGivesTheControlsErrorAndChangesNothing) {
  ScriptedUi ui;
  Toolbar3d bar;
  bar.AddItem("a", "A", nullptr, true, 0);
  bar.AddItem("b", "B", nullptr, true, 1);
  // With two entries the valid positions are 1 and 2, so these values test just below, just above
  // and a negative position.
  for (qint16 bad : {qint16(0), qint16(3), qint16(-1)}) {
    const kestova::ControlResult r = bar.RemoveItem(bad);
    ASSERT_TRUE(r.failed()) << bad;
    EXPECT_EQ(r.error->number, -2147211505);
    EXPECT_EQ(r.error->source, "Item not found.");
    EXPECT_EQ(r.error->description, "An unknown error has occurred!");
  }
  EXPECT_EQ(keysOf(bar), QStringList({"a", "b"}));
  // Position 2 holds the separator, so its removal must also lower the separator count from 1 to
  // 0.
  const kestova::ControlResult ok = bar.RemoveItem(2);
  EXPECT_FALSE(ok.failed());
  EXPECT_EQ(ok.value, 0);
  EXPECT_EQ(keysOf(bar), QStringList({"a"}));
  EXPECT_EQ(bar.Buttons().separatorCount(), 0);
}

TEST(Toolbar3dEntries, ATypeOtherThanZeroOrOneIsAButtonEverywhere) {
  ScriptedUi ui;
  Toolbar3d bar;
  bar.AddItem("odd", "Odd", nullptr, true, 2);
  bar.AddItem("sep", "", nullptr, true, 1);
  EXPECT_EQ(bar.Buttons().buttonCount(), 1);
  EXPECT_EQ(bar.Buttons().separatorCount(), 1);
  bar.Display();
  ASSERT_EQ(bar.geometryTwips().entries.size(), 2u);
  EXPECT_EQ(bar.geometryTwips().entries[0].kind, kestova::PartKind::Button);
  // Removal has to classify type 2 just as adding did. If the two disagreed, the button count
  // would stay at 1 or the separator count would drop.
  bar.RemoveItem(1);
  EXPECT_EQ(bar.Buttons().buttonCount(), 0);
  EXPECT_EQ(bar.Buttons().separatorCount(), 1);
}

TEST(Toolbar3dEntries, IndexFromKeyIgnoresCaseFindsTheFirstAndLeavesArgumentsAloneWhenMissing) {
  ScriptedUi ui;
  Toolbar3d bar;
  bar.AddItem("BOLD", "Bold", nullptr, true, 0);
  bar.AddItem("sep", "", nullptr, true, 1);
  bar.AddItem("bold", "Bold again", nullptr, true, 0);

  // 99 is neither a position in this bar nor a type used here, so any write by a failed lookup
  // would be noticed.
  qint16 index = 99, type = 99;
  EXPECT_EQ(bar.IndexFromKey("Bold", index, type), 0);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(bar.IndexFromKey("SEP", index, type), 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(type, 1);

  index = 99;
  type = 99;
  // The first three are the target names that drop events give for parts other than buttons. Since
  // they match no entry, a host that looks one up gets -1 and can skip the exchange.
  for (const char* target : {"_sep", "_sizebar", "_main", "italic"}) {
    EXPECT_EQ(bar.IndexFromKey(target, index, type), -1) << target;
  }
  EXPECT_EQ(index, 99);
  EXPECT_EQ(type, 99);

  QString key = "untouched";
  EXPECT_EQ(bar.KeyFromIndex(3, key, type), 0);
  EXPECT_EQ(key, "bold");
  EXPECT_EQ(type, 0);
  key = "untouched";
  EXPECT_EQ(bar.KeyFromIndex(4, key, type), -1);
  EXPECT_EQ(bar.KeyFromIndex(0, key, type), -1);
  EXPECT_EQ(key, "untouched");
}

TEST(Toolbar3dEntries, SwapButtonsMovesContentsNotPlacesAndRedrawsOnlyForTwoPlaces) {
  ScriptedUi ui;
  Toolbar3d bar;
  const kestova::Picture face = kestova::LoadPicture(QStringLiteral(TESSARIN_TESTDATA "/disc.bmp"));
  bar.AddItem("a", "A", face, true, 0, QStringLiteral("first"));
  bar.AddItem("sep", "", nullptr, false, 1);
  bar.AddItem("c", "C", nullptr, true, 0);
  // The mask fields get values other than their defaults, otherwise a swap that forgot to move
  // them would still pass.
  bar.Buttons().Item(1)->UseMask = true;
  bar.Buttons().Item(1)->MaskColor = 0xC0C0C0;
  bar.Display();
  const auto firstEntry = bar.Buttons().Item(1);

  // A redraw lets pending events run once, so the count of those runs tells whether SwapButtons
  // redrew the bar.
  const int before = ui.doEventsCount();
  EXPECT_EQ(bar.SwapButtons(2, 2), 0);
  EXPECT_EQ(ui.doEventsCount(), before);  // nothing redrawn

  EXPECT_EQ(bar.SwapButtons(1, 2), 0);
  EXPECT_EQ(ui.doEventsCount(), before + 1);
  EXPECT_EQ(keysOf(bar), QStringList({"sep", "a", "c"}));
  // Every field moved with the button...
  const auto moved = bar.Buttons().Item(2);
  EXPECT_EQ(moved->Caption(), "A");
  EXPECT_EQ(moved->Image(), face);
  EXPECT_TRUE(moved->Enabled());
  EXPECT_TRUE(moved->UseMask);
  EXPECT_EQ(moved->MaskColor, 0xC0C0C0u);
  EXPECT_EQ(bar.Buttons().Item(1)->ButtonType(), 1);
  EXPECT_FALSE(bar.Buttons().Item(1)->Enabled());
  // ...while the entry objects and the collection key stayed in their places.
  EXPECT_EQ(bar.Buttons().Item(1), firstEntry);
  // "first" was given to the entry at position 1 and stays there, so after the swap it leads to
  // the separator's contents.
  EXPECT_EQ(bar.Buttons().Item(QStringLiteral("first"))->Key, "sep");
  EXPECT_EQ(bar.Buttons().buttonCount(), 2);
  EXPECT_EQ(bar.Buttons().separatorCount(), 1);
  EXPECT_EQ(bar.separatorChildCount(), 1);

  // The bar has positions 1 to 3. A swap with either position outside that range fails before
  // anything is moved.
  EXPECT_EQ(bar.SwapButtons(1, 4), -1);
  EXPECT_EQ(bar.SwapButtons(0, 1), -1);
  EXPECT_EQ(keysOf(bar), QStringList({"sep", "a", "c"}));
}
