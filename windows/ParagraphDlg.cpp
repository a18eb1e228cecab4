/*
 * Offers three alignments and applies the chosen one to the selection of the opener's current
 * frame. instance finds or creates the dialog, and showFor records the opener before showing it,
 * which OK then relies on to find its target. The constructor runs Form_Load once, so the choice
 * is not reset when the dialog is shown again.
 */
#include "windows/ParagraphDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "windows/guiEditor.h"

ParagraphDlg::ParagraphDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ParagraphDlg"));
  setWindowTitle(QStringLiteral("Paragraph"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(446, 77);  // 6690 x 1155 twips
  auto* label = new QLabel(QStringLiteral("Alignment:"), this);
  label->setGeometry(8, 12, 70, 20);
  comAlign_ = new QComboBox(this);
  comAlign_->setObjectName(QStringLiteral("comAlign"));
  comAlign_->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
  comAlign_->setGeometry(80, 10, 180, 24);
  cmdOk_ = new QPushButton(QStringLiteral("&OK"), this);
  cmdOk_->setObjectName(QStringLiteral("cmdOk"));
  cmdOk_->setGeometry(274, 8, 80, 26);
  cmdOk_->setDefault(true);
  cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setGeometry(358, 8, 80, 26);
  connect(cmdOk_, &QPushButton::clicked, this, &ParagraphDlg::cmdOk_Click);
  connect(cmdCancel_, &QPushButton::clicked, this, &ParagraphDlg::cmdCancel_Click);
  Form_Load();
}

ParagraphDlg& ParagraphDlg::instance(TessarinApp& app) {
  QWidget* frame = app.frameWindow();
  // The loaded dialog is recognised by class and object name among the frame's direct children, so
  // the name set in the constructor must stay the same as this one.
  if (frame)
    if (auto* loaded = frame->findChild<ParagraphDlg*>(QStringLiteral("ParagraphDlg"), Qt::FindDirectChildrenOnly))
      return *loaded;
  return *new ParagraphDlg(frame);
}

void ParagraphDlg::Form_Load() { comAlign_->setCurrentIndex(0); }

void ParagraphDlg::showFor(guiEditor& opener) {
  opener_ = &opener;
  platform::ui().showModal(*this);
}

void ParagraphDlg::cmdOk_Click() {
  richtext::RichTextBox* box = opener_ ? opener_->currentFrame() : nullptr;
  // opener_ turns null by itself if the editor window is destroyed, and OK then does nothing, as
  // it does when there is no current frame.
  if (!box) return;
  // The order must match the items of comAlign_: index 1 is Center in both.
  static const int alignments[] = {richtext::rtfLeft, richtext::rtfCenter, richtext::rtfRight};
  const int index = comAlign_->currentIndex();
  // An empty choice has index -1, which must not reach the array.
  if (index >= 0 && index < 3) box->setSelAlignment(alignments[index]);
}

void ParagraphDlg::cmdCancel_Click() { reject(); }
