#pragma once
// Filling the per-user program folder from the data the suite ships.
//
// A fresh folder is filled beside its final place and moved in whole, so a
// second program starting at the same moment never sees it half filled.  A
// folder that is there already gets each shipped file it lacks (an earlier
// start found no data, or a file went missing); a file that is there is never
// touched, so the user's own tips, dictionary, rules and galleries stay.
// When no shipped data is found nothing is created: a folder made empty would
// look filled to the next start.

#include <QString>
#include <QStringList>

namespace platform {

struct ProgramFolderFill {
  QString folder;               // the program folder
  QString shippedFolder;        // where the shipped data was found; empty when nowhere
  QStringList foldersLookedIn;  // every place the shipped data was looked for, in order
  QStringList copied;           // the files copied in, relative to the folder
  QString error;                // why a copy failed; empty when all went in
};

// The places the shipped data may be, in the order they are tried:
// $TESSARIN_DATA_DIR alone when it is set, else "<programs>/../share/tessarin97"
// (an installed program) and "<programs>/data" (the build folder).
QStringList shippedDataCandidates();

// Fills `folder` from `shipped` (see above).  `shipped` empty: nothing is done.
ProgramFolderFill fillProgramFolder(const QString& folder, const QString& shipped);

// This process's fill of the program folder: done the first time the folder
// is asked for, once per folder, so that a file removed while the program runs
// stays removed until the next start.
const ProgramFolderFill& programFolderFill();

}  // namespace platform
