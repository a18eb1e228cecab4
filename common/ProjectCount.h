#pragma once
// The counts of a site project file (NumFolders, NumItems) as both of its
// readers take them: a whole 16-bit number, blanks around it allowed.  A
// negative count is a number (it names nothing to read); anything else,
// including a number past the 16-bit range, is no count at all.

#include <QString>
#include <optional>

std::optional<int> ParseProjectCount(const QString& text);

// More items than this in one project stop a reader: counts are read as
// given, and a small file may name millions of items that all take their
// defaults.
constexpr int kMaxProjectItems = 250000;
