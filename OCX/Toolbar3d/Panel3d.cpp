/*
 * Turns Qt mouse and drag input on a raised frame into signals with button codes, shift codes and
 * twips. DragMode picks the path of a left press: at 1 it arms autoDrag_, and the following move
 * or release then serves the drag; otherwise press, move, release and click are reported as they
 * come. Arriving drags go to drops_, which is given dropGate on entry and calls back into DragOver
 * and DragDrop.
 */
#include "OCX/Toolbar3d/Panel3d.h"

#include <QDrag>
#include <QMouseEvent>
#include <QPalette>

namespace kestova {

Panel3d::Panel3d(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
  // Without tracking, Qt sends moves just while a button is held, and hovering would not be
  // reported.
  setMouseTracking(true);
  setAcceptDrops(true);
}

void Panel3d::setBackColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

void Panel3d::mousePressEvent(QMouseEvent* event) {
  // A left press in automatic mode emits no MouseDown and does not set pressed_; other buttons
  // still take the normal path.
  if (DragMode == 1 && event->button() == Qt::LeftButton) {
    autoDrag_.press(event->position().toPoint());
    return;
  }
  pressed_ = true;
  emit MouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                 TwipsX(event->position().x()), TwipsY(event->position().y()));
}

void Panel3d::mouseReleaseEvent(QMouseEvent* event) {
  if (autoDrag_.armed()) {
    // Released where it was pressed: the drag ends on the panel itself.
    autoDrag_.reset();
    // This goes out without asking dropGate, so a receiver that wants the gate honoured must check
    // for itself, as Toolbar3d does in dragAccepted.
    emit DragDrop(DraggedControl{DraggedControl::Kind::Panel3d, Tag}, TwipsX(event->position().x()),
                  TwipsY(event->position().y()));
    return;
  }
  emit MouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
               TwipsX(event->position().x()), TwipsY(event->position().y()));
  // A click needs a press noted here and a release inside the panel. The release that ends a
  // double click gives none, because mouseDoubleClickEvent does not set pressed_ again.
  if (pressed_ && rect().contains(event->position().toPoint())) emit Click();
  pressed_ = false;
}

void Panel3d::mouseMoveEvent(QMouseEvent* event) {
  if (autoDrag_.armed()) {
    if (!autoDrag_.farEnough(event->position().toPoint())) return;
    // Disarmed before exec, which returns only when the drag is over; the release may not reach
    // this panel, and the drag would then stay armed.
    autoDrag_.reset();
    auto* drag = new QDrag(this);
    drag->setMimeData(EncodeDrag(DraggedControl{DraggedControl::Kind::Panel3d, Tag}));
    drag->exec(Qt::MoveAction);
    return;
  }
  emit MouseMove(MouseButtonCode(event->buttons()), ShiftCode(event->modifiers()),
                 TwipsX(event->position().x()), TwipsY(event->position().y()));
}

void Panel3d::mouseDoubleClickEvent(QMouseEvent* event) {
  // While it drags, a quick second press is just another press.
  if (DragMode == 1) {
    mousePressEvent(event);
    return;
  }
  // The second press of a double click reports the double click instead.
  emit DblClick();
}

void Panel3d::dragEnterEvent(QDragEnterEvent* event) { drops_.enter(event, dropGate, false); }
void Panel3d::dragMoveEvent(QDragMoveEvent* event) { drops_.move(event); }
void Panel3d::dragLeaveEvent(QDragLeaveEvent* /*event*/) { drops_.leave(); }
void Panel3d::dropEvent(QDropEvent* event) { drops_.drop(event); }

}  // namespace kestova
