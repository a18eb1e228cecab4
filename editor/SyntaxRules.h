#pragma once
// What the syntax checker finds, apart from its windows: the rules it applies
// to the tag token file, the document's frame-tag markers, the rows an
// outside validator's result file gives, and the rows of a validator's
// printed output.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct SyntaxRow {
  QString kind;  // "Missing Tag", "Style Warning", "Syntax Error", "Warning" or "Comment"
  QString explanation;
  std::optional<int> line;  // from 1; rows of the built-in checks have none
  bool operator==(const SyntaxRow&) const = default;
};

// The messages the token rules log for a token file's lines, in order.
QStringList CheckTokenLines(const QStringList& tokenLines);

// "Missing Tag" and "Style Warning" rows for the eight frame-tag markers.
QList<SyntaxRow> MarkerRows(const QString& text);

// A result file in the key=value form the HTMLVAL validators write.
struct ValidatorResult {
  QList<SyntaxRow> rows;
  bool stoppedEarly = false;  // PERCENTLINESCHECKED was not "100.0"
};
ValidatorResult ReadValidatorResult(const QString& text);

// A validator's printed output, one row a line: "Syntax Error" for a line
// with "Error:", "Warning" for "Warning:", else "Comment"; the line number
// from a leading "line N".  Empty lines give no row.
QList<SyntaxRow> ValidatorOutputRows(const QString& output);
