/*
 * Checks text files from both ends: the pure string helpers for line breaks, and the readers and
 * writers on real files in fresh folders. The file tests write known bytes, read them back through
 * the detection and compare text, encoding and break style. Two more provoke failing writes, by
 * folder permissions and by a file size limit, and demand that the old contents survive. The last
 * test covers the path helpers.
 */
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <utility>

#include "platform/Paths.h"
#include "tests/support/FreshFolders.h"

using namespace platform;

// LF followed by CR is two breaks, not a pair, so "a\n\rb" has an empty line in the middle. "\n\n"
// is two empty lines, which join to a single "|".
TEST(TextFile, LineBreakConversion) {
  struct Case {
    const char* in;
    const char* crlf;
    const char* lines;  // joined with "|"
  } cases[] = {
      {"", "", ""},
      {"a", "a", "a"},
      {"a\nb", "a\r\nb", "a|b"},
      {"a\rb\r\n", "a\r\nb\r\n", "a|b"},
      {"a\r\n\r\nb", "a\r\n\r\nb", "a||b"},
      {"\n\n", "\r\n\r\n", "|"},
      {"a\n\rb", "a\r\n\r\nb", "a||b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toCrLf(QString::fromUtf8(c.in)), QString::fromUtf8(c.crlf)) << c.in;
    EXPECT_EQ(splitLines(QString::fromUtf8(c.in)).join('|'), QString::fromUtf8(c.lines)) << c.in;
  }
  EXPECT_EQ(convertLineBreaks("a\r\nb\rc\nd", LineBreaks::Lf), "a\nb\nc\nd");
  // The first break decides, whatever follows; a text with none counts as CR LF.
  EXPECT_EQ(detectLineBreaks("x\ny\r\n"), LineBreaks::Lf);
  EXPECT_EQ(detectLineBreaks("x\ry"), LineBreaks::Cr);
  EXPECT_EQ(detectLineBreaks("xy"), LineBreaks::CrLf);
}

TEST(TextFile, EncodingIsDetectedAndKept) {
  FreshFolders folders;
  QString utf8Path = folders.work() + "/u.htm";
  QString ansiPath = folders.work() + "/a.htm";
  {
    // The inner block closes both files, which puts their buffered bytes on disk before they are
    // read.
    QFile f(utf8Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("caf\xC3\xA9\r\n");
    QFile g(ansiPath);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // The byte E9 followed by a space is not valid UTF-8, so the whole file is taken as
    // Windows-1252.
    g.write("caf\xE9 \x80\n");  // e-acute and the euro sign in Windows-1252
  }
  auto u = readTextFile(utf8Path);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->encoding, Encoding::Utf8);
  EXPECT_EQ(u->text, QString::fromUtf8("caf\xC3\xA9\r\n"));
  auto a = readTextFile(ansiPath);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->encoding, Encoding::Windows1252);
  EXPECT_EQ(a->lineBreaks, LineBreaks::Lf);
  EXPECT_EQ(a->text, QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC\n"));
  // Passing the detected encoding back turns the euro sign into the single byte 80 again.
  ASSERT_TRUE(writeTextFile(ansiPath, a->text + "x", a->encoding));
  QFile back(ansiPath);
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll(), QByteArray("caf\xE9 \x80\nx"));
  EXPECT_FALSE(readTextFile(folders.work() + "/missing.htm"));
  EXPECT_FALSE(readTextFile(folders.work()));
}

TEST(TextFile, FailedWriteKeepsOldFile) {
  FreshFolders folders;
  QString dir = folders.work() + "/ro";
  QDir().mkpath(dir);
  QString path = dir + "/keep.txt";
  ASSERT_TRUE(writeTextFile(path, "old"));
  // Without write permission on the folder no temporary file can be made in it, so the write fails
  // before the old file is touched.
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
  QString error;
  bool wrote = writeTextFile(path, "new", Encoding::Utf8, false, &error);
  // Restored before any check can end the test, so that the folder can be cleaned up.
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (wrote) GTEST_SKIP() << "running with rights that ignore folder permissions";
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readTextFile(path)->text, "old");
}

TEST(TextFile, AWriteCutShortKeepsOldFile) {
  // The writer that waits for the disk and the one for scratch files.
  const std::pair<const char*, bool (*)(const QString&, const QByteArray&, QString*)> writers[] = {
      {"atomic", &writeFileAtomically}, {"scratch", &writeScratchFileAtomically}};
  for (const auto& [name, write] : writers) {
    SCOPED_TRACE(name);
    FreshFolders folders;
    QDir().mkpath(folders.work());
    const QString path = folders.work() + "/keep.txt";
    ASSERT_TRUE(write(path, "old", nullptr));
    // 0640 differs both from the 0600 that mkstemp gives and from the usual 0644, so the check
    // further down shows that the mode was really carried over.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // The file size limit cuts the write as a full disk would, whatever the rights.
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit drops; with the hard limit kept, the old value can be put back without
    // special rights. Of the 5000 bytes, 1024 fit.
    const struct rlimit small {1024, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with an error.
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool wrote = write(path, QByteArray(5000, 'x'), &error);
    // The limit holds for every file the process writes, test output included, so it is lifted
    // before the checks.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readTextFile(path)->text, "old");
    // The half-written temporary file must be gone too.
    EXPECT_EQ(QDir(folders.work()).entryList(QDir::Files), QStringList{"keep.txt"});
    // A whole write replaces the file and keeps its permissions.
    ASSERT_TRUE(write(path, "new", nullptr));
    EXPECT_EQ(readTextFile(path)->text, "new");
    // The mask drops the flags for the current user, which Qt reports besides those for owner,
    // group and others.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QDir(folders.work()).entryList(QDir::Files), QStringList{"keep.txt"});
    // A folder where the file should be is an error and stays as it is.
    const QString folder = folders.work() + "/folder.txt";
    ASSERT_TRUE(QDir().mkpath(folder));
    // The scratch writer swaps only with a plain file; an exchange with a folder would succeed and
    // move it away.
    EXPECT_FALSE(write(folder, "new", &error));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(folders.work()).entryList(QDir::Files), QStringList{"keep.txt"});
  }
}

TEST(TextFile, LineInputEndsLinesAtCrLfAndLf) {
  // The last line has no break after it and must still be returned.
  LineInput in(QStringLiteral("one\r\ntwo\nthree\rfour"));
  QStringList got;
  while (!in.atEnd()) got << in.readLine();
  EXPECT_EQ(got, (QStringList{"one", "two", "three", "four"}));
}

TEST(Paths, SplitAtEitherSeparatorJoinWithSlash) {
  EXPECT_EQ(fileNamePart("C:\\web\\index.htm"), "index.htm");
  EXPECT_EQ(fileNamePart("/home/a/b.htm"), "b.htm");
  // The last separator of either kind counts, even when both occur.
  EXPECT_EQ(fileNamePart("a/b\\c"), "c");
  EXPECT_EQ(folderPart("/home/a/b.htm"), "/home/a");
  EXPECT_EQ(folderPart("b.htm"), "");
  EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(joinPath("/a", "b"), "/a/b");
  EXPECT_EQ(joinPath("/a/", "/b"), "/a/b");
  EXPECT_TRUE(isAbsolutePath("/x"));
  EXPECT_TRUE(isAbsolutePath("C:\\x"));
  EXPECT_FALSE(isAbsolutePath("x/y"));
  EXPECT_TRUE(isSafeName("page.htm"));
  // None of these names a single entry inside a folder: the dot names mean the folder itself or
  // its parent, and the others are empty or hold a separator.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(isSafeName(bad)) << bad;
}
