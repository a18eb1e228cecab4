/*
 * Drives LayOutToolbar with tables of cases: each gives the order of buttons and separators and
 * the bar's properties, and the loops compare the rectangles, counts and child numbers that come
 * back. The expected values are written out as plain numbers, not computed, so a changed measure
 * in the layout shows up as a failing case. In the tall cases the entries run down the bar instead
 * of across it.
 */
#include "OCX/Toolbar3d/ToolbarLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestova::LayoutProperties;
using kestova::LayOutToolbar;
using kestova::PartKind;
using kestova::TwipsRect;

namespace {

struct LayoutCase {
  std::string name;
  std::vector<bool> separators;  // true: separator
  LayoutProperties props;
  std::vector<TwipsRect> expected;  // one per entry
};

}  // namespace

namespace kestova {
// Stands in the namespace of TwipsRect because GoogleTest finds it by argument-dependent lookup; a
// failed comparison then prints {left,top,width,height} instead of raw bytes.
void PrintTo(const TwipsRect& r, std::ostream* os) {
  *os << "{" << r.left << "," << r.top << "," << r.width << "," << r.height << "}";
}
}  // namespace kestova

TEST(ToolbarLayout, EntriesStandWhereTheMeasuresPutThem) {
  const LayoutProperties wide{false, 350, 350};
  const LayoutProperties tall{true, 350, 350};
  // Along the bar the first button starts at 145 and neighbours stand 5 apart: 145 + 350 + 5 =
  // 500. A separator is 30 long with 25 more on either side, so a leading one starts at 145 + 25 =
  // 170 and the button after it at 170 + 30 + 25 = 225.
  const std::vector<LayoutCase> cases = {
      {"empty bar", {}, wide, {}},
      {"one button", {false}, wide, {{145, 25, 350, 350}}},
      {"two buttons in a row", {false, false}, wide, {{145, 25, 350, 350}, {500, 25, 350, 350}}},
      {"separator first", {true, false}, wide, {{170, 25, 30, 350}, {225, 25, 350, 350}}},
      {"separator between buttons",
       {false, true, false},
       wide,
       {{145, 25, 350, 350}, {525, 25, 30, 350}, {580, 25, 350, 350}}},
      {"wider and lower buttons", {false, false}, {false, 400, 300}, {{145, 25, 400, 300}, {550, 25, 400, 300}}},
      {"tall: two buttons", {false, false}, tall, {{25, 145, 350, 350}, {25, 500, 350, 350}}},
      {"tall: separator first", {true, false}, tall, {{25, 170, 350, 30}, {25, 225, 350, 350}}},
      {"tall: taller buttons", {false, false}, {true, 300, 400}, {{25, 145, 300, 400}, {25, 550, 300, 400}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto g = LayOutToolbar(c.separators, c.props, 3000, 1000);
    // Ends the test on a wrong count, because the loop below indexes g.entries by the expected
    // size.
    ASSERT_EQ(g.entries.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(g.entries[i].rect, c.expected[i]) << "entry " << i + 1;
      // Positions count from 1 and separators take one too, unlike the child numbers, which run
      // per kind from 0.
      EXPECT_EQ(g.entries[i].position, static_cast<int>(i) + 1);
      EXPECT_EQ(g.entries[i].kind, c.separators[i] ? PartKind::Separator : PartKind::Button);
    }
  }
}

TEST(ToolbarLayout, GripBarsAndPanelFollowTheDirectionAndTheResizeRule) {
  struct Case {
    std::string name;
    LayoutProperties props;
    TwipsRect grip0, grip1, panel;
    int controlWidth, controlHeight;
  };
  // The panel is 50 thicker than the buttons, 350 + 50 = 400, and takes the given 3000 or 1000
  // along the bar. The control gets the panel's size. At the limit 32717 + 50 = 32767, the largest
  // signed 16-bit value.
  const std::vector<Case> cases = {
      {"wide, defaults", {false, 350, 350}, {25, 25, 50, 350}, {70, 25, 50, 350}, {0, 0, 3000, 400}, 3000, 400},
      {"wide, low buttons", {false, 350, 200}, {25, 25, 50, 200}, {70, 25, 50, 200}, {0, 0, 3000, 250}, 3000, 250},
      {"tall, defaults", {true, 350, 350}, {25, 25, 350, 50}, {25, 70, 350, 50}, {0, 0, 400, 1000}, 400, 1000},
      {"tall, narrow buttons", {true, 200, 350}, {25, 25, 200, 50}, {25, 70, 200, 50}, {0, 0, 250, 1000}, 250, 1000},
      // The widest the 16-bit thickness holds.
      {"wide, thickest", {false, 350, kestova::kMaxButtonExtent}, {25, 25, 50, 32717}, {70, 25, 50, 32717},
       {0, 0, 3000, 32767}, 3000, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Grips and panel do not depend on the entries: the empty bar keeps its thickness.
    for (const std::vector<bool>& entries : {std::vector<bool>{}, std::vector<bool>{false, true}}) {
      const auto g = LayOutToolbar(entries, c.props, 3000, 1000);
      EXPECT_EQ(g.grips[0], c.grip0);
      EXPECT_EQ(g.grips[1], c.grip1);
      EXPECT_EQ(g.panel, c.panel);
      EXPECT_EQ(g.controlWidth, c.controlWidth);
      EXPECT_EQ(g.controlHeight, c.controlHeight);
    }
  }
}

TEST(ToolbarLayout, ChildrenOfEachKindCountTheEntriesButNeverFallBelowOne) {
  struct Case {
    std::vector<bool> separators;
    int buttons, seps;
  };
  // An empty bar still reports one child of each kind, and three buttons without a separator still
  // report one separator child.
  const std::vector<Case> cases = {
      {{}, 1, 1}, {{false, true}, 1, 1}, {{false, false, false}, 3, 1}, {{true, true, false, true}, 1, 3}};
  for (const Case& c : cases) {
    const auto g = LayOutToolbar(c.separators, LayoutProperties{}, 3000, 400);
    EXPECT_EQ(g.buttonChildren, c.buttons);
    EXPECT_EQ(g.separatorChildren, c.seps);
  }
  // Children are numbered per kind, in entry order.
  const auto g = LayOutToolbar({false, true, false, true}, LayoutProperties{}, 3000, 400);
  ASSERT_EQ(g.entries.size(), 4u);
  EXPECT_EQ(g.entries[0].child, 0);
  EXPECT_EQ(g.entries[1].child, 0);
  EXPECT_EQ(g.entries[2].child, 1);
  EXPECT_EQ(g.entries[3].child, 1);
}
