#pragma once

#include <QString>

// True when `path` names an existing file (not a folder); false for an empty
// path or one with "*" or "?".
bool FileExists(const QString& path);
