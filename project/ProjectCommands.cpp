/*
 * Carries out the project window's File menu commands on the selected tree node. A project item
 * lives in two places, a tree node and a row of the file table (ListView1) or folder table
 * (ListView2), and commands that add or delete items must keep the two in step. The node's image
 * number decides what kind of item it is, and the row's Data column holds the file's target. New
 * items first get their place from placeOf, and Edit and EditRow share editFile. Deleting an item
 * changes the project only, while deleting the root removes the project file from disk.
 */
#include "project/ProjectCommands.h"

#include <QFile>
#include <QSet>
#include <QTreeWidgetItem>
#include <optional>

#include "editor/CodeDocumentFiles.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectListView.h"
#include "project/ProjectSession.h"
#include "project/ProjectTreeView.h"
#include "project/projectWindow.h"

using namespace ProjectFormat;
using platform::ui;

namespace ProjectCommands {

namespace {

// Any answer but vbYes counts as a refusal.
bool yes(const QString& prompt, int style, const QString& title) {
  return ui().msgBox(prompt, style, title) == platform::vbYes;
}

// The key of the node a new item goes below, or nothing when the user ends
// the command.  Files never go directly below the project root, and nothing
// goes below a file.
std::optional<QString> placeOf(projectWindow& w, bool file) {
  const QString title = QStringLiteral("Web Root Error");
  QString parent = ProjectTreeView::key(w.TreeView1->selectedNode());
  // An empty key means the web root, which is a folder, so neither question below is asked.
  if (parent.isEmpty()) parent = kWebRootKey;
  // After a Yes here the parent is the web root, which passes the folder check that follows, so
  // the user is asked at most once.
  if (file && parent == kRootKey) {
    if (!yes(QStringLiteral("Only folders may be placed below the Web Root level.  Do you want to promote this new "
                            "file to the Web Root level?"),
             platform::vbYesNo, title))
      return std::nullopt;
    parent = kWebRootKey;
  }
  // The image is looked up again from the key, since the parent may no longer be the selected
  // node.
  if (!isFolderImage(ProjectTreeView::image(w.TreeView1->node(parent)))) {
    if (!yes(QStringLiteral("Files may not be placed as dependancies of files.  Do you want to move this new file to "
                            "the Web Root level?"),
             platform::vbYesNo, title))
      return std::nullopt;
    parent = kWebRootKey;
  }
  return parent;
}

void deleteFailed() {
  ui().msgBox(QStringLiteral("Delete failed, most likely due to the lack of a selected node."), platform::vbCritical,
              QStringLiteral("Error"));
}

// Opens a file by the kind of its node, as Edit does.
void editFile(projectWindow& w, int image, const QString& data) {
  TessarinApp& app = w.session().app();
  // A new file's Data is only a placeholder key, not a path. For pages and text such a file gets
  // an empty document instead of an attempt to open the placeholder.
  const bool targeted = !isUntargeted(data);
  switch (image) {
    case kPageImage:
    case kTextImage:
      if (targeted)
        OpenDocumentFile(app, data);
      else
        app.NewCodeDocument();
      return;
    case kPictureImage:
      ui().msgBox(QStringLiteral("Picture editing is not currently supported in Tessarin."));
      return;
    case kOtherImage:
      // A target read from a project file is opened with its program, never run.
      platform::starter().openWithDesktop(data);
      return;
    default:
      ui().beep();
  }
}

}  // namespace

void NewFolder(projectWindow& w) {
  // The place is settled before anything is made, so a refused question leaves the project as it
  // was.
  const auto parent = placeOf(w, false);
  if (!parent) return;
  // The number handed to newKey is one more than the row count: with two folders in the table it
  // is 3.
  const QString key = w.newKey(QStringLiteral("FOLDER"), w.ListView2->rowCount() + 1);
  w.addFolder({*parent, key, QStringLiteral("Untitled Folder")});
}

void NewFile(projectWindow& w, NewFileKind kind) {
  // The entries must stay in the order of NewFileKind, whose value is the index: WebPage is 0 and
  // gives Untitled.htm, TextDocument is 3 and gives Untitled.txt. A new kind needs its entry at
  // the same position.
  const struct {
    const char* text;
    const char* type;
  } kinds[] = {{"Untitled.htm", "TEXT/HTML"},
               {"Untitled.jpg", "IMAGE/JPEG"},
               {"Untitled.gif", "IMAGE/GIF"},
               {"Untitled.txt", "TEXT/TEXT"}};
  const auto& k = kinds[static_cast<int>(kind)];
  const auto parent = placeOf(w, true);
  if (!parent) return;
  // The key serves as the file's Data too, and its kNotSet prefix marks the file as untargeted.
  // Nothing is created on disk.
  const QString key = w.newKey(kNotSet, w.ListView1->rowCount() + 1);
  const QString today = todayText();
  const QString type = QLatin1String(k.type);
  // The image is derived from the type, and Edit and Print later choose by that image.
  w.addFile({QLatin1String(k.text), *parent, type, today, today, QStringLiteral("1.0"), key}, imageForType(type));
}

void NewShortcut(projectWindow& w) {
  const auto parent = placeOf(w, true);
  if (!parent) return;
  platform::FileDialogRequest request;
  request.filter = QStringLiteral(
      "All HTML Files|*.htm;*.html;*.ht3|HTM Files|*.htm|HTML Files|*.html|Document Templates|*.htp|Cascading Style "
      "Sheets|*.css|ActiveX Scripts|*.atx|All Files|*.*|");
  request.filterIndex = 1;
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  const auto chosen = ui().showOpen(request);
  // A cancelled dialog and an empty name both end the command with nothing added.
  if (!chosen || chosen->fileName.isEmpty()) return;
  const QString path = chosen->fileName;
  // A file already in the project is not added twice.
  if (w.TreeView1->hasKey(path) || w.dataUsed(path)) return;
  const QString today = todayText();
  // The path is the name, the Data and the node key at once, which is why both were checked for
  // duplicates. The image is kOtherImage whatever the extension, so Edit hands the file to the
  // desktop.
  w.addFile({path, *parent, QStringLiteral("TEXT/HTML"), today, today, QStringLiteral("1.0"), path}, kOtherImage);
}

void Edit(projectWindow& w) {
  QTreeWidgetItem* node = w.TreeView1->selectedNode();
  QTreeWidgetItem* row = w.fileRow(node);
  // Folders and the two roots have no row in the file table, so they end here with a beep.
  if (!row) {
    ui().beep();
    return;
  }
  editFile(w, ProjectTreeView::image(node), row->text(projectWindow::colData));
}

void EditRow(projectWindow& w, QTreeWidgetItem* row) {
  if (!row) return;
  // The node's image wins over the type, so a double-click acts as Edit does. The type decides
  // only when no node belongs to the row.
  const QTreeWidgetItem* node = w.TreeView1->nodeOfRow(ProjectListView::rowId(row));
  const int image = node ? ProjectTreeView::image(node) : imageForType(row->text(projectWindow::colType));
  editFile(w, image, row->text(projectWindow::colData));
}

void Print(projectWindow& w) {
  QTreeWidgetItem* node = w.TreeView1->selectedNode();
  if (!node) return;
  // The checks run from the kind of node to its target and then to the disk. The untargeted check
  // must precede the existence check, or a placeholder would be reported as a missing file.
  const int image = ProjectTreeView::image(node);
  if (isFolderImage(image)) {
    ui().msgBox(QStringLiteral("Cannot print a folder."));
    return;
  }
  if (image == kRootImage) {
    ui().msgBox(QStringLiteral("Cannot print a project declaration."));
    return;
  }
  if (image == kPictureImage) {
    ui().msgBox(QStringLiteral("Cannot print an image."));
    return;
  }
  QTreeWidgetItem* row = w.fileRow(node);
  if (!row) return;
  TessarinApp& app = w.session().app();
  const QString data = row->text(projectWindow::colData);
  if (isUntargeted(data)) {
    ui().msgBox(QStringLiteral("This file is not targeted.  Target this file to continue."));
    return;
  }
  if (!CheckFileExists(app.state(), data)) {
    ui().msgBox(
        QStringLiteral("This file does not exist.  You must make sure this file exists before you can print it."));
    return;
  }
  // This has to be read before the open, which may change the active window. PrintDocument is
  // given no window, only the application.
  DocumentWindow* before = app.activeDocument();
  OpenDocumentFile(app, data);
  // Only the window the file opened in is printed: when the open failed, the
  // active window is someone else's document.
  DocumentWindow* opened = app.activeDocument();
  if (!opened || opened == before) return;
  PrintDocument(app);
}

void SendTo(projectWindow& w, int index) {
  // Entries count from 1 and the list from 0, so entry 1 uses applistCommands[0]. An index outside
  // the list is ignored.
  if (index < 1 || index > w.applistCommands.size()) return;
  QTreeWidgetItem* row = w.fileRow(w.TreeView1->selectedNode());
  if (!row) return;
  // The file is one argument, whatever it holds.
  const platform::StartResult started = platform::startCommandLine(
      platform::starter(), w.applistCommands[index - 1], {row->text(projectWindow::colData)}, platform::vbNormalFocus);
  if (!started.ok) ui().msgBox(QStringLiteral("The program could not be started."));
}

void GraphicalEditor() { ui().msgBox(QStringLiteral("The Graphical Editor is not yet functional.")); }

void CreateShortcut(projectWindow& w) {
  // With no selection the clipboard keeps what it holds.
  if (!w.TreeView1->selectedNode()) return;
  ui().setClipboardText(w.CreateShortcutText());
  ui().msgBox(QStringLiteral("An HTML shortcut to this document has been copied to the clipboard.  Choose Paste from "
                             "the edit menu to paste it into your document."));
}

namespace {

void deleteProject(projectWindow& w) {
  if (!yes(QStringLiteral("You are about to delete the entire project.  Proceed?"), platform::vbYesNo,
           QStringLiteral("Delete Project")))
    return;
  if (!yes(QStringLiteral("Really delete entire project?"), platform::vbYesNo | platform::vbCritical,
           QStringLiteral("Really?")))
    return;
  // Tag holds the project file's path and is empty for a project never read from a file, which
  // ends in the failure box. The files listed in the project stay on disk.
  if (w.Tag.isEmpty() || !QFile::remove(w.Tag)) {
    deleteFailed();
    return;
  }
  // Closing can still be refused by the user. The window then stays loaded but hidden.
  w.hide();
  ui().msgBox(QStringLiteral("Project has been deleted."));
  w.close();
}

void deleteFolder(projectWindow& w, QTreeWidgetItem* node) {
  if (!yes(QStringLiteral("Are you sure you want to delete this item?  All of its subitems will be deleted too!"),
           platform::vbYesNo | platform::vbExclamation, QStringLiteral("Confirm Delete")))
    return;
  // The web root has no row in the folder table, so it is refused here, after its question.
  QTreeWidgetItem* own = w.folderRow(node);
  if (!own) {
    deleteFailed();
    return;
  }
  // The folder and every folder below it, by the folder table's parent keys.
  QSet<QString> below{own->text(projectWindow::colFolderName)};
  // colFolderName holds a folder's key and colFolderPath its parent's. Rows may stand in any
  // order, so passes repeat until one adds nothing. With C below B listed before B below A,
  // deleting A adds B in the first pass, C in the second and nothing in the third. Skipping keys
  // already in the set guarantees an end, even if parents form a loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 0; i < w.ListView2->rowCount(); ++i) {
      const QTreeWidgetItem* row = w.ListView2->rowAt(i);
      if (below.contains(row->text(projectWindow::colFolderPath)) &&
          !below.contains(row->text(projectWindow::colFolderName))) {
        below.insert(row->text(projectWindow::colFolderName));
        grew = true;
      }
    }
  }
  // Both tables are walked from the end, so a removal does not shift rows still to be visited.
  for (int i = w.ListView1->rowCount() - 1; i >= 0; --i)
    if (below.contains(w.ListView1->rowAt(i)->text(projectWindow::colPath)))
      w.ListView1->removeRow(w.ListView1->rowAt(i));
  for (int i = w.ListView2->rowCount() - 1; i >= 0; --i) {
    QTreeWidgetItem* row = w.ListView2->rowAt(i);
    // The chosen folder's own row is held back because `own` is still needed for the last removal.
    if (row != own && below.contains(row->text(projectWindow::colFolderPath))) w.ListView2->removeRow(row);
  }
  w.TreeView1->removeNode(node);
  w.ListView2->removeRow(own);
}

void deleteFile(projectWindow& w, QTreeWidgetItem* node) {
  if (!yes(QStringLiteral("Are you sure you want to delete this item?"), platform::vbYesNo | platform::vbExclamation,
           QStringLiteral("Confirm Delete")))
    return;
  // The row is found through the node, so it must be fetched before the node is removed. The file
  // on disk is left alone.
  QTreeWidgetItem* row = w.fileRow(node);
  if (!row) {
    deleteFailed();
    return;
  }
  w.TreeView1->removeNode(node);
  w.ListView1->removeRow(row);
}

}  // namespace

void Delete(projectWindow& w) {
  QTreeWidgetItem* node = w.TreeView1->selectedNode();
  if (!node) {
    deleteFailed();
    return;
  }
  // Whatever is neither root nor folder is deleted as a file. Nothing may follow these calls that
  // uses the node, which may be gone by then.
  const int image = ProjectTreeView::image(node);
  if (image == kRootImage)
    deleteProject(w);
  else if (isFolderImage(image))
    deleteFolder(w, node);
  else
    deleteFile(w, node);
}

}  // namespace ProjectCommands
