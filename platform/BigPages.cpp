#include "platform/BigPages.h"

#include <sys/mman.h>

namespace platform {

void preferBigPages(QByteArray& buffer) {
  constexpr quintptr kBigPage = 2 * 1024 * 1024;
  const auto begin = (reinterpret_cast<quintptr>(buffer.data()) + kBigPage - 1) & ~(kBigPage - 1);
  const auto end = (reinterpret_cast<quintptr>(buffer.data()) + quintptr(buffer.capacity())) & ~(kBigPage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace platform
