#pragma once
// Formatted text as it travels between a document and its RTF form: the text
// with CR LF line breaks, and the character and paragraph formats as runs of
// numbers into the two format lists.
#include <QString>

#include <vector>

#include "platform/richtext/CharFormat.h"
#include "platform/richtext/RunStyles.h"

namespace richtext {

struct RichContent {
  QString text;
  std::vector<CharFormat> formats;
  std::vector<ParaFormat> paraFormats;
  std::vector<Span> chars;  // values number `formats`; lengths add up to the text's
  std::vector<Span> paras;  // values number `paraFormats`
};

}  // namespace richtext
