#pragma once
// A code editor window's open-tag log: the names of the tags typed and not
// yet closed, oldest first.  It lives in the window's hidden list after
// item 1, which is the share settings row.

#include <QString>
#include <QStringList>

class HiddenList;

namespace OpenTagLog {

// The names, oldest first.
QStringList entries(const HiddenList& list);
// Adds a name at the end, as given.
void append(HiddenList& list, const QString& name);
// Removes the oldest entry equal to `name`, letter case ignored; false when
// there is none.
bool removeFirst(HiddenList& list, const QString& name);
// Empties the log; the share settings row stays.
void clear(HiddenList& list);

}  // namespace OpenTagLog
