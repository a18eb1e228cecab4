#pragma once
// A channel of Duovell for TCP/IP stands for one open document offered to
// other computers, by its document id, with a name and a description.  The
// user and security records beside it are carried for automation clients;
// nothing in the layer reads them.

#include <QString>
#include <QVariant>
#include <memory>

struct DVUser {
  QString UserName;
  QString UserEmail;
  QString IP;
  qint32 Port = 0;
  QVariant Signature;
  QVariant Key;
  QVariant Data;
};

struct DV_SECURITY_ATTRIBUTES {
  std::shared_ptr<DVUser> lpOwner;
  qint32 lpDescriptor = 0;
  QVariant lpData;
};

struct Channel {
  qint32 ID = 0;
  qint32 PID = 0;  // the document id of the shared document
  std::shared_ptr<DVUser> Owner;
  QString Name;
  QString Description;
  QVariant Hi;
  QVariant Lo;
  QVariant Data;
  std::shared_ptr<DV_SECURITY_ATTRIBUTES> SecurityAttributes;
};
