/*
 * Shows a collection of entries as a bar of buttons and separators and reports input on it as
 * signals that name entries by key. Changes to the collection become visible when Display runs: it
 * lays the entries out in twips, gives each one a child widget and copies its data there. Entries
 * count from 1, while children count from 0 within their kind, and child 0 of each kind stays for
 * the life of the control. Setters for direction, button size and dragging emit NeedRedraw and
 * leave the call to Display to the host.
 */
#include "OCX/Toolbar3d/Toolbar3d.h"

#include <QResizeEvent>
#include <algorithm>

#include "OCX/Toolbar3d/ButtonEdit.h"
#include "OCX/Toolbar3d/ButtonOrder.h"
#include "OCX/Toolbar3d/ButtonPicture.h"
#include "OCX/Toolbar3d/FlatImageButton.h"
#include "OCX/Toolbar3d/Kestova.h"
#include "OCX/Toolbar3d/Panel3d.h"
#include "platform/Services.h"

namespace kestova {

namespace {
// The look a new button child starts with.
constexpr quint32 kButtonFace = 0x8000000Fu;
constexpr quint32 kStartMaskColor = 0xC0C0C0u;
}  // namespace

// Builds the lasting parts: the main panel, two grips and the first button and separator. The
// panel comes first because the others are its children. Qt parents own all of these widgets, so
// the raw pointers kept here are never deleted directly.
Toolbar3d::Toolbar3d(QWidget* parent) : QWidget(parent), buttons_(std::make_shared<ButtonCollection>()) {
  sspMain_ = new Panel3d(this);
  sspMain_->setObjectName(QStringLiteral("sspMain"));
  sspMain_->setBackColor(ColorFromNumber(barBackColor_));
  // The gate reads allowButtonDrag_ when a drag arrives, so a new mode counts at once for drops.
  // DragMode, which lets a child start a drag, is a copy that Display refreshes.
  sspMain_->dropGate = [this] { return allowButtonDrag_ != 0; };
  connect(sspMain_, &Panel3d::Click, this, [this] { sspMain_Click(); });
  connect(sspMain_, &Panel3d::DblClick, this, [this] { sspMain_DblClick(); });
  connect(sspMain_, &Panel3d::MouseDown, this,
          [this](qint16 b, qint16 s, float x, float y) { sspMain_MouseDown(b, s, x, y); });
  connect(sspMain_, &Panel3d::MouseUp, this,
          [this](qint16 b, qint16 s, float x, float y) { sspMain_MouseUp(b, s, x, y); });
  connect(sspMain_, &Panel3d::MouseMove, this,
          [this](qint16 b, qint16 s, float x, float y) { sspMain_MouseMove(b, s, x, y); });
  connect(sspMain_, &Panel3d::DragDrop, this,
          [this](const DraggedControl& c, float x, float y) { sspMain_DragDrop(c, x, y); });
  connect(sspMain_, &Panel3d::DragOver, this,
          [this](const DraggedControl& c, float x, float y, qint16 st) { sspMain_DragOver(c, x, y, st); });

  for (int i = 0; i < 2; ++i) {
    auto* grip = new Panel3d(sspMain_);
    grip->setObjectName(QStringLiteral("sspBar_%1").arg(i));
    grip->dropGate = [this] { return allowButtonDrag_ != 0; };
    grip->hide();
    connect(grip, &Panel3d::Click, this, [this, i] { sspBar_Click(i); });
    connect(grip, &Panel3d::DblClick, this, [this, i] { sspBar_DblClick(i); });
    connect(grip, &Panel3d::MouseDown, this,
            [this, i](qint16 b, qint16 s, float x, float y) { sspBar_MouseDown(i, b, s, x, y); });
    connect(grip, &Panel3d::MouseUp, this,
            [this, i](qint16 b, qint16 s, float x, float y) { sspBar_MouseUp(i, b, s, x, y); });
    connect(grip, &Panel3d::MouseMove, this,
            [this, i](qint16 b, qint16 s, float x, float y) { sspBar_MouseMove(i, b, s, x, y); });
    connect(grip, &Panel3d::DragDrop, this,
            [this, i](const DraggedControl& c, float x, float y) { sspBar_DragDrop(i, c, x, y); });
    connect(grip, &Panel3d::DragOver, this, [this, i](const DraggedControl& c, float x, float y, qint16 st) {
      sspBar_DragOver(i, c, x, y, st);
    });
    sspBar_[static_cast<size_t>(i)] = grip;
  }
  // Element 0 of each kind is made here, hidden until an entry needs it. LoadButtons and
  // discardLoadedChildren rely on it and work from element 1 up.
  makeButtonChild()->hide();
  makeSeparatorChild()->hide();
  applyResizeRule();
}

Toolbar3d::~Toolbar3d() = default;

// A null pointer is replaced by an empty collection, so the other methods can use buttons_ without
// a check. The children keep showing the previous entries until the next Display.
void Toolbar3d::setButtons(std::shared_ptr<ButtonCollection> buttons) {
  buttons_ = buttons ? std::move(buttons) : std::make_shared<ButtonCollection>();
}

// --- Entries ---------------------------------------------------------------

ControlResult Toolbar3d::AddItem(const QString& Key, const QString& Caption, Picture Image, bool Enabled,
                                 qint16 ButtonType, const std::optional<QString>& sKey) {
  auto entry = std::make_shared<Button>();
  entry->Key = Key;
  entry->setCaption(Caption);
  entry->setImage(std::move(Image));
  entry->setEnabled(Enabled);
  entry->setButtonType(ButtonType);
  // A refusal by the collection is passed on with its own error. On success the result is the new
  // number of entries; no child is made for the entry before the next layout.
  if (std::optional<ControlError> error = buttons_->Add(entry, sKey)) return ControlResult::fail(*error);
  return ControlResult::ok(buttons_->Count());
}

ControlResult Toolbar3d::RemoveItem(qint16 Index) {
  // A position the collection cannot remove becomes an error result. The child widget of a removed
  // entry stays on screen until the next Display.
  if (!buttons_->Remove(Index)) {
    return ControlResult::fail(RaiseControlError(kControlErrorNumber, QStringLiteral("Item not found.")));
  }
  return ControlResult::ok(0);
}

// --- Children --------------------------------------------------------------

FlatImageButton* Toolbar3d::makeButtonChild() {
  // The index is the array size before the child is added, and the handlers below capture it by
  // value. Children may therefore be added and removed only at the end of the array, or the
  // captured numbers would point at the wrong child.
  const int i = static_cast<int>(sbnButton_.size());
  auto* b = new FlatImageButton(sspMain_);
  b->setObjectName(QStringLiteral("sbnButton_%1").arg(i));
  b->setBackColor(ColorFromNumber(kButtonFace));
  b->setPicture(QImage(), kStartMaskColor, true);
  b->dropGate = [this] { return allowButtonDrag_ != 0; };
  connect(b, &QAbstractButton::clicked, this, [this, i] { sbnButton_Click(i); });
  connect(b, &FlatImageButton::PopUp, this, [this, i] { sbnButton_PopUp(i); });
  connect(b, &FlatImageButton::GotFocus, this, [this, i] { sbnButton_GotFocus(i); });
  connect(b, &FlatImageButton::LostFocus, this, [this, i] { sbnButton_LostFocus(i); });
  connect(b, &FlatImageButton::MouseMove, this,
          [this, i](qint16 bt, qint16 s, float x, float y) { sbnButton_MouseMove(i, bt, s, x, y); });
  connect(b, &FlatImageButton::MouseDown, this,
          [this, i](qint16 bt, qint16 s, float x, float y) { sbnButton_MouseDown(i, bt, s, x, y); });
  connect(b, &FlatImageButton::MouseUp, this,
          [this, i](qint16 bt, qint16 s, float x, float y) { sbnButton_MouseUp(i, bt, s, x, y); });
  connect(b, &FlatImageButton::DragDrop, this,
          [this, i](const DraggedControl& c, float x, float y) { sbnButton_DragDrop(i, c, x, y); });
  connect(b, &FlatImageButton::DragOver, this, [this, i](const DraggedControl& c, float x, float y, qint16 st) {
    sbnButton_DragOver(i, c, x, y, st);
  });
  sbnButton_.push_back(b);
  // Keeps one rectangle for each button child, because noteButton looks it up by the child's
  // index. Display fills it in when the child is placed.
  buttonRects_.resize(sbnButton_.size());
  return b;
}

// Works like makeButtonChild, but keeps no rectangle: events on separators do not touch
// LastButtonLeft and LastButtonTop.
Panel3d* Toolbar3d::makeSeparatorChild() {
  const int i = static_cast<int>(sspSep_.size());
  auto* sep = new Panel3d(sspMain_);
  sep->setObjectName(QStringLiteral("sspSep_%1").arg(i));
  sep->dropGate = [this] { return allowButtonDrag_ != 0; };
  connect(sep, &Panel3d::Click, this, [this, i] { sspSep_Click(i); });
  connect(sep, &Panel3d::DblClick, this, [this, i] { sspSep_DblClick(i); });
  connect(sep, &Panel3d::MouseDown, this,
          [this, i](qint16 b, qint16 s, float x, float y) { sspSep_MouseDown(i, b, s, x, y); });
  connect(sep, &Panel3d::MouseUp, this,
          [this, i](qint16 b, qint16 s, float x, float y) { sspSep_MouseUp(i, b, s, x, y); });
  connect(sep, &Panel3d::MouseMove, this,
          [this, i](qint16 b, qint16 s, float x, float y) { sspSep_MouseMove(i, b, s, x, y); });
  connect(sep, &Panel3d::DragDrop, this,
          [this, i](const DraggedControl& c, float x, float y) { sspSep_DragDrop(i, c, x, y); });
  connect(sep, &Panel3d::DragOver, this, [this, i](const DraggedControl& c, float x, float y, qint16 st) {
    sspSep_DragOver(i, c, x, y, st);
  });
  sspSep_.push_back(sep);
  return sep;
}

void Toolbar3d::discardLoadedChildren() {
  // A host may lay the bar out again from inside one of its children's
  // events, so the children go once control is back in the event loop.
  while (sbnButton_.size() > 1) {
    FlatImageButton* b = sbnButton_.back();
    sbnButton_.pop_back();
    b->hide();
    // The widget lives on until the event loop deletes it. Cutting its signals now keeps a late
    // event from reaching a slot with an index that by then belongs to a new child, or to none.
    b->disconnect(this);
    b->deleteLater();
  }
  while (sspSep_.size() > 1) {
    Panel3d* sep = sspSep_.back();
    sspSep_.pop_back();
    sep->hide();
    sep->disconnect(this);
    sep->deleteLater();
  }
  buttonRects_.resize(sbnButton_.size());
}

ControlResult Toolbar3d::LoadButtons() {
  // Makes the children beyond element 0: three buttons and one separator lead to button children 1
  // and 2 and no new separator. The check comes before any child is made, so a failed call leaves
  // both arrays as they were.
  const int buttons = buttons_->buttonCount();
  const int seps = buttons_->separatorCount();
  // A kind with at most one entry needs no new child, so leftovers of that kind are no conflict.
  if ((buttons > 1 && sbnButton_.size() > 1) || (seps > 1 && sspSep_.size() > 1)) {
    return ControlResult::fail(
        ControlError{360, QStringLiteral("LoadButtons"), QStringLiteral("Object already loaded")});
  }
  for (int i = 1; i < buttons; ++i) makeButtonChild();
  for (int i = 1; i < seps; ++i) makeSeparatorChild();
  return ControlResult::ok(0);
}

// Takes the 0-based child index, not the position of an entry, and returns null outside the array.
// The result may be hidden, and a full Display deletes it unless it is child 0.
FlatImageButton* Toolbar3d::buttonChild(int index) const {
  if (index < 0 || index >= buttonChildCount()) return nullptr;
  return sbnButton_[static_cast<size_t>(index)];
}

Panel3d* Toolbar3d::separatorChild(int index) const {
  if (index < 0 || index >= separatorChildCount()) return nullptr;
  return sspSep_[static_cast<size_t>(index)];
}

// There are exactly two grips, so any index but 0 and 1 gives null.
Panel3d* Toolbar3d::gripChild(int index) const {
  if (index < 0 || index > 1) return nullptr;
  return sspBar_[static_cast<size_t>(index)];
}

// --- Layout ----------------------------------------------------------------

LayoutProperties Toolbar3d::layoutProperties() const {
  return LayoutProperties{tall_, buttonWidth_, buttonHeight_};
}

// Converts both edges and subtracts, instead of converting the width by itself, so parts that
// share an edge in twips also share it in pixels. If 15 twips make a pixel and fractions are
// dropped, left 20 with width 25 runs from pixel 1 to pixel 3 and is 2 wide, where the width alone
// would give 1. Negative sizes become 0.
QRect Toolbar3d::toPixels(const TwipsRect& r) const {
  const int left = PixelsX(r.left);
  const int top = PixelsY(r.top);
  return QRect(left, top, std::max(0, PixelsX(r.left + r.width) - left),
               std::max(0, PixelsY(r.top + r.height) - top));
}

// Lays the bar out from the current entries. Only the presence of the argument counts, not its
// value, so even false selects the fast way. The full way replaces all children but element 0; the
// fast way reuses them and adds those that are lacking.
void Toolbar3d::Display(const QVariant& Fast) {
  const bool fast = Fast.isValid();
  if (!fast) {
    discardLoadedChildren();
    // The result can be ignored: after the discard each array holds one element, so the test for
    // loaded children cannot succeed.
    LoadButtons();
  }
  std::vector<bool> separators;
  separators.reserve(static_cast<size_t>(buttons_->Count()));
  // Item counts from 1 and the vector from 0, so entry 1 becomes element 0.
  for (int i = 1; i <= buttons_->Count(); ++i) separators.push_back(buttons_->Item(i)->isSeparator());
  const int tppX = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  // The layout works in twips, so the pixel size is scaled first: 400 pixels at 15 twips each are
  // 6000.
  geometry_ = LayOutToolbar(separators, layoutProperties(), width() * tppX, height() * tppY);

  // A fast layout after entries were added still gives each one a child.
  while (sbnButton_.size() < static_cast<size_t>(geometry_.buttonChildren)) makeButtonChild();
  while (sspSep_.size() < static_cast<size_t>(geometry_.separatorChildren)) makeSeparatorChild();

  for (int i = 0; i < 2; ++i) {
    Panel3d* grip = sspBar_[static_cast<size_t>(i)];
    grip->setGeometry(toPixels(geometry_.grips[i]));
    grip->show();
  }

  // Marks the children this layout places, so the loops at the end can hide the rest. The vectors
  // are sized after the missing children were made and so cover all of them.
  std::vector<bool> usedButtons(sbnButton_.size(), false);
  std::vector<bool> usedSeps(sspSep_.size(), false);
  // placed.position is the entry's place in the collection; placed.child is an index into the
  // array of the entry's own kind, so a button and a separator can carry the same child number.
  for (const PlacedEntry& placed : geometry_.entries) {
    const std::shared_ptr<Button> entry = buttons_->Item(placed.position);
    const auto child = static_cast<size_t>(placed.child);
    if (placed.kind == PartKind::Separator) {
      Panel3d* sep = sspSep_[child];
      sep->setGeometry(toPixels(placed.rect));
      // The key is copied, so events from this child name this entry until the next Display, even
      // if the collection changes in between.
      sep->Tag = entry->Key;
      sep->DragMode = allowButtonDrag_;
      sep->show();
      usedSeps[child] = true;
    } else {
      FlatImageButton* b = sbnButton_[child];
      b->setToolTip(entry->Caption());
      const Picture image = entry->Image();
      // An entry without a picture gets an empty image. This matters in a fast layout, where the
      // reused child may still show the picture of another entry.
      b->setPicture(image ? *image : QImage(), entry->MaskColor, entry->UseMask);
      b->setEnabled(entry->Enabled());
      b->setGeometry(toPixels(placed.rect));
      // Kept in twips, so that noteButton can report the position without the rounding of a trip
      // through pixels.
      buttonRects_[child] = placed.rect;
      b->Tag = entry->Key;
      b->show();
      b->DragMode = allowButtonDrag_;
      usedButtons[child] = true;
    }
  }
  // A child that no entry uses any more (element 0 of an empty kind, or the
  // spare ones of a fast layout) is hidden.
  for (size_t i = 0; i < sbnButton_.size(); ++i) {
    if (!usedButtons[i]) sbnButton_[i]->hide();
  }
  for (size_t i = 0; i < sspSep_.size(); ++i) {
    if (!usedSeps[i]) sspSep_[i]->hide();
  }
  // Comes after LayOutToolbar, because it works on the geometry_ stored there.
  applyResizeRule();
  // sizeHint depends on the entries just placed, so an enclosing layout has to ask for it again.
  updateGeometry();
}

void Toolbar3d::RedrawFast() {
  // The text is just a valid value that selects the fast way. Pending events are then processed,
  // so host code may run before this returns.
  Display(QStringLiteral("fast"));
  platform::ui().doEvents();
}

void Toolbar3d::applyResizeRule() {
  // Setting the fixed size or the panel's geometry can lead back here through resizeEvent; the
  // flag ends that recursion.
  if (resizing_) return;
  resizing_ = true;
  const int tppX = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  ApplyResizeRule(layoutProperties(), width() * tppX, height() * tppY, geometry_);
  // Fixes the thickness and frees the length. The limits of the length must be lifted because the
  // other direction may have fixed them: a flat bar fixed at 28 pixels high would otherwise stay
  // 28 high after it turns tall.
  if (tall_) {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    setFixedWidth(PixelsX(geometry_.controlWidth));
  } else {
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setFixedHeight(PixelsY(geometry_.controlHeight));
  }
  // The panel has no layout of its own to follow the control, so it is stretched by hand after the
  // size is settled.
  sspMain_->setGeometry(0, 0, width(), height());
  resizing_ = false;
}

// Restores the thickness and stretches the panel. The entries stay where the last Display put
// them, even if the bar has become longer or shorter.
void Toolbar3d::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applyResizeRule();
}

QSize Toolbar3d::sizeHint() const {
  // The length is the farthest end of a placed entry plus 25 twips, and at least 145: entries that
  // end at 1000 and 1400 give 1425. The thickness is the button size plus 50. Entries added since
  // the last layout do not count yet.
  int extent = 145;
  for (const PlacedEntry& e : geometry_.entries) {
    extent = std::max(extent, (tall_ ? e.rect.top + e.rect.height : e.rect.left + e.rect.width) + 25);
  }
  if (tall_) return QSize(PixelsX(buttonWidth_ + 50), PixelsY(extent));
  return QSize(PixelsX(extent), PixelsY(buttonHeight_ + 50));
}

// --- Properties ------------------------------------------------------------

void Toolbar3d::RequestRedraw() {
  if (buttons_->Count() < 1) {
    // An empty bar keeps its size, but the next resize by the container
    // must be free to follow the new direction and thickness.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return;
  }
  // The host is expected to answer by calling Display. The thickness is applied afterwards in any
  // case, so it is right even if nobody answers.
  emit NeedRedraw();
  applyResizeRule();
}

void Toolbar3d::setTall(bool tall) {
  tall_ = tall;
  RequestRedraw();
}

bool Toolbar3d::setButtonHeight(int twips) {
  // Checked before the cast to qint16, whose lowest value is -32768, so a value below it cannot
  // wrap round. A refused value changes nothing and asks for no redraw.
  if (twips > kMaxButtonExtent || twips < -32768) return false;
  buttonHeight_ = static_cast<qint16>(twips);
  RequestRedraw();
  return true;
}

bool Toolbar3d::setButtonWidth(int twips) {
  // The same limits as for the height; the width is the thickness of a tall bar.
  if (twips > kMaxButtonExtent || twips < -32768) return false;
  buttonWidth_ = static_cast<qint16>(twips);
  RequestRedraw();
  return true;
}

void Toolbar3d::setAllowButtonDrag(qint16 mode) {
  // Drop gates and dragAccepted follow the new mode at once, but children start drags by the old
  // one until Display copies it to them.
  allowButtonDrag_ = mode;
  RequestRedraw();
}

void Toolbar3d::setBarBackColor(quint32 color) {
  barBackColor_ = color;
  // The colour does not affect the layout, so the panel takes it directly and no NeedRedraw is
  // sent.
  sspMain_->setBackColor(ColorFromNumber(color));
}

// --- Keys, exchanges and the saved order -----------------------------------

qint32 Toolbar3d::IndexFromKey(const QString& Key, qint16& Index, qint16& ButtonType) const {
  // Searches in position order without regard to case, so the first of several matching keys wins.
  // If none matches, Index and ButtonType keep the caller's values.
  for (int i = 1; i <= buttons_->Count(); ++i) {
    const std::shared_ptr<Button> entry = buttons_->Item(i);
    if (entry->Key.compare(Key, Qt::CaseInsensitive) == 0) {
      Index = static_cast<qint16>(i);
      ButtonType = entry->ButtonType();
      return 0;
    }
  }
  return -1;
}

qint32 Toolbar3d::KeyFromIndex(qint16 Index, QString& Key, qint16& ButtonType) const {
  // A position without an entry yields null and -1, and Key and ButtonType stay as they were.
  const std::shared_ptr<Button> entry = buttons_->Item(Index);
  if (!entry) return -1;
  Key = entry->Key;
  ButtonType = entry->ButtonType();
  return 0;
}

qint32 Toolbar3d::SwapButtons(qint16 FirstIndex, qint16 SecondIndex) {
  // Equal positions succeed at once, without a range check or a redraw.
  if (FirstIndex == SecondIndex) return 0;
  if (!buttons_->SwapContents(FirstIndex, SecondIndex)) return -1;
  // An exchange leaves the number of buttons and separators the same, so the existing children can
  // be reused.
  RedrawFast();
  return 0;
}

qint32 Toolbar3d::SaveButtonOrder(quint32 Root, const QString& Path) {
  if (!AcceptedOrderRoot(Root)) return -1;
  // Both a root that is not accepted and a failed write come back as -1; the caller cannot tell
  // them apart.
  return WriteSavedOrder(Root, Path, *buttons_) ? 0 : -1;
}

qint32 Toolbar3d::LoadButtonOrder(quint32 Root, const QString& Path) {
  if (!AcceptedOrderRoot(Root)) return -1;
  const SavedOrder saved = ReadSavedOrder(Root, Path, *buttons_);
  // The entries read before a missing value still go to their places; the
  // bar is drawn once, after every exchange.
  const auto exchanges = ExchangesFor(RestoredArrangement(saved.positions, buttons_->Count()));
  // Each exchange acts on the result of those before it, so they must run in the order given.
  for (const auto& [first, second] : exchanges) buttons_->SwapContents(first, second);
  // A complete order redraws even if nothing moved. An incomplete one redraws only after an
  // exchange and still returns -1, so that result does not mean the bar is unchanged.
  if (saved.complete || !exchanges.empty()) RedrawFast();
  return saved.complete ? 0 : -1;
}

void Toolbar3d::EditButtons() {
  // The dialog is a local object and is destroyed on return, so showModal has to block until it is
  // closed.
  ButtonEdit dialog(this);
  platform::ui().showModal(dialog);
}

// --- Events ----------------------------------------------------------------

bool Toolbar3d::noteButton(int index) {
  // Runs first in the button slots, so a host can read LastButtonLeft and LastButtonTop from
  // inside its handler. An index without a child gives false, and the slot then drops the event.
  if (index < 0 || index >= buttonChildCount()) return false;
  const TwipsRect& r = buttonRects_[static_cast<size_t>(index)];
  LastButtonLeft = static_cast<float>(r.left);
  LastButtonTop = static_cast<float>(r.top);
  return true;
}

bool Toolbar3d::dragAccepted(const DraggedControl& source) const {
  // Checked again although the children have a gate: a panel released on itself reports a drop
  // without asking it, and the mode may change while a drag is under way.
  return allowButtonDrag_ != 0 && source.kind != DraggedControl::Kind::Other;
}

void Toolbar3d::sbnButton_Click(int index) {
  if (!noteButton(index)) return;
  FlatImageButton* b = sbnButton_[static_cast<size_t>(index)];
  // A disabled button sends no click, though the last position has already been set to it.
  if (!b->isEnabled()) return;
  emit ButtonClick(b->Tag);
}

void Toolbar3d::sbnButton_PopUp(int index) {
  if (noteButton(index)) emit ButtonPopup(sbnButton_[static_cast<size_t>(index)]->Tag);
}

void Toolbar3d::sbnButton_GotFocus(int index) {
  if (noteButton(index)) emit ButtonGotFocus(sbnButton_[static_cast<size_t>(index)]->Tag);
}

void Toolbar3d::sbnButton_LostFocus(int index) {
  if (noteButton(index)) emit ButtonLostFocus(sbnButton_[static_cast<size_t>(index)]->Tag);
}

// Move events from buttons, grips, panel and separators all leave out the button and shift codes.
void Toolbar3d::sbnButton_MouseMove(int index, qint16 /*button*/, qint16 /*shift*/, float x, float y) {
  if (noteButton(index)) emit ButtonMouseMove(sbnButton_[static_cast<size_t>(index)]->Tag, x, y);
}

void Toolbar3d::sbnButton_MouseDown(int index, qint16 button, qint16 shift, float x, float y) {
  if (noteButton(index)) emit ButtonMouseDown(sbnButton_[static_cast<size_t>(index)]->Tag, button, shift, x, y);
}

void Toolbar3d::sbnButton_MouseUp(int index, qint16 button, qint16 shift, float x, float y) {
  if (noteButton(index)) emit ButtonMouseUp(sbnButton_[static_cast<size_t>(index)]->Tag, button, shift, x, y);
}

void Toolbar3d::sbnButton_DragDrop(int index, const DraggedControl& source, float x, float y) {
  if (!noteButton(index) || !dragAccepted(source)) return;
  // The key of the dragged part comes first, the key of the target second.
  emit ButtonDrop(source.tag, sbnButton_[static_cast<size_t>(index)]->Tag, x, y);
}

void Toolbar3d::sbnButton_DragOver(int index, const DraggedControl& source, float x, float y, qint16 state) {
  if (!noteButton(index) || !dragAccepted(source)) return;
  // The state moves ahead of the coordinates here, while the child's signal has it last.
  emit ButtonDragOver(source.tag, sbnButton_[static_cast<size_t>(index)]->Tag, state, x, y);
}

// Both grips send the same events without an index, so a host cannot tell which one was used.
void Toolbar3d::sspBar_Click(int /*index*/) { emit SizebarClick(); }
void Toolbar3d::sspBar_DblClick(int /*index*/) { emit SizebarDblClick(); }

void Toolbar3d::sspBar_MouseDown(int /*index*/, qint16 button, qint16 shift, float x, float y) {
  emit SizebarMouseDown(button, shift, x, y);
}

void Toolbar3d::sspBar_MouseUp(int /*index*/, qint16 button, qint16 shift, float x, float y) {
  emit SizebarMouseUp(button, shift, x, y);
}

void Toolbar3d::sspBar_MouseMove(int /*index*/, qint16 /*button*/, qint16 /*shift*/, float x, float y) {
  emit SizebarMouseMove(x, y);
}

void Toolbar3d::sspBar_DragDrop(int /*index*/, const DraggedControl& source, float x, float y) {
  if (dragAccepted(source)) emit ButtonDrop(source.tag, QString::fromLatin1(kTargetSizebar), x, y);
}

void Toolbar3d::sspBar_DragOver(int /*index*/, const DraggedControl& source, float x, float y, qint16 state) {
  if (dragAccepted(source)) emit ButtonDragOver(source.tag, QString::fromLatin1(kTargetSizebar), state, x, y);
}

// The panel stands for no entry, so its mouse events carry no key.
void Toolbar3d::sspMain_Click() { emit PanelClick(); }
void Toolbar3d::sspMain_DblClick() { emit PanelDblClick(); }

void Toolbar3d::sspMain_MouseDown(qint16 button, qint16 shift, float x, float y) {
  emit PanelMouseDown(button, shift, x, y);
}

void Toolbar3d::sspMain_MouseUp(qint16 button, qint16 shift, float x, float y) {
  emit PanelMouseUp(button, shift, x, y);
}

void Toolbar3d::sspMain_MouseMove(qint16 /*button*/, qint16 /*shift*/, float x, float y) {
  emit PanelMouseMove(x, y);
}

void Toolbar3d::sspMain_DragDrop(const DraggedControl& source, float x, float y) {
  if (dragAccepted(source)) emit ButtonDrop(source.tag, QString::fromLatin1(kTargetMain), x, y);
}

void Toolbar3d::sspMain_DragOver(const DraggedControl& source, float x, float y, qint16 state) {
  if (dragAccepted(source)) emit ButtonDragOver(source.tag, QString::fromLatin1(kTargetMain), state, x, y);
}

void Toolbar3d::sspSep_Click(int index) {
  // The lookup guards against an index without a child; the event then carries the key that
  // Display stored in the Tag.
  if (Panel3d* sep = separatorChild(index)) emit SepClick(sep->Tag);
}

void Toolbar3d::sspSep_DblClick(int index) {
  if (Panel3d* sep = separatorChild(index)) emit SepDblClick(sep->Tag);
}

void Toolbar3d::sspSep_MouseDown(int index, qint16 button, qint16 shift, float x, float y) {
  if (Panel3d* sep = separatorChild(index)) emit SepMouseDown(sep->Tag, button, shift, x, y);
}

void Toolbar3d::sspSep_MouseUp(int index, qint16 button, qint16 shift, float x, float y) {
  if (Panel3d* sep = separatorChild(index)) emit SepMouseUp(sep->Tag, button, shift, x, y);
}

void Toolbar3d::sspSep_MouseMove(int index, qint16 /*button*/, qint16 /*shift*/, float x, float y) {
  if (Panel3d* sep = separatorChild(index)) emit SepMouseMove(sep->Tag, x, y);
}

void Toolbar3d::sspSep_DragDrop(int /*index*/, const DraggedControl& source, float x, float y) {
  // A drop names the shared separator key and not the Tag, so the host learns that a separator was
  // hit but not which one, unlike with the mouse events above.
  if (dragAccepted(source)) emit ButtonDrop(source.tag, QString::fromLatin1(kTargetSep), x, y);
}

void Toolbar3d::sspSep_DragOver(int /*index*/, const DraggedControl& source, float x, float y, qint16 state) {
  if (dragAccepted(source)) emit ButtonDragOver(source.tag, QString::fromLatin1(kTargetSep), state, x, y);
}

}  // namespace kestova
