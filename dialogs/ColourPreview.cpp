/*
 * Paints the sample lines over the background colour and turns a mouse press into the element
 * under it. Painting and hit testing both take their rectangles from lineRect, so a line answers
 * exactly where it is drawn. setColours converts the values once and asks for a repaint;
 * paintEvent then only reads the stored colours.
 */
#include "dialogs/ColourPreview.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The four lines, top to bottom, and the element each shows.
const struct {
  const char* text;
  int element;
} kLines[] = {{"This is normal text.", DocumentHead::Text},
              {"Unvisited hyperlink text.", DocumentHead::Link},
              {"Active hyperlink text.", DocumentHead::ActiveLink},
              {"Visited hyperlink text.", DocumentHead::VisitedLink}};

QFont previewFont(bool underline) {
  QFont f(QStringLiteral("Times New Roman"));
  f.setPointSize(12);
  f.setUnderline(underline);
  return f;
}

}  // namespace

// Drops the first character and splits the number into its bytes: "#FF8000" gives 0xFF8000, so red
// 255, green 128 and blue 0.
QColor PreviewColour(const QString& value) {
  if (value.size() < 2) return Qt::black;
  bool ok = false;
  const uint rgb = value.mid(1).toUInt(&ok, 16);
  if (!ok) return Qt::black;
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

ColourPreview::ColourPreview(QWidget* parent) : QWidget(parent) {
  colours_.fill(Qt::black);
  setMinimumSize(sizeHint());
}

void ColourPreview::setColours(const std::array<QString, DocumentHead::kColours>& values) {
  for (size_t i = 0; i < values.size(); ++i) colours_[i] = PreviewColour(values[i]);
  update();
}

QRect ColourPreview::lineRect(int line) const {
  const int height = QFontMetrics(previewFont(false)).height() + 4;
  const QString text = QLatin1String(kLines[line].text);
  return {8, 8 + line * height, QFontMetrics(previewFont(line > 0)).horizontalAdvance(text) + 4, height};
}

int ColourPreview::elementAt(const QPoint& point) const {
  for (int line = 0; line < 4; ++line)
    if (lineRect(line).contains(point)) return kLines[line].element;
  // Margins and the space to the right of a line's text count as background.
  return DocumentHead::Background;
}

void ColourPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colours_[DocumentHead::Background]);
  for (int line = 0; line < 4; ++line) {
    painter.setFont(previewFont(line > 0));
    painter.setPen(colours_[static_cast<size_t>(kLines[line].element)]);
    painter.drawText(lineRect(line), Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(kLines[line].text));
  }
}

void ColourPreview::mousePressEvent(QMouseEvent* event) { emit elementClicked(elementAt(event->position().toPoint())); }
