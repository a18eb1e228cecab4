#pragma once
// A scroll bar that keeps its last picture and draws it again while nothing
// it shows has changed.  A window repainting itself on every keystroke
// repaints its scroll bars too, and the style's gradients cost more than the
// text that changed.
#include <QPixmap>
#include <QScrollBar>

#include <array>

namespace richtext {

class CachedScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit CachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // Pictures drawn by the style so far (the others came from the cache).
  int picturesDrawn() const { return drawn_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  std::array<qint64, 12> shown_{};
  int drawn_ = 0;
};

}  // namespace richtext
