#pragma once
// What every window with a document id does alike (the code editor and the
// script editor): draw the id, keep the document mirror's row in step with
// its text, apply the row every second, and carry out its share settings row
// on the sharing tick.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class HiddenList;
class LazyText;
class TessarinApp;
namespace richtext {
class RichTextBox;
class RichTextModel;
}  // namespace richtext

namespace DocumentSharing {

// A number from 1 to 32765, as text, that no row of the mirror holds.
QString DrawDocumentId(const HiddenList& mirror);

// Item 1 of a window's hidden list: no action, no file, a 15 second period
// and the program's collaboration flags as they are now.
void AddShareSettingsRow(HiddenList& list, const TessarinApp& app);

// Puts a snapshot of `model` into "Data" of the first row whose id is `id`;
// nothing is serialised until someone reads the cell.
void WriteMirror(HiddenList& mirror, const QString& id, const richtext::RichTextModel& model);

// Remembers, for one window, the row cell it last found equal to its own
// text, so that a second view does not serialise both texts every second
// while neither changes.
struct MirrorFollower {
  std::weak_ptr<const LazyText> cell;
  quint64 revision = 0;
};

// The mirror apply: when the row holds something else than the box, the
// box takes the row's rich text whole and keeps its selection.  A snapshot
// of the box itself is recognised without serialising anything.
void ApplyMirror(HiddenList& mirror, const QString& id, richtext::RichTextBox& box,
                 MirrorFollower* follower = nullptr);

// What a window last loaded from and wrote to its shared file, so that a tick
// that finds the file and the document as they were does no whole-document
// work.
struct SharedFileMemo {
  struct FileState {
    bool exists = false;
    qint64 device = 0, inode = 0, size = 0, modified = 0;
    bool operator==(const FileState&) const = default;
  };
  struct Seen {
    QString path;
    FileState file;
    quint64 revision = 0;
  };
  static FileState stateOf(const QString& file);
  Seen loaded, saved;
};

// One sharing tick on the share settings row (item 1 of `settings`).  The
// LAN step counts `curSecond` up to `numSeconds`, then loads the row's file
// into the box as rich text (keeping the selection; a file that is not rich
// text changes nothing, a missing one ends the tick) or saves the box into it
// (atomically); the TCP/IP step hands the file to `loadTCP` or `saveTCP`
// (either may be empty).  Pending events run before each step, so the window
// may be gone or its row changed afterwards: the tick then ends.  `unloaded`
// tells a window that unloaded in the pause but still exists.
void SharingTick(TessarinApp& app, HiddenList& settings, int& curSecond, int numSeconds, richtext::RichTextBox& box,
                 SharedFileMemo& memo, const std::function<void(const QString&)>& loadTCP,
                 const std::function<void(const QString&)>& saveTCP,
                 const std::function<bool()>& unloaded = {});

}  // namespace DocumentSharing
