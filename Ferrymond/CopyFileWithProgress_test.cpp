/*
 * Tests CopyFileWithProgress on real files in fresh folders, with a scripted user interface that
 * supplies the answers to message boxes. The hooks record or fail single blocks, while CopyBlock
 * still does the real copying. Each test then checks the returned length, the error flag and what
 * the destination holds, and where it matters the whole folder listing, since a temporary file
 * left behind would show only there.
 */
#include "Ferrymond/CopyFileWithProgress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Ferrymond/Vars.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// The i / 251 term shifts the sequence as it goes, so blocks differ: byte 0 is 'a', while byte
// 60000 is 'b' (420000 + 239, modulo 26, is 1). A block copied twice or out of order changes the
// contents.
QByteArray pattern(qint64 size) {
  QByteArray data(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i) data[i] = char('a' + (i * 7 + i / 251) % 26);
  return data;
}

void writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  // ASSERT_TRUE needs a void function and leaves only this one; the calling test goes on after a
  // failure.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(data);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  // The marker tells a missing file from an empty one, which the case of size 0 depends on.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Nothing but the named files: no temporary file is left behind.
QStringList entries(const QString& folder) {
  // Hidden is needed because the temporary file's name begins with a dot.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(CopyFileWithProgress, CopiesInBlocksOfAtMost60000WithTheFilesProgress) {
  // The sizes lie at and just past the block limit. With 60001 bytes one is left after the first
  // block, and 1 * 100 / 60001 rounds down to 0, so 100 is reported twice. With 150000 bytes 60,
  // 20 and 0 percent are left, hence 40, 80 and 100.
  const struct {
    qint64 size;
    std::vector<qint64> blocks;
    std::vector<int> percents;
  } cases[] = {
      {0, {}, {100}},
      {60000, {60000}, {100}},
      {60001, {60000, 1}, {100, 100}},
      {150000, {60000, 60000, 30000}, {40, 80, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    FreshFolders folders;
    ScriptedUi ui;
    const QString source = folders.root() + "/source.bin", destination = folders.root() + "/out/copy.bin";
    QDir().mkpath(folders.root() + "/out");
    writeFile(source, pattern(c.size));
    Vars vars;
    std::vector<qint64> blocks;
    std::vector<int> percents;
    CopyHooks hooks;
    hooks.progress = [&](int p) { percents.push_back(p); };
    hooks.writeBlock = [&](int in, int out, qint64 n) {
      blocks.push_back(n);
      return CopyBlock(in, out, n);
    };
    // For the empty file the expected 0 is also the value for a failure; the error flag and the
    // destination's contents tell the two apart.
    EXPECT_EQ(CopyFileWithProgress(source, destination, vars, hooks), c.size);
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_EQ(percents, c.percents);
    EXPECT_EQ(readFile(destination), pattern(c.size));
    EXPECT_FALSE(vars.Error);
    EXPECT_EQ(entries(folders.root() + "/out"), QStringList{"copy.bin"});
  }
}

TEST(CopyFileWithProgress, AsksOrReplacesAnExistingFileByTheOverwriteFlag) {
  // Flag 0 asks and follows the answer; 1, -1 and 2 all replace without asking.
  const struct {
    int overwrite;
    std::optional<int> answer;  // the question's answer; none when nothing is asked
    bool replaced;
  } cases[] = {{0, platform::vbYes, true}, {0, platform::vbNo, false}, {1, {}, true}, {-1, {}, true}, {2, {}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.overwrite);
    FreshFolders folders;
    ScriptedUi ui;
    const QString source = folders.root() + "/new.htm", destination = folders.root() + "/site/page.htm";
    QDir().mkpath(folders.root() + "/site");
    writeFile(source, "new");
    // The old file is longer: a replaced file has exactly the source's length.
    writeFile(destination, "an old and longer page");
    // The question names the destination in capitals. The check of pending() below shows that it
    // was really asked.
    if (c.answer) ui.expectMsgBox(destination.toUpper() + "\r\nFile exists. Overwrite?", *c.answer);
    Vars vars;
    vars.Overwrite = c.overwrite;
    // "new" has three bytes. A file the user keeps gives 0 without the error flag, as that is not
    // a failure.
    EXPECT_EQ(CopyFileWithProgress(source, destination, vars), c.replaced ? 3 : 0);
    EXPECT_EQ(readFile(destination), c.replaced ? QByteArray("new") : QByteArray("an old and longer page"));
    EXPECT_FALSE(vars.Error);
    EXPECT_EQ(ui.pending(), 0);
    if (c.answer) {
      EXPECT_EQ(ui.shown().front().style, platform::vbYesNo);
    }
  }
}

TEST(CopyFileWithProgress, NeverDeletesTheSourceNorAnOldFileOnFailure) {
  FreshFolders folders;
  ScriptedUi ui;
  const QString site = folders.root() + "/site";
  QDir().mkpath(site);
  const QString source = site + "/big.bin";
  writeFile(source, pattern(150000));
  Vars vars;
  vars.Overwrite = 1;

  // The destination is the source itself: counted as copied, left whole.
  EXPECT_EQ(CopyFileWithProgress(source, source, vars), 150000);
  // The extra "./" gives a different path text for the same inode, so comparing strings would not
  // be enough to pass.
  EXPECT_EQ(CopyFileWithProgress(source, site + "/./big.bin", vars), 150000);
  EXPECT_EQ(readFile(source), pattern(150000));
  EXPECT_FALSE(vars.Error);

  // A copy that fails on its second block keeps the old file and leaves no
  // temporary file.
  const QString old = folders.root() + "/out/big.bin";
  QDir().mkpath(folders.root() + "/out");
  writeFile(old, "old contents");
  int block = 0;
  CopyHooks hooks;
  // The first block is really written, so a partly filled temporary file exists when the second
  // one fails. `block` is shared by reference and must go back to 0 before the hook is used again.
  hooks.writeBlock = [&](int in, int out, qint64 n) { return ++block == 2 ? qint64(-1) : CopyBlock(in, out, n); };
  EXPECT_EQ(CopyFileWithProgress(source, old, vars, hooks), 0);
  EXPECT_TRUE(vars.Error);
  EXPECT_EQ(readFile(old), QByteArray("old contents"));
  EXPECT_EQ(entries(folders.root() + "/out"), QStringList{"big.bin"});
  // Where there was no old file, a failed copy leaves none either.
  block = 0;
  vars.Error = false;
  EXPECT_EQ(CopyFileWithProgress(source, folders.root() + "/out/new.bin", vars, hooks), 0);
  EXPECT_TRUE(vars.Error);
  EXPECT_EQ(entries(folders.root() + "/out"), QStringList{"big.bin"});

  // A destination folder that does not exist fails.
  vars.Error = false;
  // The temporary file cannot be created in a missing folder, so the copy fails before any block.
  EXPECT_EQ(CopyFileWithProgress(source, folders.root() + "/nowhere/big.bin", vars), 0);
  EXPECT_TRUE(vars.Error);

  // A missing source is said in a box and raises no error here (the
  // transfer counts it).
  vars.Error = false;
  // One box for the missing path and one for the empty path, which is turned away before anything
  // is opened.
  ui.expectMsgBox("The source file was not found.  Continuing to publish project.");
  ui.expectMsgBox("The source file was not found.  Continuing to publish project.");
  EXPECT_EQ(CopyFileWithProgress(site + "/missing.htm", old, vars), 0);
  EXPECT_EQ(CopyFileWithProgress(QString(), old, vars), 0);
  EXPECT_FALSE(vars.Error);
  EXPECT_EQ(ui.pending(), 0);
}
