// The client side of the automation class: start on demand, the deadline,
// a program that dies, and the class registration.  This test program sits
// beside the main program, as every client of it does.

#include "common/PublicTessarinClient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <unistd.h>

#include "frame/AutomationServer.h"
#include "platform/Folders.h"
#include "platform/LocalServer.h"
#include "common/RegistryValue.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/ServerActivation.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"

namespace PT = PublicTessarinMembers;

namespace {

// The registrations in these tests are made under this pair; the last test reads the class id back
// from the CLSID key below the ProgId.
const platform::LocalServerClass kClass{PT::kProgId, PT::kClassId};

// Records each start and, a moment later, brings the server up in this very
// process, as the started program would.  The started "program" is this
// process, so it never ends.
class ServerStarter : public RecordingStarter {
 public:
  // May be left empty, and then a start is only recorded.
  std::function<void()> onStart;
  platform::StartResult start(const QString& program, const QStringList& arguments, int state) override {
    platform::StartResult r = RecordingStarter::start(program, arguments, state);
    r.pid = ::getpid();
    // start() returns before the server listens, so the client has to wait for it. The timer fires
    // only while an event loop runs, so that wait must process events.
    if (onStart) QTimer::singleShot(150, onStart);
    return r;
  }
};

// Writes a script that its owner can run, making the folders on the way, and hands the path back
// so that the call can stand inside a registration. The default script ends at once with code 3,
// which the test of a program that ends relies on.
QString executable(const QString& path, const QByteArray& script = "#!/bin/sh\nexit 3\n") {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(script);
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

class Client : public ::testing::Test {
 protected:
  // Nothing listens after set-up: the server comes up only through the starter, so a first call
  // finds no program running.
  void SetUp() override {
    server.setHandler([this](const platform::LocalRequest& r) { return automation.handle(r); });
    starter.onStart = [this] { server.listen(); };
  }

  // The order of these members matters. The server is declared last and so destroyed first, and
  // its handler cannot be called once the automation object it uses has gone.
  FreshFolders folders;
  ServerStarter starter;
  // Read anew at each question about the phase; false makes a listening server answer that it is
  // still starting.
  bool ready = true;
  QStringList calls;
  AutomationServer automation{[this] { return ready ? PublicTessarin::Phase::Ready : PublicTessarin::Phase::Starting; },
                              [this](PT::Member m, const QStringList& args) {
                                calls << QLatin1String(PT::info(m).name);
                                // The answer is the first argument in capitals, or an empty text
                                // without arguments. A correct answer thus shows that the argument
                                // went over and the result came back.
                                return MemberResult::success(args.value(0).toUpper());
                              }};
  platform::LocalServer server{platform::localSocketPath(PT::kSocketName)};
};

TEST_F(Client, StartsTheRegisteredProgramOnceWithNoArguments) {
  // The folder name holds a space, so a path cut at blanks would fail the comparison with the
  // recorded program.
  const QString program = executable(folders.work() + QStringLiteral("/my programs/tessarin"));
  ASSERT_EQ(platform::registerLocalServer(kClass, program), platform::Registration::Written);

  PublicTessarinClient client(10000);
  MemberResult r = client.call(QStringLiteral("GetFilename"), {QStringLiteral("/a/page.htm")});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.value.toString(), QStringLiteral("/A/PAGE.HTM"));
  EXPECT_TRUE(client.startedProgram());
  // The same client calls again; the count of one start below covers both calls.
  r = client.call(QStringLiteral("Cascade"));
  EXPECT_TRUE(r.ok);
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, program);
  EXPECT_TRUE(starter.starts()[0].arguments.isEmpty());
  EXPECT_EQ(calls, (QStringList{"GetFilename", "Cascade"}));

  // A second client finds the program running.
  PublicTessarinClient again(10000);
  EXPECT_TRUE(again.call(QStringLiteral("Tile")).ok);
  EXPECT_FALSE(again.startedProgram());
  EXPECT_EQ(starter.starts().size(), 1u);
}

TEST_F(Client, FallsBackToTheProgramBesideItself) {
  // No program is registered at this point, so the client has to find one by itself.
  PublicTessarinClient client(10000);
  ASSERT_TRUE(client.call(QStringLiteral("Tile")).ok);
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, platform::programsFolder() + QStringLiteral("/tessarin"));

  // So does a registration whose program has gone.
  server.close();
  // With the server closed the next client must start a program again, and the cleared record
  // makes that start the only one counted.
  starter.clear();
  // This path is never created, so the registration names a file that does not exist.
  platform::registerLocalServer(kClass, folders.work() + QStringLiteral("/moved/tessarin"));
  PublicTessarinClient later(10000);
  ASSERT_TRUE(later.call(QStringLiteral("Tile")).ok);
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, platform::programsFolder() + QStringLiteral("/tessarin"));
}

TEST_F(Client, ErrsAtItsDeadlineWhenTheProgramNeverGetsReady) {
  platform::registerLocalServer(kClass, executable(folders.work() + QStringLiteral("/tessarin")));
  // The server will come up and answer, but its phase stays at Starting, so only the deadline can
  // end the call.
  ready = false;
  QElapsedTimer clock;
  clock.start();
  PublicTessarinClient client(700);
  const MemberResult r = client.call(QStringLiteral("Tile"));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(QStringLiteral("not ready in time"))) << r.error.toStdString();
  // The deadline is 700 ms. The lower bound leaves 100 ms for coarse timers, the upper one leaves
  // room for a slow machine.
  EXPECT_GE(clock.elapsed(), 600);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_EQ(starter.starts().size(), 1u);
}

TEST_F(Client, ErrsWhenTheStartedProgramEnds) {
  // The real starter, and a program that ends at once.
  platform::setStarter(nullptr);
  platform::registerLocalServer(kClass, executable(folders.work() + QStringLiteral("/tessarin")));
  QElapsedTimer clock;
  clock.start();
  // The deadline is a minute and the check below allows ten seconds, so a pass shows that the end
  // of the program was noticed, not that time ran out.
  PublicTessarinClient client(60000);
  const MemberResult r = client.call(QStringLiteral("Tile"));
  // Put back before the checks, so that the fixture is taken down with its own starter in place.
  platform::setStarter(&starter);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(QStringLiteral("ended"))) << r.error.toStdString();
  EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(Client, RefusesWrongCallsWithoutStartingAnything) {
  PublicTessarinClient client(1000);
  // Three kinds of wrong call: an unknown name, a member without the argument it needs, and a
  // member given one it does not take.
  EXPECT_FALSE(client.call(QStringLiteral("NoSuchMember")).ok);
  EXPECT_FALSE(client.call(QStringLiteral("OpenDocument")).ok);
  EXPECT_FALSE(client.call(QStringLiteral("Tile"), {QStringLiteral("x")}).ok);
  EXPECT_TRUE(starter.starts().empty());
}

TEST(ServerRegistration, IsWrittenOnlyWhenItDiffers) {
  FreshFolders folders;
  const QString hive = platform::Registry::hiveFile(platform::HKEY_CLASSES_ROOT);
  EXPECT_EQ(platform::registerLocalServer(kClass, QStringLiteral("/usr/bin/tessarin")), platform::Registration::Written);
  EXPECT_EQ(platform::registeredLocalServer(kClass), QStringLiteral("/usr/bin/tessarin"));
  EXPECT_EQ(ReadRegValue(platform::HKEY_CLASSES_ROOT, PT::kProgId + QStringLiteral("\\CLSID"), QString()),
            PT::kClassId);
  QFile file(hive);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  const QDateTime stamp = QFileInfo(hive).lastModified();

  EXPECT_EQ(platform::registerLocalServer(kClass, QStringLiteral("/usr/bin/tessarin")),
            platform::Registration::Unchanged);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  file.close();
  // Equal bytes alone would not tell an untouched file from one rewritten with the same contents;
  // the time stamp does.
  EXPECT_EQ(QFileInfo(hive).lastModified(), stamp);

  EXPECT_EQ(platform::registerLocalServer(kClass, QStringLiteral("/opt/tessarin")), platform::Registration::Written);
  EXPECT_EQ(platform::registeredLocalServer(kClass), QStringLiteral("/opt/tessarin"));
}

}  // namespace
