/*
 * Builds a fixed tool window of four panels and turns mouse traffic on them into border effects
 * and actions. The panels hand their item number to the mouse handlers, which flatten the panels
 * touched last, restyle the current one and remember it. Releasing the button also runs the item's
 * action, then publishes the number to the script engine and fires the click event. Load and
 * unload are reported to scripts too.
 */
#include "dialogs/NewPopup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "OCX/Toolbar3d/Panel3d.h"
#include "frame/DocumentCommands.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "platform/richtext/RichTextBox.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");
// Item numbers have a gap, so they are not array indexes. The place in this table is the slot,
// shared with the captions and tops: number 4 sits in slot 2.
constexpr int kNumbers[4] = {0, 2, 4, 5};
const char* const kCaptions[4] = {"Code Editor", "Style Sheet", "Project", "ActiveX Script"};
// In twips. The tops are 315 apart and a panel is 255 high, which leaves a gap of 60.
constexpr int kTops[4] = {0, 315, 630, 945};

// Gives -1 for a number not in the table, for example 3.
int slotOf(int number) {
  for (int i = 0; i < 4; ++i)
    if (kNumbers[i] == number) return i;
  return -1;
}

// "equals 1 as a number": a value that is no number is not 1.
bool isOne(const QString& value) {
  bool ok = false;
  const double n = value.trimmed().toDouble(&ok);
  return ok && n == 1.0;
}
}  // namespace

void NewPopupStartingText(TessarinApp&, DocumentWindow& window) {
  richtext::RichTextBox* box = window.editBox();
  if (!box) return;
  box->setSelText(PageSkeletonHead());
  // Read between the two insertions, so it marks the seam where the user is to type.
  const int caret = box->SelStart();
  box->setSelText(PageSkeletonTail());
  // The font setters act on the selection, so the whole text is selected first and the caret put
  // back afterwards.
  box->setSelStart(0);
  box->setSelLength(static_cast<int>(box->Text().size()));
  box->setSelFontName(ReadSetting(kApp, QStringLiteral("General"), QStringLiteral("FontName"), QStringLiteral("Courier")));
  box->setSelFontSize(
      ReadSetting(kApp, QStringLiteral("General"), QStringLiteral("FontSize"), QStringLiteral("10")).toDouble());
  box->setSelStart(caret);
  box->setSelLength(0);
}

NewPopup::NewPopup(TessarinApp& app, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName(QStringLiteral("NewPopup"));
  setWindowTitle(QStringLiteral("New"));
  // Closing deletes the object, so it must be created with new, and pointers to it die with the
  // close.
  setAttribute(Qt::WA_DeleteOnClose);
  const int tppX = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  setFixedSize(1560 / tppX, 1230 / tppY);
  // Holds the application by reference, so the application must outlive this window.
  startSitewarden = [&app] { StartSitewarden(app); };
  for (int i = 0; i < 4; ++i) {
    auto* panel = new kestova::Panel3d(this);
    panel->setObjectName(QStringLiteral("Item(%1)").arg(kNumbers[i]));
    panel->setGeometry(0, kTops[i] / tppY, 1575 / tppX, 255 / tppY);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Plain);
    panel->setLineWidth(1);
    panel->setMouseTracking(true);
    auto* caption = new QLabel(QLatin1String(kCaptions[i]), panel);
    // The label covers nearly the whole panel and would otherwise take the mouse events meant for
    // it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->setGeometry(4, 0, panel->width() - 4, panel->height());
    const int number = kNumbers[i];
    connect(panel, &kestova::Panel3d::MouseMove, this, [this, number] { Item_MouseMove(number); });
    connect(panel, &kestova::Panel3d::MouseDown, this, [this, number] { Item_MouseDown(number); });
    connect(panel, &kestova::Panel3d::MouseUp, this, [this, number] { Item_MouseUp(number); });
    Item[static_cast<size_t>(i)] = panel;
  }
}

NewPopup::~NewPopup() { FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_NEWPOPUP_UNLOAD)); }

// Null for unknown numbers, which makes the starting value -1 of the remembered items harmless.
kestova::Panel3d* NewPopup::item(int number) const {
  const int slot = slotOf(number);
  return slot < 0 ? nullptr : Item[static_cast<size_t>(slot)];
}

void NewPopup::Form_Load() { FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_NEWPOPUP_LOAD)); }

void NewPopup::flattenRemembered() {
  for (int number : {last_, beforeLast_})
    if (kestova::Panel3d* p = item(number)) p->setFrameShadow(QFrame::Plain);
}

// A repeat of the same number is ignored, so the two fields keep two different items: after 0, 2,
// 2 they hold 2 and 0.
void NewPopup::remember(int number) {
  if (number == last_) return;
  beforeLast_ = last_;
  last_ = number;
}

void NewPopup::Item_MouseMove(int number) {
  // Must come before the new shadow is set, because the current item may itself be a remembered
  // one.
  flattenRemembered();
  if (kestova::Panel3d* p = item(number)) p->setFrameShadow(QFrame::Raised);
  remember(number);
}

void NewPopup::Item_MouseDown(int number) {
  flattenRemembered();
  if (kestova::Panel3d* p = item(number)) p->setFrameShadow(QFrame::Sunken);
  remember(number);
}

void NewPopup::Item_MouseUp(int number) {
  flattenRemembered();
  if (kestova::Panel3d* p = item(number)) p->setFrameShadow(QFrame::Plain);
  remember(number);
  runItem(number);
  // Set before the event fires, so that a handler can read which item was clicked.
  SetEventValue(app_.script(), QStringLiteral("HI"), number);
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_NEWPOPUP_CLICK));
}

void NewPopup::runItem(int number) {
  switch (number) {
    case 0: {
      DocumentWindow* window = app_.NewCodeDocument();
      // A missing setting counts as "1", so the skeleton is written unless it was switched off.
      if (window && isOne(ReadSetting(kApp, QStringLiteral("HTML"), QStringLiteral("AutoFix_HTML"), QStringLiteral("1"))))
        NewPopupStartingText(app_, *window);
      platform::ui().setMousePointer(platform::vbDefault);
      break;
    }
    case 2:
      app_.NewStyleDocument();
      break;
    case 4:
      if (startSitewarden) startSitewarden();
      break;
    case 5:
      app_.NewScriptDocument();
      break;
    default:
      break;
  }
}
