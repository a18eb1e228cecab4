#pragma once
// The window of a folder transfer: it names the project and the target,
// shows the file being copied with its progress and the project's progress
// by folders, and copies every item of the project into the target folder.
// Events run only between steps (after each folder's creation and each
// item), which is where Cancel and the close box are heard; a confirmed
// cancel stops before the next file.  Between two
// runs of events at least `eventIntervalMs` pass: a site of many small files
// would otherwise spend its time repainting the window once per file.

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "Ferrymond/CopyFileWithProgress.h"
#include "Ferrymond/TransferWindow.h"

struct Vars;

class FolderTransfer : public TransferWindow {
  Q_OBJECT
 public:
  explicit FolderTransfer(Vars& vars, QWidget* parent = nullptr);

  // Runs the whole transfer; the window is closed when it returns.
  void Begin();

  // Seams for tests: the clock of "info.txt" and the block writer.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
  CopyHooks copyHooks;
  int eventIntervalMs = 40;

  QLabel* lblNow = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

 private:
  // Lets events run (unless they ran a moment ago and `always` is false);
  // true when the transfer was cancelled meanwhile.
  bool pause(bool always = false);
  void copyItem(const QString& folder, const QString& name, const QString& source);

  Vars& vars_;
  QElapsedTimer sinceEvents_;
  int filePercent_ = 0;
  QString now_;  // the file being copied
};
