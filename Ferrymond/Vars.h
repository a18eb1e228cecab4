#pragma once
// The transfer manager's state for the transfer at hand: the three option
// flags exactly as the caller passed them, the FTP values, and the error
// flag that any failed item raises.  The FTP values live here for one
// transfer only; clearFtp() wipes them when it ends.

#include <QString>

struct Vars {
  int CreateFolders = 0;
  int Overwrite = 0;
  int InfoFile = 0;

  QString Location;
  QString Port;
  QString UserName;
  QString Password;
  QString Proxy;
  bool PortGiven = false;
  bool UserGiven = false;
  bool PasswordGiven = false;
  bool ProxyGiven = false;

  bool Error = false;

  // Creation and the site information file act only for exactly 1; any
  // other value than 0 means overwrite.
  bool createOn() const { return CreateFolders == 1; }
  bool infoOn() const { return InfoFile == 1; }
  bool overwriteOn() const { return Overwrite != 0; }

  void clearFtp();
};
