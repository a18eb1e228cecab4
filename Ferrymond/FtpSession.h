#pragma once
// One FTP connection for one publication, over libcurl: logged in once,
// passive (EPSV, then PASV), binary, every path absolute from the server's
// root, no proxy unless one is given (the environment's is never used),
// nothing logged.  The operations block; the transfer window runs them on
// a worker thread one at a time.  After a failed connection or login no
// further attempt is made: every later operation fails at once, so a wrong
// password is tried once per transfer.

#include <QString>
#include <QStringList>

#include "Ferrymond/FtpEndpoint.h"

class FtpSession {
 public:
  explicit FtpSession(const FtpEndpoint& endpoint);
  ~FtpSession();
  FtpSession(const FtpSession&) = delete;
  FtpSession& operator=(const FtpSession&) = delete;

  // MKD of the folder `path` (names from the root).  A folder that is there
  // already is no failure.
  bool makeFolder(const QStringList& path);
  // STOR of the local file to `path` (names from the root, the last is the
  // file's name).
  bool put(const QString& localFile, const QStringList& path);
  // Ends the connection (QUIT) and forgets the password.
  void quit();

  QString lastError() const { return error_; }

 private:
  bool perform();
  QByteArray urlOf(const QStringList& path) const;

  void* curl_ = nullptr;
  QByteArray user_;
  QByteArray password_;  // only until libcurl has its copy
  QByteArray proxy_;
  QByteArray url_;
  QString error_;
  bool dead_ = false;
  char errorBuffer_[256] = {};
};
