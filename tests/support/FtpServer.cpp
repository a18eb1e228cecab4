/*
 * The constructor runs a Python server as a child process, passes the password as one input line
 * and waits for the first output line, which is the port. The destructor ends the process before
 * the members that own it and its folder are destroyed.
 */
#include "tests/support/FtpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

FtpServer::FtpServer(const QString& user, const QString& password, int seconds)
    : process_(std::make_unique<QProcess>()) {
  QDir().mkpath(root());
  process_->setProgram(QStringLiteral("/usr/bin/python3"));
  process_->setArguments({QStringLiteral(TESSARIN_SUPPORT_DIR "/ftp_server.py"), root(), user,
                          QString::number(seconds), dir_.path() + QStringLiteral("/log")});
  process_->start();
  if (!process_->waitForStarted(10000)) {
    error_ = QStringLiteral("/usr/bin/python3 could not be started");
    return;
  }
  process_->write(password.toUtf8() + '\n');
  process_->closeWriteChannel();
  while (!process_->canReadLine() && process_->state() == QProcess::Running) process_->waitForReadyRead(200);
  // No output or a line that is no number gives 0, which ok() reports as failure.
  port_ = process_->readLine().trimmed().toInt();
  if (port_ == 0)
    error_ = QStringLiteral("the FTP server did not start: ") + QString::fromUtf8(process_->readAllStandardError());
}

FtpServer::~FtpServer() {
  if (process_->state() != QProcess::NotRunning) {
    ::kill(pid_t(process_->processId()), SIGTERM);
    process_->waitForFinished(5000);
  }
}

QStringList FtpServer::log() const {
  QFile f(dir_.path() + QStringLiteral("/log"));
  // A log that cannot be opened looks the same as one with no entries.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
