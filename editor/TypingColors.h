#pragma once
// Colouring while typing.  The state is carried from key to key (nothing here
// scans the text): "<" switches the insertion colour to the tag colour,
// quotes inside a tag switch to black and back, ">" returns to black.  The
// same keys collect the name of the tag being typed for the tag tip and the
// open-tag log, switch the window's upper-case flag, turn "&" into "and" and
// Enter into a line-break tag when the settings ask for it.

#include <QPoint>
#include <QString>
#include <functional>

class HiddenList;
struct AppState;
namespace richtext {
class RichTextBox;
}

class TypingColors {
 public:
  // What the keys need of the window around them.
  struct Context {
    richtext::RichTextBox& box;
    HiddenList& openTags;  // item 1 is the share settings row; the log follows it
    bool& spaceLatch;      // shared by every code editor window
    std::function<void(const QString&)> showTagTip;
    std::function<void()> moveTagTip;
    std::function<void()> hideTagTip;
  };

  // Back to the state after load.
  void reset();

  // A typed character; `keyAscii` becomes 0 when the key was swallowed.
  void KeyPress(Context& context, int& keyAscii);
  // Enter in the text: inserts a line-break or horizontal-line tag when the
  // settings ask for it.  True when the key was handled (and must be cancelled).
  bool EnterKeyDown(Context& context, int shift, const AppState& state);

  // Adds TagLog to the open-tag log unless it is empty or never logged;
  // clears it in any case.
  void logTagName(HiddenList& openTags);
  static bool isNeverLogged(const QString& tagName);

  bool inTag = false;
  bool inQuotes = false;
  QString TagLog;
  bool DispTip = true;
  bool InTip = false;
  // Stands in for the keyboard's Caps Lock: letters typed while it is on go
  // in upper case.
  bool upperCase = false;
};
