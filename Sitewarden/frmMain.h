#pragma once
// Sitewarden's main window: the open project as a folder tree and the items
// of the selected folder, the docked toolbar (which tears off into a window
// of its own), the status bar with the selected node's path, the menus, the
// project file commands and the window's settings.  The commands on items
// and folders are SiteCommands'; the dialogs act on the same project.
//
// Controls are placed by hand in twips, as the layout rule gives them.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "Sitewarden/ProjectClipboard.h"
#include "Sitewarden/SiteProject.h"
#include "platform/ServerActivation.h"

class FolderTree;
class ItemList;
class QLabel;
class QMenu;
class SiteCommands;
class SiteToolbar;
class ToolbarWindow;
class frmFind;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  // Twips of the designed controls.
  static constexpr int kToolbarHeight = 420;
  static constexpr int kStatusHeight = 285;
  static constexpr int kSplitterWidth = 150;

  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
  };
  struct Layout {
    Rect toolbar, tree, list, splitter, status;
  };
  // The layout of a window whose inner area is W by H twips.
  static Layout computeLayout(int W, int H, bool toolbarVisible, bool statusVisible, int split, int barLeft);

  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  SiteProject& project() { return project_; }
  ProjectClipboard& clipboard() { return clipboard_; }
  SiteCommands& commands() { return *commands_; }
  QAction* action(const QString& name) const;
  QMenu* menu(const QString& name) const;

  // The current project path; empty until the project is opened or saved.
  QString projectPath() const;
  void setProjectPath(const QString& path);
  // Opens a project file in place of the open project (the start-up's
  // command line and Open): a load that stops part way says so, and the
  // next Save asks for a name.
  void LoadProject(const QString& path);

  // The main window's operations for the dialogs and the toolbar window.
  void MenuAccess(const QString& lpMenu);
  void ResizeControls();
  void RefreshItemList(int keepRow = 0);

  // The selection: the folder of the selected node (null for the project's
  // node or none) and the selected row.
  int selectedFolder() const;
  FolderRef currentFolder() const;
  int selectedRow() const;
  void selectFolder(int position);
  // The folder of the selected node, or the folder lookup's box and null.
  FolderRef findCurrentFolder();
  // Rebuilds the tree from the project (the project's node selected).
  void rebuildTree();

  // File commands.  Save and Save As answer whether the project was saved.
  void file_new_Click();
  void file_open_Click();
  bool file_save_Click();
  bool file_saveas_Click();
  void publish_project_Click();
  void file_exit_Click();
  void help_topics_Click();
  void help_about_Click();
  void file_find_Click();
  void item_edit_Click();
  void edit_cat_Click();
  void item_projectname_Click();
  void edit_item_Click();

  // View commands and the menus' states when they open.
  void view_toolbar_Click();
  void view_statusbar_Click();
  void view_icons_Click(int view);
  void view_columnheaders_Click();
  void view_rootlines_Click();
  void editMenuOpening();
  void viewMenuOpening();

  // The splitter let go over `target` at `windowX` pixels from the window's
  // inner left edge; the docked toolbar let go over `target`.
  void picDrag_DragDrop(QWidget* target, int windowX);
  void SSPanel1_DragDrop(QWidget* target);
  void dockToolbar();
  ToolbarWindow* floatingToolbar() const;
  frmFind* findDialog() const;

  // Window state kept by the window.
  int split() const { return split_; }
  int barLeft() const { return barLeft_; }
  bool toolbarVisible() const { return toolbarShown_; }
  bool statusVisible() const { return statusShown_; }
  Layout currentLayout() const;
  void SaveSettings();

  // Where Edit Item and Publish find their servers (tests point them
  // elsewhere).
  platform::ServerActivation::Options tessarinActivation;
  platform::ServerActivation::Options transManActivation;
  bool publishing() const { return publishing_; }
  void setPublishing(bool on) { publishing_ = on; }

  SiteToolbar* SSPanel1 = nullptr;
  FolderTree* TreeView1 = nullptr;
  ItemList* ListView1 = nullptr;
  QWidget* picDrag = nullptr;
  QLabel* StatusBar1 = nullptr;
  QLabel* lblFilename = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void readSettings();
  // Asks whether to save first; false when the command must not go on.
  bool askToSave(const QString& prompt, const QString& title);
  void resetProject();

  SiteProject project_;
  ProjectClipboard clipboard_;
  std::unique_ptr<SiteCommands> commands_;
  QWidget* inner_ = nullptr;
  QPointer<ToolbarWindow> floating_;
  QPointer<frmFind> find_;
  QTimer refreshTimer_;
  int split_ = 45;
  int barLeft_ = 0;
  bool toolbarShown_ = true;
  bool statusShown_ = true;
  bool mustSaveAs_ = false;
  bool publishing_ = false;
  bool editing_ = false;
  bool splitterDragging_ = false;
};
