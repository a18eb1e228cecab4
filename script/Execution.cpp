/*
 * Runs a top-level window that scripts draw on and fill with controls, and turns what Qt reports
 * about it into script events. Input arrives through the window's own event handlers, the event
 * filter or the signals connected in wire(), and passes through fireWindow() or fireControl() to
 * fire(), which calls the script. A script may close the window at that point, so fire() returns
 * false once closed_ is set, and a caller with more to raise must stop there. Drawing takes
 * another path: commands paint into canvas_ with one shared painter, drawn() gathers the changed
 * area, and paintEvent() copies it to the screen.
 */
#include "script/Execution.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "platform/KeyCodes.h"
#include "platform/Services.h"
#include "script/DialogInfoFile.h"
#include "script/ScriptControl.h"
#include "script/ScriptEvents.h"
#include "script/ScriptMessages.h"
#include "script/ScriptPicture.h"
#include "script/ScriptPictureBox.h"
#include "script/ScriptUnits.h"

namespace {

// Red is in the lowest byte, green in the next and blue in the third, so 255 is pure red and
// 0xFF0000 pure blue. Bits above the third byte are ignored.
QColor colorOf(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
// The inverse of colorOf(); alpha is lost. Red 255, green 128, blue 0 gives 255 + 128 * 256 =
// 33023.
int colorNumberOf(const QColor& c) { return c.red() + (c.green() << 8) + (c.blue() << 16); }

double tppX() { return platform::ui().twipsPerPixelX(); }
double tppY() { return platform::ui().twipsPerPixelY(); }

// The kinds whose mouse click and double click come from the mouse itself;
// the others have a signal of their own (a button's click, a list's choice).
bool clicksByMouse(ControlKind k) {
  return k == ControlKind::Label || k == ControlKind::Picture || k == ControlKind::Image ||
         k == ControlKind::TextBox || k == ControlKind::TextArea;
}
// wire() and eventFilter() both ask this, so the kinds left out never reach mouse().
bool hasMouseEvents(ControlKind k) {
  return k != ControlKind::Combo && k != ControlKind::HScroll && k != ControlKind::VScroll;
}
// A list takes its click from a signal but has none connected for the double click, so that one
// comes from the mouse.
bool hasDblClick(ControlKind k) { return clicksByMouse(k) || k == ControlKind::List; }
// Keys pressed in the other kinds raise only the window's key events.
bool hasKeys(ControlKind k) { return k == ControlKind::TextBox || k == ControlKind::TextArea; }
bool hasFocusEvents(ControlKind k) { return k == ControlKind::Button || hasKeys(k); }

}  // namespace

// Counts the handlers of the window that run; a window closed inside one is
// deleted only after the outermost has returned.
class Execution::Handler {
 public:
  explicit Handler(Execution& w) : w_(w) { ++w_.handlers_; }
  ~Handler() {
    // The count reaches zero only in the outermost handler, since fire() adds one of its own
    // inside those of its callers. deleting_ keeps the deletion from being scheduled twice, and
    // deleteLater() leaves the object alive for the Qt code still on the stack.
    if (--w_.handlers_ == 0 && w_.closed_ && !w_.deleting_) {
      w_.deleting_ = true;
      w_.deleteLater();
    }
  }
  // A copy would lower the count twice for one increment.
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;

 private:
  Execution& w_;
};

Execution::Execution(ScriptContext& context) : context_(context) {
  setObjectName(QStringLiteral("Execution"));
  setWindowTitle(QStringLiteral("Execution"));
  setMouseTracking(true);
  // The window takes the focus only when none of its controls can.
  setFocusPolicy(Qt::TabFocus);
  backColor_ = colorNumberOf(palette().color(QPalette::Window));
  // What is drawn outside the window, up to the size of the screen, is kept too.
  QSize keep = size();
  // Without a screen the window's own size is used; growCanvas() enlarges the image later if
  // needed.
  if (QScreen* screen = QGuiApplication::primaryScreen()) keep = keep.expandedTo(screen->size());
  canvas_ = QImage(keep, QImage::Format_RGB32);
  canvas_.fill(colorOf(backColor_));
  for (int k = 0; k < kControlKindCount; ++k) {
    // Element 0 of each kind is never passed to wire(), so it raises no events. It also occupies
    // its index, which makes loadControl() refuse index 0 as already loaded.
    auto zero = std::make_unique<ScriptControl>(static_cast<ControlKind>(k), 0, this);
    if (static_cast<ControlKind>(k) == ControlKind::List) zero->addItem(QStringLiteral("List"));
    controls_[static_cast<size_t>(k)].emplace(0, std::move(zero));
  }
  // Paints the window system asks for arrive as exposures of the native window.
  winId();
  // windowHandle() is null until winId() has created the native window, so the filter can't be
  // installed earlier.
  if (QWindow* native = windowHandle()) native->installEventFilter(this);
  // 4680 by 3195 twips, its frame included as far as the window system tells it.
  setWindowWidth(4680);
  // These two resizes raise no RESIZE event, because shownOnce_ is still false.
  setWindowHeight(3195);
}

Execution::~Execution() {
  // The controls go first, while the window is whole: nothing they signal
  // on their way out may reach a script.
  closed_ = true;
  // Set by hand so that a Handler ending from here on doesn't schedule a second deletion.
  deleting_ = true;
  endPainting();
  if (QWindow* native = windowHandle()) native->removeEventFilter(this);
  // sources_ holds plain pointers to the controls, so it is emptied before they are destroyed.
  sources_.clear();
  for (auto& kind : controls_) kind.clear();
}

void Execution::Form_Load() {
  // Held across both events: if the INIT script closes the window, deletion isn't scheduled
  // between them, and LOAD is then not raised.
  Handler h(*this);
  if (!fireWindow("INIT")) return;
  fireWindow("LOAD");
}

// --- raising ---------------------------------------------------------------

bool Execution::fire(const QString& name, const ScriptControl* c) {
  // A closed window raises nothing more. The result is read again after the script has run, so
  // false also covers a window closed by that very script.
  if (closed_) return false;
  Handler h(*this);
  if (c)
    FireControlEvent(context_, name, QString::number(c->index()));
  else
    FireScriptEvent(context_, name);
  return !closed_;
}

bool Execution::fireWindow(const char* word) { return fire(QStringLiteral("EXEC_") + QLatin1String(word)); }

// The event name is the kind's prefix, an underscore and the word, as in TXT_KEYDOWN; the index
// travels separately as the event's argument.
bool Execution::fireControl(const ScriptControl& c, const char* word) {
  return fire(QLatin1String(ScriptControl::prefix(c.kind())) + QLatin1Char('_') + QLatin1String(word), &c);
}

// The control is looked up by index when the event comes. An index that isn't loaded, or a closed
// window, simply raises nothing.
void Execution::controlEvent(ControlKind kind, int index, const char* word) {
  if (ScriptControl* c = control(kind, index)) fireControl(*c, word);
}

// --- showing and closing ---------------------------------------------------------

void Execution::showWindow() {
  if (closed_) return;
  // Later calls only make a hidden window visible again; the sequence below runs once.
  if (shownOnce_) {
    if (!isVisible()) show();
    return;
  }
  shownOnce_ = true;
  // The first show raises its resize, activation and paint here, in this
  // order; the window system's own for this showing are not raised again.
  firstShowing_ = true;
  skipExpose_ = true;
  show();
  firstShowing_ = false;
  // Set before the events so that an activation reported later by the window system isn't raised
  // as a second ACTIVATE.
  activeRaised_ = true;
  Handler h(*this);
  if (!fireWindow("RESIZE")) return;
  if (!fireWindow("ACTIVATE")) return;
  // Keeps Form_Paint() from raising a nested PAINT while this one runs.
  inPaint_ = true;
  fireWindow("PAINT");
  inPaint_ = false;
}

void Execution::closeWindow() {
  // unloading_ stops an UNLOAD script that closes the window again from starting a second unload.
  if (closed_ || unloading_) return;
  unloading_ = true;
  {
    Handler h(*this);
    // closed_ is still false here, so the UNLOAD script can read controls and draw. It is set
    // before hide(), so that events caused by hiding reach no script.
    fireWindow("UNLOAD");
    closed_ = true;
    hide();
  }
}

bool Execution::isShown() const { return !closed_ && isVisible(); }

void Execution::closeEvent(QCloseEvent* event) {
  // Closed by the user: unloaded as by window.hide.
  event->accept();
  closeWindow();
}

QString Execution::caption() const { return windowTitle(); }

void Execution::setCaption(const QString& caption) {
  if (!closed_) setWindowTitle(caption);
}

// Returns the error text of a failed load and then leaves the old icon in place. An empty result
// means success, or a closed window.
QString Execution::setIcon(const QString& path) {
  if (closed_) return {};
  ScriptPicture p = ScriptPicture::load(path);
  if (!p.ok()) return p.error;
  setWindowIcon(QIcon(QPixmap::fromImage(p.image)));
  return {};
}

// --- geometry ---------------------------------------------------------------

QSize Execution::frameExtra() const { return frameGeometry().size() - size(); }

// Position and size are those of the frame, in twips: a frame 100 pixels down the screen at 15
// twips per pixel gives 1500.
double Execution::windowTop() const { return frameGeometry().y() * tppY(); }
double Execution::windowLeft() const { return frameGeometry().x() * tppX(); }
double Execution::windowWidth() const { return frameGeometry().width() * tppX(); }
double Execution::windowHeight() const { return frameGeometry().height() * tppY(); }

// For a window, move() places the frame, so no correction is needed here, unlike in the size
// setters.
void Execution::setWindowTop(double twips) {
  if (!closed_) move(frameGeometry().x(), ScriptUnits::toPixels(twips, true));
}

void Execution::setWindowLeft(double twips) {
  if (!closed_) move(ScriptUnits::toPixels(twips, false), frameGeometry().y());
}

// resize() sets the area inside the frame, so the frame's share is taken off. At 15 twips per
// pixel, 4680 twips are 312 pixels; a frame 16 pixels wide in total leaves 296. Negative sizes are
// ignored, and a size smaller than the frame leaves 1 pixel.
void Execution::setWindowWidth(double twips) {
  if (closed_ || twips < 0) return;
  resize(std::max(1, ScriptUnits::toPixels(twips, false) - frameExtra().width()), height());
}

void Execution::setWindowHeight(double twips) {
  if (closed_ || twips < 0) return;
  resize(width(), std::max(1, ScriptUnits::toPixels(twips, true) - frameExtra().height()));
}

void Execution::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Grown before the event is raised, so that a RESIZE script can already draw on the new area.
  growCanvas(size());
  // Resizes before the first showing, during it or while hidden are dropped; showWindow() raises
  // the one for the first showing itself.
  if (!shownOnce_ || firstShowing_ || !isVisible()) return;
  Handler h(*this);
  fireWindow("RESIZE");
}

void Execution::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !shownOnce_) return;
  // Activation moves between the program's own windows; leaving for another
  // program and coming back is no change.
  if (isActiveWindow()) {
    if (activeRaised_) return;
    activeRaised_ = true;
    Handler h(*this);
    // activeRaised_ holds which of the two events came last, so each ACTIVATE is followed by a
    // DEACTIVATE before the next one.
    fireWindow("ACTIVATE");
  } else if (activeRaised_ && QApplication::activeWindow()) {
    activeRaised_ = false;
    Handler h(*this);
    fireWindow("DEACTIVATE");
  }
}

// --- drawing ------------------------------------------------------------------

QPainter& Execution::painter() {
  // One painter serves a run of drawing commands; it ends before the image
  // is shown, grown or filled.
  if (!painter_) painter_ = std::make_unique<QPainter>(&canvas_);
  return *painter_;
}

// Destroying the painter finishes its work on canvas_. With no painter open this does nothing, and
// the next painter() call opens one with default pen and font.
void Execution::endPainting() { painter_.reset(); }

void Execution::usePen(QPainter& p, int color) {
  // Scripts draw long runs in one colour; a pen is made only when it changes.
  if (p.pen().color() != colorOf(color)) p.setPen(colorOf(color));
}

// The image never shrinks, so what was drawn survives making the window smaller. Each side grows
// by itself: a 1920 by 1080 image and a 2000 by 600 window give 2000 by 1080, with the new strip
// in the background colour.
void Execution::growCanvas(const QSize& size) {
  if (canvas_.width() >= size.width() && canvas_.height() >= size.height()) return;
  endPainting();
  QImage bigger(canvas_.size().expandedTo(size), QImage::Format_RGB32);
  bigger.fill(colorOf(backColor_));
  QPainter p(&bigger);
  p.drawImage(0, 0, canvas_);
  p.end();
  canvas_ = bigger;
}

// Drawing coordinates are twips whatever unit_ says; unit_ is applied only to mouse positions.
// Fractions of a pixel are kept.
QPointF Execution::toPixels(double x, double y) const { return QPointF(x / tppX(), y / tppY()); }

// The area is rounded outwards and widened by a pixel on each side, because a pen's stroke lies
// across the edge of the shape and not inside it.
void Execution::drawn(const QRectF& pixels) {
  // Many drawing commands in a row make one repaint.
  dirty_ |= pixels.toAlignedRect().adjusted(-1, -1, 1, 1);
  // The update already queued reads dirty_ when it runs, so it takes in this area as well.
  if (updateQueued_) return;
  updateQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The flag and dirty_ are both reset here, so the next drawing command queues a new update
        // with a fresh area.
        updateQueued_ = false;
        update(dirty_);
        dirty_ = QRect();
      },
      Qt::QueuedConnection);
}

// The print position stays where it was, unlike in clear().
void Execution::setBackColor(int color) {
  if (closed_) return;
  // As on the platform, a new background colour erases what was drawn.
  backColor_ = color;
  endPainting();
  canvas_.fill(colorOf(color));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colorOf(color));
  setPalette(pal);
  drawn(rect());
}

void Execution::print(const QString& text) {
  if (closed_) return;
  QPainter& p = painter();
  p.setFont(font());
  // Printed text is black whatever colour the last shape had; usePen() notices the change and sets
  // its own colour again.
  p.setPen(Qt::black);
  const QFontMetricsF metrics(font());
  const QPointF at = toPixels(currentX_, currentY_);
  // drawText() takes the baseline, while the print position is the top of the line, so the ascent
  // is added.
  p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
  drawn(QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height())));
  currentX_ = 0;
  currentY_ += metrics.height() * tppY();
}

void Execution::clear() {
  if (closed_) return;
  endPainting();
  canvas_.fill(colorOf(backColor_));
  currentX_ = currentY_ = 0;
  drawn(rect());
}

void Execution::circle(double x, double y, double radius, int color) {
  if (closed_) return;
  QPainter& p = painter();
  usePen(p, color);
  const QPointF c = toPixels(x, y);
  // The horizontal scale serves both axes, so the shape stays round in pixels even where the two
  // scales differ.
  const double r = radius / tppX();
  p.drawEllipse(c, r, r);
  drawn(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
  // The print position moves to the centre.
  currentX_ = x;
  currentY_ = y;
}

void Execution::line(double x1, double y1, double x2, double y2, int color) {
  if (closed_) return;
  QPainter& p = painter();
  usePen(p, color);
  const QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
  p.drawLine(a, b);
  // A line drawn up or to the left gives a negative width or height, which normalized() turns
  // round so that the repaint area is right.
  drawn(QRectF(a, b).normalized());
  currentX_ = x2;
  currentY_ = y2;
}

void Execution::box(double x1, double y1, double x2, double y2, int color, bool filled) {
  if (closed_) return;
  QPainter& p = painter();
  // The two corners may come in any order. The print position below still goes to the second
  // corner as given.
  const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
  if (filled) {
    // A QRect made of two points includes both, so the filled box covers the same pixels as the
    // outline. From 0 to 150 twips at 15 per pixel the points are 0 and 10, which makes 11 pixels.
    p.fillRect(QRect(r.topLeft().toPoint(), r.bottomRight().toPoint()), colorOf(color));
  } else {
    usePen(p, color);
    p.drawRect(r);
  }
  drawn(r);
  currentX_ = x2;
  currentY_ = y2;
}

QString Execution::picture(const QString& path, double x, double y) {
  if (closed_) return {};
  ScriptPicture pic = ScriptPicture::load(path);
  // A picture that can't be loaded draws nothing and returns its error. The print position is left
  // alone in either case.
  if (!pic.ok()) return pic.error;
  QPainter& p = painter();
  const QPointF at = toPixels(x, y);
  p.drawImage(at, pic.image);
  drawn(QRectF(at, QSizeF(pic.image.size())));
  return {};
}

void Execution::paintEvent(QPaintEvent* event) {
  // The shared painter must have finished before its image is read. No script event is raised
  // here; EXEC_PAINT comes from the exposures seen in eventFilter().
  endPainting();
  QPainter p(this);
  const QRect r = event->rect();
  p.drawImage(r, canvas_, r);
}

void Execution::Form_Paint() {
  // A PAINT script that lets events run could get here again, and inPaint_ ends that second call
  // at once.
  if (closed_ || inPaint_) return;
  Handler h(*this);
  inPaint_ = true;
  bool alive = fireWindow("PAINT");
  for (auto it = controls_[static_cast<size_t>(ControlKind::Picture)].begin();
       alive && it != controls_[static_cast<size_t>(ControlKind::Picture)].end(); ++it) {
    auto* box = static_cast<ScriptPictureBox*>(it->second->widget());
    // Element 0 is the hidden one, and a box with autoRedraw set gets no PAINT event.
    if (it->first == 0 || box->autoRedraw) continue;
    // The script may load more pictures, which a map's iterators survive.
    alive = fireControl(*it->second, "PAINT");
  }
  inPaint_ = false;
}

// --- controls -------------------------------------------------------------------

ScriptControl* Execution::control(ControlKind kind, int index) const {
  // This one test makes the lookups of a closed window fail, so the methods built on control()
  // need no test of their own.
  if (closed_) return nullptr;
  const auto& array = controls_[static_cast<size_t>(kind)];
  auto it = array.find(index);
  return it == array.end() ? nullptr : it->second.get();
}

bool Execution::hasControl(ControlKind kind, int index) const { return control(kind, index) != nullptr; }

QString Execution::loadControl(int index, const DialogRecord& record) {
  if (closed_) return {};
  auto& array = controls_[static_cast<size_t>(record.kind)];
  // Index 0 is refused here too, since the constructor has filled it.
  if (array.count(index)) return ScriptMessages::alreadyLoaded();
  auto c = std::make_unique<ScriptControl>(record.kind, index, this);
  const QString error = c->load(record);
  // A failed load drops the new control and leaves the array as it was, so the same index can be
  // tried again.
  if (!error.isEmpty()) return error;
  ScriptControl& loaded = *array.emplace(index, std::move(c)).first->second;
  // Connected only after loading, so that values set by load() raise no script events.
  wire(loaded);
  return {};
}

QString Execution::controlValue(ControlKind kind, int index) const {
  ScriptControl* c = control(kind, index);
  return c ? c->value() : QString();
}

void Execution::addItem(ControlKind kind, int index, const QString& text) {
  if (ScriptControl* c = control(kind, index)) c->addItem(text);
}

int Execution::itemCount(ControlKind kind, int index) const {
  ScriptControl* c = control(kind, index);
  return c ? c->itemCount() : 0;
}

QString Execution::selectItem(ControlKind kind, int index, int position) {
  ScriptControl* c = control(kind, index);
  if (!c) return ScriptMessages::noControl(index);
  // With three items, positions -1 to 2 pass and 3 is refused; an empty list accepts only -1.
  if (position < -1 || position >= c->itemCount()) return ScriptMessages::invalidPropertyValue();
  c->select(position);
  return {};
}

// The lookup is passed in as a member pointer because control() is private and this function is no
// member. The cast isn't checked at run time, so T must be the widget class that ScriptControl
// makes for the kind.
template <class T>
static T* widgetAs(const Execution& w, ControlKind kind, int index,
                   ScriptControl* (Execution::*find)(ControlKind, int) const) {
  ScriptControl* c = (w.*find)(kind, index);
  return c ? static_cast<T*>(c->widget()) : nullptr;
}

// In these accessors an index that isn't loaded gives null, while 0 gives the hidden element.
QPushButton* Execution::cmdButton(int i) const { return widgetAs<QPushButton>(*this, ControlKind::Button, i, &Execution::control); }
QLabel* Execution::lblLabel(int i) const { return widgetAs<QLabel>(*this, ControlKind::Label, i, &Execution::control); }
ScriptPictureBox* Execution::picPicture(int i) const { return widgetAs<ScriptPictureBox>(*this, ControlKind::Picture, i, &Execution::control); }
QLineEdit* Execution::txtText(int i) const { return widgetAs<QLineEdit>(*this, ControlKind::TextBox, i, &Execution::control); }
QPlainTextEdit* Execution::txtArea(int i) const { return widgetAs<QPlainTextEdit>(*this, ControlKind::TextArea, i, &Execution::control); }
QCheckBox* Execution::chkCheck(int i) const { return widgetAs<QCheckBox>(*this, ControlKind::CheckBox, i, &Execution::control); }
QRadioButton* Execution::optOption(int i) const { return widgetAs<QRadioButton>(*this, ControlKind::Option, i, &Execution::control); }
QComboBox* Execution::comCombo(int i) const { return widgetAs<QComboBox>(*this, ControlKind::Combo, i, &Execution::control); }
QListWidget* Execution::lstList(int i) const { return widgetAs<QListWidget>(*this, ControlKind::List, i, &Execution::control); }
QScrollBar* Execution::hsbScroll(int i) const { return widgetAs<QScrollBar>(*this, ControlKind::HScroll, i, &Execution::control); }
QScrollBar* Execution::vsbScroll(int i) const { return widgetAs<QScrollBar>(*this, ControlKind::VScroll, i, &Execution::control); }
ScriptPictureBox* Execution::imgImage(int i) const { return widgetAs<ScriptPictureBox>(*this, ControlKind::Image, i, &Execution::control); }

void Execution::wire(ScriptControl& c) {
  QWidget* w = c.widget();
  const ControlKind kind = c.kind();
  const int index = c.index();
  // Every control previews its keys to the window; some have events of their own.
  sources_[w] = &c;
  w->installEventFilter(this);
  // Without this, a mouse event the control ignores would go on to the window and raise the
  // window's event as well.
  w->setAttribute(Qt::WA_NoMousePropagation);
  if (hasMouseEvents(kind)) {
    // The widget that gets the mouse may be another than the control's own, such as a viewport.
    // Both are then filtered and mapped to the same control.
    QWidget* m = c.mouseWidget();
    // Tracking brings moves even while no button is held down.
    m->setMouseTracking(true);
    w->setMouseTracking(true);
    if (m != w) {
      sources_[m] = &c;
      m->installEventFilter(this);
      m->setAttribute(Qt::WA_NoMousePropagation);
    }
  }
  // The handler captures kind and index, not the control, and keeps the bare pointer to the word,
  // so pass only string literals.
  auto on = [this, kind, index](const char* word) {
    return [this, kind, index, word] { controlEvent(kind, index, word); };
  };
  switch (kind) {
    case ControlKind::Button:
      connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, on("CLICK"));
      break;
    case ControlKind::CheckBox:
      connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, this, on("CLICK"));
      break;
    case ControlKind::Option:
      // clicked follows a click and not a change of state, so the option button that gets switched
      // off raises nothing.
      connect(static_cast<QRadioButton*>(w), &QRadioButton::clicked, this, on("CLICK"));
      break;
    case ControlKind::TextBox:
      // textChanged also reports changes made by code. The combo box below uses textEdited, which
      // reports only typing by the user.
      connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this, on("CHANGE"));
      break;
    case ControlKind::TextArea:
      connect(static_cast<QPlainTextEdit*>(w), &QPlainTextEdit::textChanged, this, on("CHANGE"));
      break;
    case ControlKind::Combo: {
      auto* combo = static_cast<QComboBox*>(w);
      connect(combo, &QComboBox::activated, this, on("CLICK"));
      connect(combo->lineEdit(), &QLineEdit::textEdited, this, on("CHANGE"));
      connect(combo->view()->verticalScrollBar(), &QScrollBar::valueChanged, this, on("SCROLL"));
      break;
    }
    case ControlKind::List: {
      auto* list = static_cast<QListWidget*>(w);
      // This follows any change of the current row, by mouse, keyboard or code, and clicking the
      // row that is already current raises nothing.
      connect(list, &QListWidget::currentRowChanged, this, on("CLICK"));
      connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, on("SCROLL"));
      break;
    }
    case ControlKind::HScroll:
    case ControlKind::VScroll: {
      auto* bar = static_cast<QScrollBar*>(w);
      connect(bar, &QScrollBar::valueChanged, this, on("CHANGE"));
      // sliderMoved comes only while the slider is dragged, valueChanged for any new value.
      connect(bar, &QScrollBar::sliderMoved, this, on("SCROLL"));
      break;
    }
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::Image:
      break;
  }
}

// --- keys, mouse and focus ----------------------------------------------------------

bool Execution::eventFilter(QObject* watched, QEvent* event) {
  // False lets the event go on to its widget; true swallows it.
  if (closed_) return false;
  if (watched == windowHandle()) {
    // An exposure is also reported when the window becomes hidden, hence the second test. Several
    // exposures before the queued call runs make one PAINT.
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
      if (skipExpose_) {
        skipExpose_ = false;
      } else if (!paintQueued_) {
        // Raised after the window has painted, never from inside a paint.
        paintQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
              paintQueued_ = false;
              Form_Paint();
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }
  auto it = sources_.find(watched);
  if (it == sources_.end()) return false;
  ScriptControl* c = it->second;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // A control's viewport is filtered as well, so keys are taken only from the control's own
      // widget and, below, mouse events only from its mouse widget.
      if (watched != c->widget()) return false;
      return key(c, static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (!hasMouseEvents(c->kind()) || watched != c->mouseWidget()) return false;
      return mouse(c, static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (watched == c->widget() && hasFocusEvents(c->kind()))
        focus(c, static_cast<QFocusEvent*>(event), event->type() == QEvent::FocusIn);
      return false;
    case QEvent::Resize:
      // Sizes given to a picture box before it is visible raise no RESIZE.
      if (watched == c->widget() && c->kind() == ControlKind::Picture && c->widget()->isVisible()) {
        Handler h(*this);
        fireControl(*c, "RESIZE");
      }
      return false;
    default:
      return false;
  }
}

bool Execution::key(const ScriptControl* c, QKeyEvent* e, bool down) {
  // A key held down repeats KEYDOWN and KEYPRESS but gives a single KEYUP.
  if (!down && e->isAutoRepeat()) return false;
  const int code = platform::keyCodeOf(e);
  const int shift = platform::shiftOf(e->modifiers());
  const bool ownKeys = c && hasKeys(c->kind());
  Handler h(*this);
  // Filled again before each event, because the script run for the window may have changed the
  // cells before the control's turn.
  auto codeCells = [&] {
    SetEventValue(context_, QStringLiteral("hi"), code);
    SetEventValue(context_, QStringLiteral("lo"), shift);
  };
  // The window first, then the control, for each of down, press and up.
  if (!down) {
    if (!code) return false;
    codeCells();
    // True is returned only when the window has closed, so that the widget no longer acts on the
    // key.
    if (!fireWindow("KEYUP")) return true;
    if (ownKeys) {
      codeCells();
      if (!fireControl(*c, "KEYUP")) return true;
    }
    return false;
  }
  if (code) {
    codeCells();
    if (!fireWindow("KEYDOWN")) return true;
    if (ownKeys) {
      codeCells();
      if (!fireControl(*c, "KEYDOWN")) return true;
    }
  }
  // KEYPRESS follows KEYDOWN and only for keys that give a character. Just "hi" is rewritten for
  // it.
  const int ascii = platform::charCodeOf(e, code);
  if (ascii) {
    SetEventValue(context_, QStringLiteral("hi"), ascii);
    if (!fireWindow("KEYPRESS")) return true;
    if (ownKeys) {
      SetEventValue(context_, QStringLiteral("hi"), ascii);
      if (!fireControl(*c, "KEYPRESS")) return true;
    }
  }
  return false;
}

void Execution::mouseCells(const ScriptControl* c, int button, int shift, QPointF pixels) {
  SetEventValue(context_, QStringLiteral("hi"), button);
  SetEventValue(context_, QStringLiteral("lo"), shift);
  // Pixels become twips first and then the script's unit: 20 pixels at 15 twips each are 300
  // twips, which fromTwips() converts to unit_.
  const auto x = static_cast<float>(ScriptUnits::fromTwips(pixels.x() * tppX(), unit_, false));
  const auto y = static_cast<float>(ScriptUnits::fromTwips(pixels.y() * tppY(), unit_, true));
  // Some kinds report x in lparam and y in wparam; the window itself has x in wparam.
  const bool swapped = c && ScriptControl::xInLParam(c->kind());
  SetEventValue(context_, swapped ? QStringLiteral("lparam") : QStringLiteral("wparam"), x);
  SetEventValue(context_, swapped ? QStringLiteral("wparam") : QStringLiteral("lparam"), y);
}

bool Execution::mouse(const ScriptControl* c, QWidget* source, QMouseEvent* e) {
  // Positions are relative to the control (or the window), not its viewport.
  QWidget* origin = c ? c->widget() : this;
  const QPointF at = source == origin ? e->position() : QPointF(source->mapTo(origin, e->position().toPoint()));
  const int shift = platform::shiftOf(e->modifiers());
  const bool byMouse = !c || clicksByMouse(c->kind());
  const bool dblClick = !c || hasDblClick(c->kind());
  Handler h(*this);
  auto cells = [&](int button) { mouseCells(c, button, shift, at); };
  auto fireMouse = [&](const char* word) { return c ? fireControl(*c, word) : fireWindow(word); };
  // A first event from a widget creates its entry as false. The reference stays valid while
  // scripts run, even if other widgets add entries.
  bool& pressed = pressed_[source];
  switch (e->type()) {
    case QEvent::MouseMove:
      // A move reports the buttons held down, while press and release report the one that changed.
      cells(platform::buttonOf(e->buttons()));
      return !fireMouse("MOUSEMOVE");
    case QEvent::MouseButtonDblClick:
      if (dblClick) {
        // The second press of a double click is the double click alone, and
        // its release is no click.
        pressed = false;
        return !fireMouse("DBLCLICK");
      }
      // Kinds without a double click treat the second press as an ordinary one, so two quick
      // clicks on a button give two MOUSEDOWN events.
      [[fallthrough]];
    case QEvent::MouseButtonPress:
      pressed = e->button() == Qt::LeftButton;
      cells(platform::buttonOf(e->button()));
      return !fireMouse("MOUSEDOWN");
    case QEvent::MouseButtonRelease: {
      // A click needs a left press and a left release on the same widget, with the release inside
      // the control. A full double click thus gives MOUSEDOWN, MOUSEUP, CLICK, DBLCLICK, MOUSEUP.
      const bool click = pressed && e->button() == Qt::LeftButton && origin->rect().contains(at.toPoint());
      pressed = false;
      cells(platform::buttonOf(e->button()));
      if (!fireMouse("MOUSEUP")) return true;
      // Kinds with a click signal of their own are left out here, or their CLICK would be raised
      // twice.
      if (click && byMouse) return !fireMouse("CLICK");
      return false;
    }
    default:
      return false;
  }
}

void Execution::focus(const ScriptControl* c, QFocusEvent* e, bool in) {
  // Switching to another program, or a drop-down list, moves no focus.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  Handler h(*this);
  const char* word = in ? "GOTFOCUS" : "LOSTFOCUS";
  if (c)
    fireControl(*c, word);
  else
    fireWindow(word);
}

// The window has no control to name, so the null pointer makes focus() raise EXEC_GOTFOCUS.
void Execution::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!closed_) focus(nullptr, event, true);
}

void Execution::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (!closed_) focus(nullptr, event, false);
}

void Execution::keyPressEvent(QKeyEvent* event) {
  if (!closed_) key(nullptr, event, true);
}

void Execution::keyReleaseEvent(QKeyEvent* event) {
  if (!closed_) key(nullptr, event, false);
}

// For its own mouse events the window is both source and origin, so positions are used without
// mapping.
void Execution::mousePressEvent(QMouseEvent* event) {
  if (!closed_) mouse(nullptr, this, event);
}

void Execution::mouseReleaseEvent(QMouseEvent* event) {
  if (!closed_) mouse(nullptr, this, event);
}

void Execution::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!closed_) mouse(nullptr, this, event);
}

// Moves arrive here without a button held because the constructor turns on mouse tracking.
void Execution::mouseMoveEvent(QMouseEvent* event) {
  if (!closed_) mouse(nullptr, this, event);
}
