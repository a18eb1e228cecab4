/*
 * Builds the common widgets and keeps the state of a running transfer. A derived window adds its
 * own rows, calls started(), moves the progress on with folderDone() and showProgress(), and ends
 * with stopped(). Cancelling only sets cancelled_; the transfer code has to look at it and stop.
 */
#include "Ferrymond/TransferWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Services.h"

QProgressBar* TransferWindow::newBar(QWidget* parent, const QString& name) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setRange(0, 100);
  bar->setValue(0);
  return bar;
}

TransferWindow::TransferWindow(const QString& name, QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(name);
  setWindowTitle(QStringLiteral("Publish"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* layout = new QVBoxLayout(this);
  lblPubMsg = new QLabel(this);
  lblPubMsg->setObjectName(QStringLiteral("lblPubMsg"));
  lblPubMsg->setWordWrap(true);
  lblPubMsg->setMinimumHeight(2 * fontMetrics().height());
  Label1 = new QLabel(QStringLiteral("Percent of project published."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  ProgressBar2 = newBar(this, QStringLiteral("ProgressBar2"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setShortcut(Qt::Key_Escape);
  layout->addWidget(lblPubMsg);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar2);
  layout->addWidget(cmdCancel, 0, Qt::AlignCenter);
  setFixedWidth(420);
  connect(cmdCancel, &QPushButton::clicked, this, &TransferWindow::cmdCancel_Click);
}

void TransferWindow::addRows(const QList<QWidget*>& rows) {
  // The cast relies on the constructor having installed a QVBoxLayout.
  auto* box = static_cast<QVBoxLayout*>(layout());
  int at = box->indexOf(lblPubMsg) + 1;
  for (QWidget* w : rows) box->insertWidget(at++, w);
}

void TransferWindow::cmdCancel_Click() {
  // A click counts only while a transfer runs and no yes has been given. The asking_ flag keeps a
  // second click or a close from opening another box while the question is still up.
  if (!running_ || cancelled_ || asking_) return;
  asking_ = true;
  const int answer = platform::ui().msgBox(QStringLiteral("Are you sure you want to cancel publishing this project?"),
                                           platform::vbYesNo, QStringLiteral("Cancel"));
  asking_ = false;
  if (answer == platform::vbYes) cancelled_ = true;
}

void TransferWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open even after a yes, because the transfer is still using
  // it.
  if (running_) {
    event->ignore();
    cmdCancel_Click();
    return;
  }
  QWidget::closeEvent(event);
}

void TransferWindow::started(const QString& target) {
  running_ = true;
  // Forgets a yes from an earlier transfer, which would otherwise cancel this one at once.
  cancelled_ = false;
  lblPubMsg->setText(QStringLiteral("Now publishing ") + pubFile_ + QStringLiteral(" to folder ") + target +
                     QStringLiteral("."));
  show();
}

void TransferWindow::stopped() {
  // Must come before close(): with running_ still true, closeEvent would refuse to close and ask
  // about cancelling instead.
  running_ = false;
  close();
}

// Capped because rounded steps may add up to more than the bar's range: 95 and a step of 10 give
// 100.
void TransferWindow::folderDone(int step) { projectPercent_ = std::min(100, projectPercent_ + step); }

void TransferWindow::showProgress() { ProgressBar2->setValue(projectPercent_); }
