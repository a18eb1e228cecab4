#pragma once
// The tag under the caret: whether the caret lies in one (the Format menu
// enables Edit Selected Tag by it), which one it is, and Edit Selected Tag,
// which selects it and opens the window that edits that kind of element.

#include <QString>
#include <optional>

class TessarinApp;
struct TagHooks;
namespace richtext {
class RichTextBox;
}

struct TagAtCaret {
  QString name;      // the tag text up to its first blank
  bool closing = false;
  QString text;      // between "<" and ">"
  int start = 0;     // of "<"
  int length = 0;    // "<" to ">" inclusive
};

namespace SelectedTag {
bool isCaretInTag(const richtext::RichTextBox& box);
std::optional<TagAtCaret> tagAtCaret(const richtext::RichTextBox& box);
// The window or command that edits an element (upper-cased name), or empty.
QString editorFor(const QString& upperName);
}  // namespace SelectedTag

// On the frame's active document; false without an editBox.
bool IsCaretInTag(TessarinApp& app);
std::optional<TagAtCaret> GetTagAtCaret(TessarinApp& app);

// Edit Selected Tag (edit_seltag).
void edit_seltag(TessarinApp& app, const TagHooks& hooks);
