#pragma once
// The tag insertion routines.  Every Format command, the frame's format
// toolbar, the automation class, the script statements and several element
// dialogs write their HTML through these, at the caret (over the selection)
// of the frame's active document's editBox.  The colour settings are read at
// every call.  Each returns false, doing nothing, when the active window has
// no editBox.

#include <QString>

class TessarinApp;
struct AppState;
namespace richtext {
class RichTextBox;
}

// "<TEXT>", the former selection, "</NAME>" and two blanks; the caret ends
// between the tags with the former selection selected.  The closing tag
// carries the tag name only (the text up to its first blank).
bool InsertPairedTag(TessarinApp& app, const QString& text);
// "<TEXT>" over the selection, upper-cased.
bool InsertShortTag(TessarinApp& app, const QString& text);
// "<text>" over the selection, as given.
bool InsertTagAsTyped(TessarinApp& app, const QString& text);
// "&name;" over the selection, lower-cased.
bool InsertEntity(TessarinApp& app, const QString& name);
// The text over the selection, colours untouched.
bool InsertTextAtCaret(TessarinApp& app, const QString& text);
// A tag override text: its first character picks the routine for the rest.
bool InsertCustomTag(TessarinApp& app, const QString& tagText);

// The same routines on a given box, for callers that hold one.
namespace TagInsertion {

// The colour settings as one call reads them.
struct Colours {
  bool colouring = true;  // CSH\UseCSH is "1"
  int tag = 255;          // CSH\ColorTag
  int entity = 32768;     // CSH\ColorEntity
};
Colours readColours();

void pairedTag(richtext::RichTextBox& box, const AppState& state, const QString& text);
void shortTag(richtext::RichTextBox& box, const AppState& state, const QString& text);
void tagAsTyped(richtext::RichTextBox& box, const AppState& state, const QString& text);
void entity(richtext::RichTextBox& box, const AppState& state, const QString& name);
void textAtCaret(richtext::RichTextBox& box, const AppState& state, const QString& text);
void customTag(richtext::RichTextBox& box, const AppState& state, const QString& tagText);

// The name part of a tag text: everything up to its first blank.
QString tagName(const QString& tagText);

}  // namespace TagInsertion
