#pragma once
// Writes formatted text as RTF.  The output depends on the content alone
// (fonts and colours are numbered in the order the text first uses them), so
// that writing what the reader made of our own output gives the same bytes.
#include <QByteArray>

#include "platform/richtext/RichContent.h"

namespace richtext {

QByteArray writeRtf(const RichContent& content);

}  // namespace richtext
