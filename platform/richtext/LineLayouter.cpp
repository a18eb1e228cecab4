#include "platform/richtext/LineLayouter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace richtext {

QFont fontOf(const CharFormat& f) {
  QFont font(f.fontName);
  font.setPointSizeF(f.fontSize());
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeThru);
  return font;
}

std::vector<LineRow> rowsOf(const QTextLayout& layout) {
  std::vector<LineRow> rows;
  rows.reserve(static_cast<size_t>(layout.lineCount()));
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine row = layout.lineAt(i);
    rows.push_back({row.textStart(), row.textLength(), static_cast<int>(row.y()), static_cast<int>(row.height())});
  }
  return rows;
}

int LaidOutLine::rowOf(int offset) const {
  if (!cells) {
    const QTextLine row = layout.lineForTextPosition(offset);
    return row.isValid() ? row.lineNumber() : -1;
  }
  if (rows.empty() || offset < 0 || offset > length()) return -1;
  auto after = std::upper_bound(rows.begin(), rows.end(), offset,
                                [](int at, const LineRow& row) { return at < row.start; });
  return static_cast<int>(after - rows.begin()) - 1;
}

qreal LaidOutLine::rowTop(int row) const { return cells ? row * cells->rowHeight() : layout.lineAt(row).y(); }

qreal LaidOutLine::rowHeight(int row) const { return cells ? cells->rowHeight() : layout.lineAt(row).height(); }

qreal LaidOutLine::xOf(int row, int offset) const {
  if (!cells) return layout.lineAt(row).cursorToX(offset);
  // A caret in spaces that hang past the row's end stands at its edge.
  return std::min<qreal>((offset - rows[static_cast<size_t>(row)].start) * cells->advance(), width);
}

int LaidOutLine::offsetAt(int row, qreal x) const {
  if (!cells) return layout.lineAt(row).xToCursor(x);
  // The nearest place between the characters of the row; past its last
  // one, on a row that wraps, the place before its last character, as the
  // place after it begins the next row.
  const LineRow& r = rows[static_cast<size_t>(row)];
  const bool last = static_cast<size_t>(row) + 1 == rows.size();
  int shown = r.length;  // the last row counts its spaces; others let them hang
  while (!last && shown > 0 && text[r.start + shown - 1] == u' ') --shown;
  if (x <= 0 || r.length == 0) return r.start;
  if (x < shown * cells->advance())
    return r.start + std::min(shown, static_cast<int>(std::floor(x / cells->advance() + 0.5)));
  return last ? r.start + r.length : r.start + r.length - 1;
}

void LaidOutLine::drawCursor(QPainter& p, const QPointF& origin, int offset) const {
  if (!cells) {
    layout.drawCursor(&p, origin, offset, 1);
    return;
  }
  const int row = rowOf(std::clamp(offset, 0, length()));
  if (row < 0) return;
  const QPainter::CompositionMode mode = p.compositionMode();
  if (p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) p.setCompositionMode(QPainter::RasterOp_NotDestination);
  p.fillRect(QRectF(origin.x() + xOf(row, offset), origin.y() + rowTop(row), 1, cells->caretHeight()), p.pen().brush());
  p.setCompositionMode(mode);
}

const QFont& LineLayouter::defaultFont() {
  if (!defaultFont_ || !(defaultFontFormat_ == model_.defaultFormat())) {
    defaultFont_ = fontOf(model_.defaultFormat());
    // A font of one width has no kerning to lose: for the Latin text of a
    // page, shaping it changes nothing and is most of laying out a line.
    cells_.reset();
    if (QFontInfo(*defaultFont_).fixedPitch()) {
      defaultFont_->setStyleStrategy(QFont::PreferNoShaping);
      if (!defaultFont_->underline() && !defaultFont_->strikeOut()) cells_ = FixedPitchFont::probe(*defaultFont_);
    }
    defaultFontFormat_ = model_.defaultFormat();
    formats_.clear();
  }
  return *defaultFont_;
}

const LineLayouter::LayoutFormat& LineLayouter::formatFor(int id) {
  // One format object per document format, so that fonts are resolved once
  // and not for every line laid out.
  auto found = formats_.constFind(id);
  if (found == formats_.constEnd()) {
    const CharFormat& f = model_.charFormat(id);
    const CharFormat& d = model_.defaultFormat();
    LayoutFormat format;
    // The layout's own font serves runs in it; naming it again per run
    // costs Qt a third more per line laid out.
    format.ownFont = !(f.fontName == d.fontName && f.halfPoints == d.halfPoints && f.bold == d.bold &&
                       f.italic == d.italic && f.underline == d.underline && f.strikeThru == d.strikeThru);
    if (format.ownFont) format.format.setFont(fontOf(f));
    format.color = f.color;
    found = formats_.insert(id, format);
  }
  return *found;
}

bool LineLayouter::shownRange(int line, int& start, int& length) const {
  start = model_.LineStart(line);
  if (start < 0) return false;
  int shown = line + 1 < model_.LineCount() ? model_.LineStart(line + 1) : model_.length();
  if (shown > start && model_.charAt(shown - 1) == u'\n') --shown;
  if (shown > start && model_.charAt(shown - 1) == u'\r') --shown;
  length = shown - start;
  return true;
}

void LineLayouter::formatsOf(int start, int length, QList<QTextLayout::FormatRange>& ranges,
                             std::vector<Span>& colours) {
  int at = 0;
  model_.storage().charRuns().spans(spans_, start, length);
  for (const Span& span : spans_) {
    const LayoutFormat& f = formatFor(span.value);
    if (f.ownFont) {
      if (!ranges.isEmpty() && ranges.back().start + ranges.back().length == at && ranges.back().format == f.format)
        ranges.back().length += span.length;
      else
        ranges.append(QTextLayout::FormatRange{at, span.length, f.format});
    }
    if (!colours.empty() && colours.back().value == f.color) colours.back().length += span.length;
    else colours.push_back(Span{span.length, f.color});
    at += span.length;
  }
}

std::shared_ptr<LaidOutLine> LineLayouter::layOut(int line, qreal width, const LaidOutLine* before) {
  int start = 0, length = 0;
  if (!shownRange(line, start, length)) return nullptr;
  auto laid = std::make_shared<LaidOutLine>();
  const QFont& font = defaultFont();
  QString text = model_.textRange(start, length);
  QList<QTextLayout::FormatRange> ranges;
  formatsOf(start, length, ranges, laid->colours);
  ParaFormat para = model_.paraFormatAt(start);
  if (cells_ && cellsAllowed_ && ranges.isEmpty() && !para.bullet && para.alignment != rtfCenter &&
      para.alignment != rtfRight && plainAscii(text)) {
    // Typing in a long line lays it out again on every key: in cells this
    // costs a count of characters, not a shaping of the whole line.
    laid->cells = cells_;
    laid->width = width;
    if (!before || !before->cells || !rowBreaksAfterEdit(text, before->text, before->breaks, laid->breaks))
      rowBreaks(text, laid->breaks);
    cells_->wrap(text, laid->breaks, width, laid->rows);
    laid->text = std::move(text);
    laid->height = std::max(1, static_cast<int>(static_cast<qreal>(laid->rows.size()) * cells_->rowHeight()));
    return laid;
  }
  QTextLayout* layout = &laid->layout;
  layout->setText(text);
  layout->setFont(font);
  layout->setFormats(ranges);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setAlignment(para.alignment == rtfCenter  ? Qt::AlignHCenter
                      : para.alignment == rtfRight ? Qt::AlignRight
                                                   : Qt::AlignLeft);
  QFontMetricsF metrics(font);
  option.setTabStopDistance(metrics.horizontalAdvance(QLatin1Char(' ')) * 8);
  layout->setTextOption(option);
  // Keep the shaped glyphs: without this Qt throws them away after laying
  // out and shapes the whole line again every time it is drawn.
  layout->setCacheEnabled(true);
  const qreal indent = para.bullet ? metrics.horizontalAdvance(QStringLiteral("\u2022  ")) : 0;
  qreal y = 0;
  layout->beginLayout();
  for (QTextLine tl = layout->createLine(); tl.isValid(); tl = layout->createLine()) {
    tl.setLineWidth(width - indent);
    tl.setPosition(QPointF(indent, y));
    y += tl.height();
  }
  layout->endLayout();
  laid->rows = rowsOf(*layout);
  laid->height = std::max(1, static_cast<int>(layout->boundingRect().height()));
  return laid;
}

bool LineLayouter::takeColours(int line, LaidOutLine& laid) {
  int start = 0, length = 0;
  if (!shownRange(line, start, length) || length != laid.length()) return false;
  QList<QTextLayout::FormatRange> ranges;
  std::vector<Span> colours;
  formatsOf(start, length, ranges, colours);
  if (laid.cells ? !ranges.isEmpty() : ranges != laid.layout.formats()) return false;
  laid.colours = std::move(colours);
  laid.coloursStale = false;
  laid.image = QPixmap();  // drawn in the old colours
  return true;
}

}  // namespace richtext
