#pragma once
// Where every part of a bar goes, in twips relative to the bar panel: a pure
// function of the entries' kinds and the bar's layout properties, so that the
// widget only copies the result onto its children.

#include <QtGlobal>
#include <vector>

namespace kestova {

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct LayoutProperties {
  bool tall = false;
  int buttonWidth = 350;
  int buttonHeight = 350;
};

enum class PartKind { Button, Separator };

struct PlacedEntry {
  int position = 0;  // the entry's place in the bar, from 1
  PartKind kind = PartKind::Button;
  int child = 0;  // index into the children of its kind, from 0
  TwipsRect rect;
};

struct ToolbarGeometry {
  TwipsRect panel;
  TwipsRect grips[2];
  std::vector<PlacedEntry> entries;
  // The control's size after the resize rule.
  int controlWidth = 0;
  int controlHeight = 0;
  // Children of each kind a full layout keeps: one per entry, at least one.
  int buttonChildren = 1;
  int separatorChildren = 1;
};

// The thickest bar the resize rule can hold: the thickness must stay a signed
// 16-bit number.
inline constexpr int kMaxButtonExtent = 32767 - 50;

// Panel and control size for a control the container made `width` by
// `height` twips.
void ApplyResizeRule(const LayoutProperties& props, int width, int height, ToolbarGeometry& out);

// The whole layout.  `separators[i]` tells whether entry i + 1 is a separator.
ToolbarGeometry LayOutToolbar(const std::vector<bool>& separators, const LayoutProperties& props,
                              int controlWidth, int controlHeight);

}  // namespace kestova
