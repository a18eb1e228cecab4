#pragma once
// The rich text box: a view of a RichTextModel that paints only the lines in
// sight, lays out only lines that changed, and sends keys and the mouse
// through the classic pipeline:
//   window key preview KeyDown -> box KeyDown (keyCode = 0 cancels the key)
//   -> window KeyPress -> box KeyPress (keyAscii may be changed; 0 swallows)
//   -> insertion with the insertion format -> KeyUp (window, then box).
// Members delegate to the model under the same names and style: getters are
// the bare name (`SelStart()`), setters `set` + the name (`setSelStart(n)`).
// Mouse positions in events are in twips, as windows expect them.
#include <QAbstractScrollArea>
#include <QHash>
#include <QPixmap>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <optional>

#include "platform/richtext/LineLayouter.h"
#include "platform/richtext/RichTextModel.h"

class QMimeData;
class QPainter;

namespace richtext {

// Shift mask bits of the key and mouse events.
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Mouse buttons.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The events of the box, for its window.  Every handler may be left out.
class RichTextBoxEvents {
 public:
  virtual ~RichTextBoxEvents() = default;
  virtual void KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void KeyPress(int& /*keyAscii*/) {}
  virtual void KeyUp(int& /*keyCode*/, int /*shift*/) {}
  virtual void MouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void MouseUp(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void MouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void DblClick() {}
  // Something was dropped on the text; without a handler dropped text is
  // inserted where it fell.
  virtual void OLEDragDrop(const QString& /*text*/, const QStringList& /*files*/) {}
  virtual void SelChange() {}
  virtual void Change(bool /*textChanged*/) {}
};

class RichTextBox : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit RichTextBox(QWidget* parent = nullptr);
  ~RichTextBox() override;

  RichTextModel& model() { return *model_; }
  const RichTextModel& model() const { return *model_; }

  // Who hears the events: the window first when it previews keys, then the box's own handlers.
  void setKeyPreview(RichTextBoxEvents* window) { preview_ = window; }
  void setEvents(RichTextBoxEvents* handlers) { events_ = handlers; }
  // The data of the drop being handed to OLEDragDrop, to ask for its formats;
  // null at any other time.
  const QMimeData* droppedData() const { return dropped_; }

  // The control's members.
  QString Text() const { return model_->Text(); }
  void setText(const QString& text) { model_->setText(text); }
  QString TextRTF() const { return model_->TextRTF(); }
  bool setTextRTF(const QString& rtf) { return model_->setTextRTF(rtf); }
  int SelStart() const { return model_->SelStart(); }
  void setSelStart(int start) { model_->setSelStart(start); }
  int SelLength() const { return model_->SelLength(); }
  void setSelLength(int length) { model_->setSelLength(length); }
  QString SelText() const { return model_->SelText(); }
  void setSelText(const QString& text) { model_->setSelText(text); }
  int SelColor() const { return model_->SelColor(); }
  void setSelColor(int color) { model_->setSelColor(color); }
  bool SelBold() const { return model_->SelBold(); }
  void setSelBold(bool on) { model_->setSelBold(on); }
  bool SelItalic() const { return model_->SelItalic(); }
  void setSelItalic(bool on) { model_->setSelItalic(on); }
  bool SelUnderline() const { return model_->SelUnderline(); }
  void setSelUnderline(bool on) { model_->setSelUnderline(on); }
  bool SelStrikeThru() const { return model_->SelStrikeThru(); }
  void setSelStrikeThru(bool on) { model_->setSelStrikeThru(on); }
  QString SelFontName() const { return model_->SelFontName(); }
  void setSelFontName(const QString& name) { model_->setSelFontName(name); }
  double SelFontSize() const { return model_->SelFontSize(); }
  void setSelFontSize(double points) { model_->setSelFontSize(points); }
  int SelAlignment() const { return model_->SelAlignment(); }
  void setSelAlignment(int alignment) { model_->setSelAlignment(alignment); }
  bool SelBullet() const { return model_->SelBullet(); }
  void setSelBullet(bool on) { model_->setSelBullet(on); }
  int Find(const QString& text, int start = -1, int end = -1, int options = 0) {
    return model_->Find(text, start, end, options);
  }
  int GetLineFromChar(int position) const { return model_->GetLineFromChar(position); }
  int LineStart(int line) const { return model_->LineStart(line); }
  bool LoadFile(const QString& path, int fileType = rtfRTF) { return model_->LoadFile(path, fileType); }
  bool SaveFile(const QString& path, int fileType = rtfRTF) const { return model_->SaveFile(path, fileType); }
  void SelPrint() const { model_->SelPrint(); }
  bool CanUndo() const { return model_->CanUndo(); }
  void Undo() { model_->Undo(); }
  void Redo() { model_->Redo(); }
  void Cut() { model_->Cut(); }
  void Copy() const { model_->Copy(); }
  void Paste() { model_->Paste(); }
  void Clear() { model_->Clear(); }

  // The control's Tag (the code editor keeps its word-wrap flag there).
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  // Lines wrap at the right margin (twips); 0 wraps at the box's width.
  int RightMargin() const { return rightMargin_; }
  void setRightMargin(int twips);
  int BackColor() const { return backColor_; }
  void setBackColor(int color);

  // Where the caret is, in pixels of the box.
  QPoint caretPosition();
  // The text position under a point of the box (pixels), or -1.
  int positionAt(const QPoint& point);
  void ensureCaretVisible();

  // Plain ASCII rows take each colour's glyphs out of one run per row; with
  // this off, every row asks the layout per colour run, as rows of other
  // text do. The two must draw alike.
  void setGlyphsFromWholeRows(bool on) {
    plainRowsAllowed_ = on;
    for (auto& line : layouts_) line->image = QPixmap();
    viewport()->update();
  }

  // Lines of plain ASCII in a font of one width are laid out and drawn in
  // cells of that font; with this off, Qt lays out and draws every line.
  // The two must draw alike.
  void setCellsAllowed(bool on) {
    layouter_.setCellsAllowed(on);
    layouts_.clear();
    viewport()->update();
  }

  // Lines laid out and kept (at most the lines in sight plus a few).
  int cachedLayouts() const { return static_cast<int>(layouts_.size()); }
  size_t allocatedBytes() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int wrapWidth() const;
  void onEdited(int position, int removed, int inserted, bool textChanged);
  // Lines first..last changed their formats only, [from, to) of the text.
  void formatsChanged(int first, int last, int from, int to);
  // A text edit in one line; false when it was not shown row by row.
  bool rowsChangedIn(int line, int position, int removed, int inserted);
  void markLines(int first, int last, const std::function<void(LaidOutLine&)>& mark);
  void updateLineRange(int first, int last);
  QRect rowsRect(int line, int from, int to);
  void updateScrollBars();
  bool defaultKeyDown(int keyCode, int shift);
  void insertTyped(int keyAscii, const QString& typedText);
  void moveCaret(int position, bool extend);
  int lineY(int line);  // top of a line in sight, or -1
  // The same from the heights as last painted, laying out nothing stale.
  int shownLineY(int line);
  void updateLines(int from, int to);  // repaints the lines that hold [from, to]

  RichTextModel* model_;
  LineLayouter layouter_;
  RichTextBoxEvents* preview_ = nullptr;
  RichTextBoxEvents* events_ = nullptr;
  const QMimeData* dropped_ = nullptr;
  LaidOutLine* lineFor(int line);
  // Draws the rows of a line between top and bottom (painter pixels) in
  // their colours, [selFrom, selTo) of it selected.
  void paintLine(QPainter& p, LaidOutLine& laid, int start, int y, int dx, int selFrom, int selTo, int top,
                 int bottom);
  // Draws the rows of a line in cells between top and bottom in their
  // colours.
  void drawCellColours(QPainter& p, const LaidOutLine& laid, const QPointF& origin, int top, int bottom);
  struct CellBatch {
    int colour;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<CellBatch> cellBatches_;
  void forgetDistantLayouts(int keep);
  void forgetImagesOutside(int first, int last);
  // Moves the layouts of lines after an edit that added or removed lines.
  void shiftLayouts(int first, int lastChanged, int delta);
  int heightOf(int line) {
    LaidOutLine* l = lineFor(line);
    return l ? l->height : 0;
  }
  QHash<int, std::shared_ptr<LaidOutLine>> layouts_;
  QString tag_;
  int rightMargin_ = 0;
  int backColor_ = 0xffffff;
  int anchor_ = 0;
  int caretEnd_ = 0;  // the moving end of a selection made with the keys or the mouse
  int goalColumn_ = -1;  // the column Up and Down keep to; -1: the caret's own
  int goalCaret_ = -1;   // where the last Up or Down left the caret
  bool dragging_ = false;
  bool plainRowsAllowed_ = true;
  bool keyCancelled_ = false;
  int cachedLineCount_ = 1;
  int shownSelStart_ = 0;
  int shownSelEnd_ = 0;
};

}  // namespace richtext
