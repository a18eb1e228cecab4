/*
 * Turns the text of a style rule into table rows, decoration flags and leftovers, and turns those
 * back into text. Read starts from Initial, cuts the text at semicolons and sends each part to a
 * row, to the decoration flags or to the kept list; Write walks the same table in order and
 * appends the kept parts. What the rows cannot express has to land in the kept list, since Write
 * knows no other place to find it.
 */
#include "windows/RuleDeclarations.h"

#include <QRegularExpression>

namespace RuleDeclarations {

const std::array<Row, kRows>& Rows() {
  // The order is the order of writing, and text-decoration must stay at index kDecorationRow.
  // Property names carry no colon, because rowOf compares them with the bare name and Write adds
  // ": " itself. Too few entries would still compile and leave null pointers at the end.
  static const std::array<Row, kRows> rows = {{
      {"font-family:", "font-family", "Times New Roman, Helvetica, Arial"},
      {"font-size:", "font-size", "12pt"},
      {"font-weight", "font-weight", "Normal"},
      {"text-decoration:", "text-decoration", ""},
      {"color:", "color", "#000000"},
      {"text-align", "text-align", "Left"},
      {"text-indent:", "text-indent", "0pt"},
      {"text-transform:", "text-transform", "None"},
      {"margin-left:", "margin-left", "10pt"},
      {"margin-right:", "margin-right", "10pt"},
      {"margin-top:", "margin-top", "10pt"},
      {"margin-bottom:", "margin-bottom", "10pt"},
      {"line-height:", "line-height", "10pt"},
      {"background:", "background", ""},
      {"word-spacing:", "word-spacing", "0pt"},
      {"letter-spacing:", "letter-spacing", "0pt"},
      {"vertical-align:", "vertical-align", ""},
  }};
  return rows;
}

Values Initial() {
  Values v;
  for (int i = 0; i < kRows; ++i) v.value[static_cast<size_t>(i)] = QString::fromUtf8(Rows()[static_cast<size_t>(i)].initial);
  return v;
}

namespace {

// Expects a lower-cased name. The decoration row is skipped so that a text-decoration the flags
// cannot hold gets -1 and is kept as text; stored as a row value it would be lost, since Write
// ignores that row's value.
int rowOf(const QString& name) {
  for (int i = 0; i < kRows; ++i)
    if (i != kDecorationRow && name == QLatin1String(Rows()[static_cast<size_t>(i)].property)) return i;
  return -1;
}

// Text without a final ";" (and the blanks around it).
QString withoutEnd(QString text) {
  // Write adds its own "; " after a kept part, so "foo ; ;" is reduced to "foo" first.
  text = text.trimmed();
  while (text.endsWith(u';')) text = text.chopped(1).trimmed();
  return text;
}

// Whether the boxes can show the decoration whole (an overline, say, could
// not be written back, so such a declaration is kept as it is).
bool onlyKnownDecorations(const QString& lower) {
  static const QStringList known = {QStringLiteral("underline"), QStringLiteral("line-through"),
                                    QStringLiteral("italics"), QStringLiteral("none")};
  static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
  // An empty value has no words and so passes. "underline, line-through" passes too, while one
  // unknown word, as in "underline overline", rejects the whole value.
  const QStringList words = lower.split(separators, Qt::SkipEmptyParts);
  for (const QString& w : words)
    if (!known.contains(w)) return false;
  return true;
}

}  // namespace

Values Read(const QString& declarations) {
  Values v = Initial();
  QString text = declarations;
  // The added end lets the last declaration be cut like the others; empty text becomes one empty
  // part, which is passed over.
  if (!text.endsWith(u';')) text += u';';
  qsizetype pos = 0;
  for (;;) {
    const qsizetype end = text.indexOf(u';', pos);
    if (end < 0) break;
    const QString part = text.mid(pos, end - pos);
    const qsizetype colon = part.indexOf(u':');
    if (colon < 0) {
      // A part that carries nothing is passed over; any other stops the
      // reading, and what follows is kept as it was written.
      if (part.trimmed().isEmpty()) {
        pos = end + 1;
        continue;
      }
      // Everything from this part on is taken as one piece: "color: red; foo; margin-left: 2pt"
      // fills the color row and keeps "foo; margin-left: 2pt", so margin-left gets no tick.
      const QString rest = withoutEnd(text.mid(pos));
      if (!rest.isEmpty()) v.kept << rest;
      break;
    }
    const QString name = part.left(colon).trimmed().toLower();
    const QString value = part.mid(colon + 1).trimmed();
    const QString lower = value.toLower();
    if ((name == QLatin1String("text-decoration") || name == QLatin1String("txt-decoration")) &&
        onlyKnownDecorations(lower)) {
      v.use[kDecorationRow] = true;
      // A later decoration replaces underline and strike, but italics is only ever switched on,
      // because an earlier font-style may have set it.
      v.underline = lower.contains(QLatin1String("underline"));
      v.strike = lower.contains(QLatin1String("line-through"));
      if (lower.contains(QLatin1String("italics"))) v.italics = true;
    } else if (name == QLatin1String("font-style") && lower.contains(QLatin1String("italic"))) {
      v.use[kDecorationRow] = true;
      v.italics = true;
    } else if (const int row = rowOf(name); row >= 0) {
      v.value[static_cast<size_t>(row)] = value;
      v.use[static_cast<size_t>(row)] = true;
    } else {
      v.kept << part.trimmed();
    }
    pos = end + 1;
  }
  return v;
}

QString Write(const Values& v) {
  QString out;
  for (int i = 0; i < kRows; ++i) {
    if (!v.use[static_cast<size_t>(i)]) continue;
    if (i == kDecorationRow) {
      // Italics is written as font-style, so "text-decoration: italics underline" comes back as
      // "font-style: italic; text-decoration: underline; ". A ticked row with no flag set gives
      // "none".
      if (v.italics) out += QStringLiteral("font-style: italic; ");
      QStringList lines;
      if (v.underline) lines << QStringLiteral("underline");
      if (v.strike) lines << QStringLiteral("line-through");
      if (!lines.isEmpty())
        out += QStringLiteral("text-decoration: ") + lines.join(u' ') + QStringLiteral("; ");
      else if (!v.italics)
        out += QStringLiteral("text-decoration: none; ");
      continue;
    }
    out += QLatin1String(Rows()[static_cast<size_t>(i)].property) + QStringLiteral(": ") +
           v.value[static_cast<size_t>(i)] + QStringLiteral("; ");
  }
  for (const QString& kept : v.kept) out += kept + QStringLiteral("; ");
  return out;
}

}  // namespace RuleDeclarations
