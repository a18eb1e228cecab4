#pragma once
// The main window's commands that change folders and items: New, Remove and
// renaming of items, New and Remove of folders, Cut, Copy, Paste and Undo
// over Sitewarden's own clipboard, rows dropped on folder nodes, and files
// dropped from the desktop.  A command that cannot go on ends silently;
// its only messages are its own fixed texts.

#include <QString>
#include <QStringList>

class frmMain;

class SiteCommands {
 public:
  explicit SiteCommands(frmMain& window) : w_(window) {}

  void NewItem();
  void RemoveItem();
  void RenameItem(int row, const QString& text);
  void NewFolder();
  void RemoveFolder();
  void Copy();
  void Cut();
  void Paste();
  void Undo();
  // A row dragged from the list onto the node of `folderPosition` (0 the
  // project's node, -1 none).
  void DropOnNode(int folderPosition, Qt::KeyboardModifiers modifiers);
  void DropFiles(const QStringList& files);

 private:
  frmMain& w_;
};
