/*
 * Turns Qt mouse and drag input into the codes, twips and drag events that the bar's child
 * controls report. A dragged part travels as MIME data written by EncodeDrag and read by
 * DecodeDrag. DropTarget keeps the accepted part from enter until leave or drop, and move and
 * leave report nothing without it. The twip conversions ask platform::ui() for the scale at each
 * call.
 */
#include "OCX/Toolbar3d/ChildInput.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include <QApplication>
#include <cmath>

#include "platform/Services.h"

namespace kestova {

namespace {
QString kindName(DraggedControl::Kind kind) {
  switch (kind) {
    case DraggedControl::Kind::Panel3d: return QStringLiteral("panel");
    case DraggedControl::Kind::FlatImageButton: return QStringLiteral("button");
    case DraggedControl::Kind::Other: break;
  }
  return {};
}
}  // namespace

QMimeData* EncodeDrag(const DraggedControl& control) {
  const QString kind = kindName(control.kind);
  if (kind.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  // The payload is the kind, a line feed and the tag, for example "button", line feed, "open". The
  // caller owns the returned object.
  data->setData(QString::fromLatin1(kDragMimeType), (kind + QLatin1Char('\n') + control.tag).toUtf8());
  return data;
}

std::optional<DraggedControl> DecodeDrag(const QMimeData* data) {
  if (!data || !data->hasFormat(QString::fromLatin1(kDragMimeType))) return std::nullopt;
  const QString text = QString::fromUtf8(data->data(QString::fromLatin1(kDragMimeType)));
  // Only the first line feed separates the fields, so a tag that contains line feeds itself still
  // comes back whole.
  const qsizetype cut = text.indexOf(QLatin1Char('\n'));
  if (cut < 0) return std::nullopt;
  DraggedControl control;
  const QString kind = text.left(cut);
  if (kind == QLatin1String("panel")) {
    control.kind = DraggedControl::Kind::Panel3d;
  } else if (kind == QLatin1String("button")) {
    control.kind = DraggedControl::Kind::FlatImageButton;
  } else {
    return std::nullopt;
  }
  control.tag = text.mid(cut + 1);
  return control;
}

qint16 MouseButtonCode(Qt::MouseButtons buttons) {
  qint16 code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

qint16 ShiftCode(Qt::KeyboardModifiers modifiers) {
  qint16 code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

float TwipsX(qreal pixels) { return static_cast<float>(pixels * platform::ui().twipsPerPixelX()); }
float TwipsY(qreal pixels) { return static_cast<float>(pixels * platform::ui().twipsPerPixelY()); }

int PixelsX(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / platform::ui().twipsPerPixelX()));
}
int PixelsY(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / platform::ui().twipsPerPixelY()));
}

bool AutoDrag::farEnough(QPoint at) const {
  return armed_ && (at - start_).manhattanLength() >= QApplication::startDragDistance();
}

QRect PixelRect(int left, int top, int width, int height) {
  // The width is the difference of the two converted edges, not the converted width. At 15 twips
  // per pixel, left 22 and width 16 give edges 1 and 3, so 2 pixels, where 16 twips alone would
  // round to 1. A neighbour that starts at 38 then begins exactly at pixel 3.
  const int x = PixelsX(left);
  const int y = PixelsY(top);
  return QRect(x, y, PixelsX(left + width) - x, PixelsY(top + height) - y);
}

void DropTarget::enter(QDragEnterEvent* event, const std::function<bool()>& gate, bool raiseBeforeGate) {
  entered_ = DecodeDrag(event->mimeData());
  // An unset gate refuses nothing, and the gate is not asked about data that could not be decoded.
  const bool refused = entered_ && gate && !gate();
  if (!entered_ || (refused && !raiseBeforeGate)) {
    entered_.reset();
    event->ignore();
    return;
  }
  lastDragAt_ = event->position();
  over_(*entered_, TwipsX(lastDragAt_.x()), TwipsY(lastDragAt_.y()), vbEnter);
  // The part was reported with vbEnter, but forgetting it here means that no vbOver or vbLeave
  // follows for it.
  if (refused) {
    entered_.reset();
    event->ignore();
    return;
  }
  event->acceptProposedAction();
}

void DropTarget::move(QDragMoveEvent* event) {
  if (!entered_) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  lastDragAt_ = event->position();
  over_(*entered_, TwipsX(lastDragAt_.x()), TwipsY(lastDragAt_.y()), vbOver);
}

void DropTarget::leave() {
  if (!entered_) return;
  // The part is copied and the state cleared before the callback runs, so a second leave reports
  // nothing. A leave carries no position, hence the use of the last one seen.
  const DraggedControl source = *entered_;
  entered_.reset();
  over_(source, TwipsX(lastDragAt_.x()), TwipsY(lastDragAt_.y()), vbLeave);
}

void DropTarget::drop(QDropEvent* event) {
  // The source is decoded again from the drop itself, so this does not depend on what enter
  // stored.
  const std::optional<DraggedControl> source = DecodeDrag(event->mimeData());
  entered_.reset();
  if (!source) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  drop_(*source, TwipsX(event->position().x()), TwipsY(event->position().y()));
}

}  // namespace kestova
