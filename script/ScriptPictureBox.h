#pragma once
// The picture boxes (`picPicture`, with a border) and images (`imgImage`,
// without one) of the script window: a widget showing a picture at its own
// size from the top left corner, or stretched to the control.

#include <QFrame>
#include <QImage>

class ScriptPictureBox : public QFrame {
 public:
  ScriptPictureBox(bool border, QWidget* parent);

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  void setStretch(bool on);
  // The size that shows the whole picture, border included.
  QSize pictureSize() const;

  // A picture box that does not redraw by itself hears PIC_PAINT.
  bool autoRedraw = false;
  bool autoSize = false;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};
