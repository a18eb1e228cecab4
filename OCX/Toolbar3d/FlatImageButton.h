#pragma once
// A flat picture button: flat until the mouse is over it, its picture drawn
// with the mask colour transparent, its tool tip, enabled state, drag mode
// and Tag.  Reports its input as plain events with the classic codes.

#include <QAbstractButton>
#include <QImage>
#include <functional>
#include <optional>

#include "OCX/Toolbar3d/ChildInput.h"

namespace kestova {

class FlatImageButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit FlatImageButton(QWidget* parent = nullptr);

  QString Tag;
  qint16 DragMode = 0;
  // Asked when a drag arrives; refused drags are still reported (the bar
  // notes where its button stands) but not accepted.
  std::function<bool()> dropGate;

  void setPicture(const QImage& picture, quint32 maskColor, bool useMask);
  QImage picture() const { return picture_; }
  quint32 maskColor() const { return maskColor_; }
  bool useMask() const { return useMask_; }
  void setBackColor(const QColor& color);

  QSize sizeHint() const override;

 signals:
  void PopUp();
  void GotFocus();
  void LostFocus();
  void MouseDown(qint16 button, qint16 shift, float x, float y);
  void MouseUp(qint16 button, qint16 shift, float x, float y);
  void MouseMove(qint16 button, qint16 shift, float x, float y);
  void DragDrop(const kestova::DraggedControl& source, float x, float y);
  void DragOver(const kestova::DraggedControl& source, float x, float y, qint16 state);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QImage picture_;
  QImage face_;  // the picture as drawn, mask applied
  quint32 maskColor_ = 0xC0C0C0;
  bool useMask_ = true;
  bool hover_ = false;
  AutoDrag autoDrag_;
  DropTarget drops_{[this](const DraggedControl& s, float x, float y, qint16 st) { emit DragOver(s, x, y, st); },
                    [this](const DraggedControl& s, float x, float y) { emit DragDrop(s, x, y); }};
};

}  // namespace kestova
