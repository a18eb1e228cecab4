/*
 * Hashes the formats over the same fields their equality compares, so that equal formats share one
 * number in FormatTable.
 */
#include "platform/richtext/CharFormat.h"

namespace richtext {

size_t qHash(const CharFormat& f, size_t seed) {
  int flags = (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0) | (f.strikeThru ? 8 : 0);
  return qHashMulti(seed, f.color, flags, f.fontName, f.halfPoints);
}

size_t qHash(const ParaFormat& f, size_t seed) { return qHashMulti(seed, f.alignment, f.bullet); }

}  // namespace richtext
