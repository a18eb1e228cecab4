// The list wizard's reader over arbitrary bytes, both as a selection (through
// the tokenizer, as the wizard's load reads it) and as a token file.  Items
// are single non-empty lines, and a list the wizard writes from them reads
// back with the same type and items, as long as they hold nothing a list
// item cannot carry.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dialogs/ListTokens.h"
#include "editor/TokenizeTags.h"
#include "platform/TextFile.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "listtokens_fuzz: %s\n", what);
  std::abort();
}

ListTokens::List readSelection(const QString& selection) {
  return ListTokens::Read(TokenizeText(JoinInputLines(selection + QStringLiteral("\r\n"))).text);
}

bool carried(const QString& item) {
  return !item.contains(QLatin1Char('<')) && !item.contains(QLatin1Char('>')) && item.trimmed() == item &&
         item != QLatin1String("[") && item != QLatin1String("]");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QString text =
      platform::decodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  for (const ListTokens::List& list : {readSelection(text), ListTokens::Read(text)}) {
    bool allCarried = true;
    for (const QString& item : list.items) {
      if (item.isEmpty() || item.contains(QLatin1Char('\r')) || item.contains(QLatin1Char('\n')))
        fail("an item that is no single line of text");
      allCarried = allCarried && carried(item);
    }
    if (!allCarried) continue;
    QString written;
    for (const ListTokens::Piece& p : ListTokens::Write(&list.type, list.items))
      written += p.tag ? QLatin1Char('<') + p.text.toUpper() + QLatin1Char('>') : p.text;
    const ListTokens::List again = readSelection(written);
    if (again.type != list.type) fail("a written list read back as another type");
    if (again.items != list.items) fail("a written list read back with other items");
  }
  return 0;
}
