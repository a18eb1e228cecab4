/*
 * Shows a rich text document in a scrolling view and turns keys, mouse and drops into edits and
 * selections of the model. The vertical bar's value is the number of the first line shown, so a
 * line's y is the sum of the heights of the lines from there down to it. Edits come back as the
 * model's signals: they renumber, mark or drop the cached layouts and ask for a repaint, and
 * lineFor lays a line out again when it is next needed. A place on the screen is worked out from
 * document position to line, to offset in the line, to row, to x, and the mouse goes the same way
 * back.
 */
#include "platform/richtext/RichTextBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QTextLine>
#include <QUrl>

#include "platform/KeyCodes.h"
#include "platform/Services.h"
#include "platform/richtext/CachedScrollBar.h"

namespace richtext {

namespace {

// The lowest byte is red and the third is blue: 0x0000ff gives pure red, 0xff0000 pure blue.
QColor colorOf(int bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }

using platform::buttonOf;
using platform::charCodeOf;
using platform::keyCodeOf;
using platform::shiftOf;

constexpr int kLeftGap = 2;  // pixels between the box's edge and the text

}  // namespace

// The layouter keeps a reference to the model, so model_ must be constructed first. The order of
// the members in the class decides that, not the order written here.
RichTextBox::RichTextBox(QWidget* parent)
    : QAbstractScrollArea(parent), model_(new RichTextModel(this)), layouter_(*model_) {
  setVerticalScrollBar(new CachedScrollBar(Qt::Vertical, this));
  setHorizontalScrollBar(new CachedScrollBar(Qt::Horizontal, this));
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  // Every paint covers what it was asked for, text or the back colour:
  // Qt need not fill it first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  verticalScrollBar()->setSingleStep(1);
  connect(model_, &RichTextModel::edited, this, &RichTextBox::onEdited);
  connect(model_, &RichTextModel::selectionChanged, this, [this] {
    // Repaint the lines the old and the new selection cover, not the view.
    const int start = model_->SelStart();
    // The old selection is still in shownSelStart_ and shownSelEnd_, so they may be overwritten
    // only after the repaint below has been asked for.
    const int end = start + model_->SelLength();
    if (start == end && shownSelStart_ == shownSelEnd_) {
      // The caret moved: the rows it left and it stands in.
      const int length = model_->length();
      // The old caret may lie past the end when text was deleted since, so it is clamped before
      // its line is looked up.
      for (int at : {std::min(shownSelStart_, length), start})
        if (const QRect rect = rowsRect(model_->GetLineFromChar(at), at, at); !rect.isEmpty()) viewport()->update(rect);
    } else {
      // One range from the lower start to the higher end covers both selections: going from 10..20
      // to 15..40 repaints the lines of 10..40.
      updateLines(std::min(start, shownSelStart_), std::max(end, shownSelEnd_));
    }
    shownSelStart_ = start;
    shownSelEnd_ = end;
    if (events_) events_->SelChange();
  });
  connect(model_, &RichTextModel::changed, this, [this](bool textChanged) {
    if (events_) events_->Change(textChanged);
  });
  updateScrollBars();
}

RichTextBox::~RichTextBox() = default;

// An estimate, not a measurement: capacities are counted for the vectors, a flat figure per
// character for the text and per slot for the hash.
size_t RichTextBox::allocatedBytes() const {
  // The laid-out lines: their text and formats, and what Qt keeps per line.
  size_t bytes = 0;
  for (const auto& line : layouts_) {
    // A line in cells keeps its text and breaks; Qt keeps some 24 bytes a character.
    bytes += sizeof(LaidOutLine) + static_cast<size_t>(line->length()) * (line->cells ? 3 : 24) +
             line->rows.capacity() * sizeof(LineRow) + line->colours.capacity() * sizeof(Span);
    // A picture costs its device pixels times its depth in bits over 8: 800 by 16 at 32 bits is
    // 51,200 bytes. Once scrolled out of sight it is dropped at the next paint.
    if (!line->image.isNull())
      bytes += static_cast<size_t>(line->image.width()) * static_cast<size_t>(line->image.height()) *
               static_cast<size_t>(line->image.depth()) / 8;
  }
  return bytes + static_cast<size_t>(layouts_.capacity()) * 16;
}

// A margin of 0 means that lines wrap at the view's width, and negative values are taken as 0. The
// wrap width is part of each layout, so none of them can be kept.
void RichTextBox::setRightMargin(int twips) {
  rightMargin_ = std::max(0, twips);
  layouts_.clear();
  updateScrollBars();
  viewport()->update();
}

// The back colour is baked into the painted pictures but not into the layouts, so the lines are
// painted again without being wrapped again.
void RichTextBox::setBackColor(int color) {
  backColor_ = color;
  for (auto& line : layouts_) line->image = QPixmap();
  viewport()->update();
}

// The width in pixels at which lines wrap. Without a margin an 800 pixel view gives 796, a gap
// being left on both sides; a margin of 6000 twips at 15 twips a pixel gives 400. The floor of 10
// keeps the width positive in a view that has hardly any room.
int RichTextBox::wrapWidth() const {
  if (rightMargin_ == 0) return std::max(10, viewport()->width() - 2 * kLeftGap);
  int tpp = std::max(1, platform::ui().twipsPerPixelX());
  return std::max(10, rightMargin_ / tpp);
}

// Gives the line's layout as the document now stands, from the cache if it still holds. The cache
// owns what is returned: a later call may replace or drop it, so don't keep the pointer across
// calls for other lines. Null means the document has no such line.
LaidOutLine* RichTextBox::lineFor(int line) {
  // What a bulk pass has coloured so far is drawn as it stands now.
  model_->flushFormatEdits();
  auto found = layouts_.constFind(line);
  // Stays -1 for a line that had no layout. That tells a new entry, which may make the cache grow,
  // from a replaced one, whose height can be compared.
  int oldHeight = -1;
  const LaidOutLine* before = nullptr;
  if (found != layouts_.constEnd()) {
    LaidOutLine& laid = **found;
    // Changed text means a new layout in any case. Changed formats first try for the colours
    // alone; takeColours refuses when a font differs, and the line then falls through to a full
    // layout.
    if (!laid.stale && (!laid.coloursStale || layouter_.takeColours(line, laid))) return &laid;
    oldHeight = laid.height;
    before = &laid;
  }
  std::shared_ptr<LaidOutLine> laid = layouter_.layOut(line, wrapWidth(), before);
  if (!laid) return nullptr;
  if (oldHeight >= 0 && oldHeight != laid->height) {
    // The line grew or shrank: everything below it moved.
    if (int y = shownLineY(line); y >= 0)
      viewport()->update(QRect(0, y, viewport()->width(), viewport()->height() - y));
  }
  // Keep what is in sight; forget the rest when scrolling has gathered many.
  if (oldHeight < 0 && layouts_.size() > 400) forgetDistantLayouts(line);
  // This may free the old layout that `before` points to, so `before` must not be read from here
  // on.
  layouts_.insert(line, laid);
  return laid.get();
}

void RichTextBox::forgetDistantLayouts(int keep) {
  const int top = verticalScrollBar()->value();
  const int page = std::max(1, verticalScrollBar()->pageStep());
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    const int l = it.key();
    if (l != keep && (l < top - page || l > top + 2 * page)) it = layouts_.erase(it);
    else ++it;
  }
  if (layouts_.size() > 400) {
    // A view taller than the lines kept: start afresh.
    auto kept = layouts_.take(keep);
    // lineFor calls this before it has inserted its new line, so there `kept` is null and the
    // cache ends up empty.
    layouts_.clear();
    if (kept) layouts_.insert(keep, kept);
  }
}

// The range is half open: `last` itself is outside. A line that loses its picture gets a new one
// from paintEvent when it comes back into view.
void RichTextBox::forgetImagesOutside(int first, int last) {
  for (auto it = layouts_.begin(); it != layouts_.end(); ++it)
    if ((it.key() < first || it.key() >= last) && !(*it)->image.isNull()) (*it)->image = QPixmap();
}

void RichTextBox::shiftLayouts(int first, int lastChanged, int delta) {
  // Lines first..lastChanged now stand where first..lastChanged - delta
  // stood; the ones after them keep their layouts under their new numbers.
  QHash<int, std::shared_ptr<LaidOutLine>> moved;
  // The new numbers overlap the old ones, so a second hash is filled; renumbering in place could
  // overwrite entries not yet moved.
  moved.reserve(layouts_.size());
  for (auto it = layouts_.cbegin(); it != layouts_.cend(); ++it) {
    if (it.key() < first) moved.insert(it.key(), it.value());
    else if (it.key() > lastChanged - delta) moved.insert(it.key() + delta, it.value());
  }
  layouts_.swap(moved);
}

// Runs after the model has changed, so `position` and `inserted` are looked up in the new text.
// There are three ways on: formats only, a changed number of lines or a very long range, and an
// edit that leaves the line count alone.
void RichTextBox::onEdited(int position, int removed, int inserted, bool textChanged) {
  (void)removed;
  const int count = model_->LineCount();
  const int first = model_->GetLineFromChar(position);
  const int last = model_->GetLineFromChar(position + inserted);
  // cachedLineCount_ still holds the count from before this edit. An edit that leaves the count
  // alone need not store it again.
  const int delta = textChanged ? count - cachedLineCount_ : 0;
  if (!textChanged) {
    formatsChanged(first, last, position, position + inserted);
    return;
  }
  if (delta != 0 || last - first > 200) {
    if (last - first > 200) {
      // After an edit over more than 200 lines the layouts from the first changed line on are
      // dropped, not renumbered.
      for (auto it = layouts_.begin(); it != layouts_.end();)
        it = it.key() >= first ? layouts_.erase(it) : std::next(it);
    } else {
      shiftLayouts(first, last, delta);
    }
    cachedLineCount_ = count;
    // The new range may pull the scroll position back when the document got shorter, so the bars
    // are set before shownLineY counts from that position.
    updateScrollBars();
    // Lines from here on moved.
    int y = shownLineY(first);
    // A y of -1 has two meanings here. Below the view nothing shown has moved; above it the same
    // scroll position now stands for other lines, so the whole view is repainted.
    if (y >= 0) viewport()->update(QRect(0, y, viewport()->width(), viewport()->height() - y));
    else if (first < verticalScrollBar()->value()) viewport()->update();
    return;
  }
  // True means that the repaint has been seen to. Otherwise the line is only marked, and its whole
  // area is repainted.
  if (first == last && rowsChangedIn(first, position, removed, inserted)) return;
  // The lines are laid out again when they are next painted; until then they
  // keep their height, which is what is on the screen.
  markLines(first, last, [](LaidOutLine& laid) { laid.stale = true; });
  updateLineRange(first, last);
}

bool RichTextBox::rowsChangedIn(int line, int position, int removed, int inserted) {
  // A line of several rows in sight is laid out again at once, so that only
  // the rows the edit changed are drawn again: typing in a long wrapped line
  // changes a row or two of it, not all of them.
  auto it = layouts_.constFind(line);
  // With a single row there is nothing to save, and a line that is already stale has no rows that
  // match the screen to compare with.
  if (it == layouts_.constEnd() || (*it)->stale || (*it)->rows.size() < 2) return false;
  const int y = shownLineY(line);
  if (y < 0) return false;
  // Copied, because lineFor puts a new layout in the place of the one these rows belong to.
  const std::vector<LineRow> before = (*it)->rows;
  const int height = (*it)->height;
  const int at = position - model_->LineStart(line);
  (*it)->stale = true;
  LaidOutLine* laid = lineFor(line);
  if (!laid) return false;
  if (laid->height != height) return true;  // everything below moved, and was shown anew
  const std::vector<LineRow>& after = laid->rows;
  QRect dirty;
  for (size_t i = 0; i < after.size(); ++i) {
    const LineRow& now = after[i];
    bool same = i < before.size() && before[i].y == now.y && before[i].height == now.height;
    if (same) {
      // With rows 0+80, 80+80 and 160+40 and one character typed at offset 100, the first row ends
      // before the edit and is left alone. The second is repainted. The third is left alone too if
      // it now starts at 161 and is still 40 long.
      const LineRow& was = before[i];
      // Before the edit it stays as it was; after it, it moved along.
      same = (was.start + was.length <= at && now == was) ||
             (was.start >= at + removed && now.start == was.start + inserted - removed && now.length == was.length);
    }
    if (!same) dirty |= QRect(0, y + now.y, viewport()->width(), now.height);
  }
  if (!dirty.isEmpty()) viewport()->update(dirty);
  return true;
}

// Walks whichever is shorter, the range or the cache: marking 100,000 lines with 300 of them laid
// out takes 300 steps. Lines without a layout need no mark, as they are read afresh anyway.
void RichTextBox::markLines(int first, int last, const std::function<void(LaidOutLine&)>& mark) {
  if (last - first > layouts_.size()) {
    for (auto it = layouts_.begin(); it != layouts_.end(); ++it)
      if (it.key() >= first && it.key() <= last) mark(**it);
  } else {
    for (int line = first; line <= last; ++line)
      if (auto it = layouts_.constFind(line); it != layouts_.constEnd()) mark(**it);
  }
}

// Works with the heights now on the screen, so lines just marked stale are not laid out merely to
// find out where to repaint.
void RichTextBox::updateLineRange(int first, int last) {
  const int count = model_->LineCount();
  const int top = verticalScrollBar()->value();
  if (last < top) return;
  const int y = first < top ? 0 : shownLineY(first);
  if (y < 0) return;  // below the view
  int bottom = shownLineY(last + 1);
  // When the line after the range is out of sight or does not exist, the repaint runs to the
  // bottom of the view.
  if (bottom < 0 || last + 1 >= count) bottom = viewport()->height();
  viewport()->update(QRect(0, y, viewport()->width(), std::max(1, bottom - y + 1)));
}

// An empty rectangle means that the line is out of sight and nothing needs repainting.
QRect RichTextBox::rowsRect(int line, int from, int to) {
  // The rows of a line in sight that hold [from, to]; the whole line when it
  // is not laid out as it stands.
  const int y = line < verticalScrollBar()->value() ? -1 : shownLineY(line);
  if (y < 0) return {};
  auto it = layouts_.constFind(line);
  if (it == layouts_.constEnd() || (*it)->stale) return QRect(0, y, viewport()->width(), heightOf(line));
  const int start = model_->LineStart(line);
  QRect rect;
  // Both ends count as inside, so a caret at 10 between rows 0+10 and 10+10 repaints both. It may
  // have been drawn in either.
  for (const LineRow& row : (*it)->rows)
    if (row.start <= to - start && row.start + row.length >= from - start)
      rect |= QRect(0, y + row.y, viewport()->width(), row.height);
  return rect.isEmpty() ? QRect(0, y, viewport()->width(), (*it)->height) : rect;
}

// The mark is set whether colours or fonts changed; lineFor finds out which. If a new font changes
// the line's height, lineFor asks for the repaint of what lies below.
void RichTextBox::formatsChanged(int first, int last, int from, int to) {
  // Lines whose colours alone changed keep their layouts and take the
  // colours again when next drawn.
  markLines(first, last, [](LaidOutLine& laid) { laid.coloursStale = true; });
  if (first == last) {
    if (const QRect rect = rowsRect(first, from, to); !rect.isEmpty()) viewport()->update(rect);
    return;
  }
  updateLineRange(first, last);
}

// Takes document positions, where updateLineRange takes line numbers. They are clamped because the
// selection last shown may reach past the end of a text that has since become shorter.
void RichTextBox::updateLines(int from, int to) {
  const int count = model_->LineCount();
  from = std::clamp(from, 0, model_->length());
  to = std::clamp(to, 0, model_->length());
  const int first = model_->GetLineFromChar(from);
  const int last = std::min(count - 1, model_->GetLineFromChar(to));
  if (first == last) {
    // Within one line, only its rows that hold the range.
    if (const QRect rect = rowsRect(first, from, to); !rect.isEmpty()) viewport()->update(rect);
    return;
  }
  const int top = verticalScrollBar()->value();
  if (last < top) return;
  // lineY brings stale lines up to date on the way, so the area is that of the lines as they will
  // be painted.
  int y = first < top ? 0 : lineY(first);
  if (y < 0) return;  // below the view
  int bottom = lineY(last + 1 < count ? last + 1 : last);
  if (bottom < 0 || last + 1 >= count) bottom = viewport()->height();
  viewport()->update(QRect(0, y, viewport()->width(), std::max(1, bottom - y + 1)));
}

// Where a line stands on the screen now: cached heights are used even when stale. It is -1 for a
// line above the view and for one at or below its bottom, so a caller that must tell the two apart
// compares with the scroll position.
int RichTextBox::shownLineY(int line) {
  int top = verticalScrollBar()->value();
  if (line < top) return -1;
  int y = 0;
  const int height = viewport()->height();
  for (int l = top; l < line; ++l) {
    auto it = layouts_.constFind(l);
    LaidOutLine* laid = it != layouts_.constEnd() ? it->get() : lineFor(l);
    if (!laid) return -1;
    y += laid->height;
    if (y >= height) return -1;
  }
  return y;
}

// Where a line will stand once painted: unlike shownLineY it goes through lineFor, so stale lines
// above it are laid out again and count with their new heights. The caret and scrolling need this
// one.
int RichTextBox::lineY(int line) {
  int top = verticalScrollBar()->value();
  if (line < top) return -1;
  int y = 0;
  const int height = viewport()->height();
  for (int l = top; l < line; ++l) {
    LaidOutLine* laid = lineFor(l);
    if (!laid) return -1;
    y += laid->height;
    if (y >= height) return -1;
  }
  return y;
}

// The vertical range ends at the last line, so that line can be scrolled up to the top. The page
// is reckoned in lines of the default font; where lines wrap or have larger fonts, fewer fit.
void RichTextBox::updateScrollBars() {
  int lines = model_->LineCount();
  QFontMetrics metrics(fontOf(model_->defaultFormat()));
  int page = std::max(1, viewport()->height() / std::max(1, metrics.lineSpacing()));
  verticalScrollBar()->setRange(0, std::max(0, lines - 1));
  verticalScrollBar()->setPageStep(page);
  // Text that wraps at the view's width needs no sideways scrolling. With a margin of 1000 pixels
  // in an 800 pixel view the range is 1000 + 4 - 800 = 204.
  int width = rightMargin_ == 0 ? 0 : wrapWidth() + 2 * kLeftGap - viewport()->width();
  horizontalScrollBar()->setRange(0, std::max(0, width));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

// The vertical bar moves in lines, so its step is no distance in pixels by which the old picture
// could be shifted. The view is painted again, and lines that still have their pictures are just
// copied.
void RichTextBox::scrollContentsBy(int, int) { viewport()->update(); }

void RichTextBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // With a fixed margin the wrapping does not depend on the view, so the layouts survive. Their
  // pictures are checked against the new width when painted.
  if (rightMargin_ == 0) layouts_.clear();
  updateScrollBars();
}

void RichTextBox::paintEvent(QPaintEvent* event) {
  model_->flushFormatEdits();
  QPainter p(viewport());
  const QRect area = event->rect();
  const RichTextModel& m = *model_;
  const int selStart = m.SelStart();
  const int selEnd = selStart + m.SelLength();
  const int height = viewport()->height();
  const int dx = kLeftGap - horizontalScrollBar()->value();
  const int top = verticalScrollBar()->value();
  int y = 0;
  int line = top;
  // Starts at the top line even when only a lower part is dirty, since a line's y is known only
  // from the heights above it.
  for (; line < m.LineCount() && y < height; ++line) {
    LaidOutLine* laid = lineFor(line);
    if (!laid) break;
    const int h = laid->height;
    if (y + h >= area.top() && y <= area.bottom()) {
      const int start = m.LineStart(line);
      const int len = laid->length();
      // The selection as offsets in this line: 110..150 in a line of 20 characters starting at 100
      // becomes 10..20. Where it misses the line, `to` is not above `from`.
      const int from = std::max(selStart, start) - start;
      const int to = std::min(selEnd, start + len) - start;
      const QRect rows = QRect(0, y, viewport()->width(), h) & area;
      if (to > from || (laid->rows.size() > 1 && rows.height() < h)) {
        // Selected text is painted as it stands, not kept; so is a long line
        // only partly dirty (typing in it repaints the rows around the
        // caret), of which only the rows asked for are drawn.
        p.fillRect(rows, colorOf(backColor_));
        paintLine(p, *laid, start, y, dx, from, to, rows.top(), rows.bottom());
      } else {
        // The kept picture holds for one horizontal scroll position and one size; a change of
        // either means painting it anew.
        if (laid->image.isNull() || laid->imageX != dx ||
            laid->image.deviceIndependentSize().toSize() != QSize(viewport()->width(), h)) {
          // On a screen with two device pixels per pixel, a line of 800 by 16 gets a picture of
          // 1600 by 32, so its text stays sharp.
          const qreal ratio = viewport()->devicePixelRatioF();
          laid->image = QPixmap(QSize(viewport()->width(), h) * ratio);
          laid->image.setDevicePixelRatio(ratio);
          laid->image.fill(colorOf(backColor_));
          laid->imageX = dx;
          // This painter ends with the block, before the picture is drawn into the view. The line
          // is painted at y 0, without a selection and with all its rows.
          QPainter ip(&laid->image);
          paintLine(ip, *laid, start, 0, dx, 0, 0, 0, h);
        }
        p.drawPixmap(0, y, laid->image);
      }
      // The caret is drawn over the picture and never into it, so moving it leaves the picture
      // valid.
      if (hasFocus() && selStart >= start && selStart <= start + len && m.SelLength() == 0)
        laid->drawCursor(p, QPointF(dx, y), selStart - start);
    }
    y += h;
  }
  // No line covers what is left at the bottom, and Qt does not clear it beforehand.
  if (y <= area.bottom()) p.fillRect(QRect(area.left(), y, area.width(), area.bottom() - y + 1), colorOf(backColor_));
  // Lines out of sight give back their pictures; their layouts stay a while.
  forgetImagesOutside(top, line);
}

namespace {

// The glyphs of a row in one run, one glyph per character, when its text is
// plain printable ASCII in the layout's own unshaped font: the colours pick
// their glyphs out of it, instead of the layout walking the row again for
// each colour run. Trailing spaces may have no glyphs; they draw nothing.
std::optional<QGlyphRun> glyphsByCharacter(const QTextLayout& layout, const QTextLine& row) {
  const int rowStart = row.textStart(), rowLength = row.textLength();
  const QStringView text = QStringView(layout.text()).mid(rowStart, rowLength);
  if (!plainAscii(text)) return std::nullopt;
  const QList<QGlyphRun> runs = row.glyphRuns(rowStart, rowLength);
  // More than one run means that glyph numbers no longer belong to a single font, so they can't be
  // picked out by character.
  if (runs.size() != 1) return std::nullopt;
  const QGlyphRun& run = runs.front();
  const qsizetype n = run.glyphIndexes().size();
  if (run.underline() || run.strikeOut() || run.overline() || (run.flags() & QGlyphRun::RightToLeft) ||
      n > rowLength || run.positions().size() != n)
    return std::nullopt;
  // Missing glyphs are allowed only for spaces at the end: "ab  " with two glyphs passes, "ab c"
  // with three does not, as its last character would have none.
  for (qsizetype i = n; i < rowLength; ++i)
    if (text[i] != u' ') return std::nullopt;
  return run;
}

// The glyphs of characters [from, to) of a row of a line in cells, in their
// cells; spaces draw nothing.
void addCellGlyphs(const LaidOutLine& laid, int row, int from, int to, QList<quint32>& glyphs,
                   QList<QPointF>& positions) {
  const FixedPitchFont& cells = *laid.cells;
  const int rowStart = laid.rows[static_cast<size_t>(row)].start;
  const qreal baseline = laid.rowTop(row) + cells.ascent();
  // `from` and `to` are offsets in the line, while x counts from the start of the row: with an
  // advance of 8, character 83 of a row that starts at 80 stands at 24.
  for (int k = from; k < to; ++k) {
    const QChar c = laid.text[k];
    if (c == u' ') continue;
    // The glyph table covers printable ASCII only and is indexed without a check. layOut puts
    // nothing else into cells, and this relies on it.
    glyphs.append(cells.glyph(c));
    positions.append(QPointF((k - rowStart) * cells.advance(), baseline));
  }
}

void drawCellGlyphs(QPainter& p, const QPointF& origin, const FixedPitchFont& cells, const QList<quint32>& glyphs,
                    const QList<QPointF>& positions) {
  if (glyphs.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(cells.rawFont());
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  p.drawGlyphRun(origin, run);
}

}  // namespace

void RichTextBox::drawCellColours(QPainter& p, const LaidOutLine& laid, const QPointF& origin, int top,
                                  int bottom) {
  // The rows in sight, a run of glyphs per colour: a pen and a run each
  // cost the painter more than the glyphs of a colour run do.
  const FixedPitchFont& cells = *laid.cells;
  cellBatches_.clear();
  // The batch used last is tried first, since a colour often goes on from one row to the next.
  size_t last = 0;
  const int rows = static_cast<int>(laid.rows.size());
  for (int i = 0; i < rows; ++i) {
    const qreal rowTop = laid.rowTop(i);
    if (origin.y() + rowTop + cells.rowHeight() < top || origin.y() + rowTop > bottom) continue;
    const LineRow& row = laid.rows[static_cast<size_t>(i)];
    int at = 0;
    for (const Span& colour : laid.colours) {
      // `at` counts through the colour runs from the start of the line. With runs of 50 and 100
      // characters and a row 80+80, the first run gives nothing and the second gives 80..150.
      const int from = std::max(at, row.start), to = std::min(at + colour.length, row.start + row.length);
      at += colour.length;
      if (to > from) {
        // Batches go by colour, not by run: red, blue and red again make two batches, and a colour
        // that comes back in a later row joins its old one.
        if (last >= cellBatches_.size() || cellBatches_[last].colour != colour.value) {
          last = 0;
          while (last < cellBatches_.size() && cellBatches_[last].colour != colour.value) ++last;
          if (last == cellBatches_.size()) cellBatches_.push_back(CellBatch{colour.value, {}, {}});
        }
        addCellGlyphs(laid, i, from, to, cellBatches_[last].glyphs, cellBatches_[last].positions);
      }
      if (at >= row.start + row.length) break;
    }
  }
  for (const CellBatch& batch : cellBatches_) {
    p.setPen(colorOf(batch.colour));
    drawCellGlyphs(p, origin, cells, batch.glyphs, batch.positions);
  }
}

// Paints a line at `y`, skipping rows wholly outside top..bottom: bullet first, then the text in
// its colours, then the selection over it. selFrom and selTo are offsets in the line, and equal
// ones mean no selection; `start` serves only to look up the paragraph format.
void RichTextBox::paintLine(QPainter& p, LaidOutLine& laid, int start, int y, int dx, int selFrom, int selTo,
                            int top, int bottom) {
  const QTextLayout& layout = laid.layout;
  const QPointF origin(dx, y);
  if (!laid.cells && model_->paraFormatAt(start).bullet && layout.lineCount() > 0 &&
      y + layout.lineAt(0).height() >= top) {
    p.setFont(fontOf(model_->defaultFormat()));
    p.setPen(Qt::black);
    p.drawText(QPointF(dx, y + QFontMetricsF(p.font()).ascent()), QStringLiteral("\u2022"));
  }
  // Draws with the pen as the caller has set it, so the same code serves coloured and selected
  // text.
  auto drawRange = [&](int i, int from, int to) {
    if (laid.cells) {
      QList<quint32> glyphs;
      QList<QPointF> positions;
      addCellGlyphs(laid, i, from, to, glyphs, positions);
      drawCellGlyphs(p, origin, *laid.cells, glyphs, positions);
      return;
    }
    for (QGlyphRun run : layout.lineAt(i).glyphRuns(from, to - from)) {
      // The painter draws a run's underline and strike-through from the
      // row's left edge instead of under the run, so they are drawn here.
      const bool under = run.underline(), struck = run.strikeOut();
      if (!under && !struck) {
        p.drawGlyphRun(origin, run);
        continue;
      }
      run.setUnderline(false);
      run.setStrikeOut(false);
      p.drawGlyphRun(origin, run);
      const QRectF box = run.boundingRect();
      const QRawFont font = run.rawFont();
      // Glyph positions lie on the baseline, so the first one gives it; the two lines are placed
      // from there with the font's own measures.
      const qreal baseline = origin.y() + (run.positions().isEmpty() ? box.bottom() : run.positions().first().y());
      const qreal thickness = std::max<qreal>(1, font.lineThickness());
      const qreal left = origin.x() + box.left(), width = box.width();
      if (under) p.fillRect(QRectF(left, baseline + font.underlinePosition(), width, thickness), p.pen().color());
      if (struck) p.fillRect(QRectF(left, baseline - font.xHeight() / 2, width, thickness), p.pen().color());
    }
  };
  // Unshaped text (a fixed-pitch font) has a glyph per character: no
  // ligatures, nothing composed.
  const bool plainRow = !laid.cells && plainRowsAllowed_ && layout.formats().isEmpty() &&
                        (layout.font().styleStrategy() & QFont::PreferNoShaping);
  const int rows = static_cast<int>(laid.rows.size());
  // A line in cells has all its coloured text drawn here in one go; the loop below adds just its
  // selection.
  if (laid.cells) drawCellColours(p, laid, origin, top, bottom);
  for (int i = 0; i < rows; ++i) {
    const qreal rowTop = laid.rowTop(i), rowHeight = laid.rowHeight(i);
    if (y + rowTop + rowHeight < top || y + rowTop > bottom) continue;
    const int rowStart = laid.rows[static_cast<size_t>(i)].start;
    const int rowEnd = rowStart + laid.rows[static_cast<size_t>(i)].length;
    // The colour runs that fall in this row (a line in cells has drawn its own).
    if (!laid.cells) {
      int at = 0;
      const std::optional<QGlyphRun> whole = plainRow ? glyphsByCharacter(layout, layout.lineAt(i)) : std::nullopt;
      for (const Span& colour : laid.colours) {
        const int from = std::max(at, rowStart), to = std::min(at + colour.length, rowEnd);
        at += colour.length;
        if (to <= from) {
          if (at >= rowEnd) break;
          continue;
        }
        p.setPen(colorOf(colour.value));
        if (whole) {
          const int n = static_cast<int>(whole->glyphIndexes().size());
          // A row may have fewer glyphs than characters because of its trailing spaces. With 10
          // glyphs in a row of 12, a colour run over 8..12 draws glyphs 8 and 9.
          const int a = std::min(n, from - rowStart), b = std::min(n, to - rowStart);
          if (b > a) {
            QGlyphRun part;
            part.setRawFont(whole->rawFont());
            part.setGlyphIndexes(whole->glyphIndexes().mid(a, b - a));
            part.setPositions(whole->positions().mid(a, b - a));
            p.drawGlyphRun(origin, part);
          }
        } else {
          drawRange(i, from, to);
        }
        if (at >= rowEnd) break;
      }
    }
    // Selected text has been drawn once in its own colours; the highlight covers that, and the
    // text is drawn again in the highlight's text colour.
    const int from = std::max(selFrom, rowStart), to = std::min(selTo, rowEnd);
    if (to > from) {
      const qreal x1 = laid.xOf(i, from), x2 = laid.xOf(i, to);
      // In right-to-left text the later offset can lie further left, hence the smaller x and the
      // absolute width.
      p.fillRect(QRectF(dx + std::min(x1, x2), y + rowTop, std::abs(x2 - x1), rowHeight), palette().highlight());
      p.setPen(palette().highlightedText().color());
      drawRange(i, from, to);
    }
  }
}

// The document position nearest to a point in the view, or -1 when a line can't be laid out.
// Points above the view fall into the first row shown.
int RichTextBox::positionAt(const QPoint& point) {
  const RichTextModel& m = *model_;
  int y = 0;
  const int dx = kLeftGap - horizontalScrollBar()->value();
  int line = verticalScrollBar()->value();
  for (; line < m.LineCount(); ++line) {
    LaidOutLine* laid = lineFor(line);
    if (!laid) return -1;
    const int h = laid->height;
    // Stops at the line that crosses the bottom edge, so a drag far below the view does not lay
    // out the rest of the document. Below the last line, that line is taken.
    if (point.y() < y + h || line + 1 == m.LineCount() || y + h > viewport()->height()) {
      const int start = m.LineStart(line);
      const int rows = static_cast<int>(laid->rows.size());
      for (int i = 0; i < rows; ++i)
        if (point.y() < y + laid->rowTop(i) + laid->rowHeight(i) || i + 1 == rows)
          return start + laid->offsetAt(i, point.x() - dx);
      return start;
    }
    y += h;
  }
  return m.length();
}

// The top left of the caret in the view, used for scrolling and for placing input method windows.
// When its line is out of sight this is 0, 0.
QPoint RichTextBox::caretPosition() {
  const RichTextModel& m = *model_;
  int caret = m.SelStart();
  int line = m.GetLineFromChar(caret);
  int y = lineY(line);
  if (y < 0) return QPoint(0, 0);
  const LaidOutLine* laid = lineFor(line);
  const int offset = caret - m.LineStart(line);
  // A caret between the CR and the LF lies past the text that is laid out, so the offset is held
  // to the line's length.
  const int row = laid ? laid->rowOf(std::min(offset, laid->length())) : -1;
  if (row < 0) return QPoint(kLeftGap, y);
  return QPoint(static_cast<int>(laid->xOf(row, offset)) + kLeftGap - horizontalScrollBar()->value(),
                y + static_cast<int>(laid->rowTop(row)));
}

// Scrolls as little as it can: a line above the view becomes the top one, a line below it the
// bottom one. Vertical comes first, because caretPosition knows the x only of a line in sight.
void RichTextBox::ensureCaretVisible() {
  int line = model_->GetLineFromChar(model_->SelStart());
  QScrollBar* v = verticalScrollBar();
  if (line < v->value()) {
    v->setValue(line);
  } else if (int at = lineY(line); at < 0 || at + heightOf(line) > viewport()->height()) {
    // Put the line at the bottom of the view.
    int y = viewport()->height();
    int top = line;
    while (top > 0) {
      y -= heightOf(top);
      if (y < 0) break;
      --top;
    }
    v->setValue(std::min(line, top + 1));
  }
  QPoint caret = caretPosition();
  QScrollBar* h = horizontalScrollBar();
  // The caret is brought in with some room: at -30 the view moves left by 50 and the caret stands
  // at 20; at 810 in an 800 pixel view it moves right by 50 and the caret stands at 760.
  if (caret.x() < 0) h->setValue(h->value() + caret.x() - 20);
  else if (caret.x() > viewport()->width() - 4) h->setValue(h->value() + caret.x() - viewport()->width() + 40);
}

// --- keys ----------------------------------------------------------------------

bool RichTextBox::focusNextPrevChild(bool) { return false; }  // Tab is typed

// Three stages, each of which can end the key: KeyDown handlers, the box's own keys, then KeyPress
// handlers and typing. preview_ is asked before events_, and a handler that sets the code to 0
// keeps the later ones from seeing it.
void RichTextBox::keyPressEvent(QKeyEvent* e) {
  e->accept();
  int keyCode = keyCodeOf(e);
  const int shift = shiftOf(e->modifiers());
  keyCancelled_ = false;
  if (keyCode) {
    if (preview_) preview_->KeyDown(keyCode, shift);
    if (keyCode && events_) events_->KeyDown(keyCode, shift);
    if (keyCode == 0) {
      keyCancelled_ = true;
      return;
    }
    // Caret keys and Delete end here. Ctrl with a letter returns false even after acting, so it
    // still goes on to the character stage.
    if (defaultKeyDown(keyCode, shift)) return;
  }
  int ascii = charCodeOf(e, keyCode);
  if (ascii == 0) return;
  // Remembered so that a character replaced by a handler can be told from one left alone; only the
  // latter may use the event's own text.
  const int typed = ascii;
  if (preview_) preview_->KeyPress(ascii);
  if (ascii && events_) events_->KeyPress(ascii);
  if (ascii == 0) return;
  insertTyped(ascii, ascii == typed ? e->text() : QString());
}

void RichTextBox::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  // While a key is held down Qt reports releases between the repeats; handlers hear of the real
  // one only.
  if (e->isAutoRepeat()) return;
  int keyCode = keyCodeOf(e);
  if (!keyCode) return;
  const int shift = shiftOf(e->modifiers());
  if (preview_) preview_->KeyUp(keyCode, shift);
  if (keyCode && events_) events_->KeyUp(keyCode, shift);
}

// Text composed by an input method arrives as key presses, one character
// each, so the handlers see it as they see typing.
void RichTextBox::inputMethodEvent(QInputMethodEvent* e) {
  // Goes by UTF-16 units, so a character outside the basic plane reaches the handlers as two
  // presses.
  for (QChar c : e->commitString()) {
    int ascii = c.unicode();
    if (preview_) preview_->KeyPress(ascii);
    if (ascii && events_) events_->KeyPress(ascii);
    if (ascii) insertTyped(ascii, QString(c));
  }
  e->accept();
}

QVariant RichTextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImCursorRectangle) {
    // Finding the caret may lay out lines and so change the cache, which this const query would
    // otherwise forbid.
    QPoint caret = const_cast<RichTextBox*>(this)->caretPosition();
    return QRect(caret, QSize(1, fontMetrics().height()));
  }
  if (query == Qt::ImEnabled) return true;
  return QAbstractScrollArea::inputMethodQuery(query);
}

// anchor_ is the end that stays and caretEnd_ the end that moves; the model knows only a start and
// a length. Extending from anchor 10 to 4 selects 4..10 and leaves the caret at 4.
void RichTextBox::moveCaret(int position, bool extend) {
  position = std::clamp(position, 0, model_->length());
  if (extend) {
    model_->select(std::min(anchor_, position), std::abs(position - anchor_));
  } else {
    anchor_ = position;
    model_->setSelStart(position);
  }
  caretEnd_ = position;
  goalColumn_ = -1;
  ensureCaretVisible();
}

// Returns true when the key is used up and must not be typed as well.
bool RichTextBox::defaultKeyDown(int keyCode, int shift) {
  RichTextModel& m = *model_;
  const bool ext = shift & vbShiftMask;
  const bool ctrl = shift & vbCtrlMask;
  {
    // A selection the program made is extended from its end.
    const int s0 = m.SelStart(), e0 = s0 + m.SelLength();
    if (!((anchor_ == s0 && caretEnd_ == e0) || (anchor_ == e0 && caretEnd_ == s0))) {
      anchor_ = s0;
      caretEnd_ = e0;
    }
  }
  int caret = m.SelLength() > 0 ? caretEnd_ : m.SelStart();
  // CR LF counts as one step, so the caret never stops inside a line break. Callers make sure
  // there is something to step over.
  auto stepBack = [&](int p) { return p >= 2 && m.charAt(p - 1) == u'\n' && m.charAt(p - 2) == u'\r' ? p - 2 : p - 1; };
  auto stepForward = [&](int p) {
    return p + 1 < m.length() && m.charAt(p) == u'\r' && m.charAt(p + 1) == u'\n' ? p + 2 : p + 1;
  };
  // The end of a line before its CR LF, and never before the line's own start.
  auto lineEnd = [&](int line) {
    int end = line + 1 < m.LineCount() ? m.LineStart(line + 1) : m.length();
    if (end > m.LineStart(line) && m.charAt(end - 1) == u'\n') end -= 2;
    return std::max(end, m.LineStart(line));
  };
  // Up and Down keep to the column the caret had before the first of them,
  // across lines too short to reach it; any other move or an edit sets a new one.
  auto vertical = [&](int lines) {
    int line = m.GetLineFromChar(caret);
    // Moves go by lines of the document, not by wrapped rows. From column 30 over a line of 10
    // characters to one of 40, the caret stands at 10 and then at 30 again.
    const int column = goalColumn_ >= 0 && goalCaret_ == caret ? goalColumn_ : caret - m.LineStart(line);
    int target = std::clamp(line + lines, 0, m.LineCount() - 1);
    moveCaret(std::min(m.LineStart(target) + column, lineEnd(target)), ext);
    // Set after moveCaret, which clears the column for any other kind of move.
    goalColumn_ = column;
    goalCaret_ = caretEnd_;
    return true;
  };
  switch (keyCode) {
    case 37:  // left
      // An arrow without Shift first collapses a selection to its edge on that side and does not
      // step beyond it.
      if (!ext && m.SelLength() > 0) moveCaret(m.SelStart(), false);
      else moveCaret(caret > 0 ? stepBack(caret) : 0, ext);
      return true;
    case 39:  // right
      if (!ext && m.SelLength() > 0) moveCaret(m.SelStart() + m.SelLength(), false);
      else moveCaret(caret < m.length() ? stepForward(caret) : caret, ext);
      return true;
    case 38: return vertical(-1);
    case 40: return vertical(1);
    case 33: return vertical(-verticalScrollBar()->pageStep());
    case 34: return vertical(verticalScrollBar()->pageStep());
    case 36: moveCaret(ctrl ? 0 : m.LineStart(m.GetLineFromChar(caret)), ext); return true;
    case 35: moveCaret(ctrl ? m.length() : lineEnd(m.GetLineFromChar(caret)), ext); return true;
    case 46:  // delete
      goalColumn_ = -1;
      // Without a selection the next character, or a whole CR LF, is selected first, so that both
      // cases delete the same way.
      if (m.SelLength() == 0 && m.SelStart() < m.length()) m.select(m.SelStart(), stepForward(m.SelStart()) - m.SelStart());
      if (m.SelLength() > 0) m.setSelText(QString());
      ensureCaretVisible();
      return true;
    default: break;
  }
  if (ctrl) {
    // Copying moves nothing, so it leaves the column for Up and Down alone.
    if (keyCode != 'C') goalColumn_ = -1;
    switch (keyCode) {
      case 'C': m.Copy(); return false;
      case 'X': m.Cut(); ensureCaretVisible(); return false;
      case 'V': m.Paste(); ensureCaretVisible(); return false;
      case 'Z': m.Undo(); ensureCaretVisible(); return false;
      case 'Y': m.Redo(); ensureCaretVisible(); return false;
      case 'A': anchor_ = 0; m.select(0, m.length()); return false;
      default: break;
    }
  }
  return false;
}

// Carries out a character after the handlers have seen it: 8 is Backspace, 13 Enter, 9 Tab, and
// other codes below 32 do nothing.
void RichTextBox::insertTyped(int ascii, const QString& typedText) {
  RichTextModel& m = *model_;
  if (ascii == 8) {
    if (m.SelLength() == 0 && m.SelStart() > 0) {
      int p = m.SelStart();
      // Backspace after a CR LF removes both of its characters, so no lone CR is left behind.
      int back = p >= 2 && m.charAt(p - 1) == u'\n' && m.charAt(p - 2) == u'\r' ? 2 : 1;
      m.select(p - back, back);
    }
    if (m.SelLength() > 0) m.setSelText(QString());
  } else if (ascii == 13) {
    m.typeText(QStringLiteral("\r\n"));
  } else if (ascii == 9) {
    m.typeText(QStringLiteral("\t"));
  } else if (ascii >= 32) {
    // A handler that left the key alone gets what the keyboard typed (which
    // may be two units); one that changed it gets its own character.
    m.typeText(!typedText.isEmpty() && typedText.at(0).unicode() == ascii ? typedText : QString(QChar(ascii)));
  } else {
    return;
  }
  // The next Shift move extends from where the typing ended.
  anchor_ = m.SelStart();
  goalColumn_ = -1;
  ensureCaretVisible();
}

// --- mouse and drops ----------------------------------------------------------------

void RichTextBox::mousePressEvent(QMouseEvent* e) {
  const int tpp = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  if (e->button() == Qt::LeftButton) {
    int pos = positionAt(e->position().toPoint());
    // A plain click sets a new anchor, a click with Shift extends from the old one.
    if (pos >= 0) moveCaret(pos, e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
  }
  // Handlers hear of the press after the caret has moved, so they read the new selection.
  // Positions are passed in twips: pixel 40 at 15 twips a pixel is 600.
  if (events_)
    events_->MouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), e->position().toPoint().x() * tpp,
                       e->position().toPoint().y() * tppY);
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_ && (e->buttons() & Qt::LeftButton)) {
    int pos = positionAt(e->position().toPoint());
    // The anchor stays where the button went down. moveCaret also scrolls, so dragging past an
    // edge brings more text into view.
    if (pos >= 0) moveCaret(pos, true);
  }
  if (events_)
    events_->MouseMove(buttonOf(e->buttons()), shiftOf(e->modifiers()),
                       e->position().toPoint().x() * platform::ui().twipsPerPixelX(),
                       e->position().toPoint().y() * platform::ui().twipsPerPixelY());
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e) {
  dragging_ = false;
  if (events_)
    events_->MouseUp(buttonOf(e->button()), shiftOf(e->modifiers()),
                     e->position().toPoint().x() * platform::ui().twipsPerPixelX(),
                     e->position().toPoint().y() * platform::ui().twipsPerPixelY());
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    RichTextModel& m = *model_;
    int pos = positionAt(e->position().toPoint());
    if (pos >= 0) {
      // A word is letters, digits and underscores. A double click at 5 in "foo bar" selects 4..7;
      // one right after a word takes that word, and one between two spaces selects nothing.
      auto word = [&](int p) { return p >= 0 && p < m.length() && (m.charAt(p).isLetterOrNumber() || m.charAt(p) == u'_'); };
      int start = pos, end = pos;
      while (word(start - 1)) --start;
      while (word(end)) ++end;
      anchor_ = start;
      m.select(start, end - start);
      // Set by hand because this does not go through moveCaret; a Shift move afterwards then
      // extends from the end of the word.
      caretEnd_ = end;
      goalColumn_ = -1;
    }
  }
  if (events_) events_->DblClick();
}

void RichTextBox::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasText() || e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void RichTextBox::dragMoveEvent(QDragMoveEvent* e) { e->acceptProposedAction(); }

void RichTextBox::dropEvent(QDropEvent* e) {
  QStringList files;
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  QString text = e->mimeData()->text();
  e->acceptProposedAction();
  // With handlers attached the drop is theirs alone, and nothing is inserted here.
  if (events_) {
    // Qt owns the dropped data and keeps it just for this event, so the pointer is cleared as soon
    // as the handler returns.
    dropped_ = e->mimeData();
    events_->OLEDragDrop(text, files);
    dropped_ = nullptr;
    return;
  }
  int pos = positionAt(e->position().toPoint());
  if (pos >= 0 && !text.isEmpty()) {
    // The caret is moved first so that the text goes in where it was dropped and not over the old
    // selection.
    model_->setSelStart(pos);
    model_->setSelText(text);
  }
}

}  // namespace richtext
