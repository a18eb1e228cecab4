/*
 * Handles one key at a time, before the text box inserts the character, and chooses colour, letter
 * case and replacement text from flags left by earlier keys. A key that must go in before or after
 * a colour change is inserted here and its code set to 0; other keys return to the caller for
 * insertion. Characters of the tag gather in TagLog until ">" passes them to the tip or the
 * open-tag log, as QuickTips decides; a space empties TagLog too.
 */
#include "editor/TypingColors.h"

#include <QStringList>

#include "editor/TagInsertion.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/Settings.h"
#include "platform/richtext/RichTextBox.h"

namespace {

QString setting(const char* section, const char* key, const QVariant& def) {
  return ReadSetting(QString(), QLatin1String(section), QLatin1String(key), def);
}

// A stored value that is not a number turns into 0, the colour used for ordinary text.
int tagColor() { return setting("CSH", "ColorTag", 255).toInt(); }

void insertText(richtext::RichTextBox& box, const QString& text) { box.model().typeText(text); }

}  // namespace

void TypingColors::reset() {
  inTag = false;
  inQuotes = false;
  TagLog.clear();
  DispTip = true;
  InTip = false;
  upperCase = false;
}

bool TypingColors::isNeverLogged(const QString& tagName) {
  // Entries must be in upper case, because the name is upper-cased before an exact comparison:
  // "br" matches BR.
  static const QStringList never = {
      QStringLiteral("BR"),      QStringLiteral("HR"),      QStringLiteral("!DOCTYPE"), QStringLiteral("OPTION"),
      QStringLiteral("ISINDEX"), QStringLiteral("FRAME"),   QStringLiteral("EMBED"),    QStringLiteral("BGSOUND"),
      QStringLiteral("BASEFONT"), QStringLiteral("BASE"),   QStringLiteral("AREA")};
  return never.contains(tagName.toUpper());
}

void TypingColors::logTagName(HiddenList& openTags) {
  if (!TagLog.isEmpty() && !isNeverLogged(TagLog)) {
    // Item 1 is the share settings row; the log lives after it.
    if (openTags.count() == 0) openTags.add(QString());
    openTags.add(TagLog);
  }
  TagLog.clear();
}

void TypingColors::KeyPress(Context& c, int& keyAscii) {
  richtext::RichTextBox& box = c.box;
  // Done before the switch, so that TagLog and the text both get the raised letter.
  if (upperCase && keyAscii < 0x10000) {
    const QChar ch(static_cast<char16_t>(keyAscii));
    if (ch.isLower()) keyAscii = ch.toUpper().unicode();
  }
  // Each key reads afresh only the settings its own rule uses.
  auto colouringOn = [] { return setting("CSH", "UseCSH", "1") != QLatin1String("0"); };
  auto lowerToUpperOn = [] { return setting("HTML", "LowerToUpper", "0") == QLatin1String("1"); };
  auto quickTipsOn = [] { return setting("General", "QuickTips", "1") != QLatin1String("0"); };
  auto moveTip = [&] {
    if (c.moveTagTip) c.moveTagTip();
  };

  switch (keyAscii) {
    case '<': {
      const bool colouring = colouringOn();
      inTag = true;
      if (lowerToUpperOn()) upperCase = true;
      richtext::FormatChange plain;
      if (colouring) plain.color = tagColor();
      plain.bold = plain.italic = plain.underline = plain.strikeThru = false;
      // The "<" is not inserted here; it goes in after the return and so already takes this
      // format.
      box.model().changeSelFormat(plain);
      break;
    }
    case '>': {
      inTag = false;
      DispTip = true;
      InTip = false;
      if (lowerToUpperOn()) upperCase = false;
      // Inserted while the tag colour still holds; the colour goes to 0 afterwards, for the text
      // that follows.
      insertText(box, QStringLiteral(">"));
      box.setSelColor(0);
      keyAscii = 0;
      if (TagLog.isEmpty() || !quickTipsOn()) {
        logTagName(c.openTags);
      } else {
        if (c.showTagTip) c.showTagTip(TagLog);
        moveTip();
        TagLog.clear();
      }
      return;
    }
    case '"':
      if (!inTag) break;
      if (lowerToUpperOn()) upperCase = !upperCase;
      // Both quotes end up in colour 0: the closing one goes in before the switch back, the
      // opening one after the switch away.
      if (inQuotes) {
        insertText(box, QStringLiteral("\""));
        if (colouringOn()) box.setSelColor(tagColor());
        inQuotes = false;
      } else {
        box.setSelColor(0);
        insertText(box, QStringLiteral("\""));
        inQuotes = true;
      }
      keyAscii = 0;
      return;
    case ' ':
      if (!quickTipsOn()) {
        if (!TagLog.isEmpty() && InTip && !c.spaceLatch) {
          logTagName(c.openTags);
          c.spaceLatch = true;
        } else if (TagLog.isEmpty() && InTip) {
          c.spaceLatch = false;
        }
      } else if (inTag) {
        InTip = true;
        if (!TagLog.isEmpty()) {
          if (c.showTagTip) c.showTagTip(TagLog);
          // Stops collecting until ">": in <font size=2> the tip gets "font", and "size=2" stays
          // out of TagLog.
          DispTip = false;
          moveTip();
        }
      }
      TagLog.clear();
      break;
    case 8:
      if (!TagLog.isEmpty()) TagLog.chop(1);
      break;
    default:
      if (InTip) moveTip();
      else if (c.hideTagTip) c.hideTagTip();
      // With tips off, text outside tags is collected too, so hello<b> logs "hellob".
      if (keyAscii > 31 && DispTip && (inTag || !quickTipsOn())) TagLog += QString(QChar(static_cast<char16_t>(keyAscii)));
      break;
  }

  if (keyAscii == '&' && setting("HTML", "AutoFix_Amp", "1") == QLatin1String("1")) {
    keyAscii = 0;
    insertText(box, QStringLiteral("and"));
  }
}

bool TypingColors::EnterKeyDown(Context& c, int shift, const AppState& state) {
  // An equality, not a bit test: Ctrl+Shift+Enter asks InsertBR, like plain Enter.
  const bool ctrlOnly = shift == richtext::vbCtrlMask;
  const QString value = ctrlOnly ? setting("HTML", "InsertHR", "0") : setting("HTML", "InsertBR", "0");
  if (value != QLatin1String("1")) return false;
  // The single tag goes in through the short-tag routine: upper case, in the
  // tag colour while colouring is on, black after it.
  TagInsertion::shortTag(c.box, state, ctrlOnly ? QStringLiteral("HR") : QStringLiteral("BR"));
  insertText(c.box, QStringLiteral("\r\n"));
  return true;
}
