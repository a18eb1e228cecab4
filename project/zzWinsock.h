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
#include <QTcpServer>
#include <functional>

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

  int openSlots() const { return static_cast<int>(slots_.size()); }
  int refusedConnections() const { return refused_; }

 private:
  void onNewConnection();
  void release(int slot);

  DVTCP& table_;
  std::function<QString()> secret_;
  std::function<void(const QString&)> log_;
  QTcpServer server_;
  QHash<int, ChannelConnection*> slots_;
  int nextSlot_ = 0;
  int refused_ = 0;
};
