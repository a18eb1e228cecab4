#pragma once
// Per-user tag overrides: a text value under the tag override key followed
// by a menu category, one value per menu item.  Its first character says how
// the rest is inserted ("%" paired tag, "#" single tag, "!" raw text, "+"
// entity).  The suite never writes them; users and installers do.

#include <QString>

// The override text of a command, or "0" when it has none (a missing value,
// an empty one or a failed read).
QString ReadTagOverride(const QString& category, const QString& item);

// True when an override text read with ReadTagOverride replaces the default.
bool IsTagOverride(const QString& text);
