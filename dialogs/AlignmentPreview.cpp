/*
 * Draws a small sketch of a picture with grey bars for text. setAlignment turns the alignment's
 * name into a layout and setPicture keeps a pixmap; both then ask for a repaint. paintEvent works
 * from those two stored values alone: it places the picture square, draws the bars that belong to
 * the layout, and fills the rest of the height with full-width bars.
 */
#include "dialogs/AlignmentPreview.h"

#include <QHash>
#include <QPainter>

AlignmentLayout AlignmentLayoutFor(const QString& alignment) {
  using P = AlignmentLayout::Picture;
  using T = AlignmentLayout::Text;
  static const QHash<QString, AlignmentLayout> layouts = {
      {QStringLiteral("None"), {P::Right, T::Below}},         {QStringLiteral("Bottom"), {P::Right, T::BesideBottom}},
      {QStringLiteral("Middle"), {P::Right, T::BesideMiddle}}, {QStringLiteral("Top"), {P::Right, T::BesideTop}},
      {QStringLiteral("Center"), {P::Middle, T::Below}},       {QStringLiteral("Left"), {P::Right, T::BlockLeft}},
      {QStringLiteral("Right"), {P::Left, T::BlockRight}},
  };
  // The lookup is exact, so "left" in lower case also gets this fallback.
  return layouts.value(alignment, {P::Right, T::Below});
}

AlignmentPreview::AlignmentPreview(QWidget* parent) : QWidget(parent) {
  setMinimumSize(sizeHint());
  // Qt fills the widget with the palette's Window colour before paintEvent runs, which is why the
  // painting code never clears the background.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void AlignmentPreview::setAlignment(const QString& alignment) {
  layout_ = AlignmentLayoutFor(alignment);
  update();
}

void AlignmentPreview::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void AlignmentPreview::paintEvent(QPaintEvent*) {
  using P = AlignmentLayout::Picture;
  using T = AlignmentLayout::Text;
  QPainter painter(this);
  const int margin = 8;
  const int side = 56;
  const int line = 7;
  const QRect area = rect().adjusted(margin, margin, -margin, -margin);
  // At the hinted size of 220 by 150 the area runs from 8 to 211 across, so the square starts at x
  // 155 on the right, 81 in the middle or 8 on the left.
  int x = area.right() - side;
  if (layout_.picture == P::Middle) x = area.center().x() - side / 2;
  if (layout_.picture == P::Left) x = area.left();
  const QRect pic(x, area.top(), side, side);
  if (picture_.isNull()) {
    painter.fillRect(pic, QColor(0, 128, 128));
    painter.setPen(Qt::white);
    painter.drawText(pic, Qt::AlignCenter, QStringLiteral("IMG"));
  } else {
    painter.drawPixmap(pic, picture_.scaled(pic.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  // A bar is 4 pixels high in a step of 7, which leaves a gap of 3 between lines.
  auto text = [&](int left, int right, int y) { painter.fillRect(QRect(left, y, right - left, line - 3), Qt::gray); };
  switch (layout_.text) {
    // Only this layout fills the row directly under the picture, y 70 at the hinted size; the
    // others leave it blank, and the shared bars start one step lower at 77.
    case T::Below:
      text(area.left(), area.right(), pic.bottom() + line);
      break;
    case T::BesideBottom:
      text(area.left(), pic.left() - margin, pic.bottom() - line + 2);
      break;
    case T::BesideMiddle:
      text(area.left(), pic.left() - margin, pic.center().y() - line / 2);
      break;
    case T::BesideTop:
      text(area.left(), pic.left() - margin, pic.top());
      break;
    case T::BlockLeft:
      // Eight bars fit beside the picture, at y 8, 15 and so on up to 57.
      for (int y = pic.top(); y < pic.bottom(); y += line) text(area.left(), pic.left() - margin, y);
      break;
    case T::BlockRight:
      for (int y = pic.top(); y < pic.bottom(); y += line) text(pic.right() + margin, area.right(), y);
      break;
  }
  // The text goes on under the picture in every layout.
  for (int y = pic.bottom() + 2 * line; y < area.bottom(); y += line) text(area.left(), area.right(), y);
}
