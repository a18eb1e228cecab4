// Variable files are written by scripts and by hand: any bytes read as pairs
// of lines, each name with a value, and what is written reads back the same.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>

#include "platform/TextFile.h"
#include "script/VariableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = platform::decodeText(bytes);
  const VariableFile::Pairs pairs = VariableFile::parse(text);
  if (pairs.size() != (platform::splitLines(text).size() + 1) / 2) std::abort();

  // Names and values without line breaks survive a round trip exactly.
  std::list<Variable> store;
  for (const auto& [name, value] : pairs) store.push_back({name, value});
  const VariableFile::Pairs again = VariableFile::parse(QString::fromUtf8(VariableFile::format(store)));
  if (again != pairs) std::abort();
  return 0;
}
