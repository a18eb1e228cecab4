/*
 * Compares the expander with the classic command-line tools and with small inputs made by hand.
 * The first test packs sample data with mscompress, expands it both in memory and through files,
 * and checks the result against the original and against msexpand. The others trace single codes,
 * damage a valid input in several ways, and check that a file replacement which fails leaves its
 * folder as it was.
 */
#include "utilities/Renewick/Szdd.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "utilities/Renewick/FileReplace.h"

namespace {



// The classic compressor's output for `bytes` (its tool writes "name_").
QByteArray compressed(const QString& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir + QLatin1Char('/') + name;
  EXPECT_TRUE(putFile(path, bytes));
  QProcess p;
  p.start(QStringLiteral("mscompress"), {path});
  // An empty result stands for a tool that did not finish or reported an error; the caller's check
  // for at least a full header catches it.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return fileBytes(path + QLatin1Char('_'));
}

// What the classic expander makes of the same bytes.
QByteArray expandedByTool(const QByteArray& packed) {
  QProcess p;
  p.start(QStringLiteral("msexpand"), {});
  p.write(packed);
  // Closing the channel tells the tool that its input has ended; without it the tool would keep
  // waiting for more.
  p.closeWriteChannel();
  // A readable marker is returned so that the comparison fails with the reason in its output.
  if (!p.waitForFinished(30000)) return QByteArray("<msexpand did not finish>");
  return p.readAllStandardOutput();
}

QByteArray random(qsizetype n) {
  QByteArray b(n, Qt::Uninitialized);
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  QRandomGenerator rng(97);
  for (qsizetype i = 0; i < n; ++i) b[i] = static_cast<char>(rng.bounded(256));
  return b;
}

TEST(Szdd, ExpandsWhatTheClassicCompressorMade) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("mscompress")).isEmpty())
      << "mscompress is missing: run scripts/setup";
  FreshFolders folders;
  ASSERT_TRUE(QDir().mkpath(folders.work()));
  QByteArray wrap;
  // At least 12295 bytes, more than three windows, so positions wrap several times.
  for (int i = 0; wrap.size() < 3 * 4096 + 7; ++i) wrap += "window " + QByteArray::number(i % 50) + " wraps ";
  QByteArray repetitive;
  while (repetitive.size() < 1024 * 1024) repetitive += "<P>The same paragraph, again and again.</P>\r\n";
  repetitive.truncate(1024 * 1024);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"one", QByteArray("x")},
      {"sixteen", QByteArray("0123456789abcdef")},
      {"blanks", QByteArray(40, ' ')},  // matches the window's first contents
      {"wrap", wrap},
      {"random", random(1024 * 1024)},
      {"repetitive", repetitive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray packed = compressed(folders.work(), QString::fromUtf8(c.name), c.bytes);
    ASSERT_GE(packed.size(), szdd::kHeaderSize);
    QString error;
    const auto out = szdd::expand(packed, &error);
    ASSERT_TRUE(out) << error.toStdString();
    // The tools themselves get inputs shorter than their 16-byte look-ahead
    // wrong (the compressor writes stray bytes); the hand-made fixtures of
    // the next test cover those.
    if (c.bytes.isEmpty()) {
      EXPECT_EQ(*out, c.bytes);  // the stray byte lies beyond the length
    }
    // The sample "one" skips these comparisons; for it, the expansion through files is still held
    // against the one in memory.
    if (c.bytes.size() >= 16) {
      EXPECT_EQ(*out, c.bytes);
      EXPECT_EQ(*out, expandedByTool(packed));
    }
    // The same through files, as the installer expands.
    const QString target = folders.work() + QStringLiteral("/expanded-") + QString::fromUtf8(c.name);
    ASSERT_TRUE(FileReplace::expand(folders.work() + QLatin1Char('/') + QString::fromUtf8(c.name) + QLatin1Char('_'),
                                    target, &error))
        << error.toStdString();
    EXPECT_EQ(fileBytes(target), *out);
  }
}

// The first byte produced goes to window position 0xFF0. In the second case the pair F0 F2 copies
// 5 bytes from there while it still holds blanks. In the third, control byte 3 marks two literals,
// "a" and "b", and F0 F3 then copies 6 bytes from 0xFF0, running into its own output: 2 + 6 = 8
// letters.
TEST(Szdd, ShortFilesAndCopiesAcrossTheWindowStart) {
  const QByteArray header("SZDD\x88\xf0\x27\x33" "A", 9);
  const auto withLength = [&](char missing, quint32 n) {
    QByteArray h = header + missing;
    // Appends the length lowest byte first, as the header stores it: 5 becomes 05 00 00 00.
    for (int i = 0; i < 4; ++i) h += static_cast<char>((n >> (8 * i)) & 0xFF);
    return h;
  };
  // One literal byte.
  EXPECT_EQ(szdd::expand(withLength('t', 1) + "\x01x"), std::optional<QByteArray>("x"));
  // A copy from the window's blank start (offset 0xFF0 counts back to the blanks).
  EXPECT_EQ(szdd::expand(withLength('t', 5) + QByteArray("\x00\xf0\xf2", 3)), std::optional<QByteArray>("     "));
  // A copy that overlaps what it writes repeats the last letters.
  EXPECT_EQ(szdd::expand(withLength('t', 8) + QByteArray("\x03" "ab\xf0\xf3", 5)),
            std::optional<QByteArray>("abababab"));
}

TEST(Szdd, BadHeadersAndShortDataFail) {
  // Fourteen header bytes with the length 3, then control byte 7 for three literals. The damaged
  // versions below each change or cut this one input.
  const QByteArray good = QByteArray("SZDD\x88\xf0\x27\x33" "A\0\x03\0\0\0", 14) + QByteArray("\x07" "abc", 4);
  ASSERT_EQ(szdd::expand(good), std::optional<QByteArray>("abc"));
  QByteArray magic = good;
  magic[3] = 'X';
  QByteArray mode = good;
  mode[8] = 'B';
  // After the three literals the next control bit is 0, so the expander looks for a copy pair and
  // finds the end of the data.
  QByteArray longer = good;
  longer[10] = 4;  // one byte more than the data holds
  // Thirteen bytes are one short of a header; sixteen hold the header, the control byte and just
  // the first literal.
  const QByteArray cases[] = {QByteArray(), good.left(13), magic, mode, longer, good.left(16)};
  for (const QByteArray& bad : cases) {
    QString error;
    EXPECT_FALSE(szdd::expand(bad, &error)) << bad.toHex().toStdString();
    // Each failure must also say why, as the text is meant to be passed on.
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(FileReplace, AFailedExpansionKeepsTheOldFileAndLeavesNoTemporaryOne) {
  FreshFolders folders;
  const QString dir = folders.work();
  ASSERT_TRUE(QDir().mkpath(dir));
  EXPECT_TRUE(putFile(dir + QStringLiteral("/bad.tx_"), "SZDD but not really"));
  EXPECT_TRUE(putFile(dir + QStringLiteral("/target.txt"), "old"));
  EXPECT_FALSE(FileReplace::expand(dir + QStringLiteral("/bad.tx_"), dir + QStringLiteral("/target.txt")));
  // This target did not exist before, so the folder listing below also shows that a failed
  // expansion does not create it.
  EXPECT_FALSE(FileReplace::expand(dir + QStringLiteral("/bad.tx_"), dir + QStringLiteral("/new.txt")));
  EXPECT_FALSE(FileReplace::copy(dir + QStringLiteral("/missing"), dir + QStringLiteral("/target.txt")));
  // A missing target folder makes the copy fail; it is not created along the way.
  EXPECT_FALSE(FileReplace::copy(dir + QStringLiteral("/bad.tx_"), dir + QStringLiteral("/no/such/dir/t")));
  EXPECT_EQ(fileBytes(dir + QStringLiteral("/target.txt")), QByteArray("old"));
  // Exactly the two files put there at the start: no new.txt and no leftover from the failed
  // attempts.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"bad.tx_", "target.txt"}));
  // The source is made executable so that the last check can show that a copy carries the
  // permission over to the file it replaces.
  QFile::setPermissions(dir + QStringLiteral("/bad.tx_"), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
  ASSERT_TRUE(FileReplace::copy(dir + QStringLiteral("/bad.tx_"), dir + QStringLiteral("/target.txt")));
  EXPECT_EQ(fileBytes(dir + QStringLiteral("/target.txt")), QByteArray("SZDD but not really"));
  EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/target.txt")).isExecutable());
}

}  // namespace
