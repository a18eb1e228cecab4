#pragma once
// How a rich text box lays out one line of its document: the line's text in
// a QTextLayout with only the runs that have a font of their own (colours do
// not change where lines wrap, and every run handed to the layout is shaped
// on its own), and the colour runs kept beside it for drawing.
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

#include "platform/richtext/FixedPitchRows.h"
#include "platform/richtext/RichTextModel.h"

namespace richtext {

// A row of a laid-out line: where its text starts, how long it is, where
// it stands.
struct LineRow {
  int start = 0;
  int length = 0;
  int y = 0;
  int height = 0;
  bool operator==(const LineRow&) const = default;
};

// One line as laid out and last painted: by Qt, or, when it is plain ASCII
// in a font of one width, in cells of that font.
struct LaidOutLine {
  QTextLayout layout;  // Qt's layout; unused for a line in cells
  std::shared_ptr<const FixedPitchFont> cells;
  QString text;  // the text of a line in cells
  std::vector<quint8> breaks;  // where its rows may end
  qreal width = 0;  // where it wraps
  std::vector<LineRow> rows;
  int height = 0;
  // The text changed since it was laid out; it is laid out again when it
  // is next needed, so that several edits of one keystroke cost one layout.
  bool stale = false;
  // Only formats changed: when they are colours only, the colours are taken
  // again and the layout kept.
  bool coloursStale = false;
  // The line as last painted, the width of the view, at a horizontal offset.
  QPixmap image;
  int imageX = 0;
  std::vector<Span> colours;  // colour runs of the line's text

  int length() const { return static_cast<int>(cells ? text.size() : layout.text().size()); }
  // The row that shows a caret at `offset` (the next one at a row's end).
  int rowOf(int offset) const;
  qreal rowTop(int row) const;
  qreal rowHeight(int row) const;
  // The x of a caret at `offset` in its row.
  qreal xOf(int row, int offset) const;
  // The caret position nearest to `x` in a row.
  int offsetAt(int row, qreal x) const;
  // Draws the caret as Qt does: the destination inverted.
  void drawCursor(QPainter& p, const QPointF& origin, int offset) const;
};

std::vector<LineRow> rowsOf(const QTextLayout& layout);

QFont fontOf(const CharFormat& format);

class LineLayouter {
 public:
  explicit LineLayouter(const RichTextModel& model) : model_(model) {}

  // The line laid out afresh, wrapped at `width` pixels; nullptr when the
  // document has no such line. `before` is its layout before an edit, if
  // it has one, which spares reading the text again away from the edit.
  std::shared_ptr<LaidOutLine> layOut(int line, qreal width, const LaidOutLine* before = nullptr);
  // Takes the line's colours again when its fonts are as they were laid
  // out; false when they are not (the line must be laid out again).
  bool takeColours(int line, LaidOutLine& laid);
  // Lines of plain ASCII in a font of one width are laid out in cells; with
  // this off Qt lays out every line. The two give the same rows.
  void setCellsAllowed(bool on) { cellsAllowed_ = on; }

 private:
  // What a document format gives the layout: a font where it is not the
  // layout's own, and the colour it is drawn in.
  struct LayoutFormat {
    QTextCharFormat format;
    bool ownFont = false;
    int color = 0;
  };
  const LayoutFormat& formatFor(int id);
  const QFont& defaultFont();
  // The text span of a line without its line break.
  bool shownRange(int line, int& start, int& length) const;
  void formatsOf(int start, int length, QList<QTextLayout::FormatRange>& ranges, std::vector<Span>& colours);

  const RichTextModel& model_;
  QHash<int, LayoutFormat> formats_;
  std::optional<QFont> defaultFont_;
  std::shared_ptr<const FixedPitchFont> cells_;  // the default font's cells, if it has them
  bool cellsAllowed_ = true;
  CharFormat defaultFontFormat_;
  std::vector<Span> spans_;
};

}  // namespace richtext
