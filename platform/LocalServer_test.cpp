/*
 * Checks the encoding on its own, then a real server and client talking over a socket inside one
 * process and thread. That works because a waiting call() runs the event loop, in which the server
 * accepts, reads and answers. Tests with sockets start with a FreshFolders object, declared first
 * so that it outlives the servers and clients using its paths. Malformed messages are written out
 * byte by byte, so they depend on the tag numbers in LocalServer.cpp.
 */
#include "platform/LocalServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/LocalClient.h"
#include "tests/support/FreshFolders.h"

using namespace platform;

namespace {

QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(char(v));
  return out;
}

// A server that answers "Echo" with its arguments and "Add" with a sum.
LocalResponse answer(const LocalRequest& request) {
  if (request.method == QLatin1String("Echo")) return LocalResponse::success(request.arguments);
  // A missing argument counts as 0, since value() gives an invalid QVariant beyond the end of the
  // list.
  if (request.method == QLatin1String("Add"))
    return LocalResponse::success(request.arguments.value(0).toLongLong() +
                                  request.arguments.value(1).toLongLong());
  return LocalResponse::failure(QStringLiteral("Unknown method ") + request.method);
}

// Leaves a socket file behind the way a crashed program does: bound, never
// unlinked, nobody listening any more.
void leaveStaleSocket(const QString& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // A failed assertion in this helper returns from the helper alone, so the calling test checks
  // for itself that the file exists.
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  // The structure was zeroed, which supplies the terminator after the copied name; the path
  // therefore has to be shorter than sun_path.
  std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::listen(fd, 1);
  ::close(fd);
}

}  // namespace

TEST(LocalMessage, RoundTripsEveryKindOfValue) {
  // Picks values that a careless encoding would damage: a number beyond 32 bits, text outside
  // ASCII, an empty nested list, and bytes with a zero and an 0xff that are not valid UTF-8. The
  // explicit size 2 keeps the zero from ending the literal.
  const QVariantList arguments{QVariant(), true, false, qint64(-5), qint64(1) << 40, 2.5,
                               QStringLiteral("C:\\My Pages\\index.htm"), QStringLiteral("äß€"),
                               QByteArray("\0\xff", 2), QVariantList{1, QStringLiteral("x"), QVariantList{}},
                               QStringList{QStringLiteral("a"), QStringLiteral("b")}};
  auto request = LocalMessage::decodeRequest(LocalMessage::encodeRequest({QStringLiteral("Open"), arguments}));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "Open");
  ASSERT_EQ(request->arguments.size(), arguments.size());
  EXPECT_FALSE(request->arguments[0].isValid());
  EXPECT_EQ(request->arguments[1], true);
  EXPECT_EQ(request->arguments[2], false);
  EXPECT_EQ(request->arguments[3].toLongLong(), -5);
  EXPECT_EQ(request->arguments[4].toLongLong(), qint64(1) << 40);
  EXPECT_EQ(request->arguments[5].toDouble(), 2.5);
  EXPECT_EQ(request->arguments[6].toString(), "C:\\My Pages\\index.htm");
  EXPECT_EQ(request->arguments[7].toString(), QStringLiteral("äß€"));
  EXPECT_EQ(request->arguments[8].toByteArray(), QByteArray("\0\xff", 2));
  EXPECT_EQ(request->arguments[9].toList().value(1).toString(), "x");
  // The string list travels as an ordinary list of texts, and toStringList() turns it back.
  EXPECT_EQ(request->arguments[10].toStringList(), (QStringList{"a", "b"}));

  auto response = LocalMessage::decodeResponse(
      LocalMessage::encodeResponse(LocalResponse::failure(QStringLiteral("No such document"))));
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->ok);
  EXPECT_EQ(response->error, "No such document");
}

TEST(LocalMessage, RefusesMalformedPayloads) {
  // Encodes to 19 bytes: 5 for the outer list's tag and count, 9 for "Ping" with its tag and
  // length, and 5 for the empty argument list. Cutting the last byte leaves that final count
  // incomplete.
  const QByteArray good = LocalMessage::encodeRequest({QStringLiteral("Ping"), {}});
  QByteArray deep;
  // Builds 18 lists, each holding the next, around a null. The reader takes 16 of them, at depths
  // 0 to 15, and refuses the 17th.
  for (int i = 0; i <= LocalMessage::kMaxDepth + 1; ++i) deep += bytes({7, 0, 0, 0, 1});
  deep += bytes({0});
  // The cases fail at different stages. The list count claims 2147483647 items with one byte left,
  // and the text length 268435456 bytes with six left, so the reader stops there; the empty method
  // is well formed and is refused only by decodeRequest().
  const struct {
    const char* what;
    QByteArray payload;
  } cases[] = {
      {"empty", QByteArray()},
      {"cut short", good.left(good.size() - 1)},
      {"trailing bytes", good + bytes({0})},
      {"unknown tag", bytes({9})},
      {"not a list", bytes({2})},
      {"list count beyond the data", bytes({7, 0x7f, 0xff, 0xff, 0xff, 0})},
      {"text length beyond the data", bytes({7, 0, 0, 0, 2, 5, 0x10, 0, 0, 0, 'a', 7, 0, 0, 0, 0})},
      {"method not a text", bytes({7, 0, 0, 0, 2, 2, 7, 0, 0, 0, 0})},
      {"empty method", bytes({7, 0, 0, 0, 2, 5, 0, 0, 0, 0, 7, 0, 0, 0, 0})},
      {"arguments not a list", bytes({7, 0, 0, 0, 2, 5, 0, 0, 0, 1, 'a', 0})},
      {"nested too deep", deep},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(LocalMessage::decodeRequest(c.payload)) << c.what;
    EXPECT_FALSE(LocalMessage::decodeResponse(c.payload)) << c.what;
  }
  // The unaltered payload decodes, so the cut and extended versions above fail because of what was
  // changed in them.
  EXPECT_TRUE(LocalMessage::decodeRequest(good));
}

TEST(LocalMessage, FramesAreTakenWholeAndBounded) {
  // The second frame is 6 bytes long and is cut after 3, inside its length prefix, so the next
  // take cannot even learn the size. The rest added below completes both prefix and payload.
  QByteArray buffer = LocalMessage::frame("abc") + LocalMessage::frame("de").left(3);
  QByteArray payload;
  EXPECT_EQ(LocalMessage::takeFrame(buffer, payload), LocalMessage::Take::Got);
  EXPECT_EQ(payload, "abc");
  EXPECT_EQ(LocalMessage::takeFrame(buffer, payload), LocalMessage::Take::NeedMore);
  buffer += LocalMessage::frame("de").mid(3);
  EXPECT_EQ(LocalMessage::takeFrame(buffer, payload), LocalMessage::Take::Got);
  EXPECT_EQ(payload, "de");
  EXPECT_TRUE(buffer.isEmpty());

  // The declared length alone is enough to refuse: nothing waits for 4 GB.
  QByteArray huge = bytes({0xff, 0xff, 0xff, 0xff});
  EXPECT_EQ(LocalMessage::takeFrame(huge, payload, 100), LocalMessage::Take::TooLarge);
}

TEST(LocalServer, AnswersCallsInOrderOnOneConnection) {
  FreshFolders folders;
  LocalServer server(localSocketPath(QStringLiteral("test.sock")));
  server.setHandler(answer);
  ASSERT_EQ(server.listen(), LocalServer::ListenResult::Listening);
  EXPECT_EQ(QFileInfo(server.socketPath()).path(), folders.runtimeDir() + "/tessarin97");

  LocalClient client(server.socketPath());
  // Succeeds before the server has accepted, because the system completes the connection in the
  // listener's queue. The server takes it up once call() runs events.
  ASSERT_TRUE(client.connectToServer());
  for (int i = 0; i < 3; ++i) {
    auto sum = client.call(QStringLiteral("Add"), {i, 10});
    ASSERT_TRUE(sum) << client.lastError().toStdString();
    EXPECT_TRUE(sum->ok);
    EXPECT_EQ(sum->value.toLongLong(), i + 10);
  }
  auto unknown = client.call(QStringLiteral("Nothing"));
  // A failure reported by the handler is still a response; nullopt would mean that the call itself
  // broke down.
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(unknown->ok);
  EXPECT_EQ(unknown->error, "Unknown method Nothing");
}

TEST(LocalServer, RefusesAnotherUser) {
  FreshFolders folders;
  LocalServer server(localSocketPath(QStringLiteral("test.sock")));
  int handled = 0;
  server.setHandler([&](const LocalRequest& r) {
    ++handled;
    return answer(r);
  });
  // The server now expects a user other than the one running the test. The client's own check
  // still passes, as the listener belongs to this process, so the refusal shows up in call() and
  // not in connectToServer().
  server.setAllowedUser(uint(::getuid()) + 1);
  ASSERT_EQ(server.listen(), LocalServer::ListenResult::Listening);

  LocalClient client(server.socketPath());
  ASSERT_TRUE(client.connectToServer());
  EXPECT_FALSE(client.call(QStringLiteral("Echo"), {1}, 2000));
  EXPECT_EQ(server.refusedConnections(), 1);
  EXPECT_EQ(handled, 0);
}

TEST(LocalServer, DropsMalformedAndOversizedMessagesAndGoesOn) {
  FreshFolders folders;
  LocalServer server(localSocketPath(QStringLiteral("test.sock")));
  server.setHandler(answer);
  server.setMaxMessageSize(1024);
  ASSERT_EQ(server.listen(), LocalServer::ListenResult::Listening);

  // The first is a complete frame of 3 bytes that starts with an unknown tag. The second announces
  // 1048576 bytes against a limit of 1024 and sends just 64, so it must be refused without waiting
  // for the rest.
  const QByteArray attacks[] = {LocalMessage::frame(bytes({9, 9, 9})),
                                bytes({0x00, 0x10, 0x00, 0x00}) + QByteArray(64, 'x')};
  for (const QByteArray& attack : attacks) {
    QLocalSocket raw;
    raw.connectToServer(server.socketPath());
    ASSERT_TRUE(raw.waitForConnected(1000));
    raw.write(attack);
    raw.flush();
    // Server and raw socket share this thread, so each round lets the server work and then lets
    // the socket notice the hang-up. The 200 rounds keep a failure from hanging the test.
    for (int i = 0; i < 200 && raw.state() == QLocalSocket::ConnectedState; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      if (raw.state() == QLocalSocket::ConnectedState) raw.waitForDisconnected(5);
    }
    EXPECT_NE(raw.state(), QLocalSocket::ConnectedState);
    // The connection ends without an answer, not even an error response.
    EXPECT_EQ(raw.bytesAvailable(), 0);
  }

  LocalClient client(server.socketPath());
  ASSERT_TRUE(client.connectToServer());
  auto echo = client.call(QStringLiteral("Echo"), {QStringLiteral("still here")});
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->value.toList().value(0).toString(), "still here");
}

TEST(LocalServer, TakesOverAStaleSocketButNotALiveOne) {
  FreshFolders folders;
  const QString path = localSocketPath(QStringLiteral("test.sock"));
  leaveStaleSocket(path);
  ASSERT_TRUE(QFileInfo::exists(path));

  LocalServer first(path);
  first.setHandler(answer);
  // The probe is refused because nobody listens behind the file, which is then unlinked and
  // replaced.
  EXPECT_EQ(first.listen(), LocalServer::ListenResult::Listening);

  LocalServer second(path);
  // Here the probe connects, so the file is left alone. The first server need not run events for
  // that.
  EXPECT_EQ(second.listen(), LocalServer::ListenResult::AlreadyRunning);
  EXPECT_FALSE(second.isListening());

  // The first still answers: the second did not take its socket away.
  LocalClient client(path);
  ASSERT_TRUE(client.connectToServer());
  EXPECT_TRUE(client.call(QStringLiteral("Add"), {1, 2}));
}

TEST(LocalServer, LeavesAForeignFileAlone) {
  FreshFolders folders;
  const QString path = localSocketPath(QStringLiteral("test.sock"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep me");
  file.close();
  LocalServer server(path);
  // Fails on the file type, before a probe or an unlink; the content read back below shows that
  // the file was neither removed nor emptied.
  EXPECT_EQ(server.listen(), LocalServer::ListenResult::Failed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "keep me");
}

TEST(LocalClient, AnUntimedCallWaitsForItsAnswerAndEndsWhenTheServerGoes) {
  FreshFolders folders;
  LocalServer server(localSocketPath(QStringLiteral("test.sock")));
  server.setHandler(answer);
  ASSERT_EQ(server.listen(), LocalServer::ListenResult::Listening);
  LocalClient client(server.socketPath());
  ASSERT_TRUE(client.connectToServer());
  auto sum = client.call(QStringLiteral("Add"), {2, 3}, -1);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->value.toLongLong(), 5);

  // A listener that takes the request, never answers and then hangs up.
  QLocalServer mute;
  const QString mutePath = localSocketPath(QStringLiteral("mute.sock"));
  // Clears a leftover socket file, which would make the listen() below fail.
  QLocalServer::removeServer(mutePath);
  ASSERT_TRUE(mute.listen(mutePath));
  QObject::connect(&mute, &QLocalServer::newConnection, [&mute] {
    QLocalSocket* s = mute.nextPendingConnection();
    // The delay lets the call send its request and start waiting. With the socket as context the
    // timer does not fire once that socket is gone.
    QTimer::singleShot(300, s, [s] { s->disconnectFromServer(); });
  });
  LocalClient waiting(mutePath);
  ASSERT_TRUE(waiting.connectToServer());
  // With no time limit, the hang-up is what ends this call, and the error text shows that it was
  // noticed as such.
  EXPECT_FALSE(waiting.call(QStringLiteral("Echo"), {}, -1));
  EXPECT_EQ(waiting.lastError(), "The server closed the connection.");
}
