#pragma once
// The entries of a bar in display order, positions from 1.  An entry may also
// be reachable by a collection key, unique within the collection and matched
// without regard to case.  The key belongs to the place, not to the contents:
// exchanging two entries' contents leaves the keys where they were.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "OCX/Toolbar3d/Button.h"
#include "OCX/Toolbar3d/ControlError.h"

namespace kestova {

class ButtonCollection {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Null when no entry stands at the position or under the key.
  std::shared_ptr<Button> Item(int index) const;
  std::shared_ptr<Button> Item(const QString& collectionKey) const;

  // Appends; a collection key that is already taken refuses the entry.
  std::optional<ControlError> Add(std::shared_ptr<Button> entry,
                                  const std::optional<QString>& collectionKey = std::nullopt);
  // False when no entry stands at the position.
  bool Remove(int index);
  // Exchanges every field of two entries; the entry objects keep their places.
  bool SwapContents(int first, int second);

  int separatorCount() const;
  int buttonCount() const { return Count() - separatorCount(); }

 private:
  struct Slot {
    std::shared_ptr<Button> entry;
    std::optional<QString> key;
  };
  std::vector<Slot> items_;
};

}  // namespace kestova
