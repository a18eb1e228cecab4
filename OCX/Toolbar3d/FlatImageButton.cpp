/*
 * Draws a flat picture button and reports its mouse, focus, menu and drag input as signals with
 * classic codes and twip coordinates. With DragMode 1, a left press goes to AutoDrag instead of
 * the normal click handling; the following move or release then decides between a real drag and a
 * drop on the button itself. Drags that arrive from elsewhere pass through DropTarget, which
 * raises DragOver and DragDrop.
 */
#include "OCX/Toolbar3d/FlatImageButton.h"

#include <QDrag>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include "OCX/Toolbar3d/ButtonPicture.h"

namespace kestova {

FlatImageButton::FlatImageButton(QWidget* parent) : QAbstractButton(parent) {
  // A toolbar never takes the focus from the document it works on.
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  // Without tracking, Qt sends move events only while a mouse button is held, and MouseMove would
  // be silent during plain hovering.
  setMouseTracking(true);
  setAcceptDrops(true);
  setBackColor(ColorFromNumber(0x8000000Fu));
}

void FlatImageButton::setPicture(const QImage& picture, quint32 maskColor, bool useMask) {
  picture_ = picture;
  maskColor_ = maskColor;
  useMask_ = useMask;
  // The mask is applied once here, so that painting, the size hint and the drag picture can share
  // the result. Code that changes the picture or mask must come through this method to keep face_
  // in step.
  face_ = MaskedImage(picture, maskColor, useMask);
  update();
}

void FlatImageButton::setBackColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Button, color);
  setPalette(p);
}

QSize FlatImageButton::sizeHint() const {
  // A 16 by 16 picture gives 23 by 23, the same size as a button with no picture.
  return face_.isNull() ? QSize(23, 23) : face_.size() + QSize(7, 7);
}

void FlatImageButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const bool sunken = isDown() && isEnabled();
  if (isEnabled() && (hover_ || sunken)) {
    qDrawShadePanel(&painter, rect(), palette(), sunken, 1);
  }
  if (face_.isNull()) return;
  QPixmap pixmap = QPixmap::fromImage(face_);
  if (!isEnabled()) {
    QStyleOption option;
    option.initFrom(this);
    pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
  }
  // The size in device-independent pixels keeps a high-resolution pixmap centred. A 16-pixel
  // picture in a 23-pixel button starts at (23 - 16) / 2 = 3, or at 4 while pressed.
  const QSize size = pixmap.deviceIndependentSize().toSize();
  QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
  if (sunken) at += QPoint(1, 1);
  painter.drawPixmap(at, pixmap);
}

void FlatImageButton::mousePressEvent(QMouseEvent* event) {
  // Returning before the base class sees the press means that neither MouseDown nor a click comes
  // from it.
  if (DragMode == 1 && event->button() == Qt::LeftButton) {
    autoDrag_.press(event->position().toPoint());
    return;
  }
  emit MouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                 TwipsX(event->position().x()), TwipsY(event->position().y()));
  QAbstractButton::mousePressEvent(event);
}

void FlatImageButton::mouseReleaseEvent(QMouseEvent* event) {
  // Still being armed here means that the pointer never got past the start distance, because
  // mouseMoveEvent disarms before it starts a drag.
  if (autoDrag_.armed()) {
    // Released where it was pressed: the drag ends on the button itself.
    autoDrag_.reset();
    emit DragDrop(DraggedControl{DraggedControl::Kind::FlatImageButton, Tag},
                  TwipsX(event->position().x()), TwipsY(event->position().y()));
    return;
  }
  emit MouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
               TwipsX(event->position().x()), TwipsY(event->position().y()));
  QAbstractButton::mouseReleaseEvent(event);
}

void FlatImageButton::mouseMoveEvent(QMouseEvent* event) {
  if (autoDrag_.armed()) {
    if (!autoDrag_.farEnough(event->position().toPoint())) return;
    // Disarmed before exec, which runs its own event loop until the drag ends; a release that
    // arrives later must not count as a drop on this button. QDrag takes ownership of the MIME
    // data.
    autoDrag_.reset();
    auto* drag = new QDrag(this);
    drag->setMimeData(EncodeDrag(DraggedControl{DraggedControl::Kind::FlatImageButton, Tag}));
    if (!face_.isNull()) drag->setPixmap(QPixmap::fromImage(face_));
    drag->exec(Qt::MoveAction);
    return;
  }
  // buttons() gives the buttons held during the move; button() names none for a move event.
  emit MouseMove(MouseButtonCode(event->buttons()), ShiftCode(event->modifiers()),
                 TwipsX(event->position().x()), TwipsY(event->position().y()));
  QAbstractButton::mouseMoveEvent(event);
}

void FlatImageButton::contextMenuEvent(QContextMenuEvent* event) {
  // Accepting the event keeps the request from passing on to the parent widget.
  event->accept();
  if (isEnabled()) emit PopUp();
}

void FlatImageButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  emit GotFocus();
}

void FlatImageButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  emit LostFocus();
}

void FlatImageButton::enterEvent(QEnterEvent* event) {
  hover_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void FlatImageButton::leaveEvent(QEvent* event) {
  hover_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void FlatImageButton::dragEnterEvent(QDragEnterEvent* event) { drops_.enter(event, dropGate, true); }
void FlatImageButton::dragMoveEvent(QDragMoveEvent* event) { drops_.move(event); }
void FlatImageButton::dragLeaveEvent(QDragLeaveEvent* /*event*/) { drops_.leave(); }
void FlatImageButton::dropEvent(QDropEvent* event) { drops_.drop(event); }

}  // namespace kestova
