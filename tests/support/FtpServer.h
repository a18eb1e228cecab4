#pragma once
// A real FTP server for a test's lifetime (Debian's pyftpdlib under the
// system's own interpreter): on 127.0.0.1 at a free port, one user whose
// password goes to it on stdin, its files in a temporary root.  It stops by
// itself after a time limit; the destructor ends it by its pid.
// Needs python3-pyftpdlib.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QProcess;

class FtpServer {
 public:
  FtpServer(const QString& user, const QString& password, int seconds = 120);
  ~FtpServer();
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  // False (and why) when the server could not be started.
  bool ok() const { return port_ > 0; }
  QString error() const { return error_; }
  int port() const { return port_; }
  QString root() const { return dir_.path() + QStringLiteral("/root"); }
  // The command names the server received, and its logins ("LOGIN user").
  QStringList log() const;

 private:
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
  QString error_;
};
