// The RTF reader over arbitrary bytes.  It must never crash; whatever it
// accepts must write back as RTF that reads again to the same text, and
// whose own writing is stable.
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/richtext/RichTextModel.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "rtf_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  richtext::RtfReadResult first = richtext::readRtf(bytes);
  if (!first.content) {
    if (first.error.isEmpty()) fail("a refusal without a reason");
    return 0;
  }
  QByteArray written = richtext::writeRtf(*first.content);
  richtext::RtfReadResult second = richtext::readRtf(written);
  if (!second.content) fail("our own output does not read back");
  if (second.content->text != first.content->text) fail("the text changed on the way through");
  if (richtext::writeRtf(*second.content) != written) fail("writing is not stable");
  // The box shows exactly the text the reader made.
  richtext::RichTextModel model;
  if (!model.setTextRTF(QString::fromLatin1(bytes))) fail("the box refused what the reader read");
  if (model.Text() != first.content->text) fail("the box shows another text");
  return 0;
}
