// The document dialog's head reader over arbitrary bytes: reading, building
// and the replaced range must stay in bounds, and a page the dialog has
// written once must come out of a second OK unchanged, as long as no value
// the dialog reads holds what its tag cannot carry (a double quote, or a
// blank in an unquoted colour), and the first line, which the declaration
// box takes whole, holds no body tag.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dialogs/DocumentHead.h"
#include "platform/TextFile.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "documenthead_fuzz: %s\n", what);
  std::abort();
}

bool carried(const DocumentHead& h) {
  const QChar quote = QLatin1Char('"');
  for (const QString& v : {h.author, h.email, h.background})
    if (v.contains(quote)) return false;
  for (const QString& c : h.colours)
    if (c.contains(quote) || c.contains(QLatin1Char(' '))) return false;
  for (const QString& m : h.meta)
    if (m.startsWith(QLatin1String("<META HTTP-EQUIV=\"")) && m.count(quote) != 4) return false;
  return true;
}

QString ok(const QString& page) {
  const qsizetype replaced = HeadReplaceLength(page);
  if (replaced < 0 || replaced > page.size()) fail("replaced range out of the page");
  return BuildDocumentHead(ReadDocumentHead(page)) + page.mid(replaced);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString page =
      platform::decodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const DocumentHead head = ReadDocumentHead(page);
  if (head.meta.isEmpty() || head.meta.front() != DocumentHead::generatorTag()) fail("the generator went");
  const QString once = ok(page);
  if (!once.endsWith(page.mid(HeadReplaceLength(page)))) fail("the rest of the page changed");
  const QString first = once.left(once.indexOf(QLatin1Char('\n')));
  if (carried(head) && !first.contains(QLatin1String("<body"), Qt::CaseInsensitive) && ok(once) != once)
    fail("a second OK changed the page");
  return 0;
}
