/*
 * Carries out the user's commands on items and folders, keeping project, list, tree and clipboard
 * in step. Each command checks the selection first and returns without a change if it does not
 * fit. Position 0 is the root folder, which holds no items for these commands, and a negative
 * position means no folder. Most structural changes end in RefreshItemList, while adding or
 * removing a single item edits the list directly.
 */
#include "Sitewarden/SiteCommands.h"

#include "Sitewarden/FolderTree.h"
#include "Sitewarden/ItemList.h"
#include "Sitewarden/ShortDate.h"
#include "Sitewarden/SiteIcons.h"
#include "Sitewarden/frmMain.h"
#include "platform/Services.h"

namespace {

const QString kItemFilter = QStringLiteral(
    "Supported Files|*.htm;*.html;*.gif;*.jpg;*.asp;*.exe;*.zip;*.hqx;*.atx;*.jfif;*.txt;*.tar;*.gz;*.cfm|All Files|*.*|");

}  // namespace

void SiteCommands::NewItem() {
  if (w_.selectedFolder() <= 0) return;
  const QString title = platform::ui().inputBox(QStringLiteral("Please enter a title for this item."),
                                                QStringLiteral("New Item"), QStringLiteral("Untitled"));
  // Cancelling and clearing the title both give an empty text, and both end the command.
  if (title.isEmpty()) return;
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Choose Clipart");
  request.defaultExt = QStringLiteral(".*");
  request.filter = kItemFilter;
  request.flags = 6150;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen) return;
  const FolderRef folder = w_.findCurrentFolder();
  if (!folder) return;
  const QString path = chosen->fileName;
  // The list keys its rows by file: a file the folder has is not added twice.
  if (folder->HasFile(path)) return;
  const QString today = DashedDate(QDate::currentDate());
  // Row and item are both appended, which keeps row j standing for item j. The six columns are
  // Filename, Type, Created, Modified, Version and Comments, and a new item has the same date in
  // both date columns.
  w_.ListView1->addRow(title, ItemIconNumber(path), {path, QStringLiteral("text/html"), today, today, "1.0", ""});
  folder->AddItem(title, path, QStringLiteral("text/html"));
}

void SiteCommands::RemoveItem() {
  if (w_.ListView1->rowCount() == 0) return;
  if (platform::ui().msgBox(QStringLiteral("Are you sure you want to remove this item?"), platform::vbYesNo,
                            QStringLiteral("Remove Item")) != platform::vbYes)
    return;
  const int row = w_.selectedRow();
  if (row == 0) return;
  const FolderRef folder = w_.findCurrentFolder();
  if (!folder) return;
  // The item is fetched before anything is removed, because rows shift: once row 2 is gone, the
  // former row 3 answers to 2. Holding the reference also keeps the item alive while the clipboard
  // compares it with its own.
  const ItemRef item = folder->ItemAt(row);
  w_.ListView1->removeRow(row);
  if (!item) return;
  w_.clipboard().itemRemoved(item.get());
  folder->RemoveItem(row);
}

// Writes to the item only; the row's label is not touched here.
void SiteCommands::RenameItem(int row, const QString& text) {
  if (w_.ListView1->rowCount() == 0 || w_.selectedFolder() <= 0) return;
  const FolderRef folder = w_.currentFolder();
  const ItemRef item = folder ? folder->ItemAt(row) : nullptr;
  if (item) item->Description = text;
}

void SiteCommands::NewFolder() {
  const QString name = platform::ui().inputBox(QStringLiteral("Enter a name for this new folder."),
                                               QStringLiteral("New Folder"), QStringLiteral("Untitled"));
  if (name.isEmpty()) return;
  const QString path = platform::ui().inputBox(QStringLiteral("Enter a folder name for this folder."),
                                               QStringLiteral("New Folder"), QStringLiteral("unnamedfolder"));
  if (path.isEmpty()) return;
  // Only the path has to be unique; two folders may share a display name.
  if (w_.project().HasPath(path)) {
    platform::ui().msgBox(QStringLiteral("Path already exists."));
    return;
  }
  // Tree and project each get the folder, as RemoveFolder later uses one position to find it in
  // both.
  w_.TreeView1->addFolderNode(name, path);
  w_.project().AddProjectFolder(name, path);
  w_.RefreshItemList();
}

void SiteCommands::RemoveFolder() {
  const int position = w_.selectedFolder();
  if (position < 0) return;
  if (position == 0) {
    platform::ui().msgBox(QStringLiteral("You cannot remove the root folder."));
    return;
  }
  if (platform::ui().msgBox(QStringLiteral("Are you sure you want to remove this folder?"), platform::vbYesNo,
                            QStringLiteral("Remove Folder")) != platform::vbYes)
    return;
  const FolderRef folder = w_.project().FolderAt(position);
  if (!folder) return;
  // The clipboard is told while the folder still exists, since its weak references can only be
  // compared with a living object.
  w_.clipboard().folderRemoved(folder.get());
  w_.project().RemoveFolder(position);
  // Deleting a tree widget item also takes it out of its tree.
  delete w_.TreeView1->nodeOf(position);
  w_.RefreshItemList();
}

void SiteCommands::Copy() {
  if (w_.selectedFolder() <= 0) return;
  const FolderRef folder = w_.findCurrentFolder();
  if (!folder) return;
  const ItemRef item = folder->ItemAt(w_.selectedRow());
  if (!item) return;
  w_.clipboard().Copy(folder, item);
}

void SiteCommands::Cut() {
  if (w_.selectedFolder() <= 0) return;
  const FolderRef folder = w_.findCurrentFolder();
  if (!folder) return;
  const int row = w_.selectedRow();
  const ItemRef item = folder->ItemAt(row);
  if (!item) return;
  w_.clipboard().Cut(folder, item);
  // Nothing leaves the folder yet; the dimmed row marks a removal that happens on Paste.
  w_.ListView1->setGhosted(row, true);
}

void SiteCommands::Paste() {
  if (!w_.clipboard().ClipboardFull()) {
    platform::ui().beep();
    return;
  }
  if (w_.selectedFolder() <= 0) return;
  const FolderRef target = w_.findCurrentFolder();
  if (!target) return;
  w_.clipboard().Paste(target);
  // Filling the list again shows the pasted item and, after a cut, clears the dimming.
  w_.RefreshItemList();
}

void SiteCommands::Undo() {
  if (!w_.clipboard().UndoAvailable()) {
    platform::ui().beep();
    return;
  }
  // The kind is checked before the clipboard acts, because its Undo treats whatever is not "move"
  // like a copy and would use up the record.
  const QString data = w_.clipboard().undoData();
  if (data != QLatin1String("move") && data != QLatin1String("copy")) {
    platform::ui().msgBox(QStringLiteral("Internal error:  illegal data for structure Undo member Data:  ") + data +
                              QStringLiteral(" is not a valid choice."),
                          platform::vbCritical, QStringLiteral("Error"));
    return;
  }
  w_.clipboard().Undo();
  w_.RefreshItemList();
}

void SiteCommands::DropOnNode(int folderPosition, Qt::KeyboardModifiers modifiers) {
  if (folderPosition <= 0) return;
  const FolderRef target = w_.project().FolderAt(folderPosition);
  const FolderRef source = w_.currentFolder();
  if (!target || !source) {
    platform::ui().msgBox(QStringLiteral("Error:  Could not find folder."));
    return;
  }
  const ItemRef item = source->ItemAt(w_.selectedRow());
  if (!item) return;
  // A plain drag moves the item; holding Shift, Ctrl or Alt makes it a copy.
  const bool copy = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // Dropping on the item's own folder is allowed, and a move there puts the item last.
  w_.clipboard().Drop(source, item, target, copy);
  w_.RefreshItemList();
}

void SiteCommands::DropFiles(const QStringList& files) {
  if (files.isEmpty()) return;
  const FolderRef folder = w_.findCurrentFolder();
  if (!folder) return;
  // The title is the file's name without its path. The list is rebuilt once after the loop instead
  // of once for each file.
  for (const QString& file : files) folder->AddItem(StripPath(file), file, QStringLiteral("text/html"));
  w_.RefreshItemList();
}
