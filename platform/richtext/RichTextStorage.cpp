/*
 * Keeps text, format runs and line index in step through every edit. Edits hand back the old
 * content or runs, from which a caller can reverse them. Filling an empty document takes a shorter
 * path that builds each table in one go.
 */
#include "platform/richtext/RichTextStorage.h"

namespace richtext {

RichTextStorage::RichTextStorage() = default;

QString RichTextStorage::textRange(int position, int count) const {
  if (count <= 0) return {};
  QString out(count, Qt::Uninitialized);
  // Writes straight into the string's uninitialised buffer, so position and count must lie inside
  // the text.
  text_.getRange(reinterpret_cast<char16_t*>(out.data()), position, count);
  return out;
}

Slice RichTextStorage::slice(int position, int count) const {
  Slice s;
  s.text = textRange(position, count);
  s.chars = chars_.spans(position, count);
  s.paras = paras_.spans(position, count);
  return s;
}

// Cuts first and inserts second, with text, both run lists and the line index changed together so
// that they cover the same length. The returned slice can be put back at the same position to
// reverse the step.
Slice RichTextStorage::replace(int position, int count, const Slice& with, PreparedText* prepared) {
  Slice removed = slice(position, count);
  if (count > 0 && count == length()) {
    text_.clear();
    chars_.deleteAll();
    paras_.deleteAll();
    lines_.deleteAll();
  } else if (count > 0) {
    int line = lines_.partitionFromPosition(position);
    int breaks = 0;
    for (QChar c : removed.text)
      if (c == u'\n') ++breaks;
    // Removes the same index each time, because the following line start slides into its place.
    // Cutting "b\r\nc\r\n" holds two line feeds and drops two starts; only then are the later
    // lines moved back by count.
    for (int i = 0; i < breaks; ++i) lines_.removePartition(line + 1);
    lines_.insertText(line, -count);
    text_.deleteRange(position, count);
    chars_.deleteRange(position, count);
    paras_.deleteRange(position, count);
  }
  int added = static_cast<int>(with.text.size());
  // Also true just after a whole document was cut above, so replacing everything ends in fill.
  if (added > 0 && length() == 0) {
    fill(with, prepared);
  } else if (added > 0) {
    text_.insertFromArray(position, reinterpret_cast<const char16_t*>(with.text.constData()), added);
    // The span lengths of `with` must add up to its text length, or runs and text would no longer
    // line up.
    int at = position;
    for (const Span& span : with.chars) {
      chars_.insertSpace(at, span.length, span.value);
      at += span.length;
    }
    at = position;
    for (const Span& span : with.paras) {
      paras_.insertSpace(at, span.length, span.value);
      at += span.length;
    }
    int line = lines_.partitionFromPosition(position);
    lines_.insertText(line, added);
    int next = line + 1;
    const QChar* p = with.text.constData();
    // A new line starts one past each LF: "x\r\ny" put in at 10 has its LF at index 2, so the line
    // starts at 13.
    for (int i = 0; i < added; ++i)
      if (p[i] == u'\n') lines_.insertPartition(next++, position + i + 1);
  }
  return removed;
}

void RichTextStorage::fill(const Slice& with, PreparedText* prepared) {
  // A document put in whole: every table is built at once rather than run
  // by run and line by line.
  const int added = static_cast<int>(with.text.size());
  chars_.assign(with.chars);
  paras_.assign(with.paras);
  // The same text, shared: never compared character by character here.
  if (prepared && prepared->buffer_.length() == added && prepared->text_.constData() == with.text.constData()) {
    // The buffer is moved out, so a prepared text serves one document only.
    text_ = std::move(prepared->buffer_);
    lines_.assign(prepared->lineStarts_.data(), static_cast<int>(prepared->lineStarts_.size()), added);
    return;
  }
  text_.insertFromArray(0, reinterpret_cast<const char16_t*>(with.text.constData()), added);
  std::vector<int> starts{0};
  const QStringView text(with.text);
  for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
    starts.push_back(static_cast<int>(at + 1));
  lines_.assign(starts.data(), static_cast<int>(starts.size()), added);
}

// The spans' total length sets the range, and the old runs must be read before they are
// overwritten.
std::vector<Span> RichTextStorage::setCharSpans(int position, const std::vector<Span>& spans) {
  int total = 0;
  for (const Span& s : spans) total += s.length;
  std::vector<Span> old = chars_.spans(position, total);
  chars_.setSpans(position, spans);
  return old;
}

std::vector<Span> RichTextStorage::setParaSpans(int position, const std::vector<Span>& spans) {
  int total = 0;
  for (const Span& s : spans) total += s.length;
  std::vector<Span> old = paras_.spans(position, total);
  paras_.setSpans(position, spans);
  return old;
}

size_t RichTextStorage::allocatedBytes() const {
  return text_.allocatedBytes() + chars_.allocatedBytes() + paras_.allocatedBytes() + lines_.allocatedBytes();
}

void RichTextStorage::releaseSpareRoom() {
  text_.releaseSpareRoom();
  chars_.releaseSpareRoom();
  paras_.releaseSpareRoom();
  lines_.releaseSpareRoom();
}

}  // namespace richtext
