/*
 * Checks the one-copy rule over a real socket: two copies in one process, a restart after the
 * first copy has gone, requests for the other handler, and a second copy in a process of its own.
 * For that last case the test program starts itself again with a filter and hands over the socket
 * path in an environment variable.
 */
#include "frame/SingleInstance.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/LocalClient.h"
#include "tests/support/FreshFolders.h"

namespace {
// When this variable is missing or empty, the child test skips itself.
const char* const kChildSocket = "TESSARIN_TEST_SINGLE_INSTANCE_SOCKET";
}

TEST(SingleInstance, TheSecondCopyBringsTheFirstForwardAndEnds) {
  FreshFolders folders;
  int firstForward = 0;
  int secondForward = 0;
  SingleInstance first([&] { ++firstForward; });
  EXPECT_FALSE(first.activateRunningCopy());
  EXPECT_TRUE(first.isRunningCopy());
  EXPECT_TRUE(QFileInfo(SingleInstance::defaultSocketPath()).path().startsWith(folders.runtimeDir()));

  {
    SingleInstance second([&] { ++secondForward; });
    EXPECT_TRUE(second.activateRunningCopy());
    EXPECT_FALSE(second.isRunningCopy());
  }
  // No event loop runs in this test, so the request must have been served by the time
  // activateRunningCopy returned.
  EXPECT_EQ(firstForward, 1);
  EXPECT_EQ(secondForward, 0);
}

TEST(SingleInstance, TheNextStartAfterTheFirstEndsRunsAgain) {
  FreshFolders folders;
  {
    // The inner scope destroys the first copy, which must give up the socket or the next start
    // would count as a second copy.
    SingleInstance first(nullptr);
    ASSERT_FALSE(first.activateRunningCopy());
  }
  SingleInstance next(nullptr);
  EXPECT_FALSE(next.activateRunningCopy());
  EXPECT_TRUE(next.isRunningCopy());
}

TEST(SingleInstance, OtherRequestsGoToTheirHandler) {
  FreshFolders folders;
  SingleInstance first(nullptr);
  ASSERT_FALSE(first.activateRunningCopy());
  platform::LocalClient client(SingleInstance::defaultSocketPath());
  ASSERT_TRUE(client.connectToServer());
  // No other handler is set yet. The call itself gets an answer, so unknown holds a value, but
  // that answer is a failure.
  auto unknown = client.call("OpenDocument", {"/home/me/a.htm"});
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(unknown->ok);

  // Set while the client is already connected. The echoed text shows that both the method and the
  // first argument arrive.
  first.setOtherRequests([](const platform::LocalRequest& r) {
    return platform::LocalResponse::success(r.method + ":" + r.arguments.value(0).toString());
  });
  auto known = client.call("OpenDocument", {"/home/me/a.htm"});
  ASSERT_TRUE(known);
  EXPECT_TRUE(known->ok);
  EXPECT_EQ(known->value.toString(), "OpenDocument:/home/me/a.htm");
}

TEST(SingleInstance, AChildProcessActivatesThisOne) {
  FreshFolders folders;
  int forward = 0;
  SingleInstance running([&] { ++forward; });
  // The parent must own the socket before the child starts, or the child would become the running
  // copy itself.
  ASSERT_FALSE(running.activateRunningCopy());

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kChildSocket, SingleInstance::defaultSocketPath());
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  // The filter matches only the child's suite, so the child does not start a child in turn.
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SingleInstanceChild.*"});
  ASSERT_TRUE(child.waitForStarted(10000));
  // This process must keep serving while the child runs.
  QEventLoop loop;
  QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
  // Ends the wait after a minute, so a child that hangs fails the state check below.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  // A child that ended before finished was connected sends no further signal, and the loop would
  // wait out the whole minute.
  if (child.state() != QProcess::NotRunning) loop.exec();
  ASSERT_EQ(child.state(), QProcess::NotRunning);
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  // A skipped test also exits with 0, so only this count proves that the child sent its request.
  EXPECT_EQ(forward, 1);
}

// The child's half of the test above; skipped when run on its own.
TEST(SingleInstanceChild, ActivatesTheRunningCopy) {
  const QString socket = qEnvironmentVariable(kChildSocket);
  if (socket.isEmpty()) GTEST_SKIP() << "only run as the child of AChildProcessActivatesThisOne";
  SingleInstance second(nullptr, socket);
  EXPECT_TRUE(second.activateRunningCopy());
  EXPECT_FALSE(second.isRunningCopy());
}
