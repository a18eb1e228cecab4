#pragma once
// An element as a dialog builds it, and the three ways a dialog writes it
// over the selection of a code editor's box.

#include <QString>

struct AppState;
namespace richtext {
class RichTextBox;
}

struct ElementText {
  QString opening;  // "<...>"
  QString inner;    // between the tags (line breaks, the link text)
  QString closing;  // "</...>", or empty for a single tag

  QString whole() const { return opening + inner + closing; }
};

enum class InsertMode {
  // In pure blue (0xFF0000) while CSH\UseCSH is "1", then black; as it
  // stands otherwise.  Composite inserts use this.
  Coloured,
  // The opening tag as typed and the closing tag through the tag insertion
  // routines (tag colour while colouring is on), the inner text between them
  // as text.
  TagRoutines,
  // As it stands, whatever the colour setting.
  Uncoloured,
};

// Writes `element` over the box's selection; with `openingOnly` just its
// opening tag.  Returns what was written.
QString InsertElement(richtext::RichTextBox& box, const AppState& state, InsertMode mode, const ElementText& element,
                      bool openingOnly = false);

// True when `selection` is exactly one opening tag of `element` (compared in
// upper case): what Edit Selected Tag selects.  Paired elements then write
// their opening tag alone, so the element's content and end tag stay.
bool IsOpeningTagOf(const QString& selection, const QString& element);
