/*
 * A rendering copies the active editor's text to a temporary file, tokenizes it, reads the tokens
 * back and draws them into the window's box. Showing the window for the first time applies its
 * stored place and renders once; later shows only raise it. Settings hold twips of the outer frame
 * while Qt sizes the inner area, so the frame's margins are picked up from show, move and resize
 * and the stored size is corrected then. Closing or destroying the window writes the place back,
 * once, guarded by unloaded_.
 */
#include "windows/RTPV.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include "editor/TokenizeTags.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/ScriptContext.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"
#include "windows/PageTokens.h"
#include "windows/TokenRenderer.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");
const QString kSection = QStringLiteral("RTPV");

// Settings and the box's right margin are in twips, 1440 to the inch; at 96 dots an inch a pixel
// is 15 twips.
int tppX() { return platform::ui().twipsPerPixelX(); }
int tppY() { return platform::ui().twipsPerPixelY(); }

// Both pointers are guarded because the window can be deleted while the renderer waits in its
// pause; the calls then do nothing and model() gives null.
class PreviewTarget : public RenderTarget {
 public:
  PreviewTarget(RTPV& window) : window_(&window), box_(window.RTF1()) {}
  richtext::RichTextModel* model() override { return box_ ? &box_->model() : nullptr; }
  void setBackColor(int color) override {
    if (box_) box_->setBackColor(color);
  }
  void setTitle(const QString& line) override {
    if (window_) window_->setWindowTitle(QStringLiteral("Preview - ") + line);
  }

 private:
  QPointer<RTPV> window_;
  QPointer<richtext::RichTextBox> box_;
};

}  // namespace

RTPV::RTPV(TessarinApp& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
  setObjectName(QStringLiteral("RTPV"));
  setWindowTitle(QStringLiteral("Preview"));
  // Closing deletes the object, so callers look it up with loaded() instead of keeping a pointer.
  // Qt defers the deletion, which leaves a closed window among the frame's children for a while.
  setAttribute(Qt::WA_DeleteOnClose);
  rtf1_ = new richtext::RichTextBox(this);
  rtf1_->setObjectName(QStringLiteral("RTF1"));
  rtf1_->setEvents(this);
  popup_ = new QMenu(QStringLiteral("pop_menu"), this);
  popup_->setObjectName(QStringLiteral("popup_stuff"));
  QAction* refresh = popup_->addAction(QStringLiteral("&Refresh"));
  refresh->setObjectName(QStringLiteral("pop_refresh"));
  // At 15 twips a pixel the geometry below comes to 12, 315 and 532 x 129 pixels.
  connect(refresh, &QAction::triggered, this, &RTPV::pop_refresh_Click);
  // The inner area starts at 180, 4725 twips and measures 7980 x 1935.
  setGeometry(180 / tppX(), 4725 / tppY(), 7980 / tppX(), 1935 / tppY());
}

RTPV::~RTPV() {
  // Unloading with the program still keeps the place.
  if (!unloaded_) Form_Unload();
  // The box is a child and is destroyed after this body, by the QWidget base, when the event
  // handlers of this class are already gone.
  rtf1_->setEvents(nullptr);
}

RTPV* RTPV::loaded(TessarinApp& app) {
  QWidget* frame = app.frameWindow();
  if (!frame) return nullptr;
  // A window that is closed but not yet deleted is still a child here; unloaded_ keeps it from
  // being taken for the live one.
  for (RTPV* w : frame->findChildren<RTPV*>(QStringLiteral("RTPV"), Qt::FindDirectChildrenOnly))
    if (!w->unloaded_) return w;
  return nullptr;
}

void RTPV::showPreview(TessarinApp& app) {
  QPointer<RTPV> w = loaded(app);
  if (!w) {
    w = new RTPV(app, app.frameWindow());
    w->Form_Load();
    // Loading runs a script event and a rendering with a pause, and the window may be closed or
    // deleted in either.
    if (!w || w->unloaded_) return;
  }
  w->show();
  w->raise();
  w->noteFrameMargins();
}

void RTPV::previewWindowState(TessarinApp& app, bool restore) {
  RTPV* w = loaded(app);
  // A hidden preview is left alone, since showMinimized or showNormal would bring it back.
  if (!w || !w->isVisible()) return;
  if (restore)
    w->showNormal();
  else
    w->showMinimized();
}

// --- load, layout, unload ---------------------------------------------------------------

void RTPV::Form_Load() {
  // Changing a window flag hides a visible window, so this comes before the first show.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_PREV_LOAD));
  for (const char* key : {"Top", "Left", "Height", "Width"}) applySetting(key);
  DoIt();
}

void RTPV::applySetting(const char* key) {
  const QString value = ReadSetting(kApp, kSection, QLatin1String(key), QString());
  // An empty or "0" value keeps the built-in place or size for that side.
  if (value.isEmpty() || value == QLatin1String("0")) return;
  bool number = false;
  // Fractions are cut off. A value of blanks gets past the test above but is no number once
  // trimmed, and is skipped below.
  const int twips = static_cast<int>(value.trimmed().toDouble(&number));
  if (!number) return;
  const QString k = QLatin1String(key);
  // Top and Left place the outer frame; Height and Width measure it.
  if (k == QLatin1String("Top"))
    move(pos().x(), twips / tppY());
  else if (k == QLatin1String("Left"))
    move(twips / tppX(), pos().y());
  else if (k == QLatin1String("Height"))
    outerSize_.setHeight(std::max(1, twips / tppY()));
  else
    outerSize_.setWidth(std::max(1, twips / tppX()));
  // The margins are still zero before the first show, so this size is provisional: a stored 3000
  // gives 200 pixels of inner area until noteFrameMargins takes the frame off.
  fitOuterSize();
}

void RTPV::fitOuterSize() {
  // With 200 stored and margins of 4 on either side, the inner width is 192. A side without a
  // stored value keeps its present size.
  const int w = outerSize_.width() > 0 ? outerSize_.width() - frame_.left() - frame_.right() : width();
  const int h = outerSize_.height() > 0 ? outerSize_.height() - frame_.top() - frame_.bottom() : height();
  resize(std::max(1, w), std::max(1, h));
}

void RTPV::noteFrameMargins() {
  // A hidden, minimised or maximised window does not show the margins of the normal frame.
  if (!isVisible() || windowState() != Qt::WindowNoState) return;
  const QRect outer = frameGeometry(), inner = geometry();
  const QMargins seen(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                      outer.bottom() - inner.bottom());
  if (seen == frame_) return;
  // Set before fitOuterSize, because its resize can come back here through resizeEvent and must
  // then find the margins unchanged.
  frame_ = seen;
  // The stored size is the outer frame's, which is only known now.
  if (outerSize_.width() > 0 || outerSize_.height() > 0) {
    fitOuterSize();
    // The stored size is used up; if it stayed, a later change of margins would undo a size the
    // user has chosen.
    outerSize_ = QSize();
  }
}

QRect RTPV::outerTwips() const {
  // frame_ was measured in the normal state, so it is added to the normal inner area whatever the
  // state is now.
  const QRect inner = windowState() == Qt::WindowNoState ? geometry() : normalGeometry();
  const QRect outer = inner.marginsAdded(frame_);
  return QRect(outer.left() * tppX(), outer.top() * tppY(), outer.width() * tppX(), outer.height() * tppY());
}

void RTPV::Form_Resize() {
  // A minimised window's size says nothing about the layout to come back to.
  if (isMinimized()) return;
  rtf1_->setGeometry(rect());
  rtf1_->setRightMargin(std::max(0, width() * tppX() - 100));
}

void RTPV::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
  noteFrameMargins();
}

void RTPV::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  noteFrameMargins();
}

void RTPV::Form_Unload() {
  // Set first, so that loaded() no longer finds this window while the unload event's script runs,
  // and neither closeEvent nor the destructor unloads it again.
  unloaded_ = true;
  const QRect outer = outerTwips();
  WriteSetting(kApp, kSection, QStringLiteral("Top"), QString::number(outer.top()));
  WriteSetting(kApp, kSection, QStringLiteral("Left"), QString::number(outer.left()));
  WriteSetting(kApp, kSection, QStringLiteral("Height"), QString::number(outer.height()));
  WriteSetting(kApp, kSection, QStringLiteral("Width"), QString::number(outer.width()));
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_PREV_UNLOAD));
}

void RTPV::closeEvent(QCloseEvent* event) {
  if (!unloaded_) Form_Unload();
  event->accept();
}

void RTPV::MouseDown(int button, int, int, int) {
  if (button == richtext::vbRightButton) popup_->popup(QCursor::pos());
}

// --- rendering --------------------------------------------------------------------------

void RTPV::DoIt() {
  // A Refresh chosen while a rendering waits in its pause would draw the page
  // twice over itself.
  if (rendering_) return;
  // Raised before the editor is looked up, so scripts hear of a Refresh even when there is nothing
  // to render.
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_PREV_PREVIEW));
  DocumentWindow* doc = app_.activeDocument();
  richtext::RichTextBox* editBox = doc ? doc->editBox() : nullptr;
  if (!editBox) return;
  const QString text = editBox->Text() + QStringLiteral("\r\n");
  const QString copy = platform::programFolder() + QStringLiteral("/~zt32data.tmp");
  if (!platform::writeTextFile(copy, text)) return;
  if (!TokenizeTags(copy).ok()) return;
  // Read in full before drawing starts, so a token file rewritten during the pause does not reach
  // this page.
  std::optional<QString> tokens = ReadTokenFile(TagTokenFilePath());
  if (!tokens) return;
  tokens->append(TextAfterLastTag(text));
  QPointer<RTPV> self(this);
  rendering_ = true;
  PreviewTarget target(*this);
  RenderTokens(*tokens, target, RenderPolicy::preview());
  // The window may have been deleted in the pause, and then the flag is gone with it.
  if (self) rendering_ = false;
}
