// Underline and strike-through are drawn under and through their own text,
// wherever it stands in the line.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/richtext/RichTextBox.h"
#include "tests/support/FreshFolders.h"

using namespace richtext;

namespace {

// Until a pixel matches, minX lies beyond real columns and maxX is -1, so the first match sets
// both.
struct Extent {
  int minX = 1 << 30, maxX = -1, longestRow = 0;
};

template <typename Test>
Extent extent(const QImage& image, Test test) {
  Extent e;
  for (int y = 0; y < image.height(); ++y) {
    // Starts again on each pixel row, and at each miss, so longestRow measures one unbroken
    // horizontal stretch.
    int row = 0;
    for (int x = 0; x < image.width(); ++x) {
      if (!test(QColor(image.pixel(x, y)))) {
        row = 0;
        continue;
      }
      e.minX = std::min(e.minX, x);
      e.maxX = std::max(e.maxX, x);
      e.longestRow = std::max(e.longestRow, ++row);
    }
  }
  return e;
}

TEST(RichTextBoxDecoration, LinesStandUnderTheirOwnRun) {
  FreshFolders folders;
  const struct {
    const char* name;
    FormatChange change;
  } rows[] = {{"underline", [] { FormatChange c; c.underline = true; return c; }()},
              {"strike-through", [] { FormatChange c; c.strikeThru = true; return c; }()}};
  for (const auto& r : rows) {
    RichTextBox box;
    box.resize(400, 60);
    box.setText(QStringLiteral("plain words first then marked"));
    FormatChange change = r.change;
    change.color = 255;  // red
    // Characters 23 to 28 are "marked", the last word, so all black text lies to its left.
    box.model().formatRange(23, 6, change);
    const QImage image = box.viewport()->grab().toImage();
    const Extent red = extent(image, [](const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; });
    const Extent black = extent(image, [](const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; });
    // With maxX still -1, the next comparison would hold for red at any column.
    ASSERT_GE(black.maxX, 0) << r.name;
    EXPECT_GT(red.minX, black.maxX) << r.name;  // nothing red stands under the plain words
    // Letters alone leave gaps between strokes; only a drawn line fills most of one pixel row. Red
    // from column 150 to 190 needs 40 * 3 / 4 = 30 adjoining pixels.
    EXPECT_GE(red.longestRow, (red.maxX - red.minX) * 3 / 4) << r.name;  // the line spans its run
  }
}

}  // namespace
