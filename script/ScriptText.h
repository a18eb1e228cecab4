#pragma once
// A script text as the interpreter reads it: its lines, each split into words
// the first time it is reached, and the block reader of `for` and `on`.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class ScriptText {
 public:
  // The lines of a script text.  A line ends at CR or at CR LF; a lone LF is
  // an ordinary character of its line.  A break at the very end makes no
  // empty last line.
  static QStringList splitLines(const QString& text);

  // Cuts a line into words at every blank and joins quoted pieces; nullopt
  // when a quote is never closed.
  static std::optional<QStringList> splitWords(const QString& line);

  // The lines of `script` with the two line breaks every run appends.
  static ScriptText forRun(const QString& script);

  explicit ScriptText(QStringList lines);

  int lineCount() const { return static_cast<int>(lines_.size()); }
  const QString& line(int i) const { return lines_[static_cast<size_t>(i)].text; }
  // The words of line i (split once and kept); nullptr for mismatched quotes.
  const QStringList* words(int i) const;

  // A block: the line at `pos` must be "{" (blanks around it allowed), then
  // every line up to the first that is exactly "}".  `pos` moves past what
  // was read, the "}" line included.
  struct Block {
    QString text;          // each line followed by CR LF
    bool braceMissing = false;
    int braceLine = 0;     // position of the line that should have been "{"
    bool complete = false;  // false when the text ended before "}"
  };
  Block readBlock(int& pos) const;

 private:
  struct Line {
    QString text;
    mutable bool split = false;
    mutable bool quotesOk = true;
    mutable QStringList words;
  };
  std::vector<Line> lines_;
};
