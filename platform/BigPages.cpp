/*
 * Advises the kernel about the whole 2 MiB blocks inside a buffer.
 */
#include "platform/BigPages.h"

#include <sys/mman.h>

namespace platform {

void preferBigPages(void* data, qsizetype bytes) {
  constexpr quintptr kBigPage = 2 * 1024 * 1024;
  // Rounding inward spares neighbouring memory: 3 to 7 MiB becomes 4 to 6.
  const auto begin = (reinterpret_cast<quintptr>(data) + kBigPage - 1) & ~(kBigPage - 1);
  const auto end = (reinterpret_cast<quintptr>(data) + quintptr(bytes)) & ~(kBigPage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace platform
