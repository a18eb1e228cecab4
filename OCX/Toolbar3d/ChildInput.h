#pragma once
// What the bar's child controls share: the mouse and shift codes their events
// carry, coordinates in twips, and the drag of a part between bars.

#include <QMimeData>
#include <QPoint>
#include <QRect>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace kestova {

// Drag states, as the events pass them.
enum DragState : qint16 { vbEnter = 0, vbLeave = 1, vbOver = 2 };

// What is being dragged: the kind of control and its Tag (for a button or a
// separator of a bar, its entry's key).
struct DraggedControl {
  enum class Kind { Panel3d, FlatImageButton, Other };
  Kind kind = Kind::Other;
  QString tag;
};

inline constexpr const char* kDragMimeType = "application/x-kestova-part";

// Only the two kinds of part travel; anything else encodes to nothing.
QMimeData* EncodeDrag(const DraggedControl& control);
std::optional<DraggedControl> DecodeDrag(const QMimeData* data);

// 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt.
qint16 MouseButtonCode(Qt::MouseButtons buttons);
qint16 ShiftCode(Qt::KeyboardModifiers modifiers);

// Pixels of a child to twips.
float TwipsX(qreal pixels);
float TwipsY(qreal pixels);
// Twips to whole pixels.
int PixelsX(int twips);
int PixelsY(int twips);
// A rectangle given in twips, in pixels (its edges converted, so that
// neighbouring controls meet).
QRect PixelRect(int left, int top, int width, int height);

// Automatic drag mode: a press arms, moving past the start distance drags,
// and a release without moving counts as a drop on the control itself.
class AutoDrag {
 public:
  void press(QPoint at) {
    armed_ = true;
    start_ = at;
  }
  bool armed() const { return armed_; }
  bool farEnough(QPoint at) const;
  void reset() { armed_ = false; }

 private:
  bool armed_ = false;
  QPoint start_;
};

// The drop side of a child control: which part is over it, where it was last
// seen, and the DragOver and DragDrop events the drag gives (in twips).
class DropTarget {
 public:
  using Over = std::function<void(const DraggedControl&, float x, float y, qint16 state)>;
  using Drop = std::function<void(const DraggedControl&, float x, float y)>;
  DropTarget(Over over, Drop drop) : over_(std::move(over)), drop_(std::move(drop)) {}

  // `gate` may refuse the part.  A button hears of a part it then refuses
  // (`raiseBeforeGate`); a panel does not.
  void enter(QDragEnterEvent* event, const std::function<bool()>& gate, bool raiseBeforeGate);
  void move(QDragMoveEvent* event);
  void leave();
  void drop(QDropEvent* event);

 private:
  Over over_;
  Drop drop_;
  std::optional<DraggedControl> entered_;
  QPointF lastDragAt_;
};

}  // namespace kestova
