#pragma once
// Rows of plain text in a font whose printable ASCII glyphs all have one
// advance: where Qt's layout would wrap them, found by counting cells
// instead of shaping and laying out the whole line again, and the glyphs to
// draw them with. A long line typed in is wrapped again on every key; this
// costs a fraction of a Qt layout of it and gives the same rows.
#include <QFont>
#include <QRawFont>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

namespace richtext {

struct LineRow;

class FixedPitchFont {
 public:
  // The font's ASCII cells as Qt lays them out in a line; null when its
  // printable ASCII glyphs do not all stand one advance apart in one run,
  // or any is missing.
  static std::shared_ptr<const FixedPitchFont> probe(const QFont& font);

  const QRawFont& rawFont() const { return rawFont_; }
  quint32 glyph(QChar c) const { return glyphs_[c.unicode() - 0x20]; }
  qreal advance() const { return advance_; }
  qreal ascent() const { return ascent_; }
  qreal rowHeight() const { return rowHeight_; }
  qreal caretHeight() const { return caretHeight_; }

  // Rows of `text` (see `plainAscii`) wrapped at `width` pixels as
  // Qt wraps at word boundaries or anywhere: spaces hang at a row's end, a
  // word wider than a row is cut where it stops fitting. `breaks[i]` is
  // true where a row may end before character i other than after spaces.
  void wrap(QStringView text, const std::vector<quint8>& breaks, qreal width, std::vector<LineRow>& rows) const;

 private:
  // Widths in 64ths of a pixel, as Qt sums them.
  int advance64_ = 0;
  int minRightBearing64_ = 0;
  std::array<quint32, 95> glyphs_{};
  std::array<int, 95> rightOverhang64_{};  // how far a glyph reaches past its cell
  QRawFont rawFont_;
  qreal advance_ = 0, ascent_ = 0, rowHeight_ = 0, caretHeight_ = 0;
};

// True when the text is all printable ASCII (no tabs, nothing beyond).
bool plainAscii(QStringView text);

// Where a row may end, other than after spaces, as Qt's line breaking has
// it: `breaks[i]` for the place before character i.
void rowBreaks(QStringView text, std::vector<quint8>& breaks);
// The same for `text` after an edit of `old`, whose breaks are known,
// reading again only around what changed; false when what was read again
// does not meet the old reading (read the whole text then).
bool rowBreaksAfterEdit(QStringView text, QStringView old, const std::vector<quint8>& oldBreaks,
                        std::vector<quint8>& breaks);

}  // namespace richtext
