/*
 * Converts between a script's drawing units, twips and screen pixels, and turns palette indexes
 * into colour numbers. A unit is defined by its size in twips, so toTwips and fromTwips share the
 * one factor from twipsPer. Pixel sizes are asked of the Ui service on each call and not kept
 * here.
 */
#include "script/ScriptUnits.h"

#include <cmath>

#include "platform/Services.h"

namespace ScriptUnits {

Unit unitNamed(const QString& word) {
  static const struct {
    const char* word;
    Unit unit;
  } names[] = {{"points", Unit::Points},           {"pixels", Unit::Pixels},
               {"characters", Unit::Characters},   {"inches", Unit::Inches},
               {"millimeters", Unit::Millimeters}, {"centimeters", Unit::Centimeters}};
  // The comparison is exact, case included, so "Points" falls through to twips.
  for (const auto& n : names)
    if (word == QLatin1String(n.word)) return n.unit;
  return Unit::Twips;
}

double twipsPer(Unit unit, bool vertical) {
  switch (unit) {
    case Unit::Twips:
      return 1;
    case Unit::Points:
      return 20;
    case Unit::Pixels:
      return vertical ? platform::ui().twipsPerPixelY() : platform::ui().twipsPerPixelX();
    case Unit::Characters:
      return vertical ? 240 : 120;
    case Unit::Inches:
      return 1440;
    case Unit::Millimeters:
      return 56.7;
    case Unit::Centimeters:
      return 567;
  }
  return 1;
}

double toTwips(double value, Unit unit, bool vertical) { return value * twipsPer(unit, vertical); }

double fromTwips(double twips, Unit unit, bool vertical) { return twips / twipsPer(unit, vertical); }

int toPixels(double twips, bool vertical) {
  const int tpp = vertical ? platform::ui().twipsPerPixelY() : platform::ui().twipsPerPixelX();
  // The fallback of 15 keeps a screen that reports no size from causing a division by zero. At 15
  // twips per pixel, 23 twips round to 2 pixels.
  return static_cast<int>(std::lround(twips / (tpp > 0 ? tpp : 15)));
}

bool fitsScreen(double twips, bool vertical) {
  const int tpp = vertical ? platform::ui().twipsPerPixelY() : platform::ui().twipsPerPixelX();
  // At 15 twips per pixel the limit is 491505 twips either way; infinities and NaN are refused.
  return std::isfinite(twips) && std::fabs(twips / (tpp > 0 ? tpp : 15)) <= 32767;
}

std::optional<int> paletteColor(qint64 index) {
  if (index < 0 || index > 15) return std::nullopt;
  if (index == 0) return 0;
  if (index == 7) return 0xC0C0C0;
  if (index == 8) return 0x808080;
  if (index == 15) return 0xFFFFFF;
  // 1..6 blue, green, cyan, red, magenta, yellow at 128; 9..14 the same at 255.
  static const int lit[] = {0x4, 0x2, 0x6, 0x1, 0x5, 0x3};  // bits: 1 red, 2 green, 4 blue
  // Indexes 0, 7, 8 and 15 must have returned by now, as they would fall outside the six entries.
  // Index 9 reads the first entry, blue, at level 255 and gives 0xFF0000.
  const int bits = lit[(index < 8 ? index : index - 8) - 1];
  const int level = index < 8 ? 128 : 255;
  return ((bits & 1) ? level : 0) + ((bits & 2) ? level << 8 : 0) + ((bits & 4) ? level << 16 : 0);
}

}  // namespace ScriptUnits
