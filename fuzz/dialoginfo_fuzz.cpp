// The dialog information file reader over arbitrary bytes.  It must never
// crash, must end, and every record it gives must hold values its kind allows.
#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "script/DialogInfoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  buffer.open(QIODevice::ReadOnly);
  DialogInfoFile file(buffer);
  int lastLine = 0;
  while (auto r = file.next()) {
    if (r->line <= lastLine) std::abort();  // records come in file order, each after the last
    lastLine = r->line;
    if (r->kind == ControlKind::CheckBox && (r->state < 0 || r->state > 2)) std::abort();
    if ((r->kind == ControlKind::HScroll || r->kind == ControlKind::VScroll) &&
        (r->value < std::min(r->min, r->max) || r->value > std::max(r->min, r->max)))
      std::abort();
    if (r->toText().isEmpty()) std::abort();
  }
  if (file.next()) std::abort();  // after the end or a failure nothing more comes
  return 0;
}
