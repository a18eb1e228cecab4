/*
 * Paints the bar through a pixmap that is drawn again by the style only when a value in the
 * recorded key differs or the pixmap is null.
 */
#include "platform/richtext/CachedScrollBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace richtext {

CachedScrollBar::CachedScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void CachedScrollBar::paintEvent(QPaintEvent* event) {
  // Under the mouse or while dragged the bar shows which part is hot, which
  // only the bar itself knows: let it draw itself then.
  if (underMouse() || isSliderDown()) {
    // Dropping the picture makes the next idle paint draw a new one, even if the key still
    // matches.
    picture_ = QPixmap();
    QScrollBar::paintEvent(event);
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  option.activeSubControls = QStyle::SC_None;
  const qreal ratio = devicePixelRatioF();
  // A change in any of these makes the picture stale; the ratio is kept in hundredths, so 1.25
  // becomes 125.
  const std::array<qint64, 12> shown = {option.rect.width(),     option.rect.height(),
                                        static_cast<qint64>(option.state), option.minimum,
                                        option.maximum,          option.sliderPosition,
                                        option.pageStep,         option.singleStep,
                                        option.upsideDown,       static_cast<qint64>(palette().cacheKey()),
                                        static_cast<qint64>(ratio * 100), reinterpret_cast<qint64>(style())};
  if (picture_.isNull() || shown != shown_) {
    // The pixmap is sized in device pixels: 16 by 200 at ratio 1.5 gives 24 by 300. Setting the
    // ratio before painting lets the style draw in logical coordinates.
    picture_ = QPixmap(option.rect.size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    shown_ = shown;
    ++drawn_;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

}  // namespace richtext
