/*
 * Runs a FerrymondServer in the test process and calls it through TransManClient over a socket in
 * a fresh folder. One test follows a whole life: registration, a successful upload, a second
 * upload refused while the first is at work, a refused target and finally the idle signal. The
 * other calls a socket where nobody listens and no program can be started.
 */
#include "Ferrymond/FerrymondServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include "Ferrymond/FolderTransfer.h"
#include "Ferrymond/TestProjects.h"
#include "common/TransManClient.h"
#include "platform/ServerActivation.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Runs the event loop in slices of 10 ms, since the server's signals and its deferred idle check
// are delivered only while events run. The last call of done() also counts a condition met just as
// the time ran out.
bool waitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

}  // namespace

TEST(FerrymondServer, AnswersUploadOverItsSocketRefusesASecondAndGoesWhenIdle) {
  FreshFolders folders;
  ScriptedUi ui;
  const QString socket = folders.runtimeDir() + "/ferrymond-test.sock";
  QDir().mkpath(folders.runtimeDir());
  FerrymondServer server(socket);
  bool idle = false;
  QObject::connect(&server, &FerrymondServer::idle, [&] { idle = true; });
  ASSERT_EQ(server.start(QStringLiteral("/opt/tessarin/bin/ferrymond")), FerrymondServer::Start::Serving);
  // Read back under the same two names that start() registers.
  EXPECT_EQ(platform::registeredLocalServer({TransManNames::kProgId, TransManNames::kClassId}),
            "/opt/tessarin/bin/ferrymond");

  const QString site = folders.root() + "/site", project = folders.root() + "/site.tnp";
  QDir().mkpath(site);
  writeTestFile(site + "/a.htm", "page");
  writeTestFile(project, testProjectText({{"", {{"a.htm", site + "/a.htm"}}}}).toUtf8());
  auto options = TransManClient::activationOptions(5000);
  options.socketPath = socket;
  UploadArguments args;
  args.Filename = project;
  args.lpLocationData = folders.root() + "/pub";

  std::optional<TransManClient::Result> second;
  // This is called while the first upload is under way, so the second one meets a busy server.
  server.transMan().beforeFolderTransfer = [&](FolderTransfer&) {
    second = TransManClient(options).Upload(args);
    // The second client must not make the server look idle: the first transfer is still busy.
    EXPECT_FALSE(idle);
  };
  // One box for two uploads: the refused one reaches its caller as an answer and shows nothing.
  ui.expectMsgBox("Publishing to the folder is completed.");
  const TransManClient::Result first = TransManClient(options).Upload(args);
  EXPECT_EQ(first.outcome, TransManClient::Outcome::Published) << first.error.toStdString();
  EXPECT_EQ(readTestFile(folders.root() + "/pub/a.htm"), QByteArray("page"));
  // Asserted before the optional is read; it stays empty if the hook was never called.
  ASSERT_TRUE(second);
  EXPECT_EQ(second->outcome, TransManClient::Outcome::Refused);
  EXPECT_EQ(second->error, TransMan::kBusyMessage);

  // A refusal reaches the caller as its text.
  args.lpLocationData = QStringLiteral("pub");
  const TransManClient::Result relative = TransManClient(options).Upload(args);
  EXPECT_EQ(relative.outcome, TransManClient::Outcome::Refused);
  EXPECT_EQ(relative.error, TransMan::kRelativeTargetMessage);

  // The idle check needs events to run after the last client has gone, hence the wait.
  EXPECT_TRUE(waitFor([&] { return idle; })) << "no connection and no window left, yet the server stays";
  EXPECT_EQ(ui.pending(), 0);
}

TEST(FerrymondServer, ACallerWithNobodyToStartHearsItAtOnce) {
  FreshFolders folders;
  auto options = TransManClient::activationOptions(2000);
  // No server listens at this path, and the fallback names a program that does not exist, so the
  // call must end as Unreachable with a text for the user.
  options.socketPath = folders.runtimeDir() + "/nobody.sock";
  options.fallbackProgram = QStringLiteral("NoSuchProgram.exe");
  UploadArguments args;
  args.lpLocationData = QStringLiteral("/tmp");
  const auto result = TransManClient(options).Upload(args);
  EXPECT_EQ(result.outcome, TransManClient::Outcome::Unreachable);
  EXPECT_FALSE(result.error.isEmpty());
}
