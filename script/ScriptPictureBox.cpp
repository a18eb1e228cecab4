/*
 * Holds one image and paints it inside the frame; the setters only store and request a repaint.
 */
#include "script/ScriptPictureBox.h"

#include <QPainter>

ScriptPictureBox::ScriptPictureBox(bool border, QWidget* parent) : QFrame(parent) {
  if (border) setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void ScriptPictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ScriptPictureBox::setStretch(bool on) {
  stretch_ = on;
  update();
}

// The frame counts on both sides: a 3 by 2 picture with a frame width of 2 needs 7 by 6.
QSize ScriptPictureBox::pictureSize() const {
  const int f = 2 * frameWidth();
  return picture_.size() + QSize(f, f);
}

void ScriptPictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter p(this);
  const QRect inside = contentsRect();
  // Keeps an oversized picture from covering the border.
  p.setClipRect(inside);
  if (stretch_)
    p.drawImage(inside, picture_);
  else
    p.drawImage(inside.topLeft(), picture_);
}
