#include "platform/ProcessStarter.h"

#include <QFileInfo>
#include <QProcess>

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

QString ProcessStarter::desktopArgument(const QString& pathOrUrl) {
  if (pathOrUrl.startsWith(QLatin1Char('-'))) return QStringLiteral("./") + pathOrUrl;
  return pathOrUrl;
}

StartResult ProcessStarter::openWithDesktop(const QString& pathOrUrl) {
  if (pathOrUrl.trimmed().isEmpty()) return failed(QStringLiteral("Nothing to open."));
  return start(QStringLiteral("xdg-open"), {desktopArgument(pathOrUrl)});
}

ProgramStarter& processStarter() {
  static ProcessStarter s;
  return s;
}

}  // namespace platform
