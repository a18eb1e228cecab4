#include "platform/richtext/PreparedText.h"

#include "platform/TextFile.h"

namespace richtext {

PreparedText::PreparedText(const QString& text) : text_(platform::toCrLf(text)) {
  const int n = static_cast<int>(text_.size());
  buffer_.insertFromArray(0, reinterpret_cast<const char16_t*>(text_.constData()), n);
  lineStarts_.push_back(0);
  const QStringView view(text_);
  for (qsizetype at = view.indexOf(u'\n'); at >= 0; at = view.indexOf(u'\n', at + 1))
    lineStarts_.push_back(static_cast<int>(at + 1));
}

}  // namespace richtext
