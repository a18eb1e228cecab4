/*
 * Shows the project as one root node with the folders as its children and translates between nodes
 * and folder positions. Position 0 is the root and position n is its child n - 1, so nodes have to
 * be added in the project's folder order. Path and image numbers are stored in the nodes under
 * roles of their own. During a drag the tree only marks the node under the pointer; a drop is
 * reported by signal and moves nothing here.
 */
#include "Sitewarden/FolderTree.h"

#include <QDragEnterEvent>
#include <QMimeData>

#include "Sitewarden/ItemList.h"
#include "Sitewarden/SiteIcons.h"

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;

// Keeps the numbers beside the icon, because image() and selectedImage() could not get them back
// from a QIcon.
void setImages(QTreeWidgetItem* node, int image, int selected) {
  QIcon icon = TreeIcon(image);
  // The second picture is used while the node is selected; a folder node shows 2 normally and 3
  // when selected.
  if (selected != image) icon.addPixmap(TreeIcon(selected).pixmap(16), QIcon::Selected);
  node->setIcon(0, icon);
  node->setData(0, kImageRole, image);
  node->setData(0, kSelectedImageRole, selected);
}

}  // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("TreeView1"));
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QTreeWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { emit contextMenuRequested(viewport()->mapToGlobal(p)); });
  setLineStyle(0);
  reset(QStringLiteral("Untitled Project"));
}

void FolderTree::reset(const QString& projectName) {
  // clear() deletes the nodes, so the mark is forgotten first; a pointer left behind would be used
  // by the next setDropHighlight.
  dropHighlight_ = nullptr;
  clear();
  auto* root = new QTreeWidgetItem(this, {projectName});
  setKey(root, QStringLiteral("root"));
  setImages(root, 1, 1);
  root->setExpanded(true);
}

QTreeWidgetItem* FolderTree::addFolderNode(const QString& name, const QString& path) {
  auto* node = new QTreeWidgetItem(rootNode(), {name});
  setKey(node, path);
  setImages(node, 2, 3);
  rootNode()->setExpanded(true);
  return node;
}

int FolderTree::folderNodes() const { return rootNode() ? rootNode()->childCount() : 0; }

// The reverse of nodeOf: the third folder has child index 2 and gives 3. A null node, or one
// deeper than the root's children, gives -1.
int FolderTree::folderPosition(const QTreeWidgetItem* node) const {
  if (!node) return -1;
  if (node == rootNode()) return 0;
  if (node->parent() != rootNode()) return -1;
  // indexOfChild wants a non-const pointer but only compares it.
  return rootNode()->indexOfChild(const_cast<QTreeWidgetItem*>(node)) + 1;
}

QTreeWidgetItem* FolderTree::nodeOf(int folderPosition) const {
  // This is still null if the tree has no root.
  if (folderPosition == 0) return rootNode();
  if (!rootNode() || folderPosition < 1 || folderPosition > folderNodes()) return nullptr;
  return rootNode()->child(folderPosition - 1);
}

void FolderTree::selectFolder(int folderPosition) {
  if (QTreeWidgetItem* node = nodeOf(folderPosition)) setCurrentItem(node);
}

QString FolderTree::fullPath(const QTreeWidgetItem* node) const {
  QStringList texts;
  // Walks up to the root and puts each text in front, so a node "images" under "Site" gives
  // "Site/images". Null gives an empty string.
  for (; node; node = node->parent()) texts.prepend(node->text(0));
  return texts.join(QLatin1Char('/'));
}

QString FolderTree::key(const QTreeWidgetItem* node) { return node ? node->data(0, kKeyRole).toString() : QString(); }

void FolderTree::setKey(QTreeWidgetItem* node, const QString& key) { node->setData(0, kKeyRole, key); }

int FolderTree::image(const QTreeWidgetItem* node) { return node ? node->data(0, kImageRole).toInt() : 0; }

int FolderTree::selectedImage(const QTreeWidgetItem* node) {
  return node ? node->data(0, kSelectedImageRole).toInt() : 0;
}

void FolderTree::setLineStyle(int style) {
  lineStyle_ = style;
  setRootIsDecorated(style != 0);
}

void FolderTree::setDropHighlight(QTreeWidgetItem* node) {
  // Drag moves arrive often, and most stay on the same node, so nothing is repainted then.
  if (dropHighlight_ == node) return;
  // An empty brush gives the old node its normal background back.
  if (dropHighlight_) dropHighlight_->setBackground(0, QBrush());
  dropHighlight_ = node;
  if (node) node->setBackground(0, palette().brush(QPalette::Highlight).color().lighter(160));
}

void FolderTree::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(ItemList::kRowMime))
    event->acceptProposedAction();
  else
    event->ignore();
}

void FolderTree::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasFormat(ItemList::kRowMime)) {
    event->ignore();
    return;
  }
  // Over empty space itemAt is null, which removes the mark; the move is still accepted, and a
  // drop there reports position -1.
  setDropHighlight(itemAt(event->position().toPoint()));
  event->acceptProposedAction();
}

void FolderTree::dragLeaveEvent(QDragLeaveEvent* event) {
  setDropHighlight(nullptr);
  QTreeWidget::dragLeaveEvent(event);
}

void FolderTree::dropEvent(QDropEvent* event) {
  QTreeWidgetItem* node = itemAt(event->position().toPoint());
  // Comes before the format check so that a refused drop leaves no mark either.
  setDropHighlight(nullptr);
  if (!event->mimeData()->hasFormat(ItemList::kRowMime)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The signal carries only the target and the modifier keys. The base class's dropEvent is not
  // called, so Qt inserts no node of its own.
  emit rowDropped(folderPosition(node), event->modifiers());
}
