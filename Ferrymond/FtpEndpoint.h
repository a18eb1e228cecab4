#pragma once
// Where an FTP publication goes, from Upload's address and its optional
// values.  The port is the given one when it is a whole number from 1 to
// 65535, otherwise the address's own or 21; the user is the given one, else
// the address's, else anonymous; the password likewise, else empty; a proxy
// is used only when one is given (never the environment's).  The password is
// held here for one transfer and never shown: `display` is the address
// without its user part.

#include <QString>

struct Vars;

struct FtpEndpoint {
  QString host;
  int port = 21;
  QString user;
  QString password;
  QString proxy;
  QString display;
  bool valid = false;

  static FtpEndpoint resolve(const Vars& vars);
  // The port a port text sets, or `current` when it sets none.
  static int portFrom(const QString& text, int current);
  void clearPassword();
};
