/*
 * Provides the frame that the step dialogs share. A derived constructor adds its texts and boxes
 * to body_, which sits above the button row, and ends with fieldsFirst(). OK calls the derived
 * store() and closes the dialog only when that returns true.
 */
#include "utilities/Order/StepDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

StepDialog::StepDialog(OrderRecord& record, const QString& name, const QString& caption, bool enterIsOk,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), record_(record) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(true);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // Where the address box takes Enter, no button does.
  cmdOK->setAutoDefault(false);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one even when enterIsOk is false.
  cmdCancel->setAutoDefault(false);
  cmdOK->setDefault(enterIsOk);
  auto* outer = new QVBoxLayout(this);
  body_ = new QVBoxLayout;
  outer->addLayout(body_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  outer->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &StepDialog::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &StepDialog::cmdCancel_Click);
}

QLabel* StepDialog::text(const QString& caption) {
  auto* l = new QLabel(caption, this);
  l->setWordWrap(true);
  body_->addWidget(l);
  return l;
}

QPlainTextEdit* StepDialog::lines(const char* name, int height) {
  auto* e = new QPlainTextEdit(this);
  e->setObjectName(QLatin1String(name));
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  e->setTabChangesFocus(true);
  e->setFixedHeight(height);
  body_->addWidget(e);
  return e;
}

void StepDialog::fieldsFirst(QWidget* first, QWidget* last) {
  // The buttons were made before the boxes, so they would come first.
  setTabOrder(last, cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  first->setFocus();
}

void StepDialog::cmdOK_Click() {
  if (store()) accept();
}

// Names QDialog::reject() explicitly: the class's own reject() calls this method, so a plain
// reject() would recurse without end.
void StepDialog::cmdCancel_Click() { QDialog::reject(); }

void StepDialog::showEvent(QShowEvent* event) {
  // Centres the dialog at each show. With a free area of 1920 by 1040 and a dialog of 420 by 300,
  // (959, 519) minus (209, 149) puts it at (750, 370).
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}
