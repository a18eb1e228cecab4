/*
 * Turns four kinds of text into checker findings: tag token lines into messages, a document's text
 * into rows about its frame tags, and a validator's result file or printed output into rows. The
 * token rules walk the lines by index, since a head can use up the lines after it, and look other
 * lines up whole in two constant tables. The result-file reader carries the message type and line
 * number forward from line to line, while the printed-output reader judges each line alone.
 * Findings go back to the caller as return values, and no state passes between calls.
 */
#include "editor/SyntaxRules.h"

#include <QHash>
#include <QRegularExpression>

#include "platform/TextFile.h"

namespace {

const QString kAnchor = QStringLiteral("Anchor tag missing required HREF attribute.");

// Heads with words that the element must not have.
const QHash<QString, QString>& extraAttributeHeads() {
  // The whole trimmed, uppercased line must equal a key, so keys need capitals and a single space
  // before the bracket.
  static const QHash<QString, QString> heads = {
      {QStringLiteral("{B ["), QStringLiteral("B tag has extra attributes.")},
      {QStringLiteral("{I ["), QStringLiteral("I tag has extra attributes.")},
      {QStringLiteral("{U ["), QStringLiteral("U tag has extra attributes.")},
      {QStringLiteral("{K ["), QStringLiteral("STRIKE tag has extra attributes.")},
      {QStringLiteral("{STRIKE ["), QStringLiteral("STRIKE tag has extra attributes.")},
      {QStringLiteral("{TT ["), QStringLiteral("TT tag has extra attributes.")},
      {QStringLiteral("{HTML ["), QStringLiteral("HTML tag has extra attributes.")},
      {QStringLiteral("{HEAD ["), QStringLiteral("HEAD tag has extra attributes.")},
      {QStringLiteral("{TITLE ["), QStringLiteral("TITLE tag has extra attributes.")},
  };
  return heads;
}

// Tags written without words that need some.
const QHash<QString, QString>& bareTags() {
  // Lookup is by the whole line, so "{BASE" does not also catch "{BASEFONT".
  static const QHash<QString, QString> tags = {
      {QStringLiteral("{A"), kAnchor},
      {QStringLiteral("{BASEFONT"), QStringLiteral("BASEFONT tag has no attributes.")},
      {QStringLiteral("{BASE"), QStringLiteral("BASE tag has no attributes.")},
      {QStringLiteral("{LINK"), QStringLiteral("LINK tag has no attributes.")},
      {QStringLiteral("{OBJECT"), QStringLiteral("OBJECT tag has no attributes.")},
      {QStringLiteral("{FONT"), QStringLiteral("FONT tag has no attributes.")},
      {QStringLiteral("{PARAM"), QStringLiteral("PARAM tag is missing required attributes.")},
      {QStringLiteral("{SCRIPT"), QStringLiteral("Language missing from SCRIPT tag.")},
  };
  return tags;
}

}  // namespace

QStringList CheckTokenLines(const QStringList& tokenLines) {
  QStringList log;
  const qsizetype n = tokenLines.size();
  // Does no range check of its own; test the index against n before calling it.
  auto line = [&](qsizetype i) { return tokenLines[i].trimmed().toUpper(); };
  for (qsizetype i = 0; i < n; ++i) {
    const QString u = line(i);
    if (!u.contains(QLatin1Char('['))) {
      // Closing brackets and ordinary words come through here too and log nothing unless they
      // equal a key.
      if (const auto it = bareTags().constFind(u); it != bareTags().constEnd()) log << *it;
      continue;
    }
    if (u == QLatin1String("{A [")) {
      // The word lines up to "]" are the anchor's own and are not tested again.
      bool named = false;
      qsizetype j = i + 1;
      for (; j < n; ++j) {
        const QString w = line(j);
        if (w == QLatin1String("]")) break;
        // A substring test, so a word such as HREF="a.htm" counts, and one hit is enough for the
        // whole anchor.
        if (w.contains(QLatin1String("HREF")) || w.contains(QLatin1String("NAME"))) named = true;
      }
      if (j >= n) break;  // the token file ended inside the word list
      if (!named) log << kAnchor;
      // Leaves i on the "]" so that the loop's ++i moves past it: head at 0, one word at 1, "]" at
      // 2, next line tested 3.
      i = j;
    } else if (u == QLatin1String("{BASEFONT [") || u == QLatin1String("{BASE [")) {
      // Only an empty word list is reported; any word at all satisfies the rule, whatever it says.
      if (i + 1 < n && line(i + 1) == QLatin1String("]"))
        log << (u.startsWith(QLatin1String("{BASEFONT")) ? QStringLiteral("BASEFONT tag missing attributes; one required.")
                                                         : QStringLiteral("BASE tag missing attributes; one required."));
    } else if (u == QLatin1String("{LINK [")) {
      QStringList words;
      // Takes at most two words, so HREF and REL must be the first two, in either order. A list of
      // TITLE, REL, HREF is reported.
      for (qsizetype j = i + 1; j < n && words.size() < 2; ++j) {
        const QString w = line(j);
        if (w == QLatin1String("]")) break;
        words << w;
      }
      // The size test comes first, so a list with fewer than two words fails the rule instead of
      // reading past its end.
      const auto has = [&](int k, const char* what) { return k < words.size() && words[k].contains(QLatin1String(what)); };
      const bool ok = (has(0, "HREF") && has(1, "REL")) || (has(0, "REL") && has(1, "HREF"));
      if (!ok) log << QStringLiteral("LINK tag missing required HREF attribute or REL attribute.");
      // Skips just the words taken. With two words after a head at 0, i becomes 2 and the loop
      // goes on at 3, which is the "]" or a third word.
      i += words.size();
    } else if (const auto it = extraAttributeHeads().constFind(u); it != extraAttributeHeads().constEnd()) {
      log << *it;
    }
  }
  return log;
}

QList<SyntaxRow> MarkerRows(const QString& text) {
  // "<BODY" has no closing bracket so that a body tag with attributes still matches; the shown
  // name adds it back.
  static const struct {
    const char* marker;
    const char* shown;
  } markers[] = {{"<HTML>", "<HTML>"},   {"</HTML>", "</HTML>"},   {"<HEAD>", "<HEAD>"}, {"</HEAD>", "</HEAD>"},
                 {"<TITLE>", "<TITLE>"}, {"</TITLE>", "</TITLE>"}, {"<BODY", "<BODY>"},  {"</BODY>", "</BODY>"}};
  QList<SyntaxRow> rows;
  for (const auto& m : markers) {
    const QString marker = QLatin1String(m.marker);
    const QString shown = QLatin1String(m.shown);
    // Any-case search first, exact search second: "<html>" alone gives a style warning, no form at
    // all gives a missing tag, and one capitalized copy gives no row even if a lowercase one is
    // there too.
    if (!text.contains(marker, Qt::CaseInsensitive))
      rows << SyntaxRow{QStringLiteral("Missing Tag"), shown + QStringLiteral(" tag not found."), std::nullopt};
    else if (!text.contains(marker, Qt::CaseSensitive))
      rows << SyntaxRow{QStringLiteral("Style Warning"), shown + QStringLiteral(" tag found but not capitalized."),
                        std::nullopt};
  }
  return rows;
}

ValidatorResult ReadValidatorResult(const QString& text) {
  ValidatorResult result;
  QString kind = QStringLiteral("Comment");
  // Kind and line number persist until another key replaces them, so MESSAGETYPE and LINENUMBER
  // must come before the MESSAGE they describe.
  std::optional<int> lineNumber;
  platform::LineInput lines(text);
  while (!lines.atEnd()) {
    const QString line = lines.readLine();
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // The first line without "=", even a blank one, ends the reading; rows gathered so far are
    // kept.
    if (eq < 0) break;
    const QString key = line.left(eq).toUpper();
    // Splits at the first "=", so a message may itself contain that sign.
    const QString value = line.mid(eq + 1);
    if (key == QLatin1String("PERCENTLINESCHECKED")) {
      // Compared as text, not as a number: "100" also sets the flag. Without this key it stays
      // false.
      if (value != QLatin1String("100.0")) result.stoppedEarly = true;
    } else if (key == QLatin1String("MESSAGETYPE")) {
      const QString type = value.toUpper();
      kind = type == QLatin1String("ERROR")     ? QStringLiteral("Syntax Error")
             : type == QLatin1String("WARNING") ? QStringLiteral("Warning")
                                                : QStringLiteral("Comment");
    } else if (key == QLatin1String("LINENUMBER")) {
      bool ok = false;
      const int n = value.trimmed().toInt(&ok);
      // Zero, negative or unreadable numbers clear the previous line number rather than leave it
      // standing.
      lineNumber = ok && n > 0 ? std::optional<int>(n) : std::nullopt;
    } else if (key == QLatin1String("MESSAGE")) {
      result.rows << SyntaxRow{kind, value, lineNumber};
    }
  }
  return result;
}

QList<SyntaxRow> ValidatorOutputRows(const QString& output) {
  static const QRegularExpression leadingLine(QStringLiteral("^\\s*line\\s+(\\d+)"),
                                              QRegularExpression::CaseInsensitiveOption);
  QList<SyntaxRow> rows;
  for (const QString& raw : platform::splitLines(output)) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    SyntaxRow row;
    // "Error:" is tested first and wins when a line has both words. Both tests are case-sensitive,
    // unlike the "line N" pattern.
    row.kind = line.contains(QLatin1String("Error:"))     ? QStringLiteral("Syntax Error")
               : line.contains(QLatin1String("Warning:")) ? QStringLiteral("Warning")
                                                          : QStringLiteral("Comment");
    row.explanation = line;
    if (const auto m = leadingLine.match(line); m.hasMatch()) {
      bool ok = false;
      const int n = m.captured(1).toInt(&ok);
      // A number too large for int fails the conversion and leaves the row without a line. The
      // explanation keeps its "line N" prefix either way.
      if (ok && n > 0) row.line = n;
    }
    rows << row;
  }
  return rows;
}
