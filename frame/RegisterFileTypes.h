#pragma once
// Registers the suite's file types: HTML pages, style sheets, script files,
// update packages and projects.  The classic shell registration goes into our
// HKEY_CLASSES_ROOT, where the suite's own programs look; the same types are
// registered with the Linux desktop (desktop entries, MIME types and the
// default applications) so that a file manager opens them with our programs.
// Nothing is reported: a write that fails is skipped.

#include <QString>

void RegisterFileTypes();

// The desktop half alone.  Its files live under the XDG data and config
// folders: applications/tessarin97*.desktop, mime/packages/tessarin97.xml and
// mimeapps.list.
void RegisterDesktopFileTypes();

// One argument of a desktop entry's Exec key, quoted and escaped so that the
// desktop passes it back as exactly this one argument.
QString DesktopExecArgument(const QString& argument);
