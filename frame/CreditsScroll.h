#pragma once
// How the credits screen's name panels drift: every tick each panel moves
// sideways by its own step (in twips), and one that has left the band
// between the black area's left offset and its width comes back in at the
// other end.

#include <array>

// Steps of the five panels, top to bottom, per 25 ms tick.
inline constexpr std::array<int, 5> kCreditsSteps = {-50, 75, -75, 50, -25};

// The panel's next left edge.  Panels that move left come back at the
// area's width, panels that move right at its left offset.
int ScrollCreditsPanel(int left, int step, int areaLeft, int areaWidth);
