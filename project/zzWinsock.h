#pragma once
// The listening side of Duovell for TCP/IP: the listening socket and one
// connection slot per accepted connection, at most kMaxSlots at a time (a
// further connection is closed at once and the listener keeps listening).
// Each slot checks the peer's secret first, then hands every packet to the
// channel table and sends the answers back on that slot.  It listens only
// when told to; what went wrong with a peer goes to the debug log.

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <functional>

#include "project/CPacket.h"

class ChannelConnection;
class DVTCP;

class zzWinsock : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxSlots = 8;

  // `secret` is asked for each accepted connection; `log` takes the reasons
  // connections end.
  zzWinsock(DVTCP& table, std::function<QString()> secret, std::function<void(const QString&)> log,
            QObject* parent = nullptr);
  ~zzWinsock() override;

  // Listens on the address and port (a listener already there on the same
  // ones stays); false when it cannot.
  bool listen(const QHostAddress& address, quint16 port);
  // Stops listening and closes every slot.
  void stop();
  bool isListening() const { return server_.isListening(); }
  QHostAddress address() const { return server_.serverAddress(); }
  quint16 port() const { return server_.serverPort(); }

  // Slots of the asking kind, opened by the layer's routines: a connection to
  // another computer's listener, checked the same way, whose arriving
  // packets go to the channel table like any other.  A proxy is not
  // supported (the argument is ignored); a local port other than 0 is bound
  // first.  Results: 0, or minus an error number (9: no such slot, 5: the
  // slot cannot send yet or the local port cannot be bound).
  int OpenConnection(const QString& remoteHost, int remotePort, const QVariant& proxy, int localPort, int& slot);
  int CloseConnection(int slot);
  int SendObject(int slot, const CPacket& packet);
  int SendPacket(int slot, const QString& word, qint32 hi, qint32 lo, const QVariant& data, const QVariant& lParam,
                 const QVariant& wParam);

  // Accepted connections open now.
  int openSlots() const { return static_cast<int>(slots_.size() - asking_.size()); }
  // Whether a slot's connection has passed the check.
  bool isReady(int slot) const;
  int refusedConnections() const { return refused_; }

 private:
  void onNewConnection();
  void serve(int slot, ChannelConnection* connection);
  void release(int slot);

  DVTCP& table_;
  std::function<QString()> secret_;
  std::function<void(const QString&)> log_;
  QTcpServer server_;
  QHash<int, ChannelConnection*> slots_;
  QSet<int> asking_;  // the slots opened by OpenConnection
  int nextSlot_ = 0;
  int refused_ = 0;
};
