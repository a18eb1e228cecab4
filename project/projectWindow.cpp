/*
 * Shows a project as a tree and keeps its data in two tables beside it, ListView1 for files and
 * ListView2 for folders. A node and its table row are made together by addFile or addFolder and
 * tied by the row's id; fileRow and folderRow follow that tie back, and label edits are written
 * through it. Menu commands go to ProjectCommands or to hooks of the session. Form_Load fills the
 * empty project, and closing asks the user first, then Form_Unload clears everything and tells the
 * session.
 */
#include "project/projectWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTreeWidgetItem>

#include "frame/shared/Settings.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "project/NewProjDialog.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectListView.h"
#include "project/ProjectProperties.h"
#include "project/ProjectSession.h"
#include "project/ProjectTreeView.h"
#include "script/ScriptNumbers.h"

using namespace ProjectFormat;

namespace {

// Twips become whole pixels, rounded toward zero: at 15 twips to the pixel, 9495 gives 633. The
// max keeps a reported 0 from becoming a division by zero.
int twipsX(int twips) { return twips / std::max(1, platform::ui().twipsPerPixelX()); }
int twipsY(int twips) { return twips / std::max(1, platform::ui().twipsPerPixelY()); }

QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsX(left), twipsY(top), twipsX(width), twipsY(height));
}

}  // namespace

projectWindow::projectWindow(ProjectSession& session) : QMainWindow(nullptr), session_(session) {
  setObjectName(QStringLiteral("projectWindow"));
  setWindowTitle(QStringLiteral("Project Window"));
  setWindowIcon(QIcon::fromTheme(QStringLiteral("folder-documents")));

  auto* client = new QWidget(this);
  setCentralWidget(client);
  TreeView1 = new ProjectTreeView(client);
  ListView1 = new ProjectListView(
      QStringLiteral("ListView1"),
      {QStringLiteral("File"), QStringLiteral("Path"), QStringLiteral("Type"), QStringLiteral("Created"),
       QStringLiteral("Modified"), QStringLiteral("Version"), QStringLiteral("Data")},
      client);
  ListView1->setLabelEdit(true);
  ListView2 = new ProjectListView(QStringLiteral("ListView2"),
                                  {QStringLiteral("Path"), QStringLiteral("Name"), QStringLiteral("Text")}, client);
  // The lists keep these fixed places while Form_Resize stretches the tree over the whole client,
  // so they are raised to stand above it.
  ListView1->setGeometry(twipsRect(3540, 120, 2595, 1875));
  ListView2->setGeometry(twipsRect(6360, 120, 2595, 1875));
  ListView1->raise();
  ListView2->raise();

  makeMenus();

  // The tree knows nothing of the tables; these hooks are how its drags, label edits and mouse
  // releases reach the window.
  TreeView1->dragText = [this] { return CreateShortcutText(); };
  TreeView1->afterLabelEdit = [this](QTreeWidgetItem* node, const QString& oldText, const QString& newText) {
    TreeView1_AfterLabelEdit(node, oldText, newText);
  };
  TreeView1->mouseUp = [this](Qt::MouseButton button, const QPoint& at) { TreeView1_MouseUp(button, at); };
  // Mouse presses on rows are delivered to the viewport, not to the list widget, so the filter has
  // to sit there.
  ListView1->viewport()->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { ListView1_DblClick(row); });

  // At 15 twips to the pixel this is a window of 633 by 148 at (5, 333).
  const QRect place = twipsRect(75, 4995, 9495, 2220);
  move(place.topLeft());
  resize(place.size());
}

projectWindow::~projectWindow() = default;

void projectWindow::makeMenus() {
  // Makes one menu entry, gives it an object name it can be found by, and ties its click to `run`.
  // The result is kept in a member where the entry is changed or used later.
  auto item = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> run) {
    QAction* a = menu->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return a;
  };
  using namespace ProjectCommands;
  popup_menu = menuBar()->addMenu(QStringLiteral("&File"));
  popup_menu->setObjectName(QStringLiteral("popup_menu"));
  edit = item(popup_menu, "edit", "&Edit", [this] { Edit(*this); });
  print = item(popup_menu, "print", "&Print", [this] { Print(*this); });
  popup_menu->addSeparator();
  send_to = popup_menu->addMenu(QStringLiteral("&Send To"));
  send_to->setObjectName(QStringLiteral("send_to"));
  sendto_code = item(send_to, "sendto_code", "&Code Editor", [this] { Edit(*this); });
  sendto_lpe = item(send_to, "sendto_lpe", "&Graphical Editor", [] { GraphicalEditor(); });
  applistSeparator = send_to->addSeparator();
  applistSeparator->setObjectName(QStringLiteral("applist"));
  // Stays hidden until loadSendTo finds a count of applications in the settings.
  applistSeparator->setVisible(false);
  new_menu = popup_menu->addMenu(QStringLiteral("&New"));
  new_menu->setObjectName(QStringLiteral("new_menu"));
  new_folder = item(new_menu, "new_folder", "&Folder", [this] { NewFolder(*this); });
  new_shortcut = item(new_menu, "new_shortcut", "&Shortcut", [this] { NewShortcut(*this); });
  new_menu->addSeparator();
  new_web = item(new_menu, "new_web", "Web Page", [this] { NewFile(*this, NewFileKind::WebPage); });
  new_jpeg = item(new_menu, "new_jpeg", "JPEG Image", [this] { NewFile(*this, NewFileKind::JpegImage); });
  new_gif = item(new_menu, "new_gif", "GIF Image", [this] { NewFile(*this, NewFileKind::GifImage); });
  new_text = item(new_menu, "new_text", "Text Document", [this] { NewFile(*this, NewFileKind::TextDocument); });
  // Entries from here on down in the menu use the same commands as others above: Other starts
  // NewShortcut, just as Shortcut does.
  new_menu->addSeparator();
  new_other = item(new_menu, "new_other", "&Other...", [this] { NewShortcut(*this); });
  popup_menu->addSeparator();
  create_shortcut = item(popup_menu, "create_shortcut", "Create S&hortcut", [this] { CreateShortcut(*this); });
  edit_delete = item(popup_menu, "edit_delete", "&Delete", [this] { Delete(*this); });
  edit_rename = item(popup_menu, "edit_rename", "&Rename", [this] { edit_rename_Click(); });
  popup_menu->addSeparator();
  view_properties = item(popup_menu, "view_properties", "&Properties", [this] { view_properties_Click(); });
  popup_menu->addSeparator();
  view_propys = item(popup_menu, "view_propys", "Pro&ject Properties...", [this] { view_propys_Click(); });
  // The context menu's bold item is only the context menu's.
  connect(popup_menu, &QMenu::aboutToHide, this, [this] { popup_menu->setDefaultAction(nullptr); });

  view_menu = menuBar()->addMenu(QStringLiteral("&View"));
  view_menu->setObjectName(QStringLiteral("view_menu"));
  expand_collapse = item(view_menu, "expand_collapse", "&Expand", [this] { expand_collapse_Click(); });
  view_menu->addSeparator();
  view_options = item(view_menu, "view_options", "&Options...", [this] {
    // The hook is looked up at the click, so it may be set or replaced after the menus are made.
    // The Help entries work the same way.
    if (session_.ShowOptions) session_.ShowOptions();
  });
  view_options->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  // The caption is brought up to date just before the menu shows, since the selection and the
  // node's state may have changed since the last time.
  connect(view_menu, &QMenu::aboutToShow, this, [this] { view_menu_Click(); });

  help_menu = menuBar()->addMenu(QStringLiteral("&Help"));
  help_menu->setObjectName(QStringLiteral("help_menu"));
  help_topics = item(help_menu, "help_topics", "&Help Topics", [this] {
    if (session_.ShowHelpContents) session_.ShowHelpContents();
  });
  help_topics->setShortcut(QKeySequence(Qt::Key_F1));
  help_menu->addSeparator();
  help_about = item(help_menu, "help_about", "&About...", [this] {
    if (session_.ShowAboutBox) session_.ShowAboutBox();
  });
}

// --- load and close ----------------------------------------------------------------

void projectWindow::Form_Load() {
  // All three views are emptied together, because the nodes refer to rows by id. The root must
  // come first: addNode finds the parent by its key and refuses a node whose parent is not there.
  TreeView1->clearNodes();
  ListView1->clearRows();
  ListView2->clearRows();
  TreeView1->addRoot(kRootKey, kUntitledProject, kRootImage, kRootImage);
  TreeView1->addNode(kRootKey, kWebRootKey, QStringLiteral("Web Root"), kFolderImage, kOpenFolderImage);
  view_options->setEnabled(bool(session_.ShowOptions));
  loadSendTo();
}

// Adds the user's own applications to the Send To menu. The settings hold NumApps and, for each
// number, a caption and a command: with NumApps 2 the names read are App1N, App1T, App2N and
// App2T. A count that is no number or is 0 adds nothing.
void projectWindow::loadSendTo() {
  const QString section = QStringLiteral("SendTo");
  const ScriptNumbers::Whole count =
      ScriptNumbers::toWhole(ReadSetting(QString(), section, QStringLiteral("NumApps"), QStringLiteral("0")), 16);
  if (!count.ok() || count.value == 0) return;
  applistSeparator->setVisible(true);
  for (int i = 1; i <= count.value; ++i) {
    const QString app = QStringLiteral("App") + QString::number(i);
    const QString caption = ReadSetting(QString(), section, app + QLatin1Char('N'));
    const QString command = ReadSetting(QString(), section, app + QLatin1Char('T'));
    // An entry without a caption is left out and takes no number: if App1N is empty, App2 becomes
    // applist(1).
    if (caption.isEmpty()) continue;
    QAction* a = send_to->addAction(caption);
    a->setObjectName(QStringLiteral("applist(%1)").arg(applist.size() + 1));
    // The index starts at 1 and is taken before the push. applist and applistCommands grow
    // together here, so a skipped entry must not be added to just one of them.
    const int index = int(applist.size()) + 1;
    connect(a, &QAction::triggered, this, [this, index] { ProjectCommands::SendTo(*this, index); });
    applist.push_back(a);
    applistCommands << command;
  }
}

// Once unloaded, the window closes without asking again. Otherwise a refusal from Form_QueryUnload
// leaves the window and its data as they were.
void projectWindow::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  if (!Form_QueryUnload()) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

bool projectWindow::Form_QueryUnload() {
  const int answer = platform::ui().msgBox(
      QStringLiteral("Are you sure you want to close this project and discard any changes you have made?"),
      platform::vbYesNo, QStringLiteral("Discard Changes?"));
  if (answer == platform::vbNo) return false;
  if (session_.ProjectSave) session_.ProjectSave();
  return true;
}

void projectWindow::Form_Unload() {
  // The flag is set before any clearing, so a second call, even one made from within this one,
  // does nothing. The session is told last, when the window is already empty and hidden.
  if (unloaded_) return;
  unloaded_ = true;
  // Nothing of this project may carry over into the next one shown.
  session_.header = ProjectHeader{};
  TreeView1->clearNodes();
  ListView1->clearRows();
  ListView2->clearRows();
  Tag.clear();
  hide();
  session_.windowUnloaded();
}

void projectWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

// The tree has no layout to size it, so this has to run on each resize. The lists are not moved.
void projectWindow::Form_Resize() {
  if (QWidget* client = centralWidget()) TreeView1->setGeometry(0, 0, client->width(), client->height());
}

// --- the model ---------------------------------------------------------------------

QTreeWidgetItem* projectWindow::fileRow(QTreeWidgetItem* node) const {
  if (!node) return nullptr;
  const int image = ProjectTreeView::image(node);
  if (isFolderImage(image) || image == kRootImage) return nullptr;
  return ListView1->row(ProjectTreeView::rowOf(node));
}

QTreeWidgetItem* projectWindow::folderRow(QTreeWidgetItem* node) const {
  if (!node || !isFolderImage(ProjectTreeView::image(node))) return nullptr;
  return ListView2->row(ProjectTreeView::rowOf(node));
}

// The cells are given by position, so their order must follow the members of the entry. A null row
// gives an empty entry, so callers may pass the result of a failed lookup.
ProjectFileEntry projectWindow::fileEntry(const QTreeWidgetItem* row) const {
  if (!row) return {};
  return {row->text(colFile),     row->text(colPath),    row->text(colType), row->text(colCreated),
          row->text(colModified), row->text(colVersion), row->text(colData)};
}

void projectWindow::setFileEntry(QTreeWidgetItem* row, const ProjectFileEntry& e) {
  const QString cells[] = {e.FileName, e.Path, e.Type, e.Created, e.Modified, e.Version, e.Data};
  // The column number is also the index into cells, so colFile must be 0 and the array must keep
  // the column order. Only the row changes: the node's text and key stay as they are.
  for (int c = colFile; c <= colData; ++c) row->setText(c, cells[c]);
}

ProjectFolderEntry projectWindow::folderEntry(const QTreeWidgetItem* row) const {
  if (!row) return {};
  return {row->text(colFolderPath), row->text(colFolderName), row->text(colFolderText)};
}

// The entry's Path is the key of the parent node and its Data becomes the node's own key. The node
// is made first because the tree can refuse it, for an unknown parent or a key in use; that way no
// row is left without a node. `position` places the row in the table, while the node goes last
// under its parent.
QTreeWidgetItem* projectWindow::addFile(const ProjectFileEntry& e, int image, int position, QString* error) {
  QTreeWidgetItem* node = TreeView1->addNode(e.Path, e.Data, e.FileName, image, image, error);
  if (!node) return nullptr;
  QTreeWidgetItem* row =
      ListView1->addRow({e.FileName, e.Path, e.Type, e.Created, e.Modified, e.Version, e.Data}, position);
  TreeView1->setRowOf(node, ProjectListView::rowId(row));
  return node;
}

// Works as addFile does, but here Name is the key and Text is what the tree shows. Parents must be
// added before what lies in them.
QTreeWidgetItem* projectWindow::addFolder(const ProjectFolderEntry& e, int position, QString* error) {
  QTreeWidgetItem* node = TreeView1->addNode(e.Path, e.Name, e.Text, kFolderImage, kOpenFolderImage, error);
  if (!node) return nullptr;
  QTreeWidgetItem* row = ListView2->addRow({e.Path, e.Name, e.Text}, position);
  TreeView1->setRowOf(node, ProjectListView::rowId(row));
  return node;
}

// Entries come in table order, which is set by the positions given to addFolder and not by the
// shape of the tree.
std::vector<ProjectFolderEntry> projectWindow::folders() const {
  std::vector<ProjectFolderEntry> out;
  out.reserve(ListView2->rowCount());
  for (int i = 0; i < ListView2->rowCount(); ++i) out.push_back(folderEntry(ListView2->rowAt(i)));
  return out;
}

std::vector<ProjectFileEntry> projectWindow::files() const {
  std::vector<ProjectFileEntry> out;
  out.reserve(ListView1->rowCount());
  for (int i = 0; i < ListView1->rowCount(); ++i) out.push_back(fileEntry(ListView1->rowAt(i)));
  return out;
}

// `except` leaves out one row, so that an entry being changed does not clash with its own value.
// The comparison is exact, including case.
bool projectWindow::dataUsed(const QString& data, const QTreeWidgetItem* except) const {
  for (int i = 0; i < ListView1->rowCount(); ++i) {
    const QTreeWidgetItem* row = ListView1->rowAt(i);
    if (row != except && row->text(colData) == data) return true;
  }
  return false;
}

// Counts up from n to the first free key: with prefix "File", n 3 and File3 and File4 taken, it
// gives File5. Both places are checked because setFileEntry can change a row's Data without
// changing the node's key. Nothing is reserved, so the next call gives the same key until it is
// used.
QString projectWindow::newKey(const QString& prefix, int n) const {
  for (;; ++n) {
    const QString key = prefix + QString::number(n);
    if (!TreeView1->hasKey(key) && !dataUsed(key)) return key;
  }
}

QString projectWindow::CreateShortcutText() const {
  const QTreeWidgetItem* node = TreeView1->selectedNode();
  if (!node) return {};
  QString address = node->text(0);
  // A quote in the text would end the attribute early: a"b becomes <A HREF="a&quot;b">.
  address.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  return QStringLiteral("<A HREF=\"") + address + QStringLiteral("\">");
}

void projectWindow::setStaysOnTop(bool on) {
  // Changing a window flag hides the window in Qt, so its place and visibility are saved and put
  // back. Returning early when nothing changes spares the window that hiding and showing.
  if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on) return;
  const QRect place = geometry();
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  setGeometry(place);
  if (shown) show();
}

// --- events ------------------------------------------------------------------------

void projectWindow::popupFileMenu(const QPoint& globalPos) {
  // Edit is marked bold for this showing only. popup returns at once, while the menu is still
  // open, so the mark is taken off by the aboutToHide connection and not here.
  popup_menu->setDefaultAction(edit);
  popup_menu->popup(globalPos);
}

void projectWindow::TreeView1_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
  if (button != Qt::LeftButton) popupFileMenu(globalPos);
}

// The menu needs a current row. The filter runs before the list handles the press, so this is the
// row that was current before the click.
void projectWindow::ListView1_MouseDown(Qt::MouseButton button, const QPoint& globalPos) {
  if (button == Qt::RightButton && ListView1->currentItem()) popupFileMenu(globalPos);
}

bool projectWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    ListView1_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
  }
  // The press is passed on, so the list still selects and starts double clicks as usual.
  return QMainWindow::eventFilter(watched, event);
}

void projectWindow::ListView1_DblClick(QTreeWidgetItem* row) { ProjectCommands::EditRow(*this, row); }

// Copies the new label into the table, which is what files() and folders() read. A folder changes
// only its Text, not the Name that serves as its key, so the nodes below still find their parent.
// A node without a row is left with just its new label.
void projectWindow::TreeView1_AfterLabelEdit(QTreeWidgetItem* node, const QString&, const QString& newText) {
  if (isFolderImage(ProjectTreeView::image(node))) {
    if (QTreeWidgetItem* row = folderRow(node)) row->setText(colFolderText, newText);
    return;
  }
  if (QTreeWidgetItem* row = fileRow(node)) row->setText(colFile, newText);
}

void projectWindow::edit_rename_Click() {
  // Only opens the editor; the result comes later through TreeView1_AfterLabelEdit.
  if (QTreeWidgetItem* node = TreeView1->selectedNode()) TreeView1->editItem(node, 0);
}

void projectWindow::view_menu_Click() {
  const QTreeWidgetItem* node = TreeView1->selectedNode();
  // With nothing selected the caption stays as it last was, and expand_collapse_Click does
  // nothing.
  if (!node) return;
  expand_collapse->setText(node->isExpanded() ? QStringLiteral("&Collapse") : QStringLiteral("&Expand"));
}

void projectWindow::expand_collapse_Click() {
  if (QTreeWidgetItem* node = TreeView1->selectedNode()) node->setExpanded(!node->isExpanded());
}

void projectWindow::showDialog(QWidget& dialog) {
  // A window that stays on top could cover the dialog, so the flag is off while the dialog runs.
  // Afterwards it is on, whatever it was before.
  setStaysOnTop(false);
  platform::ui().showModal(dialog);
  setStaysOnTop(true);
}

void projectWindow::view_properties_Click() {
  QTreeWidgetItem* node = TreeView1->selectedNode();
  const int image = ProjectTreeView::image(node);
  QTreeWidgetItem* row = fileRow(node);
  // A file node whose row cannot be found gets the message too, so the dialog opens only for a
  // node with a row behind it.
  if (!node || isFolderImage(image) || image == kRootImage || !row) {
    platform::ui().msgBox(QStringLiteral("Selected item has no properties."));
    return;
  }
  ProjectProperties dialog(*this, node);
  dialog.Form_Load();
  showDialog(dialog);
}

void projectWindow::view_propys_Click() {
  NewProjDialog dialog(*this);
  // The fields are filled before the dialog is shown. The dialog is a local, so it must be
  // finished when showDialog returns.
  dialog.Form_Load();
  showDialog(dialog);
}
