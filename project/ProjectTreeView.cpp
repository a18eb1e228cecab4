/*
 * Keeps a tree whose nodes are found by a unique key or by the number of their table row, through
 * two hashes held beside the tree itself. Nodes are made and dropped through the methods here so
 * that the hashes, the node count and the drop highlight stay in step with the items. Text changes
 * are noticed by comparing a node's text with the copy stored under LabelRole, and are passed on
 * to the afterLabelEdit callback. Dragging a node offers its key and a text from the dragText
 * callback; a drop on the tree moves no nodes.
 */
#include "project/ProjectTreeView.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>

#include "editor/editDlg.h"
#include "project/ProjectFileFormat.h"

// Bound to the editor's own name for the type, so that both sides of a drag use the same one.
const QString& ProjectTreeView::kMimeType = editDlg::kProjectNodeType;

namespace {

enum Role : int {
  KeyRole = Qt::UserRole,
  ImageRole,
  SelectedImageRole,
  RowRole,
  LabelRole,  // the text as last set or edited, to tell an edit from a change of data
};

// Takes the desktop theme's icon and falls back to the style's own; an image number outside the
// table gives a null pixmap.
QPixmap picture(int image) {
  using namespace ProjectFormat;
  const struct {
    int image;
    const char* theme;
    QStyle::StandardPixmap fallback;
  } pictures[] = {
      {kFolderImage, "folder", QStyle::SP_DirClosedIcon},
      {kRootImage, "folder-documents", QStyle::SP_DirHomeIcon},
      {kOpenFolderImage, "folder-open", QStyle::SP_DirOpenIcon},
      {kOtherImage, "application-octet-stream", QStyle::SP_FileLinkIcon},
      {kTextImage, "text-plain", QStyle::SP_FileIcon},
      {kPictureImage, "image-x-generic", QStyle::SP_FileIcon},
      {kPageImage, "text-html", QStyle::SP_FileIcon},
  };
  for (const auto& p : pictures) {
    if (p.image != image) continue;
    const QIcon icon = QIcon::fromTheme(QLatin1String(p.theme), QApplication::style()->standardIcon(p.fallback));
    return icon.pixmap(16, 16);
  }
  return {};
}

}  // namespace

ProjectTreeView::ProjectTreeView(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("TreeView1"));
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
  setDropIndicatorShown(false);
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) { itemChanged(node); });
}

QIcon ProjectTreeView::nodeIcon(int image, int selectedImage) {
  // One number for the pair: images 3 and 5 give 305. Pairs stay distinct as long as selectedImage
  // is between 0 and 99.
  const int id = image * 100 + selectedImage;
  auto it = icons_.constFind(id);
  if (it != icons_.constEnd()) return *it;
  QIcon icon;
  icon.addPixmap(picture(image), QIcon::Normal);
  icon.addPixmap(picture(selectedImage), QIcon::Selected);
  icons_.insert(id, icon);
  return icon;
}

// Makes and registers a node without placing it; the caller must put it in the tree. The data is
// set while the node is outside the tree, so itemChanged does not run for it.
QTreeWidgetItem* ProjectTreeView::make(const QString& key, const QString& text, int image, int selectedImage) {
  auto* node = new QTreeWidgetItem;
  node->setText(0, text);
  node->setData(0, KeyRole, key);
  node->setData(0, ImageRole, image);
  node->setData(0, SelectedImageRole, selectedImage);
  node->setData(0, LabelRole, text);
  node->setIcon(0, nodeIcon(image, selectedImage));
  node->setFlags(node->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
  // A node with an empty key is counted but cannot be found by key, so addNode cannot use it as a
  // parent.
  if (!key.isEmpty()) keys_.insert(key, node);
  ++count_;
  return node;
}

QTreeWidgetItem* ProjectTreeView::addRoot(const QString& key, const QString& text, int image, int selectedImage) {
  if (hasKey(key)) return nullptr;
  QTreeWidgetItem* node = make(key, text, image, selectedImage);
  addTopLevelItem(node);
  return node;
}

// The parent is checked before the key, so a call wrong in both reports "Element not found". An
// empty parentKey fails too: top-level nodes come from addRoot. On failure nothing is made, and
// error may be null.
QTreeWidgetItem* ProjectTreeView::addNode(const QString& parentKey, const QString& key, const QString& text,
                                          int image, int selectedImage, QString* error) {
  QTreeWidgetItem* parent = parentKey.isEmpty() ? nullptr : keys_.value(parentKey);
  if (!parent) {
    if (error) *error = QStringLiteral("Element not found");
    return nullptr;
  }
  if (hasKey(key)) {
    if (error) *error = QStringLiteral("Key is not unique in collection");
    return nullptr;
  }
  QTreeWidgetItem* node = make(key, text, image, selectedImage);
  parent->addChild(node);
  return node;
}

// Takes a node and everything below it out of the hashes and the count but deletes nothing. It
// reads the nodes' data, so it must run before the delete.
void ProjectTreeView::forget(QTreeWidgetItem* node) {
  for (int i = 0; i < node->childCount(); ++i) forget(node->child(i));
  const QString k = key(node);
  // An entry goes only if it still points at this node, so another node now holding the key or row
  // keeps its own.
  if (!k.isEmpty() && keys_.value(k) == node) keys_.remove(k);
  if (const qint64 row = rowOf(node); row && rows_.value(row) == node) rows_.remove(row);
  // Otherwise the next markDropTarget would write to a deleted node.
  if (dropTarget_ == node) dropTarget_ = nullptr;
  --count_;
}

void ProjectTreeView::removeNode(QTreeWidgetItem* node) {
  if (!node) return;
  forget(node);
  // Deletes the children as well and takes the node out of the tree.
  delete node;
}

void ProjectTreeView::clearNodes() {
  keys_.clear();
  rows_.clear();
  dropTarget_ = nullptr;
  count_ = 0;
  clear();
}

QString ProjectTreeView::key(const QTreeWidgetItem* node) {
  return node ? node->data(0, KeyRole).toString() : QString();
}
int ProjectTreeView::image(const QTreeWidgetItem* node) { return node ? node->data(0, ImageRole).toInt() : 0; }
int ProjectTreeView::selectedImage(const QTreeWidgetItem* node) {
  return node ? node->data(0, SelectedImageRole).toInt() : 0;
}
qint64 ProjectTreeView::rowOf(const QTreeWidgetItem* node) {
  return node ? node->data(0, RowRole).toLongLong() : 0;
}

// Row 0 means no row: it ends the old link and makes no new one.
void ProjectTreeView::setRowOf(QTreeWidgetItem* node, qint64 row) {
  if (const qint64 old = rowOf(node)) rows_.remove(old);
  node->setData(0, RowRole, row);
  if (row) rows_.insert(row, node);
}

void ProjectTreeView::setNodeText(QTreeWidgetItem* node, const QString& text) {
  node->setData(0, LabelRole, text);
  node->setText(0, text);
}

void ProjectTreeView::itemChanged(QTreeWidgetItem* node) {
  const QString oldText = node->data(0, LabelRole).toString();
  const QString newText = node->text(0);
  // The signal also comes for changes of icon, row number or highlight; these leave both texts
  // equal and end here.
  if (oldText == newText) return;
  // Storing the text raises the signal again; that inner call finds equal texts and returns, so
  // the callback runs once for an edit.
  node->setData(0, LabelRole, newText);
  if (afterLabelEdit) afterLabelEdit(node, oldText, newText);
}

// --- drag and drop -------------------------------------------------------------

QMimeData* ProjectTreeView::dragData() const {
  auto* data = new QMimeData;
  data->setText(dragText ? dragText() : QString());
  data->setData(kMimeType, key(currentItem()).toUtf8());
  return data;
}

void ProjectTreeView::startDrag(Qt::DropActions) {
  QTreeWidgetItem* node = currentItem();
  if (!node) return;
  dragging_ = true;
  auto* drag = new QDrag(this);
  drag->setMimeData(dragData());
  // The node as the tree draws it: its picture and its text.
  const QRect rect = visualItemRect(node);
  if (rect.isValid()) drag->setPixmap(viewport()->grab(rect));
  // Blocks until the drag is over, so a drop on this tree runs dropEvent inside this call.
  drag->exec(Qt::CopyAction, Qt::CopyAction);
  // Also clears the highlight when the drag ended without a drop here.
  markDropTarget(nullptr);
}

void ProjectTreeView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kMimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ProjectTreeView::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasFormat(kMimeType)) {
    event->ignore();
    return;
  }
  dragOver(event->position().toPoint());
  event->acceptProposedAction();
}

void ProjectTreeView::dragLeaveEvent(QDragLeaveEvent*) { markDropTarget(nullptr); }

// The base class is not called, so its own moving or copying of items does not happen.
void ProjectTreeView::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasFormat(kMimeType)) {
    event->ignore();
    return;
  }
  dropped();
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void ProjectTreeView::dragOver(const QPoint& pos) {
  // Over empty space itemAt gives null, which clears the highlight.
  if (dragging_) markDropTarget(itemAt(pos));
}

void ProjectTreeView::dropped() {
  markDropTarget(nullptr);
  dragging_ = false;
}

void ProjectTreeView::markDropTarget(QTreeWidgetItem* node) {
  // Move events come in numbers; staying on one node costs no repaint.
  if (node == dropTarget_) return;
  if (dropTarget_) {
    // Empty values hand the colours back to the tree's style.
    dropTarget_->setData(0, Qt::BackgroundRole, QVariant());
    dropTarget_->setData(0, Qt::ForegroundRole, QVariant());
  }
  dropTarget_ = node;
  if (node) {
    node->setData(0, Qt::BackgroundRole, palette().brush(QPalette::Highlight));
    node->setData(0, Qt::ForegroundRole, palette().brush(QPalette::HighlightedText));
  }
}

void ProjectTreeView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  // The callback gets the screen position, after the tree's own handling of the release.
  if (event->button() != Qt::LeftButton && mouseUp) mouseUp(event->button(), event->globalPosition().toPoint());
}
