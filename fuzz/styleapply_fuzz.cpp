// The style gallery's OK over arbitrary bytes: the input is split into a
// document and a style file, and the questions are answered from its bytes.
// It only ever inserts, and the insertions it reports, made in order, give
// the text it returns.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dialogs/StyleApply.h"
#include "platform/TextFile.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "styleapply_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Document, a NUL, then the style file.
  const qsizetype split = bytes.indexOf('\0');
  const QString document = platform::decodeText(split < 0 ? bytes : bytes.left(split));
  const QString style = split < 0 ? QStringLiteral("css is\r\n{\r\nP {}\r\n}\r\n")
                                  : platform::decodeText(bytes.mid(split + 1));
  int asked = 0;
  const StyleApply::Result r = StyleApply::Apply(document, style, [&](StyleApply::Question) {
    return size == 0 || (data[asked++ % size] & 1) != 0;
  });
  QString replayed = document;
  qsizetype added = 0;
  for (const StyleApply::Insertion& i : r.insertions) {
    if (i.position < 0 || i.position > replayed.size()) fail("an insertion outside the text");
    replayed.insert(i.position, i.text);
    added += i.text.size();
  }
  if (replayed != r.text) fail("the insertions do not give the text");
  if (r.text.size() != document.size() + added) fail("something was removed");
  return 0;
}
