/*
 * Restoring runs in stages: ReadSavedOrder collects the positions, RestoredArrangement makes a
 * full permutation of them, and ExchangesFor turns that into pairs such as SwapContents takes.
 * Entries are known by their current positions throughout, so the collection must not change
 * between reading and exchanging.
 */
#include "OCX/Toolbar3d/ButtonOrder.h"

#include <optional>

#include "OCX/Toolbar3d/ButtonCollection.h"
#include "common/RegistryValue.h"
#include "platform/Registry.h"

namespace kestova {

std::optional<int> SavedPosition(const QString& stored) {
  const QString text = stored.trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

// For positions 2, 2, 9 and a count of 3, entry 1 gets place 2, while entries 2 and 3 find theirs
// taken or out of range. They fill places 1 and 3, giving 2, 1, 3.
std::vector<int> RestoredArrangement(const std::vector<int>& positions, int count) {
  const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  std::vector<int> arrangement(n, 0);
  std::vector<bool> placed(n, false);
  for (size_t i = 0; i < positions.size() && i < n; ++i) {
    const int p = positions[i];
    if (p < 1 || p > count || arrangement[static_cast<size_t>(p - 1)] != 0) continue;
    arrangement[static_cast<size_t>(p - 1)] = static_cast<int>(i) + 1;
    placed[i] = true;
  }
  // As many entries as places are left over, so next never runs past the end.
  size_t next = 0;  // the next entry without a place, in current order
  for (size_t p = 0; p < n; ++p) {
    if (arrangement[p] != 0) continue;
    while (placed[next]) ++next;
    arrangement[p] = static_cast<int>(next) + 1;
    placed[next] = true;
  }
  return arrangement;
}

// For 3, 1, 2 the exchanges are (1,3) and then (2,3), after which place 3 is already right. Each
// exchange settles place p for good.
std::vector<std::pair<int, int>> ExchangesFor(const std::vector<int>& arrangement) {
  const size_t n = arrangement.size();
  // at[p] is the entry (by its original position) standing at p now; where[e]
  // the place of entry e now.
  std::vector<int> at(n + 1);
  std::vector<int> where(n + 1);
  for (size_t p = 1; p <= n; ++p) {
    at[p] = static_cast<int>(p);
    where[p] = static_cast<int>(p);
  }
  std::vector<std::pair<int, int>> exchanges;
  for (size_t p = 1; p <= n; ++p) {
    const int wanted = arrangement[p - 1];
    if (wanted < 1 || static_cast<size_t>(wanted) > n || at[p] == wanted) continue;
    const int q = where[static_cast<size_t>(wanted)];
    exchanges.emplace_back(static_cast<int>(p), q);
    const int moved = at[p];
    at[static_cast<size_t>(q)] = moved;
    where[static_cast<size_t>(moved)] = q;
    at[p] = wanted;
    where[static_cast<size_t>(wanted)] = static_cast<int>(p);
  }
  return exchanges;
}

bool AcceptedOrderRoot(quint32 root) { return root == platform::HKEY_CURRENT_USER; }

SavedOrder ReadSavedOrder(quint32 root, const QString& path, const ButtonCollection& buttons) {
  SavedOrder order;
  for (int i = 1; i <= buttons.Count(); ++i) {
    const std::optional<int> position = SavedPosition(ReadRegValue(root, path, buttons.Item(i)->Key));
    // Returns what was read so far, with complete still false.
    if (!position) return order;
    order.positions.push_back(*position);
  }
  order.complete = true;
  return order;
}

bool WriteSavedOrder(quint32 root, const QString& path, const ButtonCollection& buttons) {
  bool all = true;
  for (int i = 1; i <= buttons.Count(); ++i) {
    // The write stands before the && so that an earlier failure does not skip it.
    all = WriteRegValue(root, path, buttons.Item(i)->Key, QString::number(i)) && all;
  }
  return all;
}

}  // namespace kestova
