#pragma once
// The image dialog's preview of how text stands beside a picture for each
// alignment: the picture at the right, in the middle or at the left, and
// sample text below it, beside it, or in a block on one side.

#include <QPixmap>
#include <QString>
#include <QWidget>

struct AlignmentLayout {
  enum class Picture { Left, Middle, Right };
  enum class Text { Below, BesideBottom, BesideMiddle, BesideTop, BlockLeft, BlockRight };
  Picture picture = Picture::Right;
  Text text = Text::Below;
};

// The layout for an alignment box's text ("None", "Bottom" ... "Right");
// anything else shows as "None".
AlignmentLayout AlignmentLayoutFor(const QString& alignment);

class AlignmentPreview : public QWidget {
  Q_OBJECT

 public:
  explicit AlignmentPreview(QWidget* parent = nullptr);

  void setAlignment(const QString& alignment);
  // The picture shown; a null pixmap shows a sample picture.
  void setPicture(const QPixmap& picture);
  const AlignmentLayout& layoutShown() const { return layout_; }
  bool hasPicture() const { return !picture_.isNull(); }

  QSize sizeHint() const override { return {220, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AlignmentLayout layout_;
  QPixmap picture_;
};
