#pragma once
// What the tag commands open that lives outside the editor: the Cue Cards of
// the frame and the element dialogs.  The program registers its openers once;
// a command whose opener is missing does nothing more.

#include <QHash>
#include <QString>
#include <functional>

class TessarinApp;

struct TagHooks {
  // Brings the Cue Cards forward (modeless) at `card`.
  std::function<void(TessarinApp& app, int card)> showCueCard;
  // Modal windows and commands by name: "DocDlg", "ButtonDlg", "TableDlg",
  // "FrameSet", "FrameDlg", "DlgForm", "DlgInput", "DlgTextArea",
  // "DlgSelect", "ImageDlg", "VHyperlink", and the commands "format_embed"
  // and "format_sound", which replace the selected tag.
  QHash<QString, std::function<void(TessarinApp& app)>> windows;

  // Runs the opener for `name`; false when none is registered.
  bool open(const QString& name, TessarinApp& app) const {
    const auto it = windows.constFind(name);
    if (it == windows.constEnd() || !*it) return false;
    (*it)(app);
    return true;
  }
};
