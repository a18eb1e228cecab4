// What reaches the toolbar from outside: drag data from any program, and the
// saved button order as the registry holds it.  Drag data must decode to one
// of our two kinds or to nothing, and re-encode to the same bytes; any saved
// positions, however stale, must give every entry exactly one place, reached
// in at most count - 1 exchanges.
#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "OCX/Toolbar3d/ButtonOrder.h"
#include "OCX/Toolbar3d/ChildInput.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "toolbar_fuzz: %s\n", what);
  std::abort();
}

void dragData(const QByteArray& bytes) {
  QMimeData data;
  data.setData(QString::fromLatin1(kestova::kDragMimeType), bytes);
  const std::optional<kestova::DraggedControl> control = kestova::DecodeDrag(&data);
  if (!control) return;
  if (control->kind == kestova::DraggedControl::Kind::Other) fail("decoded a kind that does not travel");
  std::unique_ptr<QMimeData> again(kestova::EncodeDrag(*control));
  if (!again) fail("a decoded part does not encode");
  const QByteArray round = again->data(QString::fromLatin1(kestova::kDragMimeType));
  if (kestova::DecodeDrag(again.get())->tag != control->tag) fail("tag changed on the way");
  if (QString::fromUtf8(round) != QString::fromUtf8(bytes)) fail("drag data does not round-trip");
}

void savedOrder(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const int count = data[0] % 40;
  std::vector<int> positions;
  // Each saved value as the registry gives it back: a text of two bytes.
  for (size_t i = 1; i + 1 < size && positions.size() < static_cast<size_t>(count); i += 2) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + i), 2);
    const std::optional<int> p = kestova::SavedPosition(text);
    if (!p) break;
    positions.push_back(*p);
  }
  const std::vector<int> arrangement = kestova::RestoredArrangement(positions, count);
  if (static_cast<int>(arrangement.size()) != count) fail("arrangement has the wrong size");
  std::vector<int> sorted = arrangement;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < count; ++i) {
    if (sorted[static_cast<size_t>(i)] != i + 1) fail("arrangement is not a permutation");
  }
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  const auto exchanges = kestova::ExchangesFor(arrangement);
  if (count > 0 && static_cast<int>(exchanges.size()) > count - 1) fail("too many exchanges");
  for (const auto& [a, b] : exchanges) {
    if (a < 1 || b < 1 || a > count || b > count) fail("exchange out of range");
    std::swap(order[static_cast<size_t>(a - 1)], order[static_cast<size_t>(b - 1)]);
  }
  if (order != arrangement) fail("exchanges do not reach the arrangement");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dragData(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  savedOrder(data, size);
  return 0;
}
