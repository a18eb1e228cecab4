#pragma once
// The commands of the project window's File menu.  Each acts on the tree's
// selected node and the row that node holds; what a command cannot do it
// answers as the window always has (a beep, a box, or nothing).

class projectWindow;
class QTreeWidgetItem;

namespace ProjectCommands {

enum class NewFileKind { WebPage, JpegImage, GifImage, TextDocument };

void NewFolder(projectWindow& w);
void NewFile(projectWindow& w, NewFileKind kind);
// New > Shortcut and New > Other: an existing file, linked by its path.
void NewShortcut(projectWindow& w);
// Edit and Send To > Code Editor.
void Edit(projectWindow& w);
// What Edit does for one file-table row (a double-click on the row).
void EditRow(projectWindow& w, QTreeWidgetItem* row);
void Print(projectWindow& w);
// Send To entry `index` (from 1) with the selected file's Data.
void SendTo(projectWindow& w, int index);
void GraphicalEditor();
void CreateShortcut(projectWindow& w);
void Delete(projectWindow& w);

}  // namespace ProjectCommands
