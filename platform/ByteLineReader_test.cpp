/*
 * Runs one table of inputs through a reader over memory and through readers over a real file with
 * small and large blocks, so that both sources must give the same lines. It also covers a file
 * that cannot be opened, and the rule that two paths are one file by what they lead to and not by
 * their text. The tests that write files first create their working folder with mkpath.
 */
#include "platform/ByteLineReader.h"

#include <QFile>
#include <QDir>
#include <gtest/gtest.h>

#include "platform/FileIdentity.h"
#include "tests/support/FreshFolders.h"

namespace {

// Stops at the first false, which readLine gives on a read error as well as at the end; only
// failed() tells the two apart.
QList<QByteArray> allLines(platform::ByteLineReader& in) {
  QList<QByteArray> lines;
  QByteArray line;
  while (in.readLine(line)) lines << line;
  return lines;
}

TEST(ByteLineReader, SplitsAtEveryBreakAndKeepsTheBytes) {
  struct Case {
    QByteArray bytes;
    QList<QByteArray> lines;
  };
  // LF CR is no pair: in "a\n\rb" the LF ends "a" and the CR then ends an empty line.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"\n\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"x\r", {"x"}},
      {"caf\xe9 \xc3\xa9\r\n", {"caf\xe9 \xc3\xa9"}},
  };
  FreshFolders folders;
  ASSERT_TRUE(QDir().mkpath(folders.work()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    platform::ByteLineReader memory(c.bytes);
    EXPECT_EQ(allLines(memory), c.lines);
    // From a file, with blocks so small that breaks fall on their edges.
    const QString path = folders.work() + QStringLiteral("/lines");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    // With block 1, "a\r\n" arrives as three reads. The CR is then the last byte held, and the
    // reader must fetch more before ending the line, or the LF would come back as an extra empty
    // line.
    for (qint64 block : {1, 2, 3, 1024}) {
      platform::ByteLineReader file;
      file.setBlockSize(block);
      ASSERT_TRUE(file.open(path));
      EXPECT_EQ(allLines(file), c.lines) << "block " << block;
      EXPECT_TRUE(file.atEnd());
      EXPECT_FALSE(file.failed());
    }
  }
}

TEST(ByteLineReader, AMissingFileFailsToOpen) {
  platform::ByteLineReader in;
  EXPECT_FALSE(in.open(QStringLiteral("/nonexistent/file")));
  EXPECT_TRUE(in.failed());
  // A failed open never turns on reading from the file, so fill() gives up at once and the reader
  // counts as ended.
  EXPECT_TRUE(in.atEnd());
}

TEST(FileIdentity, OneFileHoweverItIsNamed) {
  FreshFolders folders;
  const QString dir = folders.work();
  ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/sub")));
  QFile f(dir + QStringLiteral("/a.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ASSERT_TRUE(QFile::link(dir + QStringLiteral("/a.txt"), dir + QStringLiteral("/link.txt")));
  // The copy has equal content but an inode of its own, so it must count as another file.
  ASSERT_TRUE(QFile::copy(dir + QStringLiteral("/a.txt"), dir + QStringLiteral("/copy.txt")));
  EXPECT_TRUE(platform::sameFile(dir + QStringLiteral("/a.txt"), dir + QStringLiteral("/sub/../a.txt")));
  EXPECT_TRUE(platform::sameFile(dir + QStringLiteral("/a.txt"), dir + QStringLiteral("/link.txt")));
  EXPECT_FALSE(platform::sameFile(dir + QStringLiteral("/a.txt"), dir + QStringLiteral("/copy.txt")));
  EXPECT_FALSE(platform::sameFile(dir + QStringLiteral("/a.txt"), dir + QStringLiteral("/missing.txt")));
  EXPECT_FALSE(platform::sameFile(QString(), QString()));
}

}  // namespace
