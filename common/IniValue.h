#pragma once
// The INI value reader with default that the companion programs link.

#include <QString>

// Reads `key` of `section` in `file` (at most 254 characters); a missing key
// gives `defaultValue`, a key present but empty gives the empty text.
QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue = {});
