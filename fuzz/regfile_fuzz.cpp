// The settings file reader over arbitrary bytes.  It must never crash, and
// whatever it keeps must write out as a file that reads back clean, with the
// very same keys and values, and writes out again byte for byte the same.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/RegFile.h"

namespace {
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "regfile_fuzz: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto first = platform::RegFile::parse(input);
  const QByteArray written = platform::RegFile::write(first.root);
  const auto second = platform::RegFile::parse(written);
  if (second.damaged()) fail("what was written does not read back clean");
  if (!(second.root == first.root)) fail("what was written reads back different");
  if (platform::RegFile::write(second.root) != written) fail("writing is not stable");
  return 0;
}
