/*
 * Moves a panel's edge with wrap-around: between 100 and 900, 870 plus 50 restarts at 100.
 */
#include "frame/CreditsScroll.h"

int ScrollCreditsPanel(int left, int step, int areaLeft, int areaWidth) {
  const int moved = left + step;
  if (moved >= areaLeft && moved <= areaWidth) return moved;
  return step < 0 ? areaWidth : areaLeft;
}
