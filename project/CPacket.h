#pragma once
// The packet of Duovell for TCP/IP: a word in `Msg`, a channel number, count
// or error code in `Hi`, a channel, new data or the name of a failed step in
// `Data`; the other fields travel along uninterpreted.

#include <QString>
#include <QVariant>

struct CPacket {
  qint32 ID = 0;
  qint32 Hi = 0;
  qint32 Lo = 0;
  QVariant PacketData;
  QString Msg;
  QVariant Data;
  QVariant lParam;
  QVariant wParam;
};
