/*
 * Writes an element built by a dialog over the box's selection, and recognises a selection that is
 * just an opening tag. The returned text is put together from the element's parts, not read back
 * from the box, so it is the same for each mode.
 */
#include "dialogs/ElementText.h"

#include "editor/TagInsertion.h"
#include "platform/richtext/RichTextBox.h"

namespace {

constexpr int kBlue = 0xFF0000;

// The text between a tag's "<" and ">".
QString tagText(const QString& tag) { return tag.mid(1, tag.size() - 2); }

}  // namespace

QString InsertElement(richtext::RichTextBox& box, const AppState& state, InsertMode mode, const ElementText& element,
                      bool openingOnly) {
  ElementText e = element;
  if (openingOnly) {
    e.inner.clear();
    e.closing.clear();
  }
  switch (mode) {
    case InsertMode::Coloured:
      if (TagInsertion::readColours().colouring) {
        // The colour is set before the text because it applies to what is written next. Setting 0
        // afterwards keeps text typed behind the element from turning blue.
        box.setSelColor(kBlue);
        box.setSelText(e.whole());
        box.setSelColor(0);
      } else {
        TagInsertion::textAtCaret(box, state, e.whole());
      }
      break;
    case InsertMode::TagRoutines:
      TagInsertion::tagAsTyped(box, state, tagText(e.opening));
      if (!e.inner.isEmpty()) TagInsertion::textAtCaret(box, state, e.inner);
      if (!e.closing.isEmpty()) TagInsertion::shortTag(box, state, tagText(e.closing));
      break;
    case InsertMode::Uncoloured:
      TagInsertion::textAtCaret(box, state, e.whole());
      break;
  }
  return e.whole();
}

bool IsOpeningTagOf(const QString& selection, const QString& element) {
  if (selection.size() < 2 || !selection.startsWith(QLatin1Char('<')) || !selection.endsWith(QLatin1Char('>')))
    return false;
  const QString text = tagText(selection);
  // An inner bracket means more than one tag: "<B>x</B>" passes the test above, but its inner text
  // "B>x</B" is refused here.
  if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>'))) return false;
  return TagInsertion::tagName(text).compare(element, Qt::CaseInsensitive) == 0;
}
