#pragma once
// What every window with a document id does alike (the code editor and the
// script editor): draw the id, keep the document mirror's row in step with
// its text, apply the row every second, and carry out its share settings row
// on the sharing tick.

#include <QString>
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

// One sharing tick on the share settings row (item 1 of `settings`).  The
// LAN step counts `curSecond` up to `numSeconds`, then loads the row's file
// into the box as rich text (keeping the selection) or saves the box into it;
// the TCP/IP step hands the file to `loadTCP` or `saveTCP` (either may be
// empty).  Pending events run before each step, so the window may be gone
// afterwards: the tick then ends.
void SharingTick(TessarinApp& app, HiddenList& settings, int& curSecond, int numSeconds, richtext::RichTextBox& box,
                 const std::function<void(const QString&)>& loadTCP,
                 const std::function<void(const QString&)>& saveTCP);

}  // namespace DocumentSharing
