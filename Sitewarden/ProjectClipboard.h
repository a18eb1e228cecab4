#pragma once
// Sitewarden's own clipboard of one item and its one-level undo of the last
// paste or drop.  Both follow the items and folders themselves rather than
// their positions, which move as items and folders come and go: a paste
// removes exactly the item that was cut, an undo exactly the item that was
// pasted or dropped (a moved item comes back as the last of its folder).
// What refers to an item or a folder that is removed is forgotten, and so
// is everything when another project is started or opened.

#include <QString>

#include "Sitewarden/SiteProject.h"

class ProjectClipboard {
 public:
  bool ClipboardFull() const { return full_; }
  bool ClipboardCut() const { return cut_; }
  bool UndoAvailable() const { return undoAvailable_; }
  const FolderItem& ClipItem() const { return clip_; }
  // The item a pending cut will remove (dimmed in the list), or null.
  const FolderItem* cutItem() const { return cut_ ? cutItem_.lock().get() : nullptr; }
  // "copy" or "move": what the undo record would undo.
  QString undoData() const { return undo_.data; }

  void Copy(const FolderRef& folder, const ItemRef& item);
  void Cut(const FolderRef& folder, const ItemRef& item);
  // Appends the clipboard's item to `target`; a cut item leaves its folder
  // and the clipboard.  Null when the clipboard is empty.
  ItemRef Paste(const FolderRef& target);
  // A row dropped on a folder node: appended there, and (unless `copy`)
  // removed from `source`.
  ItemRef Drop(const FolderRef& source, const ItemRef& item, const FolderRef& target, bool copy);
  // False when there was nothing to undo.
  bool Undo();

  void itemRemoved(const FolderItem* item);
  void folderRemoved(const Folder* folder);
  void forgetAll();

 private:
  struct UndoRecord {
    FolderItem original;  // the seven fields as they were
    std::weak_ptr<Folder> originalFolder;
    std::weak_ptr<FolderItem> newCreated;
    std::weak_ptr<Folder> newFolder;
    QString data;
  };
  void forgetUndo();

  FolderItem clip_;
  bool full_ = false;
  bool cut_ = false;
  std::weak_ptr<FolderItem> cutItem_;
  std::weak_ptr<Folder> cutFolder_;
  UndoRecord undo_;
  bool undoAvailable_ = false;
};
