/*
 * Runs the main window: it holds the open project, shows its folders in a tree and the selected
 * folder's items in a list, and turns menu, toolbar and mouse events into commands. Menu entries
 * are named actions, and the toolbar triggers them by name, so both take the same path. A change
 * of project goes through rebuildTree(), which emits no tree signals, and then RefreshItemList(),
 * which fills the list. Positions and sizes are worked out in twips by computeLayout() and applied
 * in pixels by ResizeControls().
 */
#include "Sitewarden/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTreeWidget>

#include "Sitewarden/EditItem.h"
#include "Sitewarden/FolderProps.h"
#include "Sitewarden/FolderTree.h"
#include "Sitewarden/ItemList.h"
#include "Sitewarden/ItemProperties.h"
#include "Sitewarden/ProjectProps.h"
#include "Sitewarden/PublishDlg.h"
#include "Sitewarden/ShortDate.h"
#include "Sitewarden/SiteCommands.h"
#include "Sitewarden/SiteIcons.h"
#include "Sitewarden/SiteProjectFile.h"
#include "Sitewarden/SiteToolbar.h"
#include "Sitewarden/SitewardenSettings.h"
#include "Sitewarden/ToolbarWindow.h"
#include "Sitewarden/frmAbout.h"
#include "Sitewarden/frmFind.h"
#include "common/PublicTessarinClient.h"
#include "common/TransManClient.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace {

const QString kFolderNotFound = QStringLiteral("Error:  Could not find folder.");
const QString kProjectFilter = QStringLiteral("Projects|*.tnp|All Files|*.*|");
constexpr int kProjectDialogFlags = 6150;

// Shows the wait cursor for its lifetime.
struct WaitCursor {
  // Read before the constructor body runs, so it holds the pointer from before the hourglass.
  // Restoring that value, not a fixed one, lets these guards nest.
  int before = platform::ui().mousePointer();
  WaitCursor() { platform::ui().setMousePointer(platform::vbHourglass); }
  ~WaitCursor() { platform::ui().setMousePointer(before); }
};

// False for a null target, as when a drop lands outside the program's windows.
bool within(const QWidget* target, const QWidget* area) {
  return target && area && (target == area || area->isAncestorOf(target));
}

}  // namespace

// Works in twips from its arguments and the size constants. The tree's share is split percent of
// the width less half the gap: with a gap of 100, W 9050 and split 30 it is 30 * 9000 / 100 =
// 2700, so the list starts at 2800 and is 6250 wide.
frmMain::Layout frmMain::computeLayout(int W, int H, bool toolbarVisible, bool statusVisible, int split, int barLeft) {
  Layout l;
  const int top = toolbarVisible ? kToolbarHeight : 0;
  const int paneHeight = std::max(0, H - (toolbarVisible ? kToolbarHeight : 0) - (statusVisible ? kStatusHeight : 0));
  const int gap = kSplitterWidth - 100;
  const int treeWidth = std::max(0, split * (W - gap / 2) / 100);
  const int listLeft = treeWidth + gap;
  l.toolbar = {barLeft, 0, W, kToolbarHeight};
  l.tree = {0, top, treeWidth, paneHeight};
  // At split 100 the list would start half a gap beyond the right edge, so its width is held at 0.
  l.list = {listLeft, top, std::max(0, W - listLeft), paneHeight};
  // Begins at the tree's edge and is 100 wider than the gap, so part of it lies under the list. It
  // runs far past the top and bottom, so its height need not follow the window's.
  l.splitter = {treeWidth, -35000, kSplitterWidth, 140000};
  l.status = {0, H - kStatusHeight, W, kStatusHeight};
  return l;
}

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Tessarin Sitewarden"));
  setWindowIcon(TreeIcon(1));
  resize(9045 / 15, 6060 / 15);
  commands_ = std::make_unique<SiteCommands>(*this);
  tessarinActivation = PublicTessarinClient::activationOptions();
  transManActivation = TransManClient::activationOptions();

  inner_ = new QWidget(this);
  inner_->setObjectName(QStringLiteral("inner"));
  inner_->installEventFilter(this);
  setCentralWidget(inner_);

  picDrag = new QWidget(inner_);
  picDrag->setObjectName(QStringLiteral("picDrag"));
  picDrag->setCursor(Qt::SplitHCursor);
  picDrag->installEventFilter(this);
  TreeView1 = new FolderTree(inner_);
  ListView1 = new ItemList(inner_);
  SSPanel1 = new SiteToolbar(inner_);
  StatusBar1 = new QLabel(inner_);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Kept hidden: the label's text is where the project's path is stored, read and written through
  // projectPath() and setProjectPath().
  lblFilename = new QLabel(inner_);
  lblFilename->setObjectName(QStringLiteral("lblFilename"));
  lblFilename->hide();

  connect(SSPanel1, &SiteToolbar::command, this, &frmMain::MenuAccess);
  connect(SSPanel1, &SiteToolbar::dropped, this, &frmMain::SSPanel1_DragDrop);
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { RefreshItemList(); });
  connect(TreeView1, &FolderTree::rowDropped, this,
          [this](int position, Qt::KeyboardModifiers modifiers) { commands_->DropOnNode(position, modifiers); });
  connect(TreeView1, &FolderTree::contextMenuRequested, this, [this](const QPoint& at) { menu("folder")->popup(at); });
  connect(ListView1, &ItemList::labelEdited, this,
          [this](int row, const QString& text) { commands_->RenameItem(row, text); });
  connect(ListView1, &ItemList::rowActivated, this, [this] { edit_item_Click(); });
  connect(ListView1, &ItemList::filesDropped, this, [this](const QStringList& files) { commands_->DropFiles(files); });
  // This is the same menu the menu bar opens, so the default entry is set just for the popup.
  // exec() returns when the popup closes, and the default is then taken off again.
  connect(ListView1, &ItemList::contextMenuRequested, this, [this](const QPoint& at) {
    QMenu* items = menu("item");
    items->setDefaultAction(action("edit_item"));
    items->exec(at);
    items->setDefaultAction(nullptr);
  });

  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(60);
  connect(&refreshTimer_, &QTimer::timeout, this, [this] { RefreshItemList(selectedRow()); });

  buildMenus();
  // Creation: the view settings; then the load starts an untitled project.
  readSettings();
  // Text after the tab is only displayed beside the entry; it registers no shortcut with Qt.
  action("file_exit")->setText(QStringLiteral("E&xit\tAlt+F4"));
  // The tree's signals are blocked while it is rebuilt, so the list and status line need their own
  // refresh afterwards.
  resetProject();
  RefreshItemList();
  ResizeControls();
}

// Both windows are children and would be deleted by the base class anyway, but only after this
// class's members are gone. Deleting them here lets them go while the main window they refer to is
// still whole.
frmMain::~frmMain() {
  if (floating_) delete floating_;
  if (find_) delete find_;
}

ToolbarWindow* frmMain::floatingToolbar() const { return floating_; }

frmFind* frmMain::findDialog() const { return find_; }

// Looks up an action by the name given in buildMenus() and gives null for an unknown one, so an
// entry renamed there must be renamed in its callers too.
QAction* frmMain::action(const QString& name) const { return findChild<QAction*>(name); }

QMenu* frmMain::menu(const QString& name) const { return findChild<QMenu*>(QStringLiteral("menu_") + name); }

// Builds the menus from tables of name, caption, shortcut and handler. The name becomes the
// action's object name, which action() and, through it, MenuAccess() search for.
void frmMain::buildMenus() {
  struct Entry {
    const char* name;
    const char* caption;
    const char* shortcut;
    std::function<void()> run;
    bool separatorAfter;
  };
  const auto addMenu = [this](const char* name, const char* caption, const std::vector<Entry>& entries) {
    QMenu* m = menuBar()->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QStringLiteral("menu_") + QLatin1String(name));
    for (const Entry& e : entries) {
      QAction* a = m->addAction(QString::fromLatin1(e.caption));
      a->setObjectName(QString::fromLatin1(e.name));
      if (*e.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
      connect(a, &QAction::triggered, this, e.run);
      if (e.separatorAfter) m->addSeparator();
    }
    return m;
  };
  addMenu("file", "&File",
          {{"file_new", "&New", "", [this] { file_new_Click(); }, false},
           {"file_open", "&Open...", "Ctrl+O", [this] { file_open_Click(); }, false},
           {"file_save", "&Save", "Ctrl+S", [this] { file_save_Click(); }, false},
           {"file_saveas", "Save &As...", "", [this] { file_saveas_Click(); }, true},
           {"publish_project", "&Publish Project...", "Ctrl+P", [this] { publish_project_Click(); }, true},
           {"file_exit", "E&xit", "", [this] { file_exit_Click(); }, false}});
  QMenu* edit = addMenu("edit", "&Edit",
                        {{"edit_undo", "&Undo", "Ctrl+Z", [this] { commands_->Undo(); }, true},
                         {"edit_cut", "Cu&t", "Ctrl+X", [this] { commands_->Cut(); }, false},
                         {"edit_copy", "&Copy", "Ctrl+C", [this] { commands_->Copy(); }, false},
                         {"edit_paste", "&Paste", "Ctrl+V", [this] { commands_->Paste(); }, false},
                         {"edit_clear", "C&lear", "Del", [this] { commands_->RemoveItem(); }, true},
                         {"file_find", "&Find...", "F3", [this] { file_find_Click(); }, false}});
  connect(edit, &QMenu::aboutToShow, this, &frmMain::editMenuOpening);
  std::vector<Entry> views{{"view_toolbar", "&Toolbar", "", [this] { view_toolbar_Click(); }, false},
                           {"view_statusbar", "&Status Bar", "", [this] { view_statusbar_Click(); }, true}};
  const char* viewCaptions[] = {"&Large Icons", "S&mall Icons", "L&ist", "&Details"};
  static const char* viewNames[] = {"view_icons(0)", "view_icons(1)", "view_icons(2)", "view_icons(3)"};
  // v is captured by value, so each entry keeps its own number; a reference would point to a loop
  // variable that is gone when the entry is chosen.
  for (int v = 0; v < 4; ++v) views.push_back({viewNames[v], viewCaptions[v], "", [this, v] { view_icons_Click(v); }, v == 3});
  views.push_back({"view_columnheaders", "&Column Headers", "", [this] { view_columnheaders_Click(); }, false});
  views.push_back({"view_rootlines", "R&oot Lines", "", [this] { view_rootlines_Click(); }, true});
  views.push_back({"view_refresh", "&Refresh", "F5", [this] { RefreshItemList(); }, false});
  QMenu* view = addMenu("view", "&View", views);
  // Separators are actions too and are passed over. Refresh is a command with no state, so it gets
  // no tick.
  for (QAction* a : view->actions())
    if (!a->isSeparator() && a->objectName() != QLatin1String("view_refresh")) a->setCheckable(true);
  connect(view, &QMenu::aboutToShow, this, &frmMain::viewMenuOpening);
  addMenu("item", "&Item",
          {{"item_new", "&New...", "Ctrl+N", [this] { commands_->NewItem(); }, false},
           {"item_edit", "&Properties...", "Ctrl+R", [this] { item_edit_Click(); }, false},
           {"item_remove", "&Remove", "", [this] { commands_->RemoveItem(); }, true},
           {"edit_item", "&Edit Item...", "Ctrl+E", [this] { edit_item_Click(); }, false}});
  addMenu("folder", "F&older",
          {{"new_cat", "&New...", "Ctrl+W", [this] { commands_->NewFolder(); }, false},
           {"edit_cat", "&Properties...", "Ctrl+D", [this] { edit_cat_Click(); }, false},
           {"rem_cat", "&Remove Folder", "", [this] { commands_->RemoveFolder(); }, true},
           {"item_projectname", "Pro&ject Properties...", "", [this] { item_projectname_Click(); }, false}});
  addMenu("help", "&Help",
          {{"help_topics", "&Help Topics", "F1", [this] { help_topics_Click(); }, true},
           {"help_about", "&About...", "", [this] { help_about_Click(); }, false}});
}

void frmMain::readSettings() {
  const SitewardenSettings s = SitewardenSettings::read();
  barLeft_ = s.barLeft;
  split_ = s.split;
  ListView1->setView(s.view);
  ListView1->setHeadersHidden(s.headersHidden);
  TreeView1->setLineStyle(s.rootLines);
  toolbarShown_ = s.showToolbar;
  statusShown_ = s.showStatus;
}

void frmMain::SaveSettings() {
  SitewardenSettings s;
  s.split = split_;
  s.view = ListView1->view();
  s.headersHidden = ListView1->headersHidden();
  s.rootLines = TreeView1->lineStyle();
  s.showToolbar = toolbarShown_;
  s.showStatus = statusShown_;
  s.write();
}

QString frmMain::projectPath() const { return lblFilename->text(); }

void frmMain::setProjectPath(const QString& path) { lblFilename->setText(path); }

// Drops what belongs to the old project, the clipboard included. The empty path makes the next
// Save ask for a name. Callers must refresh the list themselves, as rebuildTree() emits nothing.
void frmMain::resetProject() {
  project_.ResetProject();
  clipboard_.forgetAll();
  ListView1->clear();
  setProjectPath(QString());
  mustSaveAs_ = false;
  rebuildTree();
}

void frmMain::rebuildTree() {
  // Without the blocker, a change of the current node would call RefreshItemList() while the tree
  // is half built. Folders are added in project order because a node's position is later used as
  // the number for FolderAt().
  const QSignalBlocker quiet(TreeView1);
  TreeView1->reset(project_.Project.Name);
  for (const FolderRef& folder : project_.Folders) TreeView1->addFolderNode(folder->FolderName, folder->FolderPath);
  TreeView1->setCurrentItem(TreeView1->rootNode());
}

void frmMain::LoadProject(const QString& path) {
  resetProject();
  setProjectPath(path);
  ProjectLoad load;
  {
    // The block ends before any message, so the earlier cursor is back by then.
    WaitCursor wait;
    load = LoadProjectFile(path);
  }
  project_ = std::move(load.project);
  rebuildTree();
  RefreshItemList();
  if (!load.complete) {
    // The path still names the file that was read only in part. This sends the next Save through
    // Save As, so the partial project does not overwrite it unasked.
    mustSaveAs_ = true;
    platform::ui().msgBox(QStringLiteral(
        "The project file could not be read completely.  It shows what was read before the error."));
  }
}

int frmMain::selectedFolder() const { return TreeView1->selectedFolder(); }

FolderRef frmMain::currentFolder() const {
  const int position = selectedFolder();
  return position > 0 ? project_.FolderAt(position) : nullptr;
}

// For callers that need a folder: tells the user when there is none and still returns null, so the
// result must be tested.
FolderRef frmMain::findCurrentFolder() {
  FolderRef folder = currentFolder();
  if (!folder) platform::ui().msgBox(kFolderNotFound);
  return folder;
}

int frmMain::selectedRow() const { return ListView1->selectedRow(); }

void frmMain::selectFolder(int position) { TreeView1->selectFolder(position); }

// Refills the list and status line from the selected tree node. A node that is no folder gives an
// empty list. keepRow above 0 selects that row again after the list has been cleared and refilled.
void frmMain::RefreshItemList(int keepRow) {
  // A pending delayed refill would only repeat this one.
  refreshTimer_.stop();
  WaitCursor wait;
  const QTreeWidgetItem* node = TreeView1->currentItem();
  StatusBar1->setText(TreeView1->fullPath(node));
  ListView1->clear();
  const int position = TreeView1->folderPosition(node);
  if (position <= 0) return;
  const FolderRef folder = project_.FolderAt(position);
  if (!folder) {
    platform::ui().msgBox(kFolderNotFound);
    return;
  }
  for (const ItemRef& item : folder->Items)
    ListView1->addRow(item->Description, ItemIconNumber(item->Filename),
                      {item->Filename, item->ItemType, ShortDateText(item->Created), ShortDateText(item->Modified),
                       item->Version, item->Comments});
  if (keepRow > 0) ListView1->setSelectedRow(keepRow);
}

frmMain::Layout frmMain::currentLayout() const {
  const int tx = platform::ui().twipsPerPixelX(), ty = platform::ui().twipsPerPixelY();
  return computeLayout(inner_->width() * tx, inner_->height() * ty, toolbarShown_, statusShown_, split_, barLeft_);
}

void frmMain::ResizeControls() {
  const int tx = platform::ui().twipsPerPixelX(), ty = platform::ui().twipsPerPixelY();
  const Layout l = currentLayout();
  // Integer division rounds down: at 15 twips to the pixel, a left of 2800 becomes pixel 186.
  const auto place = [tx, ty](QWidget* w, const Rect& r) {
    w->setGeometry(r.left / tx, r.top / ty, r.width / tx, r.height / ty);
  };
  SSPanel1->setVisible(toolbarShown_);
  StatusBar1->setVisible(statusShown_);
  place(SSPanel1, l.toolbar);
  place(TreeView1, l.tree);
  place(ListView1, l.list);
  place(picDrag, l.splitter);
  place(StatusBar1, l.status);
  // The splitter shows only in the gap between the tree and the list.
  picDrag->lower();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == inner_ && event->type() == QEvent::Resize) {
    if (!isMinimized()) {
      ResizeControls();
      // Refilling the list follows the last of a run of resizes.
      refreshTimer_.start();
    }
  } else if (watched == picDrag) {
    if (event->type() == QEvent::MouseButtonPress) {
      splitterDragging_ = true;
      return true;
    }
    // After a press Qt sends the release to picDrag wherever the pointer is, so the widget under
    // it has to be looked up by screen position.
    if (event->type() == QEvent::MouseButtonRelease && splitterDragging_) {
      splitterDragging_ = false;
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      picDrag_DragDrop(QApplication::widgetAt(global), inner_->mapFromGlobal(global).x());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Ends a splitter drag. A drop outside the tree and list changes nothing. Otherwise the x position
// becomes a whole percentage: 150 in a width of 600 gives 25, and the clamp keeps it from 0 to
// 100.
void frmMain::picDrag_DragDrop(QWidget* target, int windowX) {
  if (!within(target, TreeView1) && !within(target, ListView1)) return;
  if (inner_->width() <= 0) return;
  split_ = std::clamp(windowX * 100 / inner_->width(), 0, 100);
  ResizeControls();
}

// Dropping the docked bar on either pane tears it off. The tool window is built once and reused,
// because closing it only hides it; its closed signal brings the docked bar back.
void frmMain::SSPanel1_DragDrop(QWidget* target) {
  if (!within(target, TreeView1) && !within(target, ListView1)) return;
  toolbarShown_ = false;
  if (!floating_) {
    floating_ = new ToolbarWindow(*this);
    connect(floating_, &ToolbarWindow::closed, this, &frmMain::dockToolbar);
  }
  floating_->show();
  ResizeControls();
}

void frmMain::dockToolbar() {
  toolbarShown_ = true;
  ResizeControls();
}

// Maps the toolbar's command names to menu actions and triggers those, so a disabled action has no
// effect from the toolbar either. Unknown names are ignored.
void frmMain::MenuAccess(const QString& lpMenu) {
  static const QHash<QString, QString> actions{
      {"filenew", "file_new"},      {"fileopen", "file_open"},   {"filesave", "file_save"},
      {"filesaveas", "file_saveas"}, {"publish", "publish_project"}, {"newfolder", "new_cat"},
      {"editfolder", "edit_cat"},   {"remfolder", "rem_cat"},    {"newitem", "item_new"},
      {"edititem", "item_edit"},    {"remitem", "item_remove"},  {"helptopics", "help_topics"}};
  const auto it = actions.find(lpMenu);
  if (it == actions.end()) return;
  if (QAction* a = action(*it)) a->trigger();
}

// True means the caller may go on. No goes on at once and Cancel stops. Yes opens Save As even
// when the project has a path, and goes on only if the save succeeded.
bool frmMain::askToSave(const QString& prompt, const QString& title) {
  const int answer = platform::ui().msgBox(prompt, platform::vbYesNoCancel, title);
  if (answer == platform::vbCancel) return false;
  // A Save As that is cancelled or fails keeps the project open.
  if (answer == platform::vbYes) return file_saveas_Click();
  return true;
}

void frmMain::file_new_Click() {
  if (!askToSave(QStringLiteral("Do you want to save this document before creating a new one?"), QStringLiteral("New")))
    return;
  resetProject();
  RefreshItemList();
}

void frmMain::file_open_Click() {
  if (!askToSave(QStringLiteral("Do you want to save this document before opening a new one?"), QStringLiteral("Open")))
    return;
  platform::FileDialogRequest request;
  request.filter = kProjectFilter;
  request.defaultExt = QStringLiteral(".tnp");
  request.flags = kProjectDialogFlags;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen) return;
  LoadProject(chosen->fileName);
}

// Saves to the known path, or hands over to Save As when there is none or the last load was
// incomplete. False means the user cancelled or the write failed.
bool frmMain::file_save_Click() {
  if (projectPath().isEmpty() || mustSaveAs_) return file_saveas_Click();
  QString error;
  bool saved;
  {
    WaitCursor wait;
    saved = SaveProjectFile(project_, projectPath(), &error);
  }
  if (!saved) platform::ui().msgBox(QStringLiteral("Errors occured during save of this project!"), platform::vbCritical);
  return saved;
}

bool frmMain::file_saveas_Click() {
  platform::FileDialogRequest request;
  request.filter = kProjectFilter;
  request.defaultExt = QStringLiteral(".tnp");
  request.flags = kProjectDialogFlags;
  const auto chosen = platform::ui().showSave(request);
  if (!chosen) return false;
  setProjectPath(chosen->fileName);
  // Must be cleared first: file_save_Click() would otherwise come straight back here and ask
  // again.
  mustSaveAs_ = false;
  return file_save_Click();
}

void frmMain::publish_project_Click() {
  if (publishing_) return;
  if (projectPath().isEmpty()) {
    platform::ui().msgBox(QStringLiteral("You must save this file before you can publish it."), platform::vbCritical,
                          QStringLiteral("Publish"));
    return;
  }
  PublishDlg dialog(*this);
  platform::ui().showModal(dialog);
}

void frmMain::file_exit_Click() { close(); }

void frmMain::help_topics_Click() {
  platform::starter().openWithDesktop(platform::joinPath(platform::joinPath(platform::programFolder(), "Help"),
                                                         QStringLiteral("Sitewarden.html")));
}

void frmMain::help_about_Click() {
  frmAbout about(this);
  platform::ui().showModal(about);
}

void frmMain::file_find_Click() {
  // One dialog at a time: an open one is brought forward with its search position kept, and a
  // closed one is deleted, so the next starts at the first folder.
  if (!find_) {
    find_ = new frmFind(*this);
    find_->setAttribute(Qt::WA_DeleteOnClose);
  }
  find_->show();
  find_->raise();
  find_->activateWindow();
}

void frmMain::item_edit_Click() {
  if (ListView1->rowCount() == 0 || selectedFolder() <= 0 || selectedRow() == 0) return;
  ItemProperties dialog(*this);
  platform::ui().showModal(dialog);
}

void frmMain::edit_cat_Click() {
  if (selectedFolder() <= 0) return;
  FolderProps dialog(*this);
  platform::ui().showModal(dialog);
}

void frmMain::item_projectname_Click() {
  ProjectProps dialog(*this);
  platform::ui().showModal(dialog);
}

void frmMain::edit_item_Click() {
  // A second Edit Item while the first waits for the main program is not
  // taken.
  if (editing_) return;
  editing_ = true;
  EditItem(*this);
  editing_ = false;
}

// Toggles the docked bar and puts away a floating one. With the bar torn off toolbarShown_ is
// false, so this docks it; hide() sends no close event, so dockToolbar() does not run as well.
void frmMain::view_toolbar_Click() {
  toolbarShown_ = !toolbarShown_;
  if (floating_) floating_->hide();
  ResizeControls();
}

void frmMain::view_statusbar_Click() {
  statusShown_ = !statusShown_;
  ResizeControls();
}

void frmMain::view_icons_Click(int view) {
  ListView1->setView(view);
  // Goes from the last row to the first, so the first row is the one left in view.
  for (int row = ListView1->rowCount(); row >= 1; --row) ListView1->ensureVisible(row);
}

void frmMain::view_columnheaders_Click() { ListView1->setHeadersHidden(!ListView1->headersHidden()); }

void frmMain::view_rootlines_Click() { TreeView1->setLineStyle(TreeView1->lineStyle() == 0 ? 1 : 0); }

void frmMain::editMenuOpening() {
  action("edit_paste")->setEnabled(clipboard_.ClipboardFull());
  action("edit_undo")->setEnabled(clipboard_.UndoAvailable());
}

// Choosing a checkable entry flips its tick by itself, so the ticks are set anew from the real
// state before the menu is seen. For view 2 the loop ticks view_icons(2) and clears the other
// three.
void frmMain::viewMenuOpening() {
  for (int v = 0; v < 4; ++v) action(QStringLiteral("view_icons(%1)").arg(v))->setChecked(ListView1->view() == v);
  action("view_columnheaders")->setChecked(!ListView1->headersHidden());
  action("view_rootlines")->setChecked(TreeView1->lineStyle() != 0);
  action("view_toolbar")->setChecked(toolbarShown_);
  action("view_statusbar")->setChecked(statusShown_);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // publishing_ is tested first, so a close while it is set is refused without asking about
  // saving.
  if (publishing_ || !askToSave(QStringLiteral("Do you want to save this document before exiting?"),
                                QStringLiteral("Quit"))) {
    event->ignore();
    return;
  }
  // Saved before the windows close: closing the floating bar runs dockToolbar(), which sets
  // toolbarShown_ to true and would change what is stored.
  SaveSettings();
  if (floating_) floating_->close();
  if (find_) find_->close();
  event->accept();
}
