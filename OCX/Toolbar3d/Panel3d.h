#pragma once
// A raised 3D panel: the bar itself, its grip bars and its separators.  It
// turns mouse and drag input into plain events with the classic codes and
// twips, and can itself be dragged (automatic drag mode).

#include <QFrame>
#include <functional>

#include "OCX/Toolbar3d/ChildInput.h"

namespace kestova {

class Panel3d : public QFrame {
  Q_OBJECT
 public:
  explicit Panel3d(QWidget* parent = nullptr);

  QString Tag;
  // 0 manual, 1 automatic dragging.
  qint16 DragMode = 0;
  // Asked when a drag arrives; no drop or drag-over is reported unless it
  // says yes.
  std::function<bool()> dropGate;

  void setBackColor(const QColor& color);

 signals:
  void Click();
  void DblClick();
  void MouseDown(qint16 button, qint16 shift, float x, float y);
  void MouseUp(qint16 button, qint16 shift, float x, float y);
  void MouseMove(qint16 button, qint16 shift, float x, float y);
  void DragDrop(const kestova::DraggedControl& source, float x, float y);
  void DragOver(const kestova::DraggedControl& source, float x, float y, qint16 state);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  AutoDrag autoDrag_;
  bool pressed_ = false;
  DropTarget drops_{[this](const DraggedControl& s, float x, float y, qint16 st) { emit DragOver(s, x, y, st); },
                    [this](const DraggedControl& s, float x, float y) { emit DragDrop(s, x, y); }};
};

}  // namespace kestova
