/*
 * Turns requests and responses into tagged bytes and back, and serves them on a local socket.
 * Bytes from a connection gather in buffers_, takeFrame() cuts whole messages off them, a Reader
 * decodes these, and the handler's response goes back framed the same way. An entry in buffers_
 * marks a connection as live: drop() removes it, and code that resumes after a handler has run
 * looks there before touching the socket again. listen() claims the path under a lock file, so the
 * probe, the removal of a stale socket and the new listener act as one step.
 */
#include "platform/LocalServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QSignalBlocker>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Folders.h"
#include "platform/Paths.h"

namespace platform {

namespace {

// These numbers go out on the wire as the first byte of a value, so both ends must agree on them;
// the tests also spell them out by hand.
enum Tag : quint8 {
  kNull = 0,
  kFalse = 1,
  kTrue = 2,
  kInteger = 3,
  kDouble = 4,
  kText = 5,
  kBytes = 6,
  kList = 7,
};

void putU32(QByteArray& out, quint32 v) {
  char b[4];
  qToBigEndian(v, b);
  out.append(b, 4);
}

void putU64(QByteArray& out, quint64 v) {
  char b[8];
  qToBigEndian(v, b);
  out.append(b, 8);
}

void putValue(QByteArray& out, const QVariant& v, int depth);

void putList(QByteArray& out, const QVariantList& list, int depth) {
  // A list nested deeper than the reader takes would only be refused there.
  if (depth >= LocalMessage::kMaxDepth) {
    // Lists at depths 0 to 15 are written and one at depth 16 becomes null. In a request the outer
    // list is depth 0 and the arguments depth 1, so a list passed as an argument starts at 2 and
    // leaves room for 14 levels.
    out.append(char(kNull));
    return;
  }
  out.append(char(kList));
  putU32(out, quint32(list.size()));
  for (const QVariant& item : list) putValue(out, item, depth + 1);
}

void putValue(QByteArray& out, const QVariant& v, int depth) {
  switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      out.append(char(kNull));
      return;
    case QMetaType::Bool:
      out.append(char(v.toBool() ? kTrue : kFalse));
      return;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      out.append(char(kInteger));
      // The width is not kept: an int comes back as a qint64. Negative numbers travel in two's
      // complement, so -5 goes out as FF FF FF FF FF FF FF FB and the reader's cast restores it.
      putU64(out, quint64(v.toLongLong()));
      return;
    case QMetaType::Float:
    case QMetaType::Double: {
      out.append(char(kDouble));
      double d = v.toDouble();
      quint64 bits;
      // Copies the bit pattern rather than converting the number, so the fraction survives: 2.5
      // travels as 40 04 00 00 00 00 00 00.
      std::memcpy(&bits, &d, sizeof bits);
      putU64(out, bits);
      return;
    }
    case QMetaType::QByteArray: {
      const QByteArray bytes = v.toByteArray();
      out.append(char(kBytes));
      putU32(out, quint32(bytes.size()));
      out.append(bytes);
      return;
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
      putList(out, v.toList(), depth);
      return;
    default: {
      // Everything else travels as its text (a QString, a QChar, a date...).
      const QByteArray utf8 = v.toString().toUtf8();
      out.append(char(kText));
      putU32(out, quint32(utf8.size()));
      out.append(utf8);
      return;
    }
  }
}

// Reads the tagged form with every length checked against what is left.
class Reader {
 public:
  // Keeps a pointer into the data without copying it, so the byte array must outlive the reader
  // and stay unchanged.
  explicit Reader(const QByteArray& data, int maxDepth = LocalMessage::kMaxDepth)
      : p_(data.constData()), left_(data.size()), maxDepth_(maxDepth) {}

  bool atEnd() const { return left_ == 0; }

  // Reads one value and, for a list, calls itself for the items. A null on the wire gives an
  // invalid QVariant inside the optional, while nullopt means malformed input; one bad item
  // therefore fails the whole payload.
  std::optional<QVariant> value(int depth) {
    quint8 tag;
    if (!u8(tag)) return std::nullopt;
    switch (tag) {
      case kNull:
        return QVariant();
      case kFalse:
        return QVariant(false);
      case kTrue:
        return QVariant(true);
      case kInteger: {
        quint64 v;
        if (!u64(v)) return std::nullopt;
        return QVariant(qint64(v));
      }
      case kDouble: {
        quint64 bits;
        if (!u64(bits)) return std::nullopt;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return QVariant(d);
      }
      case kText: {
        QByteArray bytes;
        if (!block(bytes)) return std::nullopt;
        return QVariant(QString::fromUtf8(bytes));
      }
      case kBytes: {
        QByteArray bytes;
        if (!block(bytes)) return std::nullopt;
        return QVariant(bytes);
      }
      case kList: {
        // Bounds the recursion, and with it the stack a message can use, before the count is even
        // read.
        if (depth >= maxDepth_) return std::nullopt;
        quint32 count;
        if (!u32(count)) return std::nullopt;
        // Every item takes at least its tag byte, so a count larger than what
        // is left is a lie and we do not reserve for it.
        if (qsizetype(count) > left_) return std::nullopt;
        QVariantList list;
        list.reserve(qsizetype(count));
        for (quint32 i = 0; i < count; ++i) {
          auto item = value(depth + 1);
          if (!item) return std::nullopt;
          list.append(*item);
        }
        return QVariant(list);
      }
      default:
        return std::nullopt;
    }
  }

 private:
  bool u8(quint8& v) {
    if (left_ < 1) return false;
    v = quint8(*p_);
    ++p_;
    --left_;
    return true;
  }
  bool u32(quint32& v) {
    if (left_ < 4) return false;
    v = qFromBigEndian<quint32>(p_);
    p_ += 4;
    left_ -= 4;
    return true;
  }
  bool u64(quint64& v) {
    if (left_ < 8) return false;
    v = qFromBigEndian<quint64>(p_);
    p_ += 8;
    left_ -= 8;
    return true;
  }
  bool block(QByteArray& out) {
    quint32 n;
    // The length is compared with what remains after its own four bytes. n is set only when u32()
    // succeeds, so the order of the two tests matters.
    if (!u32(n) || qsizetype(n) > left_) return false;
    out = QByteArray(p_, qsizetype(n));
    p_ += n;
    left_ -= n;
    return true;
  }

  const char* p_;
  qsizetype left_;
  int maxDepth_;
};

// A whole payload that is one list, with nothing after it.
std::optional<QVariantList> readTopList(const QByteArray& payload) {
  if (payload.size() > LocalMessage::kMaxSize) return std::nullopt;
  Reader reader(payload);
  auto v = reader.value(0);
  // Leftover bytes fail the payload even when the list itself parsed. An empty payload fails
  // earlier, since there is no tag to read.
  if (!v || !reader.atEnd() || v->typeId() != QMetaType::QVariantList) return std::nullopt;
  return v->toList();
}

}  // namespace

QByteArray LocalMessage::encodeRequest(const LocalRequest& request) {
  QByteArray out;
  putList(out, QVariantList{request.method, QVariant(request.arguments)}, 0);
  return out;
}

std::optional<LocalRequest> LocalMessage::decodeRequest(const QByteArray& payload) {
  auto list = readTopList(payload);
  // The size test must come first, because the indexing after it relies on two items being there.
  if (!list || list->size() != 2 || (*list)[0].typeId() != QMetaType::QString ||
      (*list)[1].typeId() != QMetaType::QVariantList)
    return std::nullopt;
  LocalRequest request;
  request.method = (*list)[0].toString();
  request.arguments = (*list)[1].toList();
  if (request.method.isEmpty()) return std::nullopt;
  return request;
}

QByteArray LocalMessage::encodeResponse(const LocalResponse& response) {
  QByteArray out;
  // The error is written even on success, as a text of length 0, because decodeResponse() insists
  // on three items with a text last.
  putList(out, QVariantList{response.ok, response.value, response.error}, 0);
  return out;
}

std::optional<LocalResponse> LocalMessage::decodeResponse(const QByteArray& payload) {
  auto list = readTopList(payload);
  if (!list || list->size() != 3 || (*list)[0].typeId() != QMetaType::Bool ||
      (*list)[2].typeId() != QMetaType::QString)
    return std::nullopt;
  return LocalResponse{(*list)[0].toBool(), (*list)[1], (*list)[2].toString(), {}};
}

QByteArray LocalMessage::encodeValue(const QVariant& value) {
  QByteArray out;
  putValue(out, value, 0);
  return out;
}

std::optional<QVariant> LocalMessage::decodeValue(const QByteArray& payload, int maxDepth) {
  if (payload.size() > kMaxSize) return std::nullopt;
  // A caller can tighten the nesting limit but not raise it above kMaxDepth; with 0 a list is
  // refused altogether.
  Reader reader(payload, std::min(maxDepth, int(kMaxDepth)));
  auto v = reader.value(0);
  if (!v || !reader.atEnd()) return std::nullopt;
  return v;
}

QByteArray LocalMessage::frame(const QByteArray& payload) {
  QByteArray out;
  out.reserve(payload.size() + 4);
  // The length counts the payload without its own four bytes: "abc" becomes 00 00 00 03 61 62 63.
  putU32(out, quint32(payload.size()));
  out.append(payload);
  return out;
}

LocalMessage::Take LocalMessage::takeFrame(QByteArray& buffer, QByteArray& payload, qsizetype maxSize) {
  if (buffer.size() < 4) return Take::NeedMore;
  const quint32 length = qFromBigEndian<quint32>(buffer.constData());
  // Comes before the test for missing bytes, so an oversized message is refused from its prefix
  // instead of being collected first. For TooLarge and NeedMore the buffer stays as it was; a
  // length of 0 is a whole frame with an empty payload.
  if (qsizetype(length) > maxSize) return Take::TooLarge;
  if (buffer.size() - 4 < qsizetype(length)) return Take::NeedMore;
  payload = buffer.mid(4, qsizetype(length));
  buffer.remove(0, 4 + qsizetype(length));
  return Take::Got;
}

QString localSocketPath(const QString& name) { return joinPath(runtimeFolder(), name); }

std::optional<uint> localPeerUser(qintptr socketDescriptor) {
  if (socketDescriptor < 0) return std::nullopt;
  struct ucred cred {};
  socklen_t len = sizeof cred;
  // The kernel supplies these credentials, so they do not depend on anything the peer sends.
  if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
    return std::nullopt;
  return uint(cred.uid);
}

namespace {

// Holds an exclusive lock on "<socket>.lock" for its lifetime, so that two
// programs starting at the same moment cannot both decide that a socket file
// is stale and each take it over from the other.
class ListenLock {
 public:
  explicit ListenLock(const QString& socketPath) {
    fd_ = ::open(QFile::encodeName(socketPath + QStringLiteral(".lock")).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Waits until another holder has let go. O_CLOEXEC above keeps a program started meanwhile
    // from inheriting the descriptor and holding the lock on.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~ListenLock() {
    // Closing releases the lock. The file stays: if it were removed, one program could hold the
    // deleted file while another locked a new one of the same name.
    if (fd_ >= 0) ::close(fd_);
  }
  ListenLock(const ListenLock&) = delete;
  ListenLock& operator=(const ListenLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

LocalServer::LocalServer(const QString& socketPath, QObject* parent)
    : QObject(parent), path_(socketPath), allowedUser_(uint(::getuid())) {
  // Has to be set before listen(), which creates the socket file with these access rights. The
  // user check in onNewConnection() comes on top of it.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &LocalServer::onNewConnection);
}

LocalServer::~LocalServer() { close(); }

LocalServer::ListenResult LocalServer::listen() {
  if (server_.isListening()) return ListenResult::Listening;
  // Held until the function returns, so it covers the probe, the unlink and the new listener
  // together.
  ListenLock lock(path_);
  const QByteArray native = QFile::encodeName(path_);
  struct stat st {};
  // lstat() does not follow links, so a symbolic link at the path counts as foreign and gives
  // Failed, whatever it points to.
  if (::lstat(native.constData(), &st) == 0) {
    // Only ever remove a socket file; anything else at the path is not ours.
    if (!S_ISSOCK(st.st_mode)) return ListenResult::Failed;
    QLocalSocket probe;
    probe.connectToServer(path_);
    if (probe.waitForConnected(1000)) {
      probe.abort();
      return ListenResult::AlreadyRunning;
    }
    // Refused means a socket file without a listener, and not found means that it vanished since
    // lstat(). Another error, such as a timeout, does not show that the owner is dead, so its file
    // is kept.
    const auto error = probe.error();
    if (error != QLocalSocket::ConnectionRefusedError && error != QLocalSocket::ServerNotFoundError)
      return ListenResult::AlreadyRunning;  // alive but busy: still someone else's
    // Left behind by a program that died.
    ::unlink(native.constData());
  }
  return server_.listen(path_) ? ListenResult::Listening : ListenResult::Failed;
}

bool LocalServer::isListening() const { return server_.isListening(); }

void LocalServer::close() {
  // A copy of the keys, since drop() removes entries from buffers_ while the loops below run.
  const auto sockets = buffers_.keys();
  // An answer given just before the end (the program closing its frame
  // at a caller's request) still reaches its caller.
  for (QLocalSocket* socket : sockets) flush(socket, kFlushMs);
  {
    // Silences connectionsChanged() while closing, which the destructor also goes through.
    const QSignalBlocker quiet(this);
    for (QLocalSocket* socket : sockets) drop(socket);
  }
  if (server_.isListening()) server_.close();
}

void LocalServer::setHandler(Handler handler) { handler_ = std::move(handler); }

void LocalServer::onNewConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    const auto peer = localPeerUser(socket->socketDescriptor());
    // Decided before a byte is read. A refused socket never enters buffers_, so no request of its
    // user can reach the handler.
    if (!peer || *peer != allowedUser_) {
      ++refused_;
      socket->abort();
      socket->deleteLater();
      emit connectionRefused();
      continue;
    }
    buffers_.insert(socket, {});
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
    emit connectionsChanged();
    // Data that came in before readyRead was connected may not be signalled again, so it is picked
    // up here.
    if (socket->bytesAvailable() > 0) onReadyRead(socket);
  }
}

void LocalServer::onReadyRead(QLocalSocket* socket) {
  auto it = buffers_.find(socket);
  if (it == buffers_.end()) return;
  it->append(socket->readAll());
  // A peer that keeps sending while its calls wait is not owed our memory.
  if (it->size() > 2 * (maxSize_ + 4)) {
    drop(socket);
    return;
  }
  // A handler that lets events run may bring more data for this connection;
  // the outer call answers it, so responses keep the order of the requests.
  if (busy_.contains(socket)) return;
  QPointer<QLocalSocket> guard(socket);
  busy_.insert(socket);
  for (;;) {
    // Looked up afresh each round, because a handler that runs events can add or drop connections,
    // which invalidates iterators into the hash.
    it = buffers_.find(socket);
    if (it == buffers_.end()) return;
    QByteArray payload;
    const auto took = LocalMessage::takeFrame(*it, payload, maxSize_);
    if (took == LocalMessage::Take::NeedMore) break;
    std::optional<LocalRequest> request;
    if (took == LocalMessage::Take::Got) request = LocalMessage::decodeRequest(payload);
    // Covers an oversized frame as well as a payload that does not decode. Neither gets an answer.
    if (!request) {
      drop(socket);
      return;
    }
    const LocalResponse response =
        handler_ ? handler_(*request) : LocalResponse::failure(QStringLiteral("Nobody answers here."));
    // The handler may have let events run in which this connection was dropped, and then there is
    // nobody left to answer.
    if (!guard || !buffers_.contains(socket)) return;
    socket->write(LocalMessage::frame(LocalMessage::encodeResponse(response)));
    if (response.afterSent) {
      flush(socket, kFlushMs);
      response.afterSent();
      if (!guard || !buffers_.contains(socket)) return;
    }
  }
  // Reached when no whole message is left. For a connection dropped on the way, drop() has already
  // cleared the mark.
  busy_.remove(socket);
}

void LocalServer::flush(QLocalSocket* socket, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  socket->flush();
  // One wait may send just a part, so it repeats, with timeoutMs bounding the total rather than
  // each wait.
  while (socket->state() == QLocalSocket::ConnectedState && socket->bytesToWrite() > 0) {
    const qint64 left = timeoutMs - clock.elapsed();
    if (left <= 0 || !socket->waitForBytesWritten(int(left))) break;
  }
}

void LocalServer::drop(QLocalSocket* socket) {
  busy_.remove(socket);
  // Makes a second call harmless, for instance when close() gets to a socket that hung up during
  // its flush.
  if (!buffers_.remove(socket)) return;
  // Disconnected before abort(), whose disconnected signal would otherwise lead back here. The
  // deletion is deferred because the call may come from one of the socket's own signals, with
  // onReadyRead() still on the stack.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  emit connectionsChanged();
}

}  // namespace platform
