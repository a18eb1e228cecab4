#pragma once
// The document dialog's colour preview: the background colour behind four
// sample lines in the text and link colours.  A click on the background or
// on a line chooses that element.

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

#include "dialogs/DocumentHead.h"

// The colour a value names: "#RRGGBB" read as a hexadecimal number; black
// for an empty value, "#" alone, or anything that is not such a number.
QColor PreviewColour(const QString& value);

class ColourPreview : public QWidget {
  Q_OBJECT

 public:
  explicit ColourPreview(QWidget* parent = nullptr);

  void setColours(const std::array<QString, DocumentHead::kColours>& values);
  QColor colourOf(int element) const { return colours_[static_cast<size_t>(element)]; }
  // The element at a point of the preview.
  int elementAt(const QPoint& point) const;

  QSize sizeHint() const override { return {240, 120}; }

 signals:
  void elementClicked(int element);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect lineRect(int line) const;

  std::array<QColor, DocumentHead::kColours> colours_;
};
