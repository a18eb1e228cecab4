// A client of the transfer manager for tests and scripts:
//
//   ferrymond_upload_call PROJECT TYPE LOCATION CREATE OVERWRITE INFO [PORT [USER]]
//
// calls TransMan.Upload once, starting the transfer manager when none runs,
// and waits until its window has closed.  When USER is given the password is
// the first line of standard input, so that it is never on a command line.
// Prints "published", or "refused: ..." / "unreachable: ..." and exits 1.

#include <QCoreApplication>
#include <QTextStream>
#include <iostream>
#include <string>

#include "common/TransManClient.h"

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  QTextStream out(stdout), err(stderr);
  if (args.size() < 6) {
    err << "usage: ferrymond_upload_call PROJECT TYPE LOCATION CREATE OVERWRITE INFO [PORT [USER]]\n";
    return 2;
  }
  UploadArguments a;
  a.Filename = args[0];
  a.iType = args[1].toInt();
  a.lpLocationData = args[2];
  a.bCreateFolders = args[3].toInt();
  a.bOverwrite = args[4].toInt();
  a.bInfoFile = args[5].toInt();
  if (args.size() > 6) a.Port = args[6];
  if (args.size() > 7) {
    a.UserName = args[7];
    std::string line;
    std::getline(std::cin, line);
    a.Password = QString::fromStdString(line);
    line.assign(line.size(), '\0');
  }
  const TransManClient::Result result = TransManClient().Upload(a);
  a.clearPassword();
  switch (result.outcome) {
    case TransManClient::Outcome::Published:
      out << "published\n";
      return 0;
    case TransManClient::Outcome::Refused:
      out << "refused: " << result.error << '\n';
      return 1;
    case TransManClient::Outcome::Unreachable:
      out << "unreachable: " << result.error << '\n';
      return 1;
  }
  return 1;
}
