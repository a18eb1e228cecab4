/*
 * Keeps a small window in view while a check works and remembers whether it was cancelled.
 * showWaiting clears the flag at the start of a check, the button or a close sets it, and the
 * checker polls it through cancelled. The first showing loads the window through Form_Load; later
 * ones only show it again.
 */
#include "editor/SyntaxCheckerWait.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

SyntaxCheckerWait::SyntaxCheckerWait(TessarinApp& app, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app),
      animation_(new QLabel(this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
  setObjectName(QStringLiteral("SyntaxCheckerWait"));
  setWindowTitle(QStringLiteral("Please Wait..."));
  animation_->setObjectName(QStringLiteral("Animation1"));
  animation_->setFixedSize(32, 32);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  auto* texts = new QVBoxLayout;
  auto* first = new QLabel(QStringLiteral("Please wait while the Tessarin Syntax Checker checks your document."), this);
  auto* second = new QLabel(QStringLiteral("This may take a few minutes if you are checking a large document."), this);
  first->setWordWrap(true);
  second->setWordWrap(true);
  texts->addWidget(first);
  texts->addWidget(second);
  texts->addWidget(cmdCancel_, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(animation_, 0, Qt::AlignTop);
  layout->addLayout(texts);
  connect(cmdCancel_, &QPushButton::clicked, this, &SyntaxCheckerWait::cmdCancel_Click);
  resize(380, 120);
}

void SyntaxCheckerWait::showWaiting() {
  // Cleared before Form_Load, which handles events: a click on Cancel during loading must still
  // count.
  cancelled_ = false;
  if (!loaded_) {
    Form_Load();
    loaded_ = true;
    FireScriptEvent(app_.script(), QStringLiteral("DL_SYNTAX_LOAD"));
    return;
  }
  show();
}

void SyntaxCheckerWait::Form_Load() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // A window 380 wide on a screen 1920 wide that begins at 0 goes to x = 770.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  // Made once and kept. With the file absent or not playable clip_ stays null, the window goes
  // without animation, and a later load tries again.
  if (!clip_) {
    const QString path = platform::joinPath(platform::programFolder(), QStringLiteral("Update.tva"));
    if (QFile::exists(path)) {
      auto* movie = new QMovie(path, QByteArray(), this);
      if (movie->isValid()) {
        clip_ = movie;
        animation_->setMovie(clip_);
      } else {
        delete movie;
      }
    }
  }
  if (clip_) {
    // Stopped first so that a running animation starts over.
    clip_->stop();
    clip_->start();
  }
  show();
  platform::ui().doEvents();
}

// Closing the window while a validator runs is a Cancel; the window stays
// loaded.
void SyntaxCheckerWait::closeEvent(QCloseEvent* event) {
  cancelled_ = true;
  // Ignoring the event keeps Qt from closing the window, so it has to be hidden by hand; the flag
  // set above ends a validator's wait at its next poll.
  event->ignore();
  hide();
}
