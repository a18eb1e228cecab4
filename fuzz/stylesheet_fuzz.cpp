// The style sheet reader on arbitrary bytes: it must end, keep every rule it
// returns well formed, and never crash.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "editor/CodeDocumentFiles.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const StyleSheetRules read = ParseStyleSheet(platform::decodeText(bytes));
  for (const auto& rule : read.rules)
    if (rule.first.endsWith(u' ')) __builtin_trap();
  return 0;
}
