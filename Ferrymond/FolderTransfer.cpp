#include "Ferrymond/FolderTransfer.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "Ferrymond/PublishNames.h"
#include "Ferrymond/PublishSource.h"
#include "Ferrymond/SiteInfoFile.h"
#include "Ferrymond/Vars.h"
#include "common/FileExists.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

FolderTransfer::FolderTransfer(Vars& vars, QWidget* parent) : QWidget(parent, Qt::Dialog), vars_(vars) {
  setObjectName(QStringLiteral("FolderTransfer"));
  setWindowTitle(QStringLiteral("Publish"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* layout = new QVBoxLayout(this);
  lblPubMsg = new QLabel(this);
  lblPubMsg->setObjectName(QStringLiteral("lblPubMsg"));
  lblPubMsg->setWordWrap(true);
  lblPubMsg->setMinimumHeight(2 * fontMetrics().height());
  lblNow = new QLabel(this);
  lblNow->setObjectName(QStringLiteral("lblNow"));
  lblNow->setAlignment(Qt::AlignCenter);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  Label1 = new QLabel(QStringLiteral("Percent of project published."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  ProgressBar2 = new QProgressBar(this);
  ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setShortcut(Qt::Key_Escape);
  for (QProgressBar* bar : {ProgressBar1, ProgressBar2}) {
    bar->setRange(0, 100);
    bar->setValue(0);
  }
  layout->addWidget(lblPubMsg);
  layout->addWidget(lblNow);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar2);
  layout->addWidget(cmdCancel, 0, Qt::AlignCenter);
  setFixedWidth(420);
  connect(cmdCancel, &QPushButton::clicked, this, &FolderTransfer::cmdCancel_Click);
}

void FolderTransfer::cmdCancel_Click() {
  if (!running_ || cancelled_ || asking_) return;
  asking_ = true;
  const int answer = platform::ui().msgBox(QStringLiteral("Are you sure you want to cancel publishing this project?"),
                                           platform::vbYesNo, QStringLiteral("Cancel"));
  asking_ = false;
  if (answer == platform::vbYes) cancelled_ = true;
}

void FolderTransfer::closeEvent(QCloseEvent* event) {
  // While a transfer runs the close box is a Cancel: the window goes only
  // when the transfer has stopped.
  if (running_) {
    event->ignore();
    cmdCancel_Click();
    return;
  }
  QWidget::closeEvent(event);
}

bool FolderTransfer::pause(bool always) {
  if (always || !sinceEvents_.isValid() || sinceEvents_.elapsed() >= eventIntervalMs) {
    // What the window shows is brought up to date only when it can be seen.
    if (!now_.isNull()) lblNow->setText(QStringLiteral("Now copying file ") + now_ + QStringLiteral("."));
    ProgressBar1->setValue(filePercent_);
    platform::ui().doEvents();
    sinceEvents_.start();
  }
  return cancelled_;
}

void FolderTransfer::copyItem(const QString& folder, const QString& name, const QString& source) {
  now_ = name;
  if (!IsPublishableName(name)) {
    platform::ui().msgBox(RefusedNameMessage(name));
    vars_.Error = true;
    return;
  }
  CopyHooks hooks = copyHooks;
  // A progress bar repaints at once when its value changes: the file's
  // progress reaches the bar when events run.
  hooks.progress = [this](int percent) {
    filePercent_ = percent;
    if (copyHooks.progress) copyHooks.progress(percent);
  };
  const QString destination = platform::joinPath(folder, name);
  if (CopyFileWithProgress(source, destination, vars_, hooks) == 0 && !FileExists(source)) vars_.Error = true;
}

void FolderTransfer::Begin() {
  running_ = true;
  cancelled_ = false;
  vars_.Error = false;
  const auto stop = [this] {
    running_ = false;
    close();
  };
  lblPubMsg->setText(QStringLiteral("Now publishing ") + pubFile_ + QStringLiteral(" to folder ") + pubFolder_ +
                     QStringLiteral("."));
  lblNow->setText(QStringLiteral("Please wait..."));
  show();
  if (pause(true)) return stop();

  const PublishSource project = PublishSource::read(pubFile_);
  if (vars_.createOn()) QDir().mkdir(pubFolder_);
  if (vars_.infoOn())
    platform::writeTextFile(platform::joinPath(pubFolder_, QStringLiteral("info.txt")),
                            SiteInfoText(pubFile_, project, clock()));

  const int n = project.NumFolders;
  const int step = n > 0 ? 100 / n : 0;
  for (const PublishFolder& folder : project.folders) {
    const auto names = PublishFolderNames(folder.path);
    if (!names) {
      // Nothing of a folder that would land outside the target is written.
      platform::ui().msgBox(RefusedNameMessage(folder.path));
      vars_.Error = true;
      if (pause()) return stop();
    } else {
      const QString target = names->isEmpty() ? pubFolder_ : platform::joinPath(pubFolder_, names->join('/'));
      if (vars_.createOn() && !names->isEmpty()) QDir().mkdir(target);
      if (pause()) return stop();
      for (const PublishItem& item : folder.items) {
        copyItem(target, item.name, item.source);
        if (pause()) return stop();
      }
    }
    ProgressBar2->setValue(std::min(100, ProgressBar2->value() + step));
  }

  if (pause(true)) return stop();
  platform::ui().msgBox(QStringLiteral("Publishing to the folder is completed."), platform::vbInformation,
                        QStringLiteral("Publish"));
  if (vars_.Error)
    platform::ui().msgBox(
        QStringLiteral("Errors occurred during publishing.  Check the destination folder to ensure all files were copied."),
        platform::vbExclamation, QStringLiteral("Errors"));
  stop();
}
