#pragma once
// A local socket server for the suite's own processes: the main program's
// single-instance check and, later, its automation class live on it.  The
// socket sits in the runtime folder; every connection must come from our own
// user (peer credentials), anything else is refused and closed.
//
// On the wire a message is a 4-byte big-endian length and then that many
// bytes.  A request is a method name and its arguments, a response says
// whether the call worked and carries a value or an error text.  The payload
// uses a small tagged encoding of our own (null, bool, integer, double, text,
// bytes, list) rather than serialised Qt variants, so a malformed or hostile
// message can never make us build an arbitrary object: it is bounded in size
// and nesting, and anything that does not parse is dropped with its
// connection.

#include <QByteArray>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QLocalSocket;

namespace platform {

struct LocalRequest {
  QString method;
  QVariantList arguments;
};

struct LocalResponse {
  bool ok = false;
  QVariant value;
  QString error;
  // Runs once the answer has been written out to the caller (a bounded
  // flush), for a call whose work must come after its answer, such as
  // ending the program.  Not sent.
  std::function<void()> afterSent;

  static LocalResponse success(const QVariant& value = {}) { return {true, value, {}, {}}; }
  static LocalResponse failure(const QString& error) { return {false, {}, error, {}}; }
};

class LocalMessage {
 public:
  // The largest payload either side accepts.
  static constexpr qsizetype kMaxSize = 16 * 1024 * 1024;
  // Lists nest no deeper than this.
  static constexpr int kMaxDepth = 16;

  static QByteArray encodeRequest(const LocalRequest& request);
  static std::optional<LocalRequest> decodeRequest(const QByteArray& payload);
  static QByteArray encodeResponse(const LocalResponse& response);
  static std::optional<LocalResponse> decodeResponse(const QByteArray& payload);

  // One value in the tagged encoding, for other protocols that frame their
  // messages the same way.  Decoding takes a payload that is exactly one value
  // with lists nested no deeper than `maxDepth`.
  static QByteArray encodeValue(const QVariant& value);
  static std::optional<QVariant> decodeValue(const QByteArray& payload, int maxDepth = kMaxDepth);

  // The length prefix and the payload.
  static QByteArray frame(const QByteArray& payload);

  enum class Take { NeedMore, Got, TooLarge };
  // Takes one whole message off the front of `buffer` into `payload`.
  static Take takeFrame(QByteArray& buffer, QByteArray& payload, qsizetype maxSize = kMaxSize);
};

// "<runtime folder>/<name>".
QString localSocketPath(const QString& name);

// The user id on the other end of a connected local socket; nullopt when the
// platform cannot tell.
std::optional<uint> localPeerUser(qintptr socketDescriptor);

class LocalServer : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<LocalResponse(const LocalRequest&)>;
  enum class ListenResult { Listening, AlreadyRunning, Failed };

  explicit LocalServer(const QString& socketPath, QObject* parent = nullptr);
  ~LocalServer() override;

  // Listens on the socket path.  When a server already answers there the
  // result is AlreadyRunning; a socket file left behind by a process that
  // died is removed and taken over.
  ListenResult listen();
  bool isListening() const;
  void close();

  void setHandler(Handler handler);
  void setMaxMessageSize(qsizetype size) { maxSize_ = size; }
  // The user whose connections are served (our own unless changed; changing
  // it is how a test sees a refusal without a second account).
  void setAllowedUser(uint uid) { allowedUser_ = uid; }

  QString socketPath() const { return path_; }
  int refusedConnections() const { return refused_; }
  // The connections being served now.
  int connectionCount() const { return int(buffers_.size()); }

  // How long an answer may take to leave before the work after it runs, and
  // before close() drops a connection that still has output.
  static constexpr int kFlushMs = 1000;

 signals:
  void connectionRefused();
  // A connection was taken or has gone.
  void connectionsChanged();

 private:
  void onNewConnection();
  void onReadyRead(QLocalSocket* socket);
  void drop(QLocalSocket* socket);
  static void flush(QLocalSocket* socket, int timeoutMs);

  QString path_;
  QLocalServer server_;
  Handler handler_;
  QHash<QLocalSocket*, QByteArray> buffers_;
  QSet<QLocalSocket*> busy_;  // connections whose request is being answered
  qsizetype maxSize_ = LocalMessage::kMaxSize;
  uint allowedUser_;
  int refused_ = 0;
};

}  // namespace platform
