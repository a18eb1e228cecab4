#pragma once
// The declarations of one style rule as the rule editor shows them: 17 fixed
// properties, each with a value and a "Use" tick, the three decoration boxes,
// and whatever else the text held, kept in its order so that nothing is lost
// when the rule is written back.

#include <QString>
#include <QStringList>
#include <array>

namespace RuleDeclarations {

constexpr int kRows = 17;
// Row 3 is the decoration row (Italics, Underline, Strikethrough).
constexpr int kDecorationRow = 3;

struct Row {
  const char* label;     // as the dialog shows it
  const char* property;  // as it is read and written
  const char* initial;   // the value at open
};
// The rows in their order.
const std::array<Row, kRows>& Rows();

struct Values {
  std::array<QString, kRows> value;
  std::array<bool, kRows> use{};
  bool italics = false, underline = false, strike = false;
  // Declarations of other properties, and the text from a part without a
  // colon on, each trimmed and without its ";".
  QStringList kept;
};

// The dialog's values at open (nothing ticked).
Values Initial();

// Reads declarations text into the rows: names trimmed and lower-cased,
// values trimmed; the last of a name wins.  Decoration comes from
// "text-decoration" or "txt-decoration" (underline, line-through, and
// "italics" for old sheets) and from a font-style holding "italic".
Values Read(const QString& declarations);

// The ticked rows in row order, each "name: value; ", then the kept
// declarations, each followed by "; ".
QString Write(const Values& values);

}  // namespace RuleDeclarations
