#include "dialogs/TokenAttributes.h"

#include "platform/TextFile.h"

namespace {

const QChar kQuote = QLatin1Char('"');

// A value that opens a quote it does not close.
bool opensQuote(const QString& value) { return value.startsWith(kQuote) && value.indexOf(kQuote, 1) < 0; }

// Reads one word list from lines[i] on, stopping at "]", at the end, or (not
// for the text area) at a bare word other than the flag word.  Leaves i at the
// line after the list's last word, on the "]" or on the stopping word.
struct WordReader {
  const QStringList& lines;
  const QString& flagWord;
  bool textArea;
  qsizetype i = 0;
  bool bracketEnds = true;  // in the token file "]" closes the list; in a tag it is a word

  bool atEnd() const { return i >= lines.size() || (bracketEnds && lines[i] == QLatin1String("]")); }

  // Reads the list; the text area's bare words go to `content`.
  void read(QList<TokenAttribute>& out, QStringList* content) {
    while (!atEnd()) {
      const QString& word = lines[i];
      const qsizetype eq = word.indexOf(QLatin1Char('='));
      if (eq >= 0) {
        TokenAttribute a;
        a.name = word.left(eq).toUpper();
        a.value = word.mid(eq + 1);
        ++i;
        if (opensQuote(a.value)) {
          // One blank for each cut the tokenizer made.
          while (!atEnd()) {
            const QString& piece = lines[i++];
            a.value += QLatin1Char(' ') + piece;
            if (piece.contains(kQuote)) break;
          }
        }
        a.text = word.left(eq + 1) + a.value;
        out << a;
        continue;
      }
      if (!flagWord.isEmpty() && word.trimmed().compare(flagWord, Qt::CaseInsensitive) == 0) {
        out << TokenAttribute{word.trimmed().toUpper(), QString(), true, word};
        ++i;
        continue;
      }
      if (!textArea) return;
      const QString text = word.trimmed();
      if (content && !text.isEmpty()) *content << text;
      ++i;
    }
  }
};

}  // namespace

const TokenAttribute* TokenAttributes::find(const QString& name) const {
  for (const TokenAttribute& a : list)
    if (a.name == name && !a.bare) return &a;
  return nullptr;
}

QList<TokenAttribute> ReadAttributeWords(const QStringList& words, const QString& flagWord, qsizetype* stop) {
  QList<TokenAttribute> out;
  WordReader reader{words, flagWord, false, 0, false};
  reader.read(out, nullptr);
  if (stop) *stop = reader.i;
  return out;
}

TokenAttributes ReadTokenAttributes(QStringView tokenText, const AttributeRule& rule) {
  TokenAttributes result;
  const QStringList lines = platform::splitLines(tokenText.toString());
  const QString head = rule.head.toUpper();
  qsizetype i = 0;
  while (i < lines.size() && lines[i].trimmed().toUpper() != head) ++i;
  if (i >= lines.size()) return result;
  result.found = true;

  WordReader reader{lines, rule.flagWord, rule.textArea, i + 1};
  reader.read(result.list, &result.content);
  if (!rule.textArea) return result;

  // The content: every line to the closing tag, as it stands, less the line
  // break the element puts after its opening tag and before its closing one.
  QStringList text;
  for (qsizetype j = reader.i + 1; j < lines.size(); ++j) {
    if (lines[j].trimmed().toUpper() == QLatin1String("}TEXTAREA")) break;
    text << lines[j];
  }
  if (reader.i >= lines.size()) text.clear();  // the file ended inside the tag
  if (!text.isEmpty() && text.front().isEmpty()) text.removeFirst();
  if (!text.isEmpty() && text.back().isEmpty()) text.removeLast();
  result.content << text;
  return result;
}

QString Unquote(const QString& value) {
  QString v = value;
  if (v.startsWith(kQuote)) v.remove(0, 1);
  if (v.endsWith(kQuote)) v.chop(1);
  return v;
}
