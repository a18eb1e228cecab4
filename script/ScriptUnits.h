#pragma once
// The script window's coordinate units and its drawing palette.  Scripts give
// positions in the window's unit; the window itself works in twips, and the
// screen in pixels (twips per pixel from the Ui service).

#include <QString>
#include <optional>

#include "script/ScriptHost.h"

namespace ScriptUnits {

using Unit = ScriptWindow::Unit;

// "twips", "points", "pixels", "characters", "inches", "millimeters",
// "centimeters"; any other word is twips.
Unit unitNamed(const QString& word);

// Twips in one unit, across (x) or down (y): a character is 120 twips wide
// and 240 high, a pixel what the screen says.
double twipsPer(Unit unit, bool vertical);
double toTwips(double value, Unit unit, bool vertical);
double fromTwips(double twips, Unit unit, bool vertical);

// Twips to whole pixels, as the screen lays them out.
int toPixels(double twips, bool vertical);
// Whether a position or size in twips lies within the 16-bit pixel range
// every window and drawing call of the platform takes.
bool fitsScreen(double twips, bool vertical);

// The sixteen colours of the drawing palette as colour numbers (red + 256 *
// green + 65536 * blue); nullopt for an index outside 0..15.
std::optional<int> paletteColor(qint64 index);

}  // namespace ScriptUnits
