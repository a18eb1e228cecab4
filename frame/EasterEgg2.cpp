/*
 * Fills the screen with a black dialog that holds one centred thank-you text and plays a clip.
 * Form_Load has to come before the dialog is shown, since it sets the sizes and starts the music.
 * Mouse clicks end in Form_Click, which stops the music and closes the dialog.
 */
#include "frame/EasterEgg2.h"

#include <QEvent>
#include <QLabel>

#include "frame/CentreOnScreen.h"
#include "platform/ClipPlayer.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"

EasterEgg2::EasterEgg2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool), music_(std::make_unique<platform::ClipPlayer>()) {
  setObjectName(QStringLiteral("EasterEgg2"));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  lblThanks = new QLabel(
      QStringLiteral("Thank you!\n\nTessarin 97 was made by web authors for web authors.  Our thanks go to the "
                     "testers who tried every early version, to the writers of the help and the tips, to the makers "
                     "of the templates and wizards, and to everyone who sent us an idea.\n\nKeep writing the web by "
                     "hand!"),
      this);
  lblThanks->setObjectName(QStringLiteral("lblThanks"));
  lblThanks->setFont(QFont(QStringLiteral("MS Sans Serif"), 18));
  lblThanks->setStyleSheet(QStringLiteral("color: white; background: black;"));
  lblThanks->setWordWrap(true);
  lblThanks->setAlignment(Qt::AlignCenter);
  // The label is a widget of its own, so the dialog watches its events to catch a release on it.
  lblThanks->installEventFilter(this);
}

EasterEgg2::~EasterEgg2() = default;

void EasterEgg2::Form_Load() {
  const QRect area = ScreenArea(*this);
  setGeometry(area);
  // Sized to its text, at most two thirds of the screen wide.
  const int width = area.width() * 2 / 3;
  // The text wraps, so its height depends on the width. On a screen 1920 pixels wide the label
  // gets 1280 and starts at (1920 - 1280) / 2 = 320.
  const int height = lblThanks->heightForWidth(width);
  lblThanks->setGeometry((area.width() - width) / 2, (area.height() - height) / 2, width, height);
  // The last argument is false here, where the looping credits music passes true.
  music_->play(platform::joinPath(platform::programFolder(), QStringLiteral("zt32data.mib")), false);
}

void EasterEgg2::Form_Click() {
  music_->stop();
  done(QDialog::Accepted);
}

bool EasterEgg2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblThanks && event->type() == QEvent::MouseButtonRelease) {
    Form_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void EasterEgg2::mousePressEvent(QMouseEvent*) { Form_Click(); }

void ShowThanksScreen(QWidget* parent) {
  EasterEgg2 screen(parent);
  screen.Form_Load();
  platform::ui().showModal(screen);
  // Repeats the stop after a click, and makes sure of it when the dialog ended some other way.
  screen.Form_Click();
}
