#pragma once
// Saving and restoring the order of a bar's entries.  The order is kept as
// one value per entry, named after its key, holding its position.  Restoring
// plans the whole arrangement first and then follows its cycles, so every
// permutation comes back in at most count - 1 exchanges and stale values
// (two keys naming one position, positions beyond the bar) still end.

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace kestova {

class ButtonCollection;

// The saved positions of the entries, read in their current order.  Reading
// stops at the first value that is missing, blank or not a whole number;
// `complete` tells whether every entry had one.
struct SavedOrder {
  std::vector<int> positions;
  bool complete = false;
};

// A stored value as a saved position; nothing for a missing, blank or
// non-numeric text.
std::optional<int> SavedPosition(const QString& stored);

// The arrangement that the saved positions ask for: element p - 1 is the
// current position of the entry that goes to position p.  Positions claimed
// by no entry (or claimed a second time, or out of range) are filled by the
// remaining entries in their current order.
std::vector<int> RestoredArrangement(const std::vector<int>& positions, int count);

// The exchanges (pairs of positions, applied in order) that turn the current
// order 1..n into `arrangement`.
std::vector<std::pair<int, int>> ExchangesFor(const std::vector<int>& arrangement);

// Only the per-user root is accepted: a host must not reach into another hive.
bool AcceptedOrderRoot(quint32 root);

// Through the registry value reader and writer.
SavedOrder ReadSavedOrder(quint32 root, const QString& path, const ButtonCollection& buttons);
// False when any value could not be written; the others are still written.
bool WriteSavedOrder(quint32 root, const QString& path, const ButtonCollection& buttons);

}  // namespace kestova
