/*
 * Builds a small fixed-size dialog with a message, an optional animation and a Cancel button. Each
 * show centres it on the primary screen and calls Form_Load, which loads the clip unless one is
 * already there. Cancelling sets a flag in the shared AppState and hides the window; it stops no
 * work itself. The state is held by reference and must outlive the dialog.
 */
#include "frame/ProgressWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "frame/shared/AppState.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"

ProgressWindow::ProgressWindow(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {
  setObjectName(QStringLiteral("ProgressWindow"));
  setWindowTitle(QStringLiteral("Update Document"));
  const int tppX = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  // The size is given in twips: at 15 twips per pixel it comes to 250 by 87 pixels.
  setFixedSize(3750 / tppX, 1305 / tppY);

  auto* layout = new QHBoxLayout(this);
  Animation1 = new QLabel(this);
  Animation1->setObjectName(QStringLiteral("Animation1"));
  Animation1->setFixedSize(32, 32);
  layout->addWidget(Animation1);
  auto* right = new QVBoxLayout;
  lblMessage = new QLabel(
      QStringLiteral("Please wait while Tessarin 97 updates your document.  This may take a few minutes."), this);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  right->addWidget(lblMessage);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  right->addWidget(cmdCancel, 0, Qt::AlignRight);
  layout->addLayout(right, 1);
  connect(cmdCancel, &QPushButton::clicked, this, &ProgressWindow::cmdCancel_Click);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  Form_Load();
}

void ProgressWindow::Form_Load() {
  // Keeps a second show from loading another clip over the running one.
  if (clip_) return;
  const QString path = platform::joinPath(platform::programFolder(), QStringLiteral("Update.tva"));
  if (!QFile::exists(path)) return;
  auto* movie = new QMovie(path, QByteArray(), this);
  if (!movie->isValid()) {
    // clip_ is still null here, so the next show tries again.
    delete movie;
    return;
  }
  clip_ = movie;
  Animation1->setMovie(clip_);
  clip_->start();
}

// Escape is the Cancel button.
void ProgressWindow::reject() { cmdCancel_Click(); }

void ProgressWindow::cmdCancel_Click() {
  // The window is only hidden, so it can be shown again later.
  state_.RefreshCancelled = true;
  hide();
}
