/*
 * Cuts a script into lines up front, but splits a line into words only when words() first asks for
 * them. readBlock takes raw lines from the same list, moving a position that the caller owns.
 */
#include "script/ScriptText.h"

namespace {

QString trimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == QLatin1Char(' ')) ++b;
  while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

}  // namespace

QStringList ScriptText::splitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    // Only CR ends a line, with a following LF swallowed; a lone LF stays in the text.
    if (text[i] != QLatin1Char('\r')) continue;
    lines << text.mid(start, i - start);
    if (i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  if (start < n) lines << text.mid(start);
  return lines;
}

// Two blanks in a row give an empty word, so word positions depend on the exact spacing.
std::optional<QStringList> ScriptText::splitWords(const QString& line) {
  const QStringList pieces = line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
  QStringList words;
  words.reserve(pieces.size());
  const QChar quote(QLatin1Char('"'));
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    const QString& p = pieces[i];
    if (!p.startsWith(quote)) {
      words << p;
      continue;
    }
    if (p.size() >= 2 && p.endsWith(quote)) {
      words << p.mid(1, p.size() - 2);
      continue;
    }
    // The blanks lost in the split are put back: the pieces "a and b" become the one word a b.
    // Without a closing quote the whole line is refused.
    QString word = p.mid(1);
    bool closed = false;
    while (++i < pieces.size()) {
      const QString& next = pieces[i];
      word += QLatin1Char(' ');
      if (next.endsWith(quote)) {
        word += next.left(next.size() - 1);
        closed = true;
        break;
      }
      word += next;
    }
    if (!closed) return std::nullopt;
    words << word;
  }
  return words;
}

ScriptText ScriptText::forRun(const QString& script) {
  // The added breaks leave at least one empty line after the script's own text, even when it is
  // empty.
  return ScriptText(splitLines(script + QStringLiteral("\r\n\r\n")));
}

ScriptText::ScriptText(QStringList lines) {
  lines_.reserve(static_cast<size_t>(lines.size()));
  for (QString& l : lines) {
    Line line;
    line.text = std::move(l);
    lines_.push_back(std::move(line));
  }
}

const QStringList* ScriptText::words(int i) const {
  const Line& l = lines_[static_cast<size_t>(i)];
  // A failed split is remembered too, so a line is split at most once.
  if (!l.split) {
    auto w = splitWords(l.text);
    l.quotesOk = w.has_value();
    if (w) l.words = std::move(*w);
    l.split = true;
  }
  return l.quotesOk ? &l.words : nullptr;
}

ScriptText::Block ScriptText::readBlock(int& pos) const {
  Block b;
  if (pos >= lineCount()) return b;
  b.braceLine = pos;
  if (trimBlanks(line(pos)) != QLatin1String("{")) b.braceMissing = true;
  ++pos;
  while (pos < lineCount()) {
    const QString& l = line(pos++);
    // The closing brace must be the entire line, while the opening one may have blanks around it.
    // Reaching the end first leaves complete unset.
    if (l == QLatin1String("}")) {
      b.complete = true;
      return b;
    }
    b.text += l;
    b.text += QLatin1String("\r\n");
  }
  return b;
}
