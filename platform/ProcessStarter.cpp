/*
 * Starts other programs through QProcess in three ways: detached and left alone, waited for
 * without limit, or waited for with limits on time and output. Failures come back as text in the
 * result. The detached starts share one helper, and opening something with the desktop is itself a
 * detached start of xdg-open.
 */
#include "platform/ProcessStarter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "platform/Services.h"

namespace platform {

namespace {

StartResult failed(const QString& why) {
  StartResult r;
  r.error = why;
  return r;
}

StartResult detached(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  if (program.trimmed().isEmpty()) return failed(QStringLiteral("No program to start."));
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  // The child reads end of file at once instead of sharing our standard input.
  process.setStandardInputFile(QProcess::nullDevice());
  qint64 pid = 0;
  if (!process.startDetached(&pid))
    return failed(QStringLiteral("%1: %2").arg(program, process.errorString()));
  StartResult r;
  r.ok = true;
  r.pid = pid;
  return r;
}

}  // namespace

StartResult ProcessStarter::start(const QString& program, const QStringList& arguments,
                                  int /*windowState*/) {
  return detached(program, arguments, {});
}

StartResult ProcessStarter::startIn(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder, int /*windowState*/) {
  // A folder that is not there would leave the program in ours instead.
  if (workingFolder.isEmpty() || !QFileInfo(workingFolder).isDir())
    return failed(QStringLiteral("%1: the folder %2 does not exist.").arg(program, workingFolder));
  return detached(program, arguments, workingFolder);
}

// Blocks until the program ends, with its output going straight to our own output channels. Here
// pid carries the exit code, not a process id, and ok means only that the program started: after a
// crash ok is still true, pid is -1 and error is set.
StartResult ProcessStarter::run(const QString& program, const QStringList& arguments) {
  if (program.trimmed().isEmpty()) return failed(QStringLiteral("No program to start."));
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForStarted(-1))
    return failed(QStringLiteral("%1: %2").arg(program, process.errorString()));
  process.waitForFinished(-1);
  StartResult r;
  r.ok = true;
  if (process.exitStatus() == QProcess::CrashExit) {
    r.pid = -1;
    r.error = QStringLiteral("%1 ended abnormally.").arg(program);
  } else {
    r.pid = process.exitCode();
  }
  return r;
}

// Polls the program until it ends, the caller stops the wait or time runs out, then ends it if it
// still runs. The status says how the wait ended, which the exit code alone cannot tell.
BoundedResult ProcessStarter::runBounded(const QString& program, const QStringList& arguments,
                                         const BoundedRun& bounds) {
  BoundedResult r;
  if (program.trimmed().isEmpty()) {
    r.error = QStringLiteral("No program to start.");
    return r;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForStarted(10000)) {
    r.error = QStringLiteral("%1: %2").arg(program, process.errorString());
    return r;
  }
  // Output beyond the limit is read and dropped, so a talkative program never
  // blocks on a full pipe.
  auto drain = [&] {
    const QByteArray chunk = process.readAll();
    // With a limit of 10 and 8 bytes held, a chunk of 5 adds 2 bytes and sets outputCut.
    const qint64 room = bounds.outputLimit - r.output.size();
    if (chunk.size() > room) {
      r.output += chunk.left(std::max<qint64>(room, 0));
      r.outputCut = true;
    } else {
      r.output += chunk;
    }
  };
  // Started after the program is up, so the wait for its start does not count against timeoutMs.
  QElapsedTimer clock;
  clock.start();
  r.status = BoundedResult::Status::Finished;
  for (;;) {
    if (process.waitForFinished(std::max(1, bounds.pollMs))) break;
    drain();
    // waitForFinished returns false for a program that has already ended as well as for a timeout,
    // so the state decides.
    if (process.state() == QProcess::NotRunning) break;
    if (bounds.whileWaiting) bounds.whileWaiting();
    // Asked before the clock, so a stop and a timeout in the same round count as Stopped.
    if (bounds.stopWaiting && bounds.stopWaiting()) {
      r.status = BoundedResult::Status::Stopped;
      break;
    }
    // Checked once a round, so the wait can overrun timeoutMs by about one poll interval.
    if (clock.elapsed() >= bounds.timeoutMs) {
      r.status = BoundedResult::Status::TimedOut;
      break;
    }
  }
  if (process.state() != QProcess::NotRunning) {
    // A program whose result is already there gets a moment to end by itself.
    if (r.status == BoundedResult::Status::Stopped && bounds.graceMs > 0 &&
        process.waitForFinished(bounds.graceMs)) {
    } else {
      // Asks first and kills only if the program is still there a second later, which gives it a
      // chance to clean up.
      process.terminate();
      if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(1000);
      }
    }
  }
  // Picks up what arrived after the last poll, including output written during the grace period.
  drain();
  r.exitCode = process.exitStatus() == QProcess::CrashExit ? -1 : process.exitCode();
  return r;
}

QString ProcessStarter::desktopArgument(const QString& pathOrUrl) {
  if (pathOrUrl.startsWith(QLatin1Char('-'))) return QStringLiteral("./") + pathOrUrl;
  return pathOrUrl;
}

// Success means that xdg-open was started, not that it managed to open anything.
StartResult ProcessStarter::openWithDesktop(const QString& pathOrUrl) {
  if (pathOrUrl.trimmed().isEmpty()) return failed(QStringLiteral("Nothing to open."));
  return start(QStringLiteral("xdg-open"), {desktopArgument(pathOrUrl)});
}

// Created on the first call and shared by all callers.
ProgramStarter& processStarter() {
  static ProcessStarter s;
  return s;
}

}  // namespace platform
