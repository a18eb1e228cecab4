/*
 * Finds the tag around the caret by scanning for angle brackets, and acts on it. The functions in
 * the SelectedTag namespace work on a given box, while the global ones first fetch the active
 * document's box and give false or nothing, or do nothing, without one. Edit Selected Tag finds
 * the tag, selects it, raises a script event and then looks up the editor, in that order.
 */
#include "editor/SelectedTag.h"

#include <QHash>

#include "editor/TagHooks.h"
#include "editor/TagInsertion.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace SelectedTag {

// The scan only runs forward, so the character left of the caret decides first: in "<|B>" it is
// "<" and the answer is false, in "<B>|" it is ">" and the answer is true.
bool isCaretInTag(const richtext::RichTextBox& box) {
  const int caret = box.SelStart();
  if (caret <= 0) return false;
  const richtext::RichTextModel& m = box.model();
  const int length = m.length();
  // From the character before the caret on: a ">" first means we are in a
  // tag (just after its ">" included), a "<" first means we are not.
  for (int i = caret - 1; i < length; ++i) {
    const QChar c = m.charAt(i);
    if (c == QLatin1Char('<')) return false;
    if (c == QLatin1Char('>')) return true;
  }
  return false;
}

// Both scans start at the character left of the caret, so a caret just after ">" still gets that
// tag. With the caret at 22 in a<img src="pics/b.gif">c, open stops at 1 and close at 22, which
// gives a length of 22.
std::optional<TagAtCaret> tagAtCaret(const richtext::RichTextBox& box) {
  const richtext::RichTextModel& m = box.model();
  const int caret = box.SelStart();
  const int length = m.length();
  int open = caret - 1;
  while (open > 0 && m.charAt(open) != QLatin1Char('<')) --open;
  if (open < 0) open = 0;
  int close = caret > 0 ? caret - 1 : 0;
  while (close < length && m.charAt(close) != QLatin1Char('>')) ++close;
  // Without a ">" up to the end there is no tag. An empty document also leaves here, before
  // charAt(open) is read.
  if (close >= length) return std::nullopt;

  TagAtCaret tag;
  tag.start = open;
  tag.length = close - open + 1;
  // The backward scan can stop at 0 without meeting a "<"; the text then includes that first
  // character.
  const int textStart = m.charAt(open) == QLatin1Char('<') ? open + 1 : open;
  tag.text = m.textRange(textStart, close - textStart);
  tag.name = TagInsertion::tagName(tag.text);
  tag.closing = tag.text.startsWith(QLatin1Char('/'));
  return tag;
}

QString editorFor(const QString& upperName) {
  static const QHash<QString, QString> editors = {
      {QStringLiteral("FORM"), QStringLiteral("DlgForm")},
      {QStringLiteral("INPUT"), QStringLiteral("DlgInput")},
      {QStringLiteral("TEXTAREA"), QStringLiteral("DlgTextArea")},
      {QStringLiteral("SELECT"), QStringLiteral("DlgSelect")},
      {QStringLiteral("TABLE"), QStringLiteral("TableDlg")},
      {QStringLiteral("FRAMESET"), QStringLiteral("FrameSet")},
      {QStringLiteral("FRAME"), QStringLiteral("FrameDlg")},
      {QStringLiteral("BUTTON"), QStringLiteral("ButtonDlg")},
      {QStringLiteral("IMG"), QStringLiteral("ImageDlg")},
      {QStringLiteral("A"), QStringLiteral("VHyperlink")},
      {QStringLiteral("BODY"), QStringLiteral("DocDlg")},
      {QStringLiteral("HTML"), QStringLiteral("DocDlg")},
      {QStringLiteral("HEAD"), QStringLiteral("DocDlg")},
      {QStringLiteral("TITLE"), QStringLiteral("DocDlg")},
      {QStringLiteral("META"), QStringLiteral("DocDlg")},
      {QStringLiteral("LINK"), QStringLiteral("DocDlg")},
      {QStringLiteral("BASEFONT"), QStringLiteral("DocDlg")},
      {QStringLiteral("EMBED"), QStringLiteral("format_embed")},
      {QStringLiteral("BGSOUND"), QStringLiteral("format_sound")},
  };
  return editors.value(upperName);
}

}  // namespace SelectedTag

namespace {
richtext::RichTextBox* activeBox(TessarinApp& app) {
  DocumentWindow* doc = app.activeDocument();
  return doc ? doc->editBox() : nullptr;
}
}  // namespace

bool IsCaretInTag(TessarinApp& app) {
  richtext::RichTextBox* box = activeBox(app);
  return box && SelectedTag::isCaretInTag(*box);
}

std::optional<TagAtCaret> GetTagAtCaret(TessarinApp& app) {
  richtext::RichTextBox* box = activeBox(app);
  if (!box) return std::nullopt;
  return SelectedTag::tagAtCaret(*box);
}

void edit_seltag(TessarinApp& app, const TagHooks& hooks) {
  richtext::RichTextBox* box = activeBox(app);
  if (!box) return;
  const std::optional<TagAtCaret> tag = SelectedTag::tagAtCaret(*box);
  if (!tag) return;
  // Selecting comes before the closing test, so "</TABLE>" is selected too but raises no event and
  // opens nothing.
  box->model().select(tag->start, tag->length);
  if (tag->closing) return;
  // HI is filled before the event fires so that a handler can read the name. It keeps the typed
  // case; only the editor lookup uses upper case.
  SetEventValue(app.script(), QStringLiteral("HI"), tag->name);
  FireScriptEvent(app.script(), QLatin1String(ScriptEvents::CE_EDITSEL));
  const QString editor = SelectedTag::editorFor(tag->name.toUpper());
  if (!editor.isEmpty()) hooks.open(editor, app);
}
