#pragma once
// The window of a folder transfer: it names the project and the target,
// shows the file being copied with its progress and the project's progress
// by folders, and copies every item of the project into the target folder.
// Events run only between steps (after each folder's creation and each
// item), which is where Cancel and the close box are heard; either asks
// first, and a confirmed cancel stops before the next file.  Between two
// runs of events at least `eventIntervalMs` pass: a site of many small files
// would otherwise spend its time repainting the window once per file.

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

#include "Ferrymond/CopyFileWithProgress.h"

class QLabel;
class QProgressBar;
class QPushButton;
struct Vars;

class FolderTransfer : public QWidget {
  Q_OBJECT
 public:
  explicit FolderTransfer(Vars& vars, QWidget* parent = nullptr);

  QString PubFile() const { return pubFile_; }
  void setPubFile(const QString& path) { pubFile_ = path; }
  QString PubFolder() const { return pubFolder_; }
  void setPubFolder(const QString& path) { pubFolder_ = path; }

  // Runs the whole transfer; the window is closed when it returns.
  void Begin();
  void cmdCancel_Click();

  bool running() const { return running_; }
  bool cancelled() const { return cancelled_; }

  // Seams for tests: the clock of "info.txt" and the block writer.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
  CopyHooks copyHooks;
  int eventIntervalMs = 40;

  QLabel* lblPubMsg = nullptr;
  QLabel* lblNow = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar2 = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Lets events run (unless they ran a moment ago and `always` is false);
  // true when the transfer was cancelled meanwhile.
  bool pause(bool always = false);
  void copyItem(const QString& folder, const QString& name, const QString& source);

  Vars& vars_;
  QString pubFile_;
  QString pubFolder_;
  bool running_ = false;
  bool cancelled_ = false;
  bool asking_ = false;
  QElapsedTimer sinceEvents_;
  int filePercent_ = 0;
  QString now_;  // the file being copied
};
