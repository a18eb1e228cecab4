#pragma once
// The project tree: nodes with a key (unique in the tree, or none), a text and
// the picture of their kind, found by key through an index so that a load of
// thousands of files stays linear.  A file or folder node also remembers its
// own row of the file or folder table, so that commands reach the row of the
// node the user chose even when several share a name.
//
// It carries the drag of a node (with the project window's own data type, so
// a code editor can tell a node from dropped text), marks the node under a
// drag as the drop target, and reports finished label edits and mouse
// releases to the window.

#include <QHash>
#include <QIcon>
#include <QTreeWidget>
#include <functional>

class ProjectTreeView : public QTreeWidget {
  Q_OBJECT

 public:
  // The data type of a dragged node; the payload is the node's key.
  static const QString& kMimeType;

  explicit ProjectTreeView(QWidget* parent = nullptr);

  // Adds the first node of the tree.
  QTreeWidgetItem* addRoot(const QString& key, const QString& text, int image, int selectedImage);
  // Adds a node as the last child of the node whose key is `parentKey`.
  // Nothing is added, and null comes back with the reason in `error`, when
  // no node has that key or `key` is already in use ("" is no key).
  QTreeWidgetItem* addNode(const QString& parentKey, const QString& key, const QString& text, int image,
                           int selectedImage, QString* error = nullptr);
  // Removes a node with everything below it.
  void removeNode(QTreeWidgetItem* node);
  void clearNodes();

  QTreeWidgetItem* node(const QString& key) const { return keys_.value(key); }
  bool hasKey(const QString& key) const { return !key.isEmpty() && keys_.contains(key); }
  QTreeWidgetItem* rootNode() const { return topLevelItemCount() ? topLevelItem(0) : nullptr; }
  QTreeWidgetItem* selectedNode() const { return currentItem(); }
  int nodeCount() const { return count_; }

  static QString key(const QTreeWidgetItem* node);
  static int image(const QTreeWidgetItem* node);
  static int selectedImage(const QTreeWidgetItem* node);
  // A node's text; set through setNodeText so a program change is not taken
  // for a label edit.
  void setNodeText(QTreeWidgetItem* node, const QString& text);

  // The id of the node's table row (0: none) and the node of a row.
  static qint64 rowOf(const QTreeWidgetItem* node);
  void setRowOf(QTreeWidgetItem* node, qint64 row);
  QTreeWidgetItem* nodeOfRow(qint64 row) const { return rows_.value(row); }

  // The picture of a node kind (the selected picture shows while it is selected).
  QIcon nodeIcon(int image, int selectedImage);

  // The drag flag: set when a drag of a node starts, cleared by a drop on the tree.
  bool dragging() const { return dragging_; }
  QTreeWidgetItem* dropTarget() const { return dropTarget_; }

  // What the window does: the text a dragged node carries, a finished label
  // edit (the node keeps the new text), a mouse button released over the tree.
  std::function<QString()> dragText;
  std::function<void(QTreeWidgetItem* node, const QString& oldText, const QString& newText)> afterLabelEdit;
  std::function<void(Qt::MouseButton button, const QPoint& globalPos)> mouseUp;

  // The drag as it would start now (the mouse moved with the left button down).
  QMimeData* dragData() const;

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 public:
  // The drag passes over a point of the viewport, or drops there.
  void dragOver(const QPoint& pos);
  void dropped();

 private:
  QTreeWidgetItem* make(const QString& key, const QString& text, int image, int selectedImage);
  void forget(QTreeWidgetItem* node);
  void markDropTarget(QTreeWidgetItem* node);
  void itemChanged(QTreeWidgetItem* node);

  QHash<QString, QTreeWidgetItem*> keys_;
  QHash<qint64, QTreeWidgetItem*> rows_;
  QHash<int, QIcon> icons_;
  int count_ = 0;
  bool dragging_ = false;
  QTreeWidgetItem* dropTarget_ = nullptr;
};
