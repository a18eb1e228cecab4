#pragma once
// The project window: the project tree over the whole client area, with the
// file table and the folder table in front of it, and the File menu (also the
// context menu of both), View and Help.  It is a top-level window, one per
// program, reached only through automation.  Every command of the File menu
// acts on the tree's selected node; the commands themselves are in
// ProjectCommands.  The window saves its project only as it closes, through
// the frame's ProjectSave.

#include <QMainWindow>
#include <QStringList>
#include <vector>

#include "project/ProjectHeader.h"

class ProjectListView;
class ProjectSession;
class ProjectTreeView;
class QAction;
class QMenu;
class QTreeWidgetItem;

class projectWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Columns of the file table (ListView1) and of the folder table (ListView2).
  enum FileColumn : int { colFile, colPath, colType, colCreated, colModified, colVersion, colData };
  enum FolderColumn : int { colFolderPath, colFolderName, colFolderText };

  explicit projectWindow(ProjectSession& session);
  ~projectWindow() override;

  ProjectSession& session() { return session_; }

  // --- the model ------------------------------------------------------------
  // The file-table row of a file node, the folder-table row of a folder node
  // (null for other nodes and nodes without one).
  QTreeWidgetItem* fileRow(QTreeWidgetItem* node) const;
  QTreeWidgetItem* folderRow(QTreeWidgetItem* node) const;
  ProjectFileEntry fileEntry(const QTreeWidgetItem* row) const;
  void setFileEntry(QTreeWidgetItem* row, const ProjectFileEntry& entry);
  ProjectFolderEntry folderEntry(const QTreeWidgetItem* row) const;
  // Adds a file's node (child of its Path, key its Data, text its FileName)
  // and then its row at 0-based `position` (-1: at the end).  Null, with the
  // reason in `error`, when the node cannot be added; nothing is added then.
  QTreeWidgetItem* addFile(const ProjectFileEntry& entry, int image, int position = -1, QString* error = nullptr);
  // The same for a folder: node (child of Path, key Name, text Text) and row.
  QTreeWidgetItem* addFolder(const ProjectFolderEntry& entry, int position = -1, QString* error = nullptr);
  // Both tables in table order.
  std::vector<ProjectFolderEntry> folders() const;
  std::vector<ProjectFileEntry> files() const;
  // Whether a file row other than `except` has this Data.
  bool dataUsed(const QString& data, const QTreeWidgetItem* except = nullptr) const;
  // `prefix` followed by `n`, counted on while that is a key of the tree or a
  // file's Data.
  QString newKey(const QString& prefix, int n) const;

  // The HTML shortcut of the tree's selected node: the opening link tag with
  // the node's text as its address (a double quote in it as &quot;).  "" with
  // no selected node.
  QString CreateShortcutText() const;

  // The project file path the last load came from ("" otherwise); Delete of
  // the project root deletes it.
  QString Tag;

  // Takes the window off, or puts it on, the top of other windows, keeping
  // its place and size.
  void setStaysOnTop(bool on);

  // --- controls -----------------------------------------------------------------
  ProjectTreeView* TreeView1;
  ProjectListView* ListView1;  // files
  ProjectListView* ListView2;  // folders

  QMenu* popup_menu;  // "&File", also the context menu
  QMenu* send_to;
  QMenu* new_menu;
  QMenu* view_menu;
  QMenu* help_menu;
  QAction* edit;
  QAction* print;
  QAction* sendto_code;
  QAction* sendto_lpe;
  QAction* applistSeparator;      // applist(0)
  std::vector<QAction*> applist;  // applist(1...), one per Send To entry
  QStringList applistCommands;
  QAction* new_folder;
  QAction* new_shortcut;
  QAction* new_web;
  QAction* new_jpeg;
  QAction* new_gif;
  QAction* new_text;
  QAction* new_other;
  QAction* create_shortcut;
  QAction* edit_delete;
  QAction* edit_rename;
  QAction* view_properties;
  QAction* view_propys;
  QAction* expand_collapse;
  QAction* view_options;
  QAction* help_topics;
  QAction* help_about;

  // --- events -------------------------------------------------------------------
  void Form_Load();
  void Form_Resize();
  // False when the user keeps the project (the close is cancelled).
  bool Form_QueryUnload();
  void Form_Unload();
  void TreeView1_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
  void TreeView1_AfterLabelEdit(QTreeWidgetItem* node, const QString& oldText, const QString& newText);
  void ListView1_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
  void ListView1_DblClick(QTreeWidgetItem* row);
  void view_menu_Click();
  void expand_collapse_Click();
  void edit_rename_Click();
  void view_properties_Click();
  void view_propys_Click();
  // The File menu as a context menu at a point of the screen, Edit as its
  // default item.
  void popupFileMenu(const QPoint& globalPos);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeMenus();
  void loadSendTo();
  // Runs a dialog of the window with the window off the top, and puts the
  // window on top once it closes.
  void showDialog(QWidget& dialog);

  ProjectSession& session_;
  bool unloaded_ = false;
};
