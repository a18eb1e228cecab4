#pragma once
// Reading an element's attributes out of the tag token file.  The reader
// finds the first line that is the element's head ("{INPUT [") and reads the
// word lines after it: NAME=value words (names upper-cased, values as
// written), the element's flag word standing alone (CHECKED), and any other
// bare word, the empty one included, ends the list, as does "]".
//
// The tokenizer cuts a tag at every blank, quotes or not, so a quoted value
// with blanks arrives in pieces.  A value that opens a double quote and does
// not close it takes the following words, one blank for each cut, up to the
// word that closes it, or up to "]" when none does.
//
// The text area reads on to its closing "}TEXTAREA": bare words of its tag
// and the lines of its content make its default value.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct TokenAttribute {
  QString name;   // upper case; for a bare flag word, the word
  QString value;  // as written, quotes included; empty for a flag word
  bool bare = false;
  QString text;   // the word or words as written, one blank between them
};

struct AttributeRule {
  QString head;      // the head line, compared trimmed and in upper case
  QString flagWord;  // CHECKED, MULTIPLE, DISABLED, NORESIZE or empty
  bool textArea = false;
};

struct TokenAttributes {
  bool found = false;          // the head line was there
  QList<TokenAttribute> list;  // in the order written
  QStringList content;         // the text area's default value, a line each

  // The first attribute of that (upper-case) name, or null.
  const TokenAttribute* find(const QString& name) const;
};

// The attributes of the first element under `rule` in a token file's text.
TokenAttributes ReadTokenAttributes(QStringView tokenText, const AttributeRule& rule);

// The attribute words of one tag (its words after the first, cut at its
// blanks), read as above, except that "]" is a word like any other there;
// `*stop`, when given, gets the index of the word that ended the list (the
// count of words when none did).
QList<TokenAttribute> ReadAttributeWords(const QStringList& words, const QString& flagWord, qsizetype* stop = nullptr);

// One double quote at the start and one at the end removed.
QString Unquote(const QString& value);
