#pragma once
// Where the suite keeps its files.  All of them follow the XDG variables, so a
// test that points them at a fresh folder touches nothing of a real home.

#include <QString>

namespace platform {

// The per-user program folder, "$XDG_DATA_HOME/Tessarin 97": where the suite
// reads and writes its data files.  The first time a process asks for it, the
// shipped files it lacks are copied in; a file that is there is never replaced
// (see ProgramFolderFill.h).
QString programFolder();

// "$XDG_CONFIG_HOME/Tessarin 97" (mode 0700): the settings store and mirror.
QString configFolder();

// "$XDG_RUNTIME_DIR/tessarin97" (mode 0700): sockets and locks.
QString runtimeFolder();

// The folder of the installed programs (the running program's own folder).
QString programsFolder();

// The data the suite ships: $TESSARIN_DATA_DIR when set, else
// "<programs>/../share/tessarin97", else "<programs>/data" (where the build
// links the source's data/).
QString shippedDataFolder();

// "$XDG_DATA_HOME" (default ~/.local/share).
QString xdgDataHome();

// Creates `path` (and parents) with mode 0700 when missing; true when it exists.
bool ensurePrivateFolder(const QString& path);

}  // namespace platform
