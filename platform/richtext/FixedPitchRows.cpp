#include "platform/richtext/FixedPitchRows.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

#include "platform/richtext/LineLayouter.h"

namespace richtext {

namespace {

int to64(qreal v) { return static_cast<int>(std::lround(v * 64)); }

// Qt's breaks of text[from, to) read as a text of its own, at their places
// in the whole.
void readBreaks(QStringView text, qsizetype from, qsizetype to, std::vector<quint8>& breaks) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.data() + from, to - from);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < to - from; at = finder.toNextBoundary())
    breaks[static_cast<size_t>(from + at)] = 1;
}

}  // namespace

bool plainAscii(QStringView text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
  return true;
}

void rowBreaks(QStringView text, std::vector<quint8>& breaks) {
  // Qt's own reading of the line: numbers and their separators break by
  // what stands around them, not by pairs of characters.
  breaks.assign(static_cast<size_t>(text.size()) + 1, 0);
  readBreaks(text, 0, text.size(), breaks);
}

bool rowBreaksAfterEdit(QStringView text, QStringView old, const std::vector<quint8>& oldBreaks,
                        std::vector<quint8>& breaks) {
  // How far around the change the text is read again, and how much of
  // that, at each end, must read as it did before: Qt's reading carries
  // what it saw a few words back, so a stretch that reads as before shows
  // that it has caught up; the first and last characters of a stretch read
  // on its own may not.
  constexpr qsizetype kMargin = 64, kEdge = 16;
  const qsizetype n = text.size(), m = old.size();
  if (oldBreaks.size() != static_cast<size_t>(m) + 1) return false;
  qsizetype prefix = 0;
  const qsizetype common = std::min(n, m);
  while (prefix < common && text[prefix] == old[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < common - prefix && text[n - 1 - suffix] == old[m - 1 - suffix]) ++suffix;
  const qsizetype from = prefix > kMargin ? prefix - kMargin : 0;
  const qsizetype to = n - suffix + kMargin < n ? n - suffix + kMargin : n;
  breaks.assign(static_cast<size_t>(n) + 1, 0);
  readBreaks(text, from, to, breaks);
  const qsizetype shift = m - n;
  for (qsizetype i = from + kEdge; from > 0 && i < prefix - kEdge; ++i)
    if (breaks[static_cast<size_t>(i)] != oldBreaks[static_cast<size_t>(i)]) return false;
  for (qsizetype i = n - suffix + kEdge; to < n && i < to - kEdge; ++i)
    if (breaks[static_cast<size_t>(i)] != oldBreaks[static_cast<size_t>(i + shift)]) return false;
  // The rest reads as it did.
  if (from > 0) std::copy(oldBreaks.begin(), oldBreaks.begin() + from + kEdge, breaks.begin());
  if (to < n) std::copy(oldBreaks.begin() + (to - kEdge + shift), oldBreaks.end(), breaks.begin() + (to - kEdge));
  return true;
}

std::shared_ptr<const FixedPitchFont> FixedPitchFont::probe(const QFont& font) {
  QString ascii;
  for (char16_t c = 0x20; c <= 0x7E; ++c) ascii += QChar(c);
  // The space last: Qt may give a leading one no glyph.
  ascii = ascii.mid(1) + u' ';
  QTextLayout layout(ascii, font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) return nullptr;
  line.setLineWidth(1e6);
  layout.endLayout();
  const QList<QGlyphRun> runs = line.glyphRuns();
  if (runs.size() != 1) return nullptr;
  const QGlyphRun& run = runs.front();
  const qsizetype count = run.glyphIndexes().size();
  if (count < 94 || run.positions().size() != count || (run.flags() & QGlyphRun::RightToLeft)) return nullptr;
  auto f = std::make_shared<FixedPitchFont>();
  f->rawFont_ = run.rawFont();
  f->advance_ = run.positions()[1].x() - run.positions()[0].x();
  f->advance64_ = to64(f->advance_);
  if (f->advance64_ <= 0) return nullptr;
  const qreal baseline = run.positions()[0].y();
  for (qsizetype i = 0; i < count; ++i) {
    const QPointF at = run.positions()[i];
    if ((i < 94 && run.glyphIndexes()[i] == 0) || at.y() != baseline || to64(at.x() - run.positions()[0].x()) != i * f->advance64_)
      return nullptr;
  }
  QFontMetricsF metrics(font);
  for (qsizetype i = 0; i < 94; ++i) {
    const QChar c = ascii[i];
    f->glyphs_[c.unicode() - 0x20] = run.glyphIndexes()[i];
    f->rightOverhang64_[c.unicode() - 0x20] = std::max(0, -to64(metrics.rightBearing(c)));
  }
  f->glyphs_[0] = count > 94 ? run.glyphIndexes()[94] : 0;  // a space draws nothing anyway
  f->minRightBearing64_ = std::max(0, -to64(metrics.minRightBearing()));
  f->ascent_ = line.ascent();
  f->rowHeight_ = line.height();  // whole pixels
  f->caretHeight_ = line.ascent() + line.descent();
  return f;
}

void FixedPitchFont::wrap(QStringView text, const std::vector<quint8>& breaks, qreal width,
                          std::vector<LineRow>& rows) const {
  rows.clear();
  const int n = static_cast<int>(text.size());
  // Widths in 64ths of a pixel can pass what an int holds in a line of
  // millions of spaces.
  const qint64 limit = to64(width), advance = advance64_;
  auto overhang = [&](qint64 width64, QChar last) -> qint64 {
    // Qt looks at a glyph's right bearing only when the font's least one
    // could take the text past the edge.
    return width64 + minRightBearing64_ > limit ? rightOverhang64_[last.unicode() - 0x20] : 0;
  };
  int start = 0;
  do {
    // Words (up to a break or a space) with the spaces before them, while
    // they fit; the first always goes in.
    int at = start;
    qint64 used = 0;
    bool empty = true, anywhere = false;
    for (;;) {
      int word = at;
      while (word < n && text[word] == u' ') ++word;
      if (word == n || (empty && (word - at) * advance > limit)) {
        // Spaces wider than the row fill it on their own.
        at = word;
        break;
      }
      int end = word + 1;
      if (!anywhere)
        while (end < n && text[end] != u' ' && !breaks[static_cast<size_t>(end)]) ++end;
      const qint64 wider = used + (end - at) * advance;
      if (!empty && wider + overhang(wider, text[end - 1]) > limit) {
        at = word;  // the spaces hang at the end of this row
        break;
      }
      used = wider;
      at = end;
      if (empty && !anywhere && used + overhang(used, text[end - 1]) > limit) {
        // One word wider than the row: the row is cut where it stops fitting.
        anywhere = true;
        at = start;
        used = 0;
        continue;
      }
      empty = false;
    }
    rows.push_back(LineRow{start, at - start, 0, 0});
    start = at;
  } while (start < n);
  qreal y = 0;
  for (LineRow& row : rows) {
    row.y = static_cast<int>(y);
    row.height = static_cast<int>(rowHeight_);
    y += rowHeight_;
  }
}

}  // namespace richtext
