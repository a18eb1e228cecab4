/*
 * Plays a short clip while the corporate wizard is built and run. The constructor lays out the
 * window, and Form_Load does the rest in one call: start the clip, create the wizard, hand it to
 * the caller's function, stop the clip.
 */
#include "dialogs/CorpWizardLoading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

#include "dialogs/CorpWizard.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Ui.h"

Wizard_Corp::Wizard_Corp(TessarinApp& app, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app) {
  setObjectName(QStringLiteral("Wizard_Corp"));
  setWindowTitle(QStringLiteral("Corporate Page Wizard"));
  const int tppX = platform::ui().twipsPerPixelX();
  const int tppY = platform::ui().twipsPerPixelY();
  // The size is given in twips: at 15 twips to the pixel it is 312 by 49 pixels.
  setFixedSize(4680 / tppX, 735 / tppY);
  auto* row = new QHBoxLayout(this);
  Animation1 = new QLabel(this);
  Animation1->setObjectName(QStringLiteral("Animation1"));
  auto* text = new QLabel(QStringLiteral(
      "Tessarin is preparing the Corporate Home Page Wizard.  Please wait, as this may take a few moments."));
  text->setWordWrap(true);
  row->addWidget(Animation1);
  row->addWidget(text, 1);
}

void Wizard_Corp::Form_Load(const std::function<void(CorpWizard&)>& show) {
  clip_ = new QMovie(platform::joinPath(platform::programFolder(), QStringLiteral("Update.tva")), QByteArray(), this);
  if (clip_->isValid()) {
    Animation1->setMovie(clip_);
    clip_->start();
  }
  // A local object, destroyed when this method returns, so `show` must not return before the
  // wizard has closed.
  CorpWizard wizard(app_, parentWidget());
  if (show) show(wizard);
  clip_->stop();
}
