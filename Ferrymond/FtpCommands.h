#pragma once
// The FTP command sequence of a publication, made from the project alone:
// go to the server's root, make and enter the base folder "web", send the
// site information file, then per project folder make it and send each of
// its items to its full remote path, and close.  Each command keeps its
// classic text ("PUT C:\site\logo.gif /web/images/logo.gif") beside the
// values it acts on, which stay separate: the local file and the remote
// path are never read back out of the text.

#include <QList>
#include <QString>
#include <QStringList>

struct PublishSource;

inline const QString kFtpBaseFolder = QStringLiteral("web");

struct FtpCommand {
  enum class Kind { Cd, Mkdir, Put, Close };
  Kind kind = Kind::Close;
  QString text;
  QString path;   // Cd, Mkdir: the folder as the text names it; Put: the remote path
  QString local;  // Put: the file sent
};

struct FtpPlan {
  QList<FtpCommand> opening;
  QList<QList<FtpCommand>> folders;  // one list per project folder
  FtpCommand closing;

  QStringList texts() const;
};

FtpPlan MakeFtpPlan(const PublishSource& project, bool createFolders, bool infoFile, const QString& localInfoFile);
