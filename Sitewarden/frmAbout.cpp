/*
 * Builds the About box and runs its hidden credits. The constructor lays out the controls and puts
 * an event filter on the whole application, so key presses and releases inside the box reach
 * recordKeys(). A double-click on the icon then reads the recorded flags, and if all three are set
 * it shows the credits and starts the timer that scrolls them. The destructor takes the
 * application filter off again.
 */
#include "Sitewarden/frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "Sitewarden/SiteIcons.h"
#include "platform/Services.h"

const QString frmAbout::kVersion = QStringLiteral("1.0.3");

namespace {

const char* const kCredits =
    "Tessarin Sitewarden\n\n"
    "Made by a small team who wanted their web sites in order.\n\n"
    "Design and programming\n"
    "Folder trees and item lists\n"
    "Publishing and the transfer manager\n"
    "Pictures and buttons\n"
    "Testing, more testing\n"
    "Help text and spelling\n"
    "Coffee\n\n"
    "No web site was left unpublished in the making of this program.\n";

// A one-pixel rule. A plain frame paints no background of its own, so autofill is what makes the
// palette colour visible.
QFrame* line(QWidget* parent, const QColor& colour) {
  auto* l = new QFrame(parent);
  l->setFixedHeight(1);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, colour);
  l->setPalette(p);
  return l;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  const QString title = QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Tessarin Sitewarden")
                                                                         : QApplication::applicationDisplayName();
  setWindowTitle(QStringLiteral("About ") + title);
  // CustomizeWindowHint turns off the default title bar buttons, so the box asks for a title
  // without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(TreeIcon(1).pixmap(32));
  picIcon->installEventFilter(this);
  lblTitle = new QLabel(title, this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont big = lblTitle->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  lblTitle->setFont(big);
  lblVersion = new QLabel(QStringLiteral("Version ") + kVersion, this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblDescription = new QLabel(
      QStringLiteral("Sitewarden keeps the files of a web site in folders and publishes them.  It is part of the "
                     "Tessarin 97 suite and needs Tessarin 97 to run."),
      this);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  lblDisclaimer = new QLabel(
      QStringLiteral("This program is provided as it is, without warranty of any kind.  Use it at your own risk."), this);
  lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
  lblDisclaimer->setWordWrap(true);
  Text1 = new QPlainTextEdit(QString::fromLatin1(kCredits), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setFixedHeight(90);
  Text1->hide();
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  // Escape accepts, as OK does, where QDialog by itself would reject.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(picIcon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->addWidget(lblTitle);
  texts->addWidget(lblVersion);
  texts->addWidget(lblDescription);
  texts->addWidget(Text1);
  top->addLayout(texts, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(line(this, QColor(128, 128, 128)));
  layout->addWidget(line(this, Qt::white));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1);
  bottom->addWidget(cmdOK, 0, Qt::AlignBottom);
  layout->addLayout(bottom);
  setFixedWidth(420);
  move(60, 60);

  Timer1.setInterval(200);
  connect(&Timer1, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
  // The box sees key events before its controls do.
  qApp->installEventFilter(this);
}

frmAbout::~frmAbout() { qApp->removeEventFilter(this); }

void frmAbout::recordKeys(Qt::KeyboardModifiers modifiers) {
  shift_ = modifiers & Qt::ShiftModifier;
  ctrl_ = modifiers & Qt::ControlModifier;
  alt_ = modifiers & Qt::AltModifier;
}

void frmAbout::picIcon_DblClick() {
  // Tests the flags from the last key event, not the keyboard as it is now; Shift and Ctrl alone
  // do nothing.
  if (!(shift_ && ctrl_ && alt_)) return;
  platform::ui().msgBox(QStringLiteral("Greetings from the makers of Sitewarden!  Thank you for keeping your site with us."));
  Text1->show();
  Timer1.start();
}

// Each tick moves the caret ten characters on and scrolls to it, so at 200 ms the list advances
// about 50 characters a second. At the end of the text the caret stays put, while the timer runs
// on until the box is destroyed.
void frmAbout::Timer1_Timer() {
  QTextCursor caret = Text1->textCursor();
  caret.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 10);
  Text1->setTextCursor(caret);
  Text1->ensureCursorVisible();
  platform::ui().doEvents();
}

// The application filter passes in events for objects outside the box too, some of them not
// widgets, so the widget check must come before the cast. isAncestorOf() is false for the box
// itself, hence the separate test. Keys are only noted here and go on to their control.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
      (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
    recordKeys(static_cast<QKeyEvent*>(event)->modifiers());
  }
  // The icon is watched twice, by the application filter and by its own. The application's runs
  // first, and returning true ends delivery there, so one double-click calls picIcon_DblClick()
  // once.
  if (watched == picIcon && event->type() == QEvent::MouseButtonDblClick) {
    picIcon_DblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
