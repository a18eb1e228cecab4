// Expands arbitrary bytes as a compressed file.  Besides not crashing, a
// successful expansion is exactly as long as its header says.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "utilities/Renewick/Szdd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto out = szdd::expand(bytes);
  if (!out) return 0;
  const auto b = [&](int i) { return static_cast<quint64>(static_cast<unsigned char>(bytes[i])); };
  const quint64 length = b(10) | b(11) << 8 | b(12) << 16 | b(13) << 24;
  if (static_cast<quint64>(out->size()) != length) std::abort();
  return 0;
}
