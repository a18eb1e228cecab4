#pragma once
// One TCP connection of Duovell for TCP/IP, on either side: the packets as
// they come and go, and the check of the shared secret that comes first (see
// DuovellHandshake).  Until both sides have shown that they know the secret,
// nothing the peer sends is passed on; a wrong proof, another word, a frame
// that is not a packet or a peer that does not finish in time closes the
// connection.  A closed connection says why, for the debug log; it never
// shows a box.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "project/CPacket.h"
#include "project/CPacketCodec.h"

#include <QTcpSocket>

class ChannelConnection : public QObject {
  Q_OBJECT
 public:
  enum class Side { Listening, Asking };
  enum class State { Connecting, Checking, Ready, Closed };

  // How long a peer has to connect and show it knows the secret.
  static constexpr int kCheckMs = 10000;
  // The largest frame a peer may send before the check is done (the check's
  // own packets are far smaller).
  static constexpr qsizetype kCheckFrame = 4096;

  // Takes over a socket accepted by the listener (Listening) or one that
  // connects to the listener (Asking).  The secret must not be empty.
  ChannelConnection(Side side, QTcpSocket* socket, const QString& secret, QObject* parent = nullptr);
  ~ChannelConnection() override;

  // Connects an asking connection.
  static ChannelConnection* connectTo(const QString& host, quint16 port, const QString& secret,
                                      QObject* parent = nullptr);

  State state() const { return state_; }
  bool isReady() const { return state_ == State::Ready; }
  // Whether the socket ever connected (a closed connection that never did
  // could not reach its peer).
  bool wasConnected() const { return wasConnected_; }
  // Sends a packet once the check is done; false (and nothing sent) before.
  bool send(const CPacket& packet);
  void close(const QString& reason);
  QString closeReason() const { return reason_; }
  QTcpSocket* socket() const { return socket_; }

 signals:
  void ready();
  void packetArrived(const CPacket& packet);
  void closed(const QString& reason);

 private:
  void start();
  void onReadyRead();
  void onPacket(const CPacket& packet);
  void write(const CPacket& packet);

  Side side_;
  State state_ = State::Connecting;
  QPointer<QTcpSocket> socket_;
  QString secret_;
  QByteArray listeningNonce_, askingNonce_;
  CPacketCodec::Reader reader_;
  QTimer deadline_;
  QString reason_;
  bool wasConnected_ = false;
};
