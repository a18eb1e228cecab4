#pragma once
// The folder tree of the main window: the project's node first, then one
// node per folder in the order of the project's folders, so that a node's
// place tells its folder.  It takes drops of the item list's rows (shown on
// the node under the pointer while dragging) and nothing else.

#include <QTreeWidget>

class FolderTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit FolderTree(QWidget* parent = nullptr);

  QTreeWidgetItem* rootNode() const { return topLevelItem(0); }
  // Replaces every node by the project's node.
  using QTreeWidget::reset;
  void reset(const QString& projectName);
  // Appends a folder's node (key: its path).
  QTreeWidgetItem* addFolderNode(const QString& name, const QString& path);
  int folderNodes() const;
  // The folder position a node stands for: 0 the project's node, -1 none.
  int folderPosition(const QTreeWidgetItem* node) const;
  QTreeWidgetItem* nodeOf(int folderPosition) const;
  int selectedFolder() const { return folderPosition(currentItem()); }
  void selectFolder(int folderPosition);
  // The texts from the project's node down, joined by "/".
  QString fullPath(const QTreeWidgetItem* node) const;
  static QString key(const QTreeWidgetItem* node);
  static void setKey(QTreeWidgetItem* node, const QString& key);
  static int image(const QTreeWidgetItem* node);
  static int selectedImage(const QTreeWidgetItem* node);
  // 0: lines between nodes only; 1: lines at the project's node too.
  void setLineStyle(int style);
  int lineStyle() const { return lineStyle_; }
  // The node marked as the drop target while a row is dragged over it.
  QTreeWidgetItem* dropHighlight() const { return dropHighlight_; }
  void setDropHighlight(QTreeWidgetItem* node);

 signals:
  // A row of the item list was dropped on the node of `folderPosition`.
  void rowDropped(int folderPosition, Qt::KeyboardModifiers modifiers);
  void contextMenuRequested(const QPoint& globalPos);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  int lineStyle_ = 0;
  QTreeWidgetItem* dropHighlight_ = nullptr;
};
