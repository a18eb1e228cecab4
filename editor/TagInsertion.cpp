/*
 * Writes HTML tags, entities and raw text into a rich-text box at the caret, replacing whatever is
 * selected. The global functions find the active document's box through onActive and hand it to
 * the routine of the matching kind in TagInsertion. Single tags and entities share element, while
 * pairs are built step by step so that the former selection ends up between them. customTag picks
 * one of the other routines from the first character of its text.
 */
#include "editor/TagInsertion.h"

#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"

namespace TagInsertion {

namespace {

constexpr int kBlack = 0;

QString csh(const char* key, const QVariant& def) {
  return ReadSetting(QString(), QStringLiteral("CSH"), QLatin1String(key), def);
}

// A single tag or an entity: coloured over the selection, black after it.
void element(richtext::RichTextBox& box, const QString& text, bool colouring, int colour) {
  // The colour goes on before the text, so the inserted characters take it; black afterwards is
  // for what is typed next and is set even with colouring off.
  if (colouring) box.setSelColor(colour);
  box.setSelText(text);
  box.setSelColor(kBlack);
}

}  // namespace

Colours readColours() {
  Colours c;
  // Only the exact text "1" switches colouring on. A colour setting that is not a number becomes
  // 0, which is black, because toInt yields 0 on failure.
  c.colouring = csh("UseCSH", "1") == QLatin1String("1");
  c.tag = csh("ColorTag", 255).toInt();
  c.entity = csh("ColorEntity", 32768).toInt();
  return c;
}

QString tagName(const QString& tagText) {
  const qsizetype blank = tagText.indexOf(QLatin1Char(' '));
  return blank < 0 ? tagText : tagText.left(blank);
}

void pairedTag(richtext::RichTextBox& box, const AppState& state, const QString& text) {
  const Colours colours = readColours();
  WriteLog(state, QStringLiteral("Inserting HTML tag"));
  const QString upper = text.toUpper();
  // Read before the next write, which replaces the selection. With "sel" selected in "AselZ" and
  // the text "b", p is 1, q becomes 4 and r 8.
  const QString selected = box.SelText();
  const int p = box.SelStart();

  box.setSelText(QLatin1Char('<') + upper + QLatin1Char('>'));
  const int q = box.SelStart();
  // This blank ends up second: the caret goes back to q, so the closing tag and the blank typed at
  // r push it right. Only the blank at r is made black.
  box.setSelText(QStringLiteral(" "));
  box.setSelStart(q);
  // Attributes belong to the opening tag only: "</FONT>", not "</FONT SIZE=3>".
  box.setSelText(QStringLiteral("</") + tagName(upper) + QLatin1Char('>'));
  const int r = box.SelStart();
  box.setSelText(QStringLiteral(" "));
  box.model().select(r, 1);
  box.setSelColor(kBlack);
  if (colours.colouring) {
    // Must run before the former selection goes back in, since that moves the closing tag away
    // from q.
    box.model().colorRange(p, q - p, colours.tag);
    box.model().colorRange(q, r - q, colours.tag);
  }

  box.setSelStart(q);
  box.setSelText(selected);
  box.model().select(q, static_cast<int>(selected.size()));
  box.setSelColor(kBlack);
  if (!colours.colouring) return;
  // The whole text is compared, so a "B" with attributes switches no style.
  if (upper == QLatin1String("B"))
    box.setSelBold(true);
  else if (upper == QLatin1String("I"))
    box.setSelItalic(true);
  else if (upper == QLatin1String("U"))
    box.setSelUnderline(true);
  else if (upper == QLatin1String("STRIKE"))
    box.setSelStrikeThru(true);
}

void shortTag(richtext::RichTextBox& box, const AppState& state, const QString& text) {
  const Colours colours = readColours();
  WriteLog(state, QStringLiteral("Inserting HTML short/singleton tag"));
  element(box, QLatin1Char('<') + text.toUpper() + QLatin1Char('>'), colours.colouring, colours.tag);
}

void tagAsTyped(richtext::RichTextBox& box, const AppState& state, const QString& text) {
  const Colours colours = readColours();
  WriteLog(state, QStringLiteral("Inserting HTML short/singleton tag"));
  element(box, QLatin1Char('<') + text + QLatin1Char('>'), colours.colouring, colours.tag);
}

void entity(richtext::RichTextBox& box, const AppState& state, const QString& name) {
  const Colours colours = readColours();
  WriteLog(state, QStringLiteral("Inserting HTML entity"));
  element(box, QLatin1Char('&') + name.toLower() + QLatin1Char(';'), colours.colouring, colours.entity);
}

void textAtCaret(richtext::RichTextBox& box, const AppState& state, const QString& text) {
  WriteLog(state, QStringLiteral("Inserting text"));
  box.setSelText(text);
}

void customTag(richtext::RichTextBox& box, const AppState& state, const QString& tagText) {
  // Empty text gives a null character, which matches no branch and ends in the error text.
  const QChar kind = tagText.isEmpty() ? QChar() : tagText.front();
  const QString rest = tagText.mid(1);
  if (kind == QLatin1Char('%'))
    pairedTag(box, state, rest);
  else if (kind == QLatin1Char('#'))
    shortTag(box, state, rest);
  else if (kind == QLatin1Char('!'))
    textAtCaret(box, state, rest);
  else if (kind == QLatin1Char('+'))
    entity(box, state, rest);
  else
    textAtCaret(box, state, QStringLiteral("ERROR:  Invalid custom tag ") + tagText + QStringLiteral(".  ERROR."));
}

}  // namespace TagInsertion

namespace {

richtext::RichTextBox* activeBox(TessarinApp& app) {
  DocumentWindow* doc = app.activeDocument();
  return doc ? doc->editBox() : nullptr;
}

// Turns a null box into false before the routine runs, since the routines take the box by
// reference.
template <typename Routine>
bool onActive(TessarinApp& app, Routine routine, const QString& text) {
  richtext::RichTextBox* box = activeBox(app);
  if (!box) return false;
  routine(*box, app.state(), text);
  return true;
}

}  // namespace

bool InsertPairedTag(TessarinApp& app, const QString& text) { return onActive(app, TagInsertion::pairedTag, text); }
bool InsertShortTag(TessarinApp& app, const QString& text) { return onActive(app, TagInsertion::shortTag, text); }
bool InsertTagAsTyped(TessarinApp& app, const QString& text) {
  return onActive(app, TagInsertion::tagAsTyped, text);
}
bool InsertEntity(TessarinApp& app, const QString& name) { return onActive(app, TagInsertion::entity, name); }
bool InsertTextAtCaret(TessarinApp& app, const QString& text) {
  return onActive(app, TagInsertion::textAtCaret, text);
}
bool InsertCustomTag(TessarinApp& app, const QString& tagText) { return onActive(app, TagInsertion::customTag, tagText); }
