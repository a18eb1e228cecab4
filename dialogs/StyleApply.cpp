/*
 * Turns one page text into another and logs each insertion on the way, so that a caller can replay
 * the same steps on a live edit box. Apply first wraps the old style block in a comment, then
 * takes the entries of the style file in order and puts each block into the head. Both steps write
 * through Editor, which changes the text and the log together. The logged positions hold just for
 * the order in which they were made.
 */
#include "dialogs/StyleApply.h"

#include "platform/TextFile.h"

namespace StyleApply {

namespace {

const QString kBreak = QStringLiteral("\r\n");

// The first "<STYLE" (any letter case) that no comment holds, so that a block
// the gallery commented out before is not commented out again.
qsizetype findLiveStyle(const QString& text) {
  qsizetype from = 0;
  qsizetype comments = 0;  // where the next comment is looked for
  for (;;) {
    const qsizetype style = text.indexOf(QLatin1String("<STYLE"), from, Qt::CaseInsensitive);
    if (style < 0) return -1;
    for (;;) {
      const qsizetype open = text.indexOf(QLatin1String("<!--"), comments);
      // A comment that opens after the tag cannot hold it, so the tag is live. In "<!-- <STYLE>
      // --><STYLE>" the tag at 5 lies in the comment that ends at 16, and the search from 16 finds
      // the live one there.
      if (open < 0 || open > style) return style;
      // Looking from open + 4 keeps the dashes of "<!--" itself from counting as part of the end
      // mark.
      const qsizetype close = text.indexOf(QLatin1String("-->"), open + 4);
      if (close < 0) return -1;  // the rest of the page is a comment
      comments = close + 3;
      if (comments > style) break;  // this comment holds the block
    }
    from = comments;
  }
}

class Editor {
 public:
  explicit Editor(Result& result) : r_(result) {}
  void insert(qsizetype position, const QString& text) {
    r_.text.insert(position, text);
    r_.insertions.push_back({position, text});
  }

 private:
  Result& r_;
};

void commentOutFirstBlock(Result& r) {
  const qsizetype start = findLiveStyle(r.text);
  if (start < 0) return;
  const qsizetype end = r.text.indexOf(QLatin1String("</STYLE>"), start, Qt::CaseInsensitive);
  if (end < 0) return;
  const qsizetype blockEnd = end + 8;
  // The closing goes right after the end tag, or after its line break.
  const qsizetype closing = r.text.mid(blockEnd, 2) == kBreak ? blockEnd + 2 : blockEnd;
  // Comments inside the block would end the wrapper early; "-- >" keeps
  // them inert inside it.
  std::vector<qsizetype> inner;
  for (qsizetype at = r.text.indexOf(QLatin1String("-->"), start); at >= 0 && at + 3 <= blockEnd;
       at = r.text.indexOf(QLatin1String("-->"), at + 3))
    inner.push_back(at + 2);
  Editor edit(r);
  // Works from back to front: the offsets were measured before the first insertion, and text put
  // in further on does not shift those nearer the start.
  edit.insert(closing, QStringLiteral(" -->") + kBreak);
  for (auto it = inner.rbegin(); it != inner.rend(); ++it) edit.insert(*it, QStringLiteral(" "));
  edit.insert(start, QStringLiteral("<!-- Commented out by Tessarin 97 Style Gallery -->") + kBreak +
                         QStringLiteral("<!-- To revert to the original, remove the comments --> ") + kBreak +
                         QStringLiteral("<!-- around the text below. --> ") + kBreak + QStringLiteral("<!-- ") + kBreak);
}

}  // namespace

QString questionText(Question q) {
  return q == Question::ExpectedIs ? QStringLiteral("Error in script:  Expected 'is'.\r\n\r\nContinue?")
                                   : QStringLiteral("This document is missing critical parts.  Continue?");
}

QString questionTitle(Question) { return QStringLiteral("Error"); }

std::vector<StyleBlock> ReadStyleBlocks(const QString& styleFile) {
  std::vector<StyleBlock> out;
  platform::LineInput input(styleFile);
  while (!input.atEnd()) {
    const QString line = input.readLine();
    const QStringList words = line.split(QLatin1Char(' '));
    // split gives at least one word even for an empty line, so words[0] exists. A leading space
    // makes that word empty, and the line is passed over.
    if (words[0].isEmpty() || words[0].compare(QLatin1String("css"), Qt::CaseInsensitive) != 0) continue;
    if (words.size() < 2 || words[1].compare(QLatin1String("is"), Qt::CaseInsensitive) != 0) {
      out.push_back({true, {}});
      continue;
    }
    StyleBlock block;
    while (!input.atEnd()) {
      const QString rule = input.readLine();
      // A bare "}" ends the block, while a line such as "P {color: blue}" is kept as a rule.
      if (rule == QLatin1String("}")) break;
      if (rule.isEmpty() || rule == QLatin1String("{")) continue;
      block.rules += rule + kBreak;
    }
    out.push_back(block);
  }
  return out;
}

Result Apply(const QString& document, const QString& styleFile, const std::function<bool(Question)>& ask) {
  Result r;
  r.text = document;
  commentOutFirstBlock(r);
  Editor edit(r);
  for (const StyleBlock& block : ReadStyleBlocks(styleFile)) {
    if (block.expectedIs) {
      if (!ask(Question::ExpectedIs)) {
        r.stopped = true;
        return r;
      }
      continue;
    }
    // Searched anew for each block, since the one before has moved the tag; this also keeps the
    // blocks in file order.
    qsizetype at = r.text.indexOf(QLatin1String("</HEAD>"));
    if (at < 0) {
      if (!ask(Question::MissingHead)) {
        r.stopped = true;
        return r;
      }
      at = 0;
    }
    edit.insert(at, kBreak + QStringLiteral("<STYLE>") + kBreak + QStringLiteral("<!-- ") + kBreak + block.rules +
                        kBreak + QStringLiteral("-->") + kBreak + QStringLiteral("</STYLE>") + kBreak);
  }
  return r;
}

}  // namespace StyleApply
