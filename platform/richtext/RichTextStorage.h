#pragma once
// The content of a rich text box without its behaviour: the UTF-16 text in a
// gap buffer, the character and paragraph format runs (numbers into the
// format tables), and the line index.  Everything that changes content goes
// through replace() and setSpans(), which is what undo and snapshots replay.
#include <QString>

#include <memory>
#include <vector>

#include "platform/richtext/CharFormat.h"
#include "platform/richtext/PreparedText.h"
#include "platform/richtext/RunStyles.h"

namespace richtext {

// A piece of content as it is cut out and put back.
struct Slice {
  QString text;
  std::vector<Span> chars;
  std::vector<Span> paras;
};

// The formats shared by a document and every copy made of it (snapshots).
struct FormatTables {
  FormatTable<CharFormat> chars;
  FormatTable<ParaFormat> paras;
};

class RichTextStorage {
 public:
  RichTextStorage();

  int length() const { return text_.length(); }
  QChar charAt(int position) const { return QChar(text_.valueAt(position)); }
  QString textRange(int position, int length) const;
  QString text() const { return textRange(0, length()); }

  int charFormatAt(int position) const { return chars_.valueAt(position); }
  int paraFormatAt(int position) const { return paras_.valueAt(position); }
  const RunStyles& charRuns() const { return chars_; }
  const RunStyles& paraRuns() const { return paras_; }

  Slice slice(int position, int length) const;
  // Replaces [position, position + length) with `with` and returns what was there.
  // A document replaced whole takes the buffer and lines of `prepared` when
  // they are of `with`'s text.
  Slice replace(int position, int length, const Slice& with, PreparedText* prepared = nullptr);
  // Writes format runs over the range the spans cover and returns the old ones.
  std::vector<Span> setCharSpans(int position, const std::vector<Span>& spans);
  std::vector<Span> setParaSpans(int position, const std::vector<Span>& spans);
  void fillCharSpans(int position, const std::vector<Span>& spans) { chars_.setSpans(position, spans); }

  // Lines end after each line feed; line numbers and positions count from 0.
  int lineCount() const { return lines_.partitions(); }
  int lineFromPosition(int position) const { return lines_.partitionFromPosition(position); }
  int lineStart(int line) const { return lines_.positionFromPartition(line); }

  size_t allocatedBytes() const;
  // Gives back the untouched room of the big buffers (see SplitVector).
  void releaseSpareRoom();

 private:
  void fill(const Slice& with, PreparedText* prepared);

  SplitVector<char16_t> text_;
  RunStyles chars_;
  RunStyles paras_;
  Partitioning lines_;
};

}  // namespace richtext
