#pragma once
// What the style gallery's OK does to a document, as text to text: the
// page's first live style block becomes a comment, and each block of the
// chosen style file goes in as a new STYLE element before "</HEAD>".  The
// questions are asked through `ask`; a No ends it, keeping what was done.

#include <QString>
#include <functional>
#include <vector>

namespace StyleApply {

enum class Question {
  ExpectedIs,   // a "css" line whose second word is not "is"
  MissingHead,  // no "</HEAD>" (letter case as written) in the document
};

// The questions' texts and titles, as the gallery asks them.
QString questionText(Question question);
QString questionTitle(Question question);

struct Insertion {
  qsizetype position;  // in the text as it stands when this insertion is made
  QString text;
  bool operator==(const Insertion&) const = default;
};

struct Result {
  QString text;                       // the document afterwards
  std::vector<Insertion> insertions;  // in the order they are made
  bool stopped = false;               // a No ended it
};

// `ask` answers true for Yes.
Result Apply(const QString& document, const QString& styleFile, const std::function<bool(Question)>& ask);

// The rules of each "css is" block of a style file, each line followed by
// CR LF; or nothing for a line that asks ExpectedIs.  Exposed for tests.
struct StyleBlock {
  bool expectedIs = false;  // this entry is the question, not a block
  QString rules;
};
std::vector<StyleBlock> ReadStyleBlocks(const QString& styleFile);

}  // namespace StyleApply
