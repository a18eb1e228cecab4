/*
 * Colours script text as it is typed, one key at a time, by changing the box's typing format.
 * KeyPress first updates the comment and string state, then grows the current word and checks it
 * against the keywords. State lives in the word, its start and two flags, so the keys must arrive
 * in typing order and before the box inserts them.
 */
#include "windows/ScriptTypingColors.h"

#include <QSet>

#include "platform/richtext/RichTextBox.h"

bool ScriptTypingColors::isKeyword(const QString& word) {
  // Lower case only, and the lookup respects case: "sub" is found, "Sub" is not.
  static const QSet<QString> keywords = {
      QStringLiteral("int"),     QStringLiteral("void"),    QStringLiteral("float"),    QStringLiteral("static"),
      QStringLiteral("function"), QStringLiteral("char"),   QStringLiteral("integer"),  QStringLiteral("string"),
      QStringLiteral("single"),  QStringLiteral("double"),  QStringLiteral("long"),     QStringLiteral("sub"),
      QStringLiteral("for"),     QStringLiteral("do"),      QStringLiteral("while"),    QStringLiteral("if"),
      QStringLiteral("switch"),  QStringLiteral("select"),  QStringLiteral("case"),     QStringLiteral("break"),
      QStringLiteral("continue"), QStringLiteral("end"),    QStringLiteral("stop"),     QStringLiteral("boolean"),
      QStringLiteral("byte"),    QStringLiteral("short"),   QStringLiteral("then"),     QStringLiteral("else"),
      QStringLiteral("return"),  QStringLiteral("as"),
  };
  return keywords.contains(word);
}

void ScriptTypingColors::reset() {
  endWord();
  inQuoteOrComment = false;
}

void ScriptTypingColors::endWord() {
  currentWord.clear();
  wordStart = 0;
  wordBold_ = false;
}

void ScriptTypingColors::KeyPress(richtext::RichTextBox& box, int& keyAscii) {
  const int c = keyAscii;
  if (c == 39 || c == 47) {
    box.setSelColor(kGreen);
    inQuoteOrComment = true;
  }
  if (c == 10 || c == 13) {
    box.setSelColor(kBlack);
    inQuoteOrComment = false;
    endWord();
  }
  if (c == 32) endWord();
  if (c == 34) {
    // The present colour tells whether a string is open: from black or green the quote opens one,
    // from blue it closes it.
    const int colour = box.SelColor();
    if (colour == kBlack || colour == kGreen) {
      box.setSelColor(kBlue);
      inQuoteOrComment = true;
    } else {
      box.setSelColor(kBlack);
      inQuoteOrComment = false;
    }
  }
  if (inQuoteOrComment || c < 33) return;

  // Taken before the character goes in, so it is the position of the word's first letter.
  if (currentWord.isEmpty()) wordStart = box.SelStart();
  currentWord += QChar(static_cast<char16_t>(c));
  const bool keyword = isKeyword(currentWord);
  if (!keyword && !wordBold_) return;
  // The word changes weight: type the character, then set the whole word,
  // and leave the caret after it typing plain text.
  richtext::RichTextModel& model = box.model();
  // Typed first so that the range covers the new letter. With "do", the "o" is inserted here and
  // both letters turn bold; a following "u" makes "dou", which turns plain again. Clearing
  // keyAscii stops the box from inserting the letter twice.
  model.typeText(QString(QChar(static_cast<char16_t>(c))));
  keyAscii = 0;
  richtext::FormatChange bold;
  bold.bold = keyword;
  model.formatRange(wordStart, static_cast<int>(currentWord.size()), bold);
  wordBold_ = keyword;
  box.setSelBold(false);
  box.ensureCaretVisible();
}
