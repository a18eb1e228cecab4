/*
 * Exercises the folder chat on real files: parsing the count, reading the transcript as it grows,
 * trimming it at the size limit, taking over or waiting for a lock, and two processes writing at
 * once. The last of these starts this same test binary twice, with an environment variable that
 * wakes a child test which is skipped in an ordinary run. Tests also write the files directly, to
 * stage damaged, replaced and oversized content.
 */
#include "project/ChatFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>
#include <thread>
#include <utime.h>

#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"

namespace {

// The marker keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
void append(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
  f.write(bytes);
}

struct Folder {
  FreshFolders folders;
  QString path;
  Folder() {
    path = folders.work() + "/server";
    QDir().mkpath(path);
  }
};

TEST(ChatFolder, TheCountIsTheFirstLineAsANumber) {
  // Blanks around the number and later lines do not matter. "\r\n4" gives 0 because its first line
  // is empty, though a number follows.
  const struct {
    const char* content;
    int count;
  } cases[] = {{" 2 \r\n", 2}, {"17", 17}, {"  5\r\n9\r\n", 5}, {"", 0}, {" \r\n", 0},
               {"many", 0},    {"3x", 0},  {"-4", 0},           {"\r\n4", 0}};
  for (const auto& c : cases) EXPECT_EQ(ChatFolder::countOf(c.content), c.count) << c.content;
  EXPECT_EQ(ChatFolder::countText(12), QByteArray(" 12 \r\n"));

  // A count file that makes no sense counts as nobody there.
  Folder f;
  ChatFolder chat(f.path);
  ASSERT_TRUE(platform::writeFileAtomically(chat.countFile(), "garbage"));
  // "garbage" reads as 0, so joining writes 1. The leave then reaches 0 and deletes the files,
  // which is why the second leave finds no count file.
  ASSERT_TRUE(chat.join());
  EXPECT_EQ(bytesOf(chat.countFile()), QByteArray(" 1 \r\n"));
  EXPECT_EQ(chat.leave(), ChatFolder::Leave::LastLeft);
  EXPECT_FALSE(QFile::exists(chat.countFile()));
  EXPECT_EQ(chat.leave(), ChatFolder::Leave::NoCountFile);
}

TEST(ChatFolder, TheTranscriptIsReadAsItGrowsAndAgainWhenItIsReplaced) {
  Folder f;
  ChatFolder chat(f.path);
  bool changed = false;
  EXPECT_FALSE(chat.readTranscript(changed));  // no file: the tick is skipped
  ASSERT_TRUE(chat.join());
  // Reading an empty transcript succeeds, but nothing new has come.
  ASSERT_TRUE(chat.readTranscript(changed));
  EXPECT_FALSE(changed);
  ASSERT_TRUE(chat.say(QStringLiteral("ann:  one")));
  ASSERT_TRUE(chat.readTranscript(changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(chat.transcript(), QStringLiteral("ann:  one\r\n"));
  // The stored offset equals the file size, so no bytes are fetched.
  ASSERT_TRUE(chat.readTranscript(changed));
  EXPECT_FALSE(changed);
  // Lines ended any way, and a last one not ended yet, each end in CR LF.
  append(chat.transcriptFile(), "bob:  two\nbob:  three\rbob:  half");
  ASSERT_TRUE(chat.readTranscript(changed));
  EXPECT_EQ(chat.transcript(), QStringLiteral("ann:  one\r\nbob:  two\r\nbob:  three\r\nbob:  half\r\n"));
  // Cut short, or replaced by another file of the same size: read again.
  ASSERT_TRUE(platform::writeFileAtomically(chat.transcriptFile(), "new:  start\r\n"));
  // The file went from 43 bytes to 13, below the stored offset.
  ASSERT_TRUE(chat.readTranscript(changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(chat.transcript(), QStringLiteral("new:  start\r\n"));
  // Both texts are 13 bytes long, so the size tells nothing; the new inode gives the replacement
  // away.
  ASSERT_TRUE(platform::writeFileAtomically(chat.transcriptFile(), "old:  start\r\n"));
  ASSERT_TRUE(chat.readTranscript(changed));
  EXPECT_EQ(chat.transcript(), QStringLiteral("old:  start\r\n"));
}

TEST(ChatFolder, OnlyTheEndOfAHugeTranscriptIsKeptFromALineStart) {
  Folder f;
  ChatFolder chat(f.path);
  ASSERT_TRUE(chat.join());
  QByteArray big;
  // At least three times the limit, so the first read has to skip about two thirds of the file.
  for (int i = 0; big.size() < 3 * ChatFolder::kMaxTranscript; ++i) big += "line " + QByteArray::number(i) + "\r\n";
  append(chat.transcriptFile(), big);
  bool changed = false;
  ASSERT_TRUE(chat.readTranscript(changed));
  QString text = chat.transcript();
  // The lines are ASCII and already end in CR LF, so characters and bytes count the same here.
  EXPECT_LE(text.size(), ChatFolder::kMaxTranscript);
  EXPECT_TRUE(text.startsWith(QLatin1String("line ")));
  EXPECT_TRUE(text.endsWith(QString::fromLatin1(big.right(20).mid(big.right(20).indexOf('\n') + 1))));
  // Growing past the limit drops whole lines at the front.
  append(chat.transcriptFile(), QByteArray(300000, 'x') + "\r\nlast\r\n");
  // The buffer is already within a line of the limit, so these 300008 bytes push out about as many
  // at the front, and the cut has to be moved to a line start again.
  ASSERT_TRUE(chat.readTranscript(changed));
  text = chat.transcript();
  EXPECT_LE(text.size(), ChatFolder::kMaxTranscript);
  EXPECT_TRUE(text.startsWith(QLatin1String("line ")));
  EXPECT_TRUE(text.endsWith(QLatin1String("\r\nlast\r\n")));
}

TEST(ChatFolder, ALockLeftBehindIsTakenOverAndALiveOneWaitedFor) {
  Folder f;
  ChatFolder chat(f.path);
  ASSERT_TRUE(platform::writeFileAtomically(chat.lockFile(), "999999\n"));
  // Thirty seconds is past the 10 s of kStaleLockMs, so join() removes the lock instead of waiting
  // for it.
  const struct utimbuf old {time(nullptr) - 30, time(nullptr) - 30};
  ASSERT_EQ(::utime(QFile::encodeName(chat.lockFile()).constData(), &old), 0);
  ASSERT_TRUE(chat.join());
  EXPECT_FALSE(QFile::exists(chat.lockFile()));

  // This lock is new, so say() has to poll. It goes after 200 ms, well before it would count as
  // stale.
  ASSERT_TRUE(platform::writeFileAtomically(chat.lockFile(), "1\n"));
  std::thread releaser([&] {
    QThread::msleep(200);
    QFile::remove(chat.lockFile());
  });
  // EXPECT, not ASSERT: returning here would destroy a thread that is not joined yet, which ends
  // the program.
  EXPECT_TRUE(chat.say(QStringLiteral("ann:  after the wait")));
  releaser.join();
  EXPECT_EQ(bytesOf(chat.transcriptFile()), QByteArray("ann:  after the wait\r\n"));
}

// Shared by child and parent, so that the parent knows how many lines to look for.
constexpr int kRounds = 100;

// The other side of the test below, run in a second copy of this program.
TEST(ChatFolderChild, JoinSayLeave) {
  const QByteArray setting = qgetenv("DUOVELL_CHAT_CHILD");
  if (setting.isEmpty()) GTEST_SKIP() << "runs only as the child of TwoProgramsLoseNoLine";
  // The value is the folder and the speaker's name, as in "/tmp/server|ann". A folder name with a
  // "|" in it would give more than two parts and fail the check below.
  const QList<QByteArray> parts = setting.split('|');
  ASSERT_EQ(parts.size(), 2);
  ChatFolder chat(QString::fromUtf8(parts[0]));
  for (int i = 0; i < kRounds; ++i) {
    ASSERT_TRUE(chat.join());
    ASSERT_TRUE(chat.say(QStringLiteral("%1:  line %2").arg(QString::fromUtf8(parts[1])).arg(i)));
    ASSERT_NE(chat.leave(), ChatFolder::Leave::Failed);
  }
}

TEST(ChatFolder, TwoProgramsLoseNoLine) {
  Folder f;
  ChatFolder chat(f.path);
  // We stay joined, so the transcript outlives the others' leaves.
  ASSERT_TRUE(chat.join());
  QList<QProcess*> children;
  for (const char* who : {"ann", "other"}) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DUOVELL_CHAT_CHILD"), f.path + QLatin1Char('|') + QLatin1String(who));
    p->setProcessEnvironment(env);
    // Puts the child's test report in the text shown when its exit code is not 0.
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ChatFolderChild.*")});
    children << p;
  }
  for (QProcess* p : children) {
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().constData();
    delete p;
  }
  // The 200 joins of the children were each undone by a leave, so just our own is left.
  EXPECT_EQ(bytesOf(chat.countFile()), QByteArray(" 1 \r\n"));
  // Splitting at LF leaves the CR on each line, hence the "\r" in the expected text.
  const QList<QByteArray> lines = bytesOf(chat.transcriptFile()).split('\n');
  for (const char* who : {"ann", "other"})
    for (int i = 0; i < kRounds; ++i) {
      const QByteArray line = QByteArray(who) + ":  line " + QByteArray::number(i) + "\r";
      // Exactly one: 0 would be a lost or torn line, 2 a doubled one.
      EXPECT_EQ(lines.count(line), 1) << line.constData();
    }
  EXPECT_EQ(lines.size(), 2 * kRounds + 1);  // every line, and what follows the last break
  EXPECT_EQ(chat.leave(), ChatFolder::Leave::LastLeft);
  EXPECT_FALSE(QFile::exists(chat.countFile()));
  EXPECT_FALSE(QFile::exists(chat.transcriptFile()));
}

}  // namespace
