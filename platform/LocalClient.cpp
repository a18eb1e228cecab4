/*
 * Makes one call at a time over a local socket: connectToServer() opens it and checks who is
 * listening, then call() writes a framed request and gathers bytes in buffer_ until LocalMessage
 * finds a whole answer there. Responses carry no request number and are matched by order alone, so
 * a connection on which that order could slip is dropped. Failures leave their text in error_.
 */
#include "platform/LocalClient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

namespace platform {

LocalClient::LocalClient(const QString& socketPath) : path_(socketPath) {}

LocalClient::~LocalClient() { disconnectFromServer(); }

bool LocalClient::connectToServer(int timeoutMs) {
  if (isConnected()) return true;
  buffer_.clear();
  socket_.connectToServer(path_);
  if (!socket_.waitForConnected(timeoutMs)) {
    error_ = socket_.errorString();
    socket_.abort();
    return false;
  }
  // Comes before a request is written, so no arguments reach a server of another user. A peer that
  // cannot be identified is refused as well.
  const auto peer = localPeerUser(socket_.socketDescriptor());
  if (!peer || *peer != uint(::getuid())) {
    error_ = QStringLiteral("The server at %1 does not run as this user.").arg(path_);
    socket_.abort();
    return false;
  }
  error_.clear();
  return true;
}

bool LocalClient::isConnected() const { return socket_.state() == QLocalSocket::ConnectedState; }

void LocalClient::disconnectFromServer() {
  socket_.abort();
  buffer_.clear();
}

std::optional<LocalResponse> LocalClient::call(const LocalRequest& request, int timeoutMs) {
  if (!isConnected()) {
    error_ = QStringLiteral("Not connected.");
    return std::nullopt;
  }
  const QByteArray payload = LocalMessage::encodeRequest(request);
  // Checked before anything is written, so a refused request leaves the connection usable for the
  // next call.
  if (payload.size() > maxSize_) {
    error_ = QStringLiteral("The request is too large.");
    return std::nullopt;
  }
  socket_.write(LocalMessage::frame(payload));

  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (socket_.bytesAvailable() > 0) buffer_.append(socket_.readAll());
    QByteArray answer;
    const auto took = LocalMessage::takeFrame(buffer_, answer, maxSize_);
    if (took == LocalMessage::Take::Got) {
      auto response = LocalMessage::decodeResponse(answer);
      if (response) return response;
      error_ = QStringLiteral("The server sent a response that does not parse.");
      disconnectFromServer();
      return std::nullopt;
    }
    if (took == LocalMessage::Take::TooLarge) {
      error_ = QStringLiteral("The server sent a response that is too large.");
      disconnectFromServer();
      return std::nullopt;
    }
    // Tested after takeFrame(), so an answer that arrived just before the hang-up is still
    // returned; unread bytes send the loop round again.
    if (!isConnected() && socket_.bytesAvailable() == 0) {
      error_ = QStringLiteral("The server closed the connection.");
      return std::nullopt;
    }
    // A negative timeout waits as long as the connection stands.
    const qint64 left = timeoutMs < 0 ? qint64(60000) : timeoutMs - clock.elapsed();
    if (timeoutMs >= 0 && left <= 0) {
      // A late answer would be taken for the answer to the next call.
      error_ = QStringLiteral("The server did not answer in time.");
      disconnectFromServer();
      return std::nullopt;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket_, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket_, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(int(left));
    // A signal emitted before the connects above cannot wake this loop, so the state is looked at
    // once more before sleeping.
    if (socket_.bytesAvailable() == 0 && isConnected()) loop.exec();
  }
}

}  // namespace platform
