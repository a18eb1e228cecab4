#pragma once
// The URL history of the hyperlink dialog: "zt32data.his" in the program
// folder, one address a line.  Rewritten whole, atomically, on every OK on a
// remote address; it keeps no passwords.

#include <QString>
#include <QStringList>

namespace UrlHistory {

// The entry the list shows for "no address".
inline constexpr char kNone[] = "(None)";

QString path();
// The addresses in the file; none when it is missing.
QStringList read(const QString& file);
// The list for the dialog: "(None)" first, then the addresses, sorted
// without regard to case.
QStringList listed(const QStringList& addresses);
// Writes the list's entries, then `added`, one a line, leaving out "(None)",
// empty entries and repeats, and the password of every address.
bool write(const QString& file, const QStringList& entries, const QString& added);

// "scheme://user:secret@host/..." without ":secret"; anything else as it is.
QString withoutPassword(const QString& address);

}  // namespace UrlHistory
