#pragma once
// The calling end of a LocalServer: connects to its socket, checks that the
// server runs as our own user, and makes synchronous calls.  While a call
// waits, pending events run, so the server may even live in this very process.

#include <QByteArray>
#include <QLocalSocket>
#include <QString>
#include <optional>

#include "platform/LocalServer.h"

namespace platform {

class LocalClient {
 public:
  explicit LocalClient(const QString& socketPath);
  ~LocalClient();
  LocalClient(const LocalClient&) = delete;
  LocalClient& operator=(const LocalClient&) = delete;

  // False when nobody listens there, or when the listener is another user.
  bool connectToServer(int timeoutMs = 2000);
  bool isConnected() const;
  void disconnectFromServer();

  // Sends one request and waits for its response; nullopt on a timeout, a
  // closed connection or a response that does not parse.  After a timeout or
  // a bad response the connection is closed, since what follows on it could
  // no longer be matched to its request.
  std::optional<LocalResponse> call(const LocalRequest& request, int timeoutMs = 5000);
  std::optional<LocalResponse> call(const QString& method, const QVariantList& arguments = {},
                                    int timeoutMs = 5000) {
    return call(LocalRequest{method, arguments}, timeoutMs);
  }

  void setMaxMessageSize(qsizetype size) { maxSize_ = size; }
  QString lastError() const { return error_; }

 private:
  QString path_;
  QLocalSocket socket_;
  QByteArray buffer_;
  qsizetype maxSize_ = LocalMessage::kMaxSize;
  QString error_;
};

}  // namespace platform
