/*
 * Computes the place of each part by moving one running coordinate along the bar, past the two
 * grips and then past each entry in order. Both orientations share the same steps with the axes
 * exchanged. LayOutToolbar finishes with ApplyResizeRule, which sets the panel and control size
 * and can also be used alone when only the size changes. All results are in twips and no state is
 * kept between calls.
 */
#include "OCX/Toolbar3d/ToolbarLayout.h"

#include <algorithm>

namespace kestova {

namespace {
// The fixed measures of the bar, in twips.
constexpr int kEdge = 25;          // margin between the panel's edge and the parts
constexpr int kGripThickness = 50;
constexpr int kGripStep = 45;      // the second grip overlaps the first by 5
constexpr int kSeparatorThickness = 30;
constexpr int kSeparatorGap = 25;  // on each side of a separator
constexpr int kButtonGap = 5;
}  // namespace

// Only the thickness is fixed, as button size plus a 25 margin on both sides; the length stays
// what the container gave. Grips and entries in out are not touched.
void ApplyResizeRule(const LayoutProperties& props, int width, int height, ToolbarGeometry& out) {
  out.panel.left = 0;
  out.panel.top = 0;
  if (props.tall) {
    out.panel.width = props.buttonWidth + 50;
    out.controlWidth = out.panel.width;
    out.controlHeight = height;
    out.panel.height = out.controlHeight;
  } else {
    out.panel.height = props.buttonHeight + 50;
    out.controlHeight = out.panel.height;
    out.controlWidth = width;
    out.panel.width = out.controlWidth;
  }
}

ToolbarGeometry LayOutToolbar(const std::vector<bool>& separators, const LayoutProperties& props,
                              int controlWidth, int controlHeight) {
  ToolbarGeometry g;
  const int bw = props.buttonWidth;
  const int bh = props.buttonHeight;
  int p = 0;
  if (!props.tall) {
    g.grips[0] = {kEdge, kEdge, kGripThickness, bh};
    g.grips[1] = {g.grips[0].left + kGripStep, kEdge, kGripThickness, bh};
    // For a wide bar this gives 70 + 50 + 25 = 145 as the start of the first entry.
    p = g.grips[1].left + g.grips[1].width + kEdge;
  } else {
    g.grips[0] = {kEdge, kEdge, bw, kGripThickness};
    g.grips[1] = {kEdge, g.grips[0].top + kGripStep, bw, kGripThickness};
    p = g.grips[1].top + g.grips[1].height + kEdge;
  }

  int buttons = 0;
  int seps = 0;
  for (size_t i = 0; i < separators.size(); ++i) {
    PlacedEntry e;
    e.position = static_cast<int>(i) + 1;
    if (separators[i]) {
      e.kind = PartKind::Separator;
      e.child = seps++;
      if (!props.tall) {
        e.rect = {p + kSeparatorGap, kEdge, kSeparatorThickness, bh};
        p += 2 * kSeparatorGap + e.rect.width;
      } else {
        e.rect = {kEdge, p + kSeparatorGap, bw, kSeparatorThickness};
        p += 2 * kSeparatorGap + e.rect.height;
      }
    } else {
      e.kind = PartKind::Button;
      e.child = buttons++;
      if (!props.tall) {
        e.rect = {p, kEdge, bw, bh};
        p += bw + kButtonGap;
      } else {
        e.rect = {kEdge, p, bw, bh};
        p += bh + kButtonGap;
      }
    }
    g.entries.push_back(e);
  }
  // At least one child of each kind is kept even without entries, so the caller has to hide the
  // unused one.
  g.buttonChildren = std::max(1, buttons);
  g.separatorChildren = std::max(1, seps);
  ApplyResizeRule(props, controlWidth, controlHeight, g);
  return g;
}

}  // namespace kestova
