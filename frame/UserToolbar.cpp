/*
 * Shows a row of buttons whose number, names, pictures and scripts come from the settings, and
 * runs a button's script when it is clicked. All the buttons are created once, hidden; InitUserTB
 * shows as many as the settings ask for and loads their contents. Adding or removing a button only
 * changes the stored count and calls InitUserTB again. Mouse presses on a button come in through
 * the event filter and those on the bar through its own handlers; both set ClickBtn before asking
 * for the button menu. In customize mode clicks run nothing and only the bar menu opens.
 */
#include "frame/UserToolbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include "OCX/Toolbar3d/ButtonPicture.h"
#include "frame/ToolbarPictures.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "platform/Services.h"
#include "script/EventNames.h"
#include "script/QScriptMain.h"
#include "script/ScriptEvents.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");
const QString kSection = QStringLiteral("UserToolbar");

QString setting(const QString& key) { return ReadSetting(kApp, kSection, key, QString()); }

bool countsAsUnset(const QString& value) { return value.trimmed().isEmpty(); }

// Sizes are given in twips. At 15 twips to the pixel, 345 gives a 23 pixel button and 420 a 28
// pixel bar; the division drops any remainder.
int pixelsX(int twips) { return twips / platform::ui().twipsPerPixelX(); }
int pixelsY(int twips) { return twips / platform::ui().twipsPerPixelY(); }

}  // namespace

// Text that is not a number also gives 0. The upper limit is not applied here, so callers compare
// the result with kMaxButtons themselves.
int UserToolbarCount() {
  const QString value = setting(QStringLiteral("NumItems"));
  if (countsAsUnset(value)) return 0;
  return value.trimmed().toInt();
}

UserToolbar::UserToolbar(AppState& state, ScriptContext& script, QWidget* parent)
    : QFrame(parent), state_(state), script_(script) {
  setObjectName(QStringLiteral("ToolbarUser"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  // Without tracking, move events arrive only while a mouse button is held down.
  setMouseTracking(true);
  setFixedHeight(pixelsY(420));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  // The gap between neighbours is 15 twips, one pixel at 15 twips to the pixel.
  layout->setSpacing(pixelsX(360 - 345));
  for (int i = 0; i < 2; ++i) {
    auto* grip = new QFrame(this);
    grip->setObjectName(QStringLiteral("UserResize(%1)").arg(i));
    grip->setFrameShape(QFrame::VLine);
    grip->setFrameShadow(QFrame::Raised);
    layout->addWidget(grip);
  }
  sbnUserChange = new QToolButton(this);
  sbnUserChange->setObjectName(QStringLiteral("sbnUserChange"));
  sbnUserChange->setToolTip(QStringLiteral("How to modify the user toolbar"));
  sbnUserChange->setText(QStringLiteral("?"));
  sbnUserChange->setAutoRaise(true);
  connect(sbnUserChange, &QToolButton::clicked, this, &UserToolbar::sbnUserChange_Click);
  layout->addWidget(sbnUserChange);
  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);
  layout->addWidget(separator);

  for (int i = 0; i < kMaxButtons; ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("sbnUser(%1)").arg(i));
    button->setToolTip(QStringLiteral("User Button"));
    button->setFixedSize(pixelsX(345), pixelsY(345));
    button->setAutoRaise(true);
    button->setMouseTracking(true);
    button->setVisible(false);
    // Mouse events go to the button under the pointer first, so the bar has to filter them to
    // learn which button was pressed.
    button->installEventFilter(this);
    // The index is captured by value, because the loop variable is gone by the time of a click.
    connect(button, &QToolButton::clicked, this, [this, i] { sbnUser_Click(i); });
    layout->addWidget(button);
    buttons_[static_cast<size_t>(i)] = button;
  }
  layout->addStretch(1);
}

void UserToolbar::InitUserTB() {
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(platform::vbHourglass);
  SetStatusText(state_, QStringLiteral("Loading user toolbar..."));
  // Lets the hourglass and the status text appear before the settings are read.
  ui.doEvents();
  // Hiding all of them first takes away buttons beyond a count that has become smaller.
  for (QToolButton* b : buttons_) b->setVisible(false);
  // The limit keeps the loop inside the array when NumItems holds more than 24.
  const int count = std::min(UserToolbarCount(), kMaxButtons);
  for (int n = 1; n <= count; ++n) {
    // Settings are numbered from 1 and the array from 0, so Name7 belongs to index 6.
    QToolButton* b = buttons_[static_cast<size_t>(n - 1)];
    b->setVisible(true);
    b->setToolTip(setting(QStringLiteral("Name%1").arg(n)));
    const QString picture = setting(QStringLiteral("Picture%1").arg(n));
    if (countsAsUnset(picture)) {
      // A button without a picture of its own gets the default face, with the light grey masked
      // out.
      QImage face = kestova::MaskedImage(*ToolbarPicture(201), kToolbarMaskColor, true);
      b->setIcon(QPixmap::fromImage(face));
    } else {
      // A picture that cannot be read leaves the button without one.
      QPixmap pixmap(picture);
      b->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
    }
    // The click runs this copy, so a script changed in the settings takes effect only after the
    // next InitUserTB.
    b->setProperty("script", setting(QStringLiteral("Script%1").arg(n)));
  }
  ui.setMousePointer(platform::vbDefault);
  SetStatusText(state_, QStringLiteral("Ready"));
  ui.doEvents();
}

QString UserToolbar::buttonScript(int index) const {
  // An index outside 0 to 23 gives an empty script instead of reading past the array.
  if (index < 0 || index >= kMaxButtons) return {};
  return buttons_[static_cast<size_t>(index)]->property("script").toString();
}

int UserToolbar::visibleButtons() const {
  int n = 0;
  for (QToolButton* b : buttons_)
    if (!b->isHidden()) ++n;
  return n;
}

void UserToolbar::sbnUser_Click(int index) {
  if (inCustomizeMode()) return;
  // Fires before the button's own script starts.
  FireScriptEvent(script_, QString::fromLatin1(ScriptEvents::TN_EXECSCRIPT));
  QScriptMain(script_).RunScript(buttonScript(index), QString(), QStringLiteral("clear"));
}

void UserToolbar::sbnUser_MouseMove(int index) { ClickBtn = index + 1; }

void UserToolbar::sbnUser_MouseDown(int index, Qt::MouseButton button, const QPoint& globalPos) {
  if (inCustomizeMode()) {
    if (button == Qt::RightButton && showBarMenu) showBarMenu(globalPos);
    return;
  }
  // Set again at the press, so the menu's commands get the pressed button whatever the last move
  // left in ClickBtn.
  ClickBtn = index + 1;
  if (button == Qt::RightButton && showButtonMenu) showButtonMenu(true, globalPos);
}

void UserToolbar::bar_MouseMove() { ClickBtn = 0; }

void UserToolbar::bar_MouseDown(Qt::MouseButton button, const QPoint& globalPos) {
  if (inCustomizeMode()) {
    if (button == Qt::RightButton && showBarMenu) showBarMenu(globalPos);
    return;
  }
  // Zero tells the menu's commands that no button was meant; the false below says the same to the
  // menu itself.
  ClickBtn = 0;
  if (button == Qt::RightButton && showButtonMenu) showButtonMenu(false, globalPos);
}

void UserToolbar::sbnUserChange_Click() {
  if (inCustomizeMode()) return;
  platform::ui().msgBox(
      QStringLiteral("To edit this toolbar, right click on a button to see a list of things you can do to that "
                     "button.  To Add or Remove buttons, you can also right click anywhere on the toolbar."));
}

void UserToolbar::AddButton() {
  const int count = UserToolbarCount() + 1;
  // With 24 buttons the new count would be 25 and is refused; with 23 it is 24 and still fits.
  if (count > kMaxButtons) {
    platform::ui().msgBox(QStringLiteral(
        "Sorry, but no more toolbar buttons may be added because a limit of 24 has been reached."));
    return;
  }
  // Stored before the rebuild, since InitUserTB takes the count from the settings.
  WriteSetting(kApp, kSection, QStringLiteral("NumItems"), QString::number(count));
  InitUserTB();
  platform::ui().msgBox(QStringLiteral("A new button has been added in the rightmost position."));
}

void UserToolbar::RemoveButton() {
  platform::Ui& ui = platform::ui();
  if (ui.msgBox(QStringLiteral("Are you sure you want to remove the last (rightmost) button?"),
                platform::vbYesNo | platform::vbQuestion, QStringLiteral("Remove")) != platform::vbYes)
    return;
  const int count = UserToolbarCount();
  if (count <= 0) {
    ui.msgBox(QStringLiteral("You have already removed the last button."));
    return;
  }
  // Only the count goes down. The last button's Name, Picture and Script settings stay stored, and
  // a later AddButton shows them again.
  WriteSetting(kApp, kSection, QStringLiteral("NumItems"), QString::number(count - 1));
  InitUserTB();
}

bool UserToolbar::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < kMaxButtons; ++i) {
    if (watched != buttons_[static_cast<size_t>(i)]) continue;
    if (event->type() == QEvent::MouseMove) {
      sbnUser_MouseMove(i);
    } else if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      sbnUser_MouseDown(i, mouse->button(), mouse->globalPosition().toPoint());
      // The right button only opens a menu; it must not press the button.
      if (mouse->button() == Qt::RightButton) return true;
    }
    // Other events, the left press among them, go on to the button, which turns a press and
    // release into clicked.
    break;
  }
  return QFrame::eventFilter(watched, event);
}

void UserToolbar::mouseMoveEvent(QMouseEvent* event) {
  bar_MouseMove();
  QFrame::mouseMoveEvent(event);
}

void UserToolbar::mousePressEvent(QMouseEvent* event) {
  // Reached for a press on the bar itself, between or beside the buttons.
  bar_MouseDown(event->button(), event->globalPosition().toPoint());
  QFrame::mousePressEvent(event);
}
