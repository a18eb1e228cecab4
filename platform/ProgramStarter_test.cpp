/*
 * Checks command line splitting, the lookup of installed programs and the starters themselves.
 * Tests of the free functions use a RecordingStarter, which notes each start instead of performing
 * it, so that program and arguments can be compared exactly. Tests of ProcessStarter launch small
 * system tools and judge by exit codes, output, elapsed time and files left behind. A
 * RecordingStarter also stands in for platform::starter() while it lives, so where it is created
 * matters.
 */
#include "platform/ProgramStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "platform/ProcessStarter.h"
#include "platform/Services.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"

namespace {

using platform::splitCommandLine;

TEST(SplitCommandLine, QuotingRules) {
  struct Case {
    const char* line;
    QStringList words;
  };
  // An empty pair of quotes is a word of its own, also at the end of the line, while blanks alone
  // give none. In the line with quotes inside quotes, the escaped ones leave the grouping on, so
  // its blanks do not split it. Shell signs such as ; | & and $ are plain characters.
  const Case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"notepad.exe", {"notepad.exe"}},
      {"  a   b\tc  ", {"a", "b", "c"}},
      {"\"C:\\Program Files\\Tool\\tool.exe\" /x", {"C:\\Program Files\\Tool\\tool.exe", "/x"}},
      {"/usr/bin/tool --name=\"two words\"", {"/usr/bin/tool", "--name=two words"}},
      {"a\"b c\"d", {"ab cd"}},
      {"say \\\"hi\\\"", {"say", "\"hi\""}},
      {"\"in \\\"quotes\\\" too\"", {"in \"quotes\" too"}},
      {"tool \"\" last", {"tool", "", "last"}},
      {"tool \"\"", {"tool", ""}},
      {"C:\\dir\\file.txt", {"C:\\dir\\file.txt"}},
      {"\"unterminated quote", {"unterminated quote"}},
      {"a;b|c&d $(x)", {"a;b|c&d", "$(x)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitCommandLine(QString::fromUtf8(c.line)), c.words) << c.line;
}

TEST(StartCommandLine, ProgramThenItsArgumentsThenTheExtraOnes) {
  RecordingStarter starter;
  // The line starts with a quote and so names no file as a whole; it is split into the program and
  // -n. The extra argument is never split, although it holds blanks and a semicolon.
  auto r = platform::startCommandLine(starter, QStringLiteral("\"/opt/my tools/view\" -n"),
                                      {QStringLiteral("/home/u/a file; rm -rf ~.htm")}, platform::vbMaximizedFocus);
  EXPECT_TRUE(r.ok);
  ASSERT_EQ(starter.starts().size(), 1u);
  const auto& s = starter.starts()[0];
  EXPECT_EQ(s.program, QStringLiteral("/opt/my tools/view"));
  EXPECT_EQ(s.arguments, (QStringList{QStringLiteral("-n"), QStringLiteral("/home/u/a file; rm -rf ~.htm")}));
  EXPECT_EQ(s.windowState, platform::vbMaximizedFocus);
}

TEST(StartCommandLine, EmptyCommandLineFailsWithoutStarting) {
  RecordingStarter starter;
  // The first two lines give no words at all; the third gives an empty program name followed by
  // arg, which must fail as well rather than start arg.
  for (const QString& line : {QString(), QStringLiteral("   "), QStringLiteral("\"\" arg")}) {
    auto r = platform::startCommandLine(starter, line);
    EXPECT_FALSE(r.ok) << line.toStdString();
    EXPECT_FALSE(r.error.isEmpty());
  }
  EXPECT_TRUE(starter.starts().empty());
}

TEST(StartCommandLine, AStoredPathWithBlanksNamingAFileStartsWhole) {
  FreshFolders folders;
  const QString program = folders.work() + QStringLiteral("/My Browser/b");
  QDir().mkpath(folders.work() + QStringLiteral("/My Browser"));
  QFile f(program);
  // An empty file without execute permission is enough, because only the existence of a plain file
  // decides whether the line is kept whole.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  RecordingStarter starter;
  EXPECT_TRUE(platform::startCommandLine(starter, program, {QStringLiteral("page.htm")}).ok);
  // Not a file: split as usual.
  EXPECT_TRUE(platform::startCommandLine(starter, folders.work() + QStringLiteral("/My Browser -x")).ok);
  ASSERT_EQ(starter.starts().size(), 2u);
  EXPECT_EQ(starter.starts()[0].program, program);
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{QStringLiteral("page.htm")});
  // The second line splits at the blank in My Browser, leaving Browser and -x as arguments. This
  // holds only while the work folder's own path has no blank.
  EXPECT_EQ(starter.starts()[1].program, folders.work() + QStringLiteral("/My"));
}

TEST(StartCommandLine, FailureOfTheStarterComesBack) {
  RecordingStarter starter;
  starter.failFor(QStringLiteral("tool"), QStringLiteral("no such program"));
  auto r = platform::startCommandLine(starter, QStringLiteral("/usr/local/bin/tool x"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, QStringLiteral("no such program"));
}

// A program of ours beside the running one, for the length of a test.
class InstalledProbe {
 public:
  // The name is in lower case because installedProgram() lowers what it is given before looking,
  // and the file system may tell the cases apart.
  InstalledProbe() : path_(QCoreApplication::applicationDirPath() + QStringLiteral("/tessarinprobe")) {
    QFile f(path_);
    if (f.open(QIODevice::WriteOnly)) f.write("#!/bin/true\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  ~InstalledProbe() { QFile::remove(path_); }
  const QString& path() const { return path_; }

 private:
  QString path_;
};

TEST(InstalledProgram, ClassicNamesMapToProgramsBesideThisOne) {
  InstalledProbe probe;
  struct Case {
    const char* classic;
    bool found;
  };
  // The third name loses everything up to its last backslash, then .EXE, then its capitals, and
  // ends as tessarinprobe. The folder in front never matters, so the name under /elsewhere finds
  // the same program.
  const Case cases[] = {
      {"TessarinProbe.exe", true},
      {"tessarinprobe", true},
      {"C:\\Program Files\\Tessarin 97\\TESSARINPROBE.EXE", true},
      {"/elsewhere/TessarinProbe.exe", true},
      {"NoSuchProgram.exe", false},
      {"", false},
      {"..", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::installedProgram(QString::fromUtf8(c.classic)), c.found ? probe.path() : QString())
        << c.classic;
  }
  // A file that is there but cannot run is no program.
  QFile(probe.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(platform::installedProgram(QStringLiteral("TessarinProbe.exe")), QString());
}

TEST(OpenInTextEditor, GoesToTheDesktopOpener) {
  RecordingStarter starter;
  EXPECT_TRUE(platform::openInTextEditor(starter, QStringLiteral("/tmp/a b.txt")).ok);
  EXPECT_FALSE(platform::openInTextEditor(starter, QString()).ok);
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.describe(0), QStringLiteral("xdg-open /tmp/a b.txt"));
}

TEST(RecordingStarter, InstallsItselfAndRecordsEveryKind) {
  {
    // The recorder takes the place of platform::starter() when created and gives it back when
    // destroyed; the inner block ends its life so that the last check sees the real starter again.
    RecordingStarter starter;
    starter.exitCodeFor(QStringLiteral("checker"), 3);
    EXPECT_EQ(&platform::starter(), &starter);
    EXPECT_TRUE(platform::starter().start(QStringLiteral("a"), {QStringLiteral("1")}, platform::vbHide).ok);
    auto run = platform::starter().run(QStringLiteral("/bin/checker"), {});
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.pid, 3);
    platform::starter().openWithDesktop(QStringLiteral("http://example.org/"));
    ASSERT_EQ(starter.starts().size(), 3u);
    EXPECT_EQ(starter.starts()[0].kind, QStringLiteral("start"));
    EXPECT_EQ(starter.starts()[0].windowState, platform::vbHide);
    EXPECT_EQ(starter.starts()[1].kind, QStringLiteral("run"));
    EXPECT_EQ(starter.starts()[2].kind, QStringLiteral("desktop"));
  }
  EXPECT_EQ(&platform::starter(), &platform::processStarter());
}

// The real starter, on programs every system has.
TEST(ProcessStarter, StartsDetachedAndReportsFailures) {
  platform::ProcessStarter starter;
  auto ok = starter.start(QStringLiteral("true"), {});
  EXPECT_TRUE(ok.ok) << ok.error.toStdString();
  EXPECT_GT(ok.pid, 0);

  auto missing = starter.start(QStringLiteral("/nonexistent/program"), {QStringLiteral("x")});
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.error.isEmpty());
  EXPECT_FALSE(starter.start(QString(), {}).ok);
  EXPECT_FALSE(starter.run(QStringLiteral("/nonexistent/program"), {}).ok);
  EXPECT_FALSE(starter.openWithDesktop(QString()).ok);
}

TEST(ProcessStarter, RunGivesTheExitCodeAndPassesArgumentsUntouched) {
  FreshFolders folders;
  platform::ProcessStarter starter;
  auto failing = starter.run(QStringLiteral("false"), {});
  EXPECT_TRUE(failing.ok);
  EXPECT_EQ(failing.pid, 1);

  // Each argument arrives whole; nothing in it is read by a shell.
  const QString marker = folders.work() + QStringLiteral("/touched");
  // Both places for %1 take the marker's path. If a shell read this text, touch would create the
  // marker; if it were split at its blanks, test would get too many words and not answer 0.
  const QString tricky = QStringLiteral("a b; touch %1 $(touch %1) \"q\"").arg(marker);
  auto same = starter.run(QStringLiteral("test"), {tricky, QStringLiteral("="), tricky});
  EXPECT_TRUE(same.ok);
  EXPECT_EQ(same.pid, 0);
  EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST(ProcessStarter, StartInRunsTheProgramInItsFolder) {
  FreshFolders folders;
  const QString folder = folders.work() + QStringLiteral("/install here");
  ASSERT_TRUE(QDir().mkpath(folder));
  platform::ProcessStarter starter;
  // A relative name the program is given lands in the folder it was started in.
  auto ok = starter.startIn(QStringLiteral("touch"), {QStringLiteral("made by touch")}, folder);
  ASSERT_TRUE(ok.ok) << ok.error.toStdString();
  // startIn() does not wait, so the file may appear later; the loop gives it up to 200 times 10
  // ms, about two seconds.
  for (int i = 0; i < 200 && !QFileInfo::exists(folder + QStringLiteral("/made by touch")); ++i)
    QThread::msleep(10);
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/made by touch")));

  // A folder that is not there fails instead of starting somewhere else.
  auto missing = starter.startIn(QStringLiteral("touch"), {QStringLiteral("x")}, folder + QStringLiteral("/gone"));
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.error.contains(QStringLiteral("gone")));
  EXPECT_FALSE(starter.startIn(QStringLiteral("/nonexistent/program"), {}, folder).ok);

  RecordingStarter recording;
  EXPECT_TRUE(platform::starter().startIn(QStringLiteral("setup"), {QStringLiteral("a")}, folder).ok);
  ASSERT_EQ(recording.starts().size(), 1u);
  EXPECT_EQ(recording.starts()[0].workingFolder, folder);
}

TEST(ProcessStarter, DesktopArgumentNeverPassesForAnOption) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Only a dash at the very front could be read as an option, and ./ before it keeps the name
  // pointing to the same file. A dash further in stays as it is.
  const Case cases[] = {
      {"/home/u/page.htm", "/home/u/page.htm"},
      {"http://example.org/", "http://example.org/"},
      {"--help", "./--help"},
      {"-manual.txt", "./-manual.txt"},
      {"notes -x.txt", "notes -x.txt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::ProcessStarter::desktopArgument(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace

namespace {

using Status = platform::BoundedResult::Status;

TEST(BoundedRun, MergedOutputLimitTimeoutAndStop) {
  platform::ProcessStarter starter;
  platform::BoundedRun bounds;
  bounds.timeoutMs = 5000;
  auto r = starter.runBounded("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, bounds);
  EXPECT_EQ(r.status, Status::Finished);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_TRUE(r.output.contains("out\n"));
  EXPECT_TRUE(r.output.contains("err\n"));

  // A talkative program is read to its end; only the limit is kept.
  bounds.outputLimit = 1000;
  // 300000 bytes are more than a pipe normally holds, so the writer would block if reading stopped
  // at 1000; Finished shows that the rest was read and dropped.
  r = starter.runBounded("/bin/sh", {"-c", "head -c 300000 /dev/zero | tr '\\0' x"}, bounds);
  EXPECT_EQ(r.status, Status::Finished);
  EXPECT_EQ(r.output.size(), 1000);
  EXPECT_TRUE(r.outputCut);

  bounds.timeoutMs = 300;
  int waited = 0;
  bounds.whileWaiting = [&] { ++waited; };
  QElapsedTimer clock;
  clock.start();
  // The program would sleep for 30 seconds, so returning within 5 shows that the 300 ms bound cut
  // the wait short.
  r = starter.runBounded("/bin/sleep", {"30"}, bounds);
  EXPECT_EQ(r.status, Status::TimedOut);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_GT(waited, 0);

  bounds.timeoutMs = 30000;
  // whileWaiting is still set and waited keeps its count from the run before, so this may already
  // be true when first asked. The long timeout makes sure that stopping, not time, ends the wait.
  bounds.stopWaiting = [&] { return waited > 3; };
  clock.restart();
  r = starter.runBounded("/bin/sleep", {"30"}, bounds);
  EXPECT_EQ(r.status, Status::Stopped);
  EXPECT_LT(clock.elapsed(), 5000);

  // stopWaiting would say yes by now, yet a program that cannot start must be reported as
  // NotStarted and not as Stopped.
  r = starter.runBounded("/nonexistent/program", {}, bounds);
  EXPECT_EQ(r.status, Status::NotStarted);
  EXPECT_FALSE(r.error.isEmpty());
}

TEST(BoundedRun, CommandLineWordsThenTheExtraArguments) {
  RecordingStarter starter;
  auto r = platform::runCommandLineBounded(starter, "tidy -q \"-e\"", {"/p/a b;$(x).htm"}, {});
  EXPECT_EQ(r.status, Status::Finished);
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, "tidy");
  EXPECT_EQ(starter.starts()[0].arguments, (QStringList{"-q", "-e", "/p/a b;$(x).htm"}));
  // A blank line fails before the starter is called; NotStarted is simply the status a fresh
  // BoundedResult has.
  r = platform::runCommandLineBounded(starter, "  ", {}, {});
  EXPECT_EQ(r.status, Status::NotStarted);
}

}  // namespace
