/*
 * Checks the automation server over a real local socket, from the client's call to the answer it
 * gets back. The fixture's runner writes down each member call, so a test can show what ran and
 * also that nothing did. Setting the fixture's phase between calls plays the loading and unloading
 * of the frame. DieNow needs a process that can end, so its test starts this same program again,
 * limited to the child test, and hands it the socket's path in an environment variable.
 */
#include "frame/AutomationServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <unistd.h>

#include "platform/LocalClient.h"
#include "tests/support/FreshFolders.h"

namespace PT = PublicTessarinMembers;
using platform::LocalClient;
using platform::LocalServer;

namespace {

// The server over a member runner that records its calls: each member gives
// back its name, as a text, a bool or nothing as its kind says.
class Served : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler is set before listening starts, so no request can arrive without one.
    server.setHandler([this](const platform::LocalRequest& r) { return automation.handle(r); });
    ASSERT_EQ(server.listen(), LocalServer::ListenResult::Listening);
    ASSERT_TRUE(client.connectToServer());
  }
  std::optional<platform::LocalResponse> call(const QString& method, const QVariantList& args = {}) {
    // An empty optional means that no answer came; a refusal is an answer whose ok is false. The
    // tests rely on this difference.
    return client.call(method, args, 5000);
  }

  // The order of these members matters: the folders come before the socket path is worked out, and
  // the server before the client that asks it for the path.
  FreshFolders folders;
  PublicTessarin::Phase phase = PublicTessarin::Phase::Ready;
  QStringList calls;
  // Reads the field at each request, so a test changes the phase by plain assignment.
  AutomationServer automation{[this] { return phase; },
                              [this](PT::Member m, const QStringList& args) {
                                // Gives lines such as "GetRelative(/a.htm,)", where an empty last
                                // argument still shows behind its comma.
                                calls << QLatin1String(PT::info(m).name) + QLatin1Char('(') +
                                             args.join(QLatin1Char(',')) + QLatin1Char(')');
                                // The one member that fails, so that the way of an error to the
                                // client can be tested.
                                if (m == PT::Member::SaveDocument)
                                  return MemberResult::failed(MemberResult::Failure::NoWindow, QStringLiteral("none"));
                                // Hands back a text for every other member, so a bool or an empty
                                // answer at the client shows that the server did the converting.
                                return MemberResult::success(QString::fromLatin1(PT::info(m).name));
                              }};
  LocalServer server{platform::localSocketPath(QStringLiteral("automation.sock"))};
  LocalClient client{server.socketPath()};
};

TEST_F(Served, MembersAnswerInTheirKind) {
  auto r = call(QStringLiteral("GetPath"), {QStringLiteral("/a/b.htm")});
  ASSERT_TRUE(r && r->ok);
  EXPECT_EQ(r->value.typeId(), QMetaType::QString);
  EXPECT_EQ(r->value.toString(), QStringLiteral("GetPath"));
  r = call(QStringLiteral("DoesFileExist"), {QStringLiteral("/x")});
  ASSERT_TRUE(r && r->ok);
  EXPECT_EQ(r->value.typeId(), QMetaType::Bool);
  r = call(QStringLiteral("Cascade"));
  ASSERT_TRUE(r && r->ok);
  EXPECT_FALSE(r->value.isValid());
  // An empty text is still a text: it counts as the second argument and passes the type check.
  r = call(QStringLiteral("GetRelative"), {QStringLiteral("/a.htm"), QString()});
  ASSERT_TRUE(r && r->ok);
  // A member's failure reaches the client as an error.
  r = call(QStringLiteral("SaveDocument"), {QStringLiteral("/x.htm")});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->ok);
  EXPECT_EQ(r->error, QStringLiteral("none"));
  // The failed SaveDocument is in the list too: it did run, unlike a refused call.
  EXPECT_EQ(calls, (QStringList{"GetPath(/a/b.htm)", "DoesFileExist(/x)", "Cascade()", "GetRelative(/a.htm,)",
                                "SaveDocument(/x.htm)"}));
}

TEST_F(Served, WrongNamesCountsAndTypesRunNothing) {
  // The rows cover an unknown name, a name in the wrong case, too few and too many arguments, and
  // a number, a bool, an empty value and a list in place of a text.
  const struct {
    const char* method;
    QVariantList args;
  } bad[] = {
      {"NoSuchMember", {}},
      {"opendocument", {QStringLiteral("/x")}},
      {"OpenDocument", {}},
      {"OpenDocument", {QStringLiteral("/x"), QStringLiteral("/y")}},
      {"Cascade", {QStringLiteral("extra")}},
      {"OpenDocument", {42}},
      {"OpenDocumentEx", {QStringLiteral("/x"), true}},
      {"OpenDocument", {QVariant()}},
      {"OpenDocument", {QVariantList{QStringLiteral("/x")}}},
  };
  for (const auto& b : bad) {
    auto r = call(QLatin1String(b.method), b.args);
    // Stops the test if no answer came at all, since the next lines read through it.
    ASSERT_TRUE(r) << b.method;
    EXPECT_FALSE(r->ok) << b.method;
    EXPECT_FALSE(r->error.isEmpty()) << b.method;
  }
  EXPECT_TRUE(calls.isEmpty());
  // A bad request costs the client only that request; the connection stays usable for the next
  // one.
  EXPECT_TRUE(client.isConnected());
}

TEST_F(Served, MembersWaitForTheLoadedFrameAndStopAfterItsUnload) {
  phase = PublicTessarin::Phase::Starting;
  auto ready = call(PT::kReady);
  ASSERT_TRUE(ready && ready->ok);
  // The question itself succeeds; only its value says that members must wait.
  EXPECT_EQ(ready->value, false);
  auto r = call(QStringLiteral("OpenDocument"), {QStringLiteral("/x")});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->ok);
  EXPECT_EQ(r->error, AutomationServer::kNotReady);

  phase = PublicTessarin::Phase::Ready;
  ready = call(PT::kReady);
  EXPECT_EQ(ready->value, true);
  // The same call that was refused above now runs, so the phase alone made the difference.
  EXPECT_TRUE(call(QStringLiteral("OpenDocument"), {QStringLiteral("/x")})->ok);

  phase = PublicTessarin::Phase::Ended;
  EXPECT_EQ(call(PT::kReady)->value, false);
  r = call(QStringLiteral("OpenDocument"), {QStringLiteral("/y")});
  EXPECT_FALSE(r->ok);
  EXPECT_EQ(r->error, AutomationServer::kEnded);
  // Three calls were made and only the middle one reached the runner.
  EXPECT_EQ(calls, QStringList{"OpenDocument(/x)"});
}

constexpr char kChildSocket[] = "TESSARIN_TEST_AUTOMATION_SOCKET";

// DieNow ends the serving process at once; its caller still gets the answer.
TEST(AutomationServer, DieNowAnswersBeforeTheProcessEnds) {
  FreshFolders folders;
  const QString socket = platform::localSocketPath(QStringLiteral("dying.sock"));
  QProcess child;
  // Starts from the parent's own environment, so the child keeps its settings and gains just the
  // socket variable.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QLatin1String(kChildSocket), socket);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=AutomationServerChild.*"});
  ASSERT_TRUE(child.waitForStarted(10000));

  LocalClient client(socket);
  QElapsedTimer clock;
  clock.start();
  // The child needs time before it listens, so connecting is tried again for up to 20 seconds. The
  // loop also stops when the child has ended, so that a crash at the start does not use up the
  // whole time.
  while (!client.connectToServer(200) && clock.elapsed() < 20000 && child.state() != QProcess::NotRunning)
    QThread::msleep(50);
  ASSERT_TRUE(client.isConnected());
  auto r = client.call(QStringLiteral("DieNow"), {}, 10000);
  ASSERT_TRUE(r) << client.lastError().toStdString();
  EXPECT_TRUE(r->ok);
  // The child may have been seen to end already while the call waited.
  if (child.state() != QProcess::NotRunning) {
    ASSERT_TRUE(child.waitForFinished(10000));
  }
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  // 7 is the code the child's runner passes to _exit, so it shows that DieNow was run; a child
  // that gave up waiting would fail its test and end with another code.
  EXPECT_EQ(child.exitCode(), 7);
}

// The child's half of the test above; skipped when run on its own.
TEST(AutomationServerChild, ServesUntilDieNow) {
  const QString socket = qEnvironmentVariable(kChildSocket);
  if (socket.isEmpty()) GTEST_SKIP() << "only run as the child of DieNowAnswersBeforeTheProcessEnds";
  AutomationServer automation{[] { return PublicTessarin::Phase::Ready; },
                              [](PT::Member m, const QStringList&) {
                                // _exit ends the process on the spot, without destructors or
                                // flushing, so an answer not yet sent would be lost.
                                if (m == PT::Member::DieNow) ::_exit(7);
                                return MemberResult::success();
                              }};
  LocalServer server(socket);
  server.setHandler([&](const platform::LocalRequest& r) { return automation.handle(r); });
  ASSERT_EQ(server.listen(), LocalServer::ListenResult::Listening);
  QEventLoop loop;
  // Bounds the child's life at 30 seconds if the parent never calls; the loop then returns and the
  // test fails.
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  loop.exec();
  FAIL() << "DieNow never came";
}

TEST_F(Served, AnotherUserRunsNoMember) {
  LocalServer guarded(platform::localSocketPath(QStringLiteral("guarded.sock")));
  guarded.setHandler([this](const platform::LocalRequest& r) { return automation.handle(r); });
  // Allows only the user id one above our own, which makes this very process the stranger.
  guarded.setAllowedUser(uint(::getuid()) + 1);
  ASSERT_EQ(guarded.listen(), LocalServer::ListenResult::Listening);
  LocalClient stranger(guarded.socketPath());
  ASSERT_TRUE(stranger.connectToServer());
  // Connecting works, but the call gets no answer at all, not even an error.
  EXPECT_FALSE(stranger.call(QStringLiteral("DieNow"), {}, 2000));
  EXPECT_FALSE(stranger.call(PT::kReady, {}, 2000));
  // Counted by connection, not by call: two calls were tried and one refusal is noted.
  EXPECT_EQ(guarded.refusedConnections(), 1);
  EXPECT_TRUE(calls.isEmpty());
}

}  // namespace
