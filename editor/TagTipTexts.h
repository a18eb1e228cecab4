#pragma once
// The one-line descriptions the tag tip shows, one per tag name (H1 to H6
// share one), numbered as the string table holds them: 1 to 81.

#include <QString>

namespace TagTipTexts {
// The entry of a tag name (letter case ignored), or 0 when it has none.
int entryOf(const QString& name);
// The text of an entry; empty for numbers outside 1 to 81.
QString text(int entry);
}  // namespace TagTipTexts
