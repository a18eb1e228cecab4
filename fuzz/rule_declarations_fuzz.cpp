// The rule editor's reading of a rule's declarations on arbitrary text: it
// must end without a crash, and writing what it read back and reading that
// again must give the same text (open and OK twice change nothing more).
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "platform/TextFile.h"
#include "windows/RuleDeclarations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString once = RuleDeclarations::Write(RuleDeclarations::Read(platform::decodeText(bytes)));
  if (RuleDeclarations::Write(RuleDeclarations::Read(once)) != once) __builtin_trap();
  return 0;
}
