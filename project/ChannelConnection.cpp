/*
 * Carries one connection from the first contact to its end, moving through Connecting, Checking
 * and Ready to Closed and never back. The listening side greets with a nonce, the asking side
 * answers with its own nonce and a proof, and the listening side replies with its proof; only
 * nonces and proofs made with the secret are sent. Received bytes go through the frame reader to
 * onPacket, which runs this check first and afterwards just passes packets on. Every failure ends
 * in close, which reports one reason.
 */
#include "project/ChannelConnection.h"

#include <QTcpSocket>

#include "project/DuovellHandshake.h"

namespace {

const QString kHello = QStringLiteral("hello");
const QString kHeloc = QStringLiteral("heloc");

using HS = DuovellHandshake::Side;

CPacket word(const QString& msg, const QVariant& data) {
  CPacket p;
  p.Msg = msg;
  p.Data = data;
  return p;
}

// Gives an empty array for any other type, so text or a number sent in place of a nonce or proof
// is not quietly converted.
QByteArray bytesOf(const QVariant& v) {
  return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

}  // namespace

ChannelConnection::ChannelConnection(Side side, QTcpSocket* socket, const QString& secret, QObject* parent)
    : QObject(parent), side_(side), socket_(socket), secret_(secret) {
  socket->setParent(this);
  reader_.setMaxFrame(kCheckFrame);
  deadline_.setSingleShot(true);
  // The deadline starts with the object, so the time to connect counts as well as the check.
  connect(&deadline_, &QTimer::timeout, this, [this] { close(QStringLiteral("the peer did not finish the check in time")); });
  deadline_.start(kCheckMs);
  connect(socket, &QTcpSocket::readyRead, this, &ChannelConnection::onReadyRead);
  connect(socket, &QTcpSocket::disconnected, this, [this] { close(QStringLiteral("the peer closed the connection")); });
  connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    close(QStringLiteral("socket error: ") + (socket_ ? socket_->errorString() : QString()));
  });
  if (secret_.isEmpty()) {
    // Delayed until the event loop runs: a signal sent from the constructor would reach nobody, as
    // the caller cannot have connected to it yet.
    QTimer::singleShot(0, this, [this] { close(QStringLiteral("no shared secret is set")); });
    return;
  }
  // An accepted socket is already connected and starts at once; one that is still connecting
  // starts when its signal comes.
  if (socket->state() == QAbstractSocket::ConnectedState) start();
  else connect(socket, &QTcpSocket::connected, this, &ChannelConnection::start);
}

ChannelConnection::~ChannelConnection() {
  // The socket is a child and is deleted after this object's own members are gone, so its last
  // signals must no longer lead back here.
  if (socket_) socket_->disconnect(this);
}

ChannelConnection* ChannelConnection::connectTo(const QString& host, quint16 port, const QString& secret,
                                                QObject* parent) {
  auto* socket = new QTcpSocket;
  auto* connection = new ChannelConnection(Side::Asking, socket, secret, parent);
  // Connecting begins only after the constructor has hooked up the signals, so an early error is
  // not lost.
  socket->connectToHost(host, port);
  return connection;
}

void ChannelConnection::start() {
  if (state_ != State::Connecting) return;
  state_ = State::Checking;
  wasConnected_ = true;
  if (side_ == Side::Listening) {
    listeningNonce_ = DuovellHandshake::newNonce();
    if (listeningNonce_.isEmpty()) return close(QStringLiteral("no random source"));
    write(word(kHello, listeningNonce_));
  }
}

void ChannelConnection::write(const CPacket& packet) {
  if (socket_) socket_->write(CPacketCodec::frame(packet));
}

bool ChannelConnection::send(const CPacket& packet) {
  if (state_ != State::Ready) return false;
  write(packet);
  return true;
}

void ChannelConnection::close(const QString& reason) {
  // The first reason stands; later calls change nothing and emit nothing.
  if (state_ == State::Closed) return;
  state_ = State::Closed;
  reason_ = reason;
  deadline_.stop();
  if (socket_) {
    // Disconnected before the abort, whose own signals would otherwise call back into this object.
    socket_->disconnect(this);
    socket_->abort();
  }
  emit closed(reason);
}

void ChannelConnection::onReadyRead() {
  if (!socket_ || state_ == State::Closed) return;
  reader_.append(socket_->readAll());
  // One read may bring several packets, and readyRead does not come again for bytes already taken,
  // so the loop runs until the reader needs more.
  for (;;) {
    CPacket packet;
    switch (reader_.next(packet)) {
      case CPacketCodec::Reader::Result::NeedMore:
        return;
      case CPacketCodec::Reader::Result::Bad:
        return close(QStringLiteral("the peer sent something that is not a packet"));
      case CPacketCodec::Reader::Result::Got:
        onPacket(packet);
        if (state_ == State::Closed) return;
        break;
    }
  }
}

void ChannelConnection::onPacket(const CPacket& packet) {
  if (state_ == State::Ready) {
    emit packetArrived(packet);
    return;
  }
  using DuovellHandshake::check;
  using DuovellHandshake::kNonceSize;
  using DuovellHandshake::newNonce;
  using DuovellHandshake::proof;
  if (state_ != State::Checking) return close(QStringLiteral("the peer spoke before the check"));
  // On the asking side an empty listening nonce means the greeting has not come yet.
  if (side_ == Side::Asking && listeningNonce_.isEmpty()) {
    // The listening side's greeting: answer with our nonce and proof.
    const QByteArray nonce = bytesOf(packet.Data);
    if (packet.Msg != kHello || nonce.size() != kNonceSize)
      return close(QStringLiteral("the peer did not greet as expected"));
    listeningNonce_ = nonce;
    askingNonce_ = newNonce();
    if (askingNonce_.isEmpty()) return close(QStringLiteral("no random source"));
    write(word(kHeloc, QVariantList{askingNonce_, proof(secret_, HS::Asking, listeningNonce_, askingNonce_)}));
    return;
  }
  if (packet.Msg != kHeloc) return close(QStringLiteral("the peer did not show it knows the secret"));
  if (side_ == Side::Listening) {
    const QVariantList answer = packet.Data.toList();
    if (packet.Data.typeId() != QMetaType::QVariantList || answer.size() != 2)
      return close(QStringLiteral("the peer did not show it knows the secret"));
    askingNonce_ = bytesOf(answer[0]);
    // A peer that sends our own nonce back as its own is refused before its proof is looked at.
    if (askingNonce_ == listeningNonce_ ||
        !check(secret_, HS::Asking, listeningNonce_, askingNonce_, bytesOf(answer[1])))
      return close(QStringLiteral("the peer does not know the secret"));
    // The listening side shows its proof only after the other side's was accepted.
    write(word(kHeloc, proof(secret_, HS::Listening, listeningNonce_, askingNonce_)));
  } else if (!check(secret_, HS::Listening, listeningNonce_, askingNonce_, bytesOf(packet.Data))) {
    return close(QStringLiteral("the listening side does not know the secret"));
  }
  // The state is set before ready is emitted, since a slot that sends at once would otherwise get
  // false from send. Packets left in the same read now go out through packetArrived, under the
  // larger frame limit.
  state_ = State::Ready;
  deadline_.stop();
  reader_.setMaxFrame(CPacketCodec::kMaxFrame);
  emit ready();
}
