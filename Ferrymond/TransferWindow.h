#pragma once
// What the two transfer windows share: the line naming the project and its
// target, the project's progress by folders, and Cancel, which asks first.
// While a transfer runs the close box is a Cancel too: the window goes only
// when the transfer has stopped.  A transfer window is a top-level window of
// the transfer manager, captioned "Publish", with a fixed border.

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class TransferWindow : public QWidget {
  Q_OBJECT
 public:
  QString PubFile() const { return pubFile_; }
  void setPubFile(const QString& path) { pubFile_ = path; }
  QString PubFolder() const { return pubFolder_; }
  void setPubFolder(const QString& path) { pubFolder_ = path; }

  void cmdCancel_Click();
  bool running() const { return running_; }
  bool cancelled() const { return cancelled_; }

  QLabel* lblPubMsg = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar2 = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  TransferWindow(const QString& name, QWidget* parent);
  // Puts `rows` between the first line and the project's progress.
  void addRows(const QList<QWidget*>& rows);
  void closeEvent(QCloseEvent* event) override;

  // A transfer starts (shown, not cancelled) and stops (closed).
  void started(const QString& target);
  void stopped();
  // The project's progress after a folder: `step` percent further, at most
  // 100.  A progress bar repaints at once when its value changes, so the bar
  // shows it when events run next (showProgress).
  void folderDone(int step);
  void showProgress();
  static QProgressBar* newBar(QWidget* parent, const QString& name);

  QString pubFile_;
  QString pubFolder_;

 private:
  bool running_ = false;
  bool cancelled_ = false;
  bool asking_ = false;
  int projectPercent_ = 0;
};
