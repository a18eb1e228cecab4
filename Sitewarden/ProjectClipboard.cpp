/*
 * Holds a full copy of the clipped item, and weak references to the items and folders that a
 * pending cut or an undo would touch. Copy and Cut fill the clipboard, Paste and Drop write the
 * undo record, and Undo uses it up. Callers that remove an item or folder by other means must
 * report it through itemRemoved or folderRemoved.
 */
#include "Sitewarden/ProjectClipboard.h"

namespace {

// Looks the position up at the moment of removal, since earlier removals shift it; 0 from
// RemoveItem counts as success.
bool removeFrom(Folder& folder, const FolderItem* item) {
  const int position = folder.PositionOf(item);
  return position > 0 && folder.RemoveItem(position) == 0;
}

}  // namespace

void ProjectClipboard::Copy(const FolderRef& folder, const ItemRef& item) {
  if (!folder || !item) return;
  clip_ = *item;
  full_ = true;
  cut_ = false;
  cutItem_.reset();
  cutFolder_.reset();
}

void ProjectClipboard::Cut(const FolderRef& folder, const ItemRef& item) {
  if (!folder || !item) return;
  // Copy clears the cut state, so the three cut fields must be set after it.
  Copy(folder, item);
  cut_ = true;
  cutItem_ = item;
  cutFolder_ = folder;
}

ItemRef ProjectClipboard::Paste(const FolderRef& target) {
  if (!full_ || !target) return nullptr;
  ItemRef pasted = target->AddCopy(clip_);
  // The record is whole from here on: a later Copy or Cut does not change
  // what this paste undoes.
  undo_ = {clip_, cut_ ? cutFolder_ : std::weak_ptr<Folder>(target), pasted, target,
           cut_ ? QStringLiteral("move") : QStringLiteral("copy")};
  undoAvailable_ = true;
  // A cut can be pasted once, while a copy stays for further pastes. When source and target are
  // the same folder, the item ends up last.
  if (cut_) {
    if (FolderRef from = cutFolder_.lock()) removeFrom(*from, cutItem_.lock().get());
    full_ = cut_ = false;
    cutItem_.reset();
    cutFolder_.reset();
  }
  return pasted;
}

ItemRef ProjectClipboard::Drop(const FolderRef& source, const ItemRef& item, const FolderRef& target, bool copy) {
  if (!source || !item || !target) return nullptr;
  ItemRef dropped = target->AddCopy(*item);
  undo_ = {*item, source, dropped, target, copy ? QStringLiteral("copy") : QStringLiteral("move")};
  undoAvailable_ = true;
  if (!copy) {
    removeFrom(*source, item.get());
    // Ends a pending cut of the moved item. The undo record just written survives, because it
    // refers to the new copy.
    itemRemoved(item.get());
  }
  return dropped;
}

bool ProjectClipboard::Undo() {
  if (!undoAvailable_) return false;
  const FolderRef folder = undo_.newFolder.lock();
  const ItemRef created = undo_.newCreated.lock();
  if (folder && created) removeFrom(*folder, created.get());
  // Only a move has something to put back; for a copy, removing the new item is enough.
  if (undo_.data == QLatin1String("move"))
    if (FolderRef back = undo_.originalFolder.lock()) back->AddCopy(undo_.original);
  forgetUndo();
  return true;
}

void ProjectClipboard::itemRemoved(const FolderItem* item) {
  if (!item) return;
  if (cut_ && cutItem_.lock().get() == item) {
    full_ = cut_ = false;
    cutItem_.reset();
    cutFolder_.reset();
  }
  if (undoAvailable_ && undo_.newCreated.lock().get() == item) forgetUndo();
}

void ProjectClipboard::folderRemoved(const Folder* folder) {
  if (cut_ && cutFolder_.lock().get() == folder) {
    full_ = cut_ = false;
    cutItem_.reset();
    cutFolder_.reset();
  }
  // A copy's undo needs only the folder it was put in, a move's undo needs both folders.
  if (undoAvailable_ && (undo_.newFolder.lock().get() == folder ||
                         (undo_.data == QLatin1String("move") && undo_.originalFolder.lock().get() == folder)))
    forgetUndo();
}

void ProjectClipboard::forgetAll() {
  *this = ProjectClipboard{};
}

void ProjectClipboard::forgetUndo() {
  undo_ = {};
  undoAvailable_ = false;
}
