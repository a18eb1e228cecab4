#pragma once
// A document's text made ready where the user does not wait for it (on a
// thread of its own): turned into CR LF, copied into the buffer the document
// will keep, and its lines found.  Putting it into a document then costs
// next to nothing on the event loop, however long the text.
#include <QString>

#include <vector>

#include "platform/richtext/SplitVector.h"

namespace richtext {

class PreparedText {
 public:
  PreparedText() = default;
  explicit PreparedText(const QString& text);

  // The text with CR LF line breaks.
  const QString& text() const { return text_; }
  int length() const { return static_cast<int>(text_.size()); }

 private:
  friend class RichTextStorage;
  // Copies the text into the buffer and finds its lines; false when the text
  // is not CR LF throughout (what was filled is then of no use).
  bool fill();

  QString text_;
  SplitVector<char16_t> buffer_;
  std::vector<int> lineStarts_;
};

}  // namespace richtext
