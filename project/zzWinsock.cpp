/*
 * Keeps the TCP connections of the channel, those accepted by its server and those it opens
 * itself, in one table keyed by slot number. Both kinds pass through serve, which hands arriving
 * packets to the DVTCP table and sends the answers back on the same connection. They end in
 * release, whether closed by the peer, by CloseConnection or by stop. Slot numbers count upward
 * and are not given out again after a release.
 */
#include "project/zzWinsock.h"

#include <QTcpSocket>

#include "project/ChannelConnection.h"
#include "project/DVTCP.h"

zzWinsock::zzWinsock(DVTCP& table, std::function<QString()> secret, std::function<void(const QString&)> log,
                     QObject* parent)
    : QObject(parent), table_(table), secret_(std::move(secret)), log_(std::move(log)) {
  server_.setMaxPendingConnections(kMaxSlots);
  connect(&server_, &QTcpServer::newConnection, this, &zzWinsock::onNewConnection);
}

zzWinsock::~zzWinsock() { stop(); }

bool zzWinsock::listen(const QHostAddress& address, quint16 port) {
  if (server_.isListening()) {
    if (server_.serverAddress() == address && server_.serverPort() == port) return true;
    // The old port is given up before the new one is tried, so a failure below leaves the server
    // not listening at all.
    server_.close();
  }
  if (server_.listen(address, port)) return true;
  if (log_) log_(QStringLiteral("Duovell for TCP/IP cannot listen on %1 port %2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(server_.errorString()));
  return false;
}

void zzWinsock::stop() {
  server_.close();
  const QList<int> open = slots_.keys();
  for (int slot : open) release(slot);
}

void zzWinsock::onNewConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    const QString secret = secret_ ? secret_() : QString();
    // Connections opened from this side do not count against the limit: with five slots, two of
    // them asking, three are compared with kMaxSlots. An empty secret refuses every caller.
    if (slots_.size() - asking_.size() >= kMaxSlots || secret.isEmpty()) {
      ++refused_;
      if (log_) log_(QStringLiteral("Duovell for TCP/IP refused a connection from %1").arg(socket->peerAddress().toString()));
      socket->abort();
      socket->deleteLater();
      continue;
    }
    serve(nextSlot_++, new ChannelConnection(ChannelConnection::Side::Listening, socket, secret, this));
  }
}

void zzWinsock::serve(int slot, ChannelConnection* connection) {
  slots_.insert(slot, connection);
  connect(connection, &ChannelConnection::packetArrived, this, [this, connection](const CPacket& packet) {
    for (const CPacket& answer : table_.DispatchPacket(packet)) connection->send(answer);
  });
  connect(connection, &ChannelConnection::closed, this, [this, slot](const QString& reason) {
    if (log_) log_(QStringLiteral("Duovell for TCP/IP connection %1 ended: %2").arg(slot).arg(reason));
    release(slot);
  });
}

int zzWinsock::OpenConnection(const QString& remoteHost, int remotePort, const QVariant&, int localPort, int& slot) {
  if (remotePort < 1 || remotePort > 65535 || localPort < 0 || localPort > 65535) return -5;
  auto* socket = new QTcpSocket;
  if (localPort != 0 && !socket->bind(QHostAddress::Any, quint16(localPort))) {
    delete socket;
    return -5;
  }
  auto* connection = new ChannelConnection(ChannelConnection::Side::Asking, socket, secret_ ? secret_() : QString(), this);
  slot = nextSlot_++;
  asking_.insert(slot);
  serve(slot, connection);
  // The connection is made in the background, so the 0 returned means started, not connected;
  // isReady tells when packets can go.
  socket->connectToHost(remoteHost, quint16(remotePort));
  return 0;
}

int zzWinsock::CloseConnection(int slot) {
  if (!slots_.contains(slot)) return -9;
  release(slot);
  return 0;
}

int zzWinsock::SendObject(int slot, const CPacket& packet) {
  ChannelConnection* connection = slots_.value(slot);
  if (!connection) return -9;
  return connection->send(packet) ? 0 : -5;
}

int zzWinsock::SendPacket(int slot, const QString& word, qint32 hi, qint32 lo, const QVariant& data,
                          const QVariant& lParam, const QVariant& wParam) {
  return SendObject(slot, DVTCP::SendPacket(word, hi, lo, data, lParam, wParam));
}

bool zzWinsock::isReady(int slot) const {
  const ChannelConnection* connection = slots_.value(slot);
  return connection && connection->isReady();
}

// The slot is taken out and the signals are cut before close, so a closed signal from it cannot
// log or release a second time. Deletion is deferred because this can run inside the connection's
// own signal.
void zzWinsock::release(int slot) {
  ChannelConnection* connection = slots_.take(slot);
  asking_.remove(slot);
  if (!connection) return;
  connection->disconnect(this);
  connection->close(QStringLiteral("the connection was released"));
  connection->deleteLater();
}
