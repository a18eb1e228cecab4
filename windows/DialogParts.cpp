/*
 * Builds the button row of a dialog and shows the dialog; the caller connects the two buttons to
 * its own actions.
 */
#include "windows/DialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include "platform/Services.h"

QHBoxLayout* OkCancelRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel) {
  // The dialog owns both buttons, but the row has no parent until the caller adds it to a layout.
  ok = new QPushButton(QStringLiteral("&OK"), &dialog);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

void ShowModalCentred(QDialog& dialog) {
  // Sizing comes first, because the centring uses the frame's final size.
  dialog.adjustSize();
  if (QScreen* screen = dialog.screen()) {
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
  }
  platform::ui().showModal(dialog);
}
