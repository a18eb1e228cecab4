/*
 * Reads one optional sign, then digits up to the end, giving up at the first other character.
 */
#include "common/ProjectCount.h"

std::optional<int> ParseProjectCount(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
    negative = t[i] == QLatin1Char('-');
    ++i;
  }
  if (i == t.size()) return std::nullopt;
  qint64 value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + (t[i].unicode() - '0');
    // Stops long before the value could overflow. 32768 must still pass, since "-32768" is negated
    // only after the loop.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return int(value);
}
