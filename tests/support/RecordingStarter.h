#pragma once
// The test form of the program starter.  Nothing is started: every start is
// recorded, and answered as a success unless the test said that a program
// fails.  While it lives it is the platform's starter.

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/ProgramStarter.h"

class RecordingStarter : public platform::ProgramStarter {
 public:
  struct Start {
    QString kind;  // "start", "run", "bounded" or "desktop"
    QString program;
    QStringList arguments;
    int windowState = platform::vbNormalFocus;
    QString workingFolder{};  // startIn only
  };

  RecordingStarter();
  ~RecordingStarter() override;
  RecordingStarter(const RecordingStarter&) = delete;
  RecordingStarter& operator=(const RecordingStarter&) = delete;

  // Every start of `program` (matched exactly, or by its file name) fails with `reason`.
  RecordingStarter& failFor(const QString& program, const QString& reason = QStringLiteral("not found"));
  // run() of `program` gives this exit code (0 otherwise).
  RecordingStarter& exitCodeFor(const QString& program, int code);

  // How runBounded() of `program` answers: `action` runs first (with the
  // arguments, standing for what the program does), then the wait asks
  // stopWaiting once; the output is cut at the run's limit.
  struct BoundedAnswer {
    platform::BoundedResult::Status status = platform::BoundedResult::Status::Finished;
    int exitCode = 0;
    QByteArray output;
    std::function<void(const QStringList& arguments)> action;
  };
  RecordingStarter& answerBounded(const QString& program, BoundedAnswer answer);

  const std::vector<Start>& starts() const { return starts_; }
  // Shorthand: the recorded start number `i` as "program arg1 arg2".
  QString describe(std::size_t i) const;
  void clear() { starts_.clear(); }

  platform::StartResult start(const QString& program, const QStringList& arguments,
                              int windowState) override;
  platform::StartResult run(const QString& program, const QStringList& arguments) override;
  platform::BoundedResult runBounded(const QString& program, const QStringList& arguments,
                                     const platform::BoundedRun& bounds) override;
  // Recorded as a start of "xdg-open" with the one argument.
  platform::StartResult openWithDesktop(const QString& pathOrUrl) override;
  // Recorded as a "start" with its working folder.
  platform::StartResult startIn(const QString& program, const QStringList& arguments,
                                const QString& workingFolder, int windowState) override;

 private:
  platform::StartResult answer(const QString& program) const;

  std::vector<Start> starts_;
  QMap<QString, QString> failures_;
  QMap<QString, int> exitCodes_;
  QMap<QString, BoundedAnswer> bounded_;
  qint64 nextPid_ = 1000;
};
