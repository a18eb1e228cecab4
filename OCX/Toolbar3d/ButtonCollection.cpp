/*
 * Keeps each entry with its optional key in one slot of a vector, so adding and removing move both
 * together, while SwapContents touches only the entries. Lookups by key search from the front.
 */
#include "OCX/Toolbar3d/ButtonCollection.h"

#include <utility>

namespace kestova {

std::shared_ptr<Button> ButtonCollection::Item(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return items_[static_cast<size_t>(index - 1)].entry;
}

std::shared_ptr<Button> ButtonCollection::Item(const QString& collectionKey) const {
  for (const Slot& slot : items_) {
    if (slot.key && slot.key->compare(collectionKey, Qt::CaseInsensitive) == 0) return slot.entry;
  }
  return nullptr;
}

std::optional<ControlError> ButtonCollection::Add(std::shared_ptr<Button> entry,
                                                  const std::optional<QString>& collectionKey) {
  if (!entry) entry = std::make_shared<Button>();
  // Checked before anything is appended, so a refused entry leaves the collection as it was.
  if (collectionKey && Item(*collectionKey)) {
    return ControlError{457, QStringLiteral("Buttons.Add"),
                        QStringLiteral("This key is already associated with an element of this collection")};
  }
  items_.push_back(Slot{std::move(entry), collectionKey});
  return std::nullopt;
}

bool ButtonCollection::Remove(int index) {
  if (index < 1 || index > Count()) return false;
  // Later entries move down one position and take their keys with them.
  items_.erase(items_.begin() + (index - 1));
  return true;
}

bool ButtonCollection::SwapContents(int first, int second) {
  std::shared_ptr<Button> a = Item(first);
  std::shared_ptr<Button> b = Item(second);
  if (!a || !b) return false;
  // Swaps the objects' fields, not the pointers, so a holder of an entry sees its new contents.
  // One object may stand at both positions, and then nothing needs exchanging.
  if (a != b) std::swap(*a, *b);
  return true;
}

int ButtonCollection::separatorCount() const {
  int n = 0;
  for (const Slot& slot : items_) n += slot.entry->isSeparator() ? 1 : 0;
  return n;
}

}  // namespace kestova
