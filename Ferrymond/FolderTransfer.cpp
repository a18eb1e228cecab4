/*
 * Publishes a project into a folder, one item after another, on the thread that also runs the
 * window. Begin() reads the project, makes the folders and hands each item to copyItem(), which
 * checks the name and calls CopyFileWithProgress. Between steps pause() refreshes the window, lets
 * events run and reports a cancel, on which Begin() stops. Failures do not end the run: they
 * gather in vars_.Error, which decides at the end whether the errors box follows.
 */
#include "Ferrymond/FolderTransfer.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>

#include "Ferrymond/PublishNames.h"
#include "Ferrymond/PublishSource.h"
#include "Ferrymond/SiteInfoFile.h"
#include "Ferrymond/Vars.h"
#include "common/FileExists.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

FolderTransfer::FolderTransfer(Vars& vars, QWidget* parent)
    : TransferWindow(QStringLiteral("FolderTransfer"), parent), vars_(vars) {
  lblNow = new QLabel(this);
  lblNow->setObjectName(QStringLiteral("lblNow"));
  lblNow->setAlignment(Qt::AlignCenter);
  ProgressBar1 = newBar(this, QStringLiteral("ProgressBar1"));
  addRows({lblNow, ProgressBar1});
}

bool FolderTransfer::pause(bool always) {
  // The timer is invalid until events have run once, so the first call always runs them. A call
  // that skips them still returns cancelled().
  if (always || !sinceEvents_.isValid() || sinceEvents_.elapsed() >= eventIntervalMs) {
    // What the window shows is brought up to date only when it can be seen.
    if (!now_.isNull()) lblNow->setText(QStringLiteral("Now copying file ") + now_ + QStringLiteral("."));
    ProgressBar1->setValue(filePercent_);
    showProgress();
    platform::ui().doEvents();
    // Started after the events, so time spent in a question box does not count towards the
    // interval.
    sinceEvents_.start();
  }
  return cancelled();
}

void FolderTransfer::copyItem(const QString& folder, const QString& name, const QString& source) {
  now_ = name;
  if (!IsPublishableName(name)) {
    platform::ui().msgBox(RefusedNameMessage(name));
    vars_.Error = true;
    return;
  }
  // A copy, because the wrapper below calls copyHooks.progress; stored in the member itself it
  // would call itself without end.
  CopyHooks hooks = copyHooks;
  // A progress bar repaints at once when its value changes: the file's
  // progress reaches the bar when events run.
  hooks.progress = [this](int percent) {
    filePercent_ = percent;
    if (copyHooks.progress) copyHooks.progress(percent);
  };
  const QString destination = platform::joinPath(folder, name);
  // 0 is also returned for an empty file and for one the user kept, so only a source that is
  // really absent raises the flag here.
  if (CopyFileWithProgress(source, destination, vars_, hooks) == 0 && !FileExists(source)) vars_.Error = true;
}

void FolderTransfer::Begin() {
  vars_.Error = false;
  const auto stop = [this] { stopped(); };
  lblNow->setText(QStringLiteral("Please wait..."));
  started(pubFolder_);
  if (pause(true)) return stop();

  const PublishSource project = PublishSource::read(pubFile_);
  if (vars_.createOn()) QDir().mkdir(pubFolder_);
  if (vars_.infoOn())
    platform::writeTextFile(platform::joinPath(pubFolder_, QStringLiteral("info.txt")),
                            SiteInfoText(pubFile_, project, clock()));

  const int n = project.NumFolders;
  // Whole percents: 3 folders step by 33 and end at 99, while more than 100 folders give a step of
  // 0.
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
      // mkdir makes the last level only. For "a/b" without "a" nothing is made, and each item's
      // copy then fails and raises the flag.
      if (vars_.createOn() && !names->isEmpty()) QDir().mkdir(target);
      if (pause()) return stop();
      for (const PublishItem& item : folder.items) {
        copyItem(target, item.name, item.source);
        if (pause()) return stop();
      }
    }
    folderDone(step);
  }

  // Forced, so that the last file's state is shown and a cancel is still heard before the box
  // reports completion.
  if (pause(true)) return stop();
  platform::ui().msgBox(QStringLiteral("Publishing to the folder is completed."), platform::vbInformation,
                        QStringLiteral("Publish"));
  if (vars_.Error)
    platform::ui().msgBox(
        QStringLiteral("Errors occurred during publishing.  Check the destination folder to ensure all files were copied."),
        platform::vbExclamation, QStringLiteral("Errors"));
  stop();
}
