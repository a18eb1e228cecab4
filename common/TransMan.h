#pragma once
// The transfer manager's class TransMan as its server (Ferrymond) and its
// clients (Sitewarden, the test client) see it: the names it is registered
// under, the socket it answers on, and the arguments of its one method
// Upload.  On the wire Upload's arguments are a list in the method's order:
// texts, 16-bit whole numbers, and for the four optional values a text, a
// number or null for "omitted".  Every value travels on the socket only
// (same user), the FTP password too.

#include <QString>
#include <QVariantList>
#include <optional>

namespace TransManNames {
inline const QString kProgId = QStringLiteral("Ferrymond.TransMan");
inline const QString kClassId = QStringLiteral("{48F6ACD0-FB94-11D0-B9ED-004005312D1E}");
inline const QString kSocketName = QStringLiteral("ferrymond.sock");
inline const QString kServerProgram = QStringLiteral("Ferrymond.exe");
inline const QString kReady = QStringLiteral("Ready");
inline const QString kUpload = QStringLiteral("Upload");
}  // namespace TransManNames

struct UploadArguments {
  QString Filename;
  int iType = 0;
  QString lpLocationData;
  int bCreateFolders = 1;
  int bOverwrite = 1;
  int bInfoFile = 1;
  QString Commands;
  std::optional<QString> Port;
  std::optional<QString> UserName;
  std::optional<QString> Password;
  std::optional<QString> Proxy;

  QVariantList toWire() const;
  // nullopt (and why) when the list is not Upload's eleven arguments.
  static std::optional<UploadArguments> fromWire(const QVariantList& wire, QString* error = nullptr);
  // Overwrites the password's characters before letting it go.
  void clearPassword();
};
