/*
 * Runs the real fill code against throwaway folders and compares what ends up on disk with the
 * returned ProgramFolderFill. Two tests go through the fill that is remembered for the whole
 * process, steered by the environment variable that DataDir sets. The other two call
 * fillProgramFolder() directly, which keeps no state and can be repeated on the same folder.
 */
#include "platform/ProgramFolderFill.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"

namespace {

void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

QByteArray read(const QString& path) {
  QFile f(path);
  // The marker tells a file that cannot be opened from one that is empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A small shipped data folder: files at the top and in a sub-folder.
QString writeShipped(const QString& root) {
  const QString shipped = root + "/shipped";
  write(shipped + "/zt32data.tip", "tip one\r\n");
  write(shipped + "/zt32data.dic", "words\r\n");
  write(shipped + "/default.dat", "<HTML>\r\n");
  write(shipped + "/Help/Index.html", "<p>help</p>");
  return shipped;
}

// Points TESSARIN_DATA_DIR somewhere for the test's lifetime.
class DataDir {
 public:
  explicit DataDir(const QString& path) : saved_(qgetenv("TESSARIN_DATA_DIR")) {
    qputenv("TESSARIN_DATA_DIR", QFile::encodeName(path));
  }
  // A variable that was unset comes back as an empty one; shippedDataCandidates() treats both
  // alike, since an empty path is not absolute.
  ~DataDir() { qputenv("TESSARIN_DATA_DIR", saved_); }

 private:
  QByteArray saved_;
};

}  // namespace

TEST(ProgramFolderFill, AFreshFolderIsFilledWholeOnceAndARemovedFileStaysRemovedUntilTheNextStart) {
  FreshFolders folders;
  DataDir data(writeShipped(folders.root()));
  const QString folder = platform::programFolder();
  EXPECT_EQ(folder, folders.dataHome() + "/Tessarin 97");
  EXPECT_EQ(read(folder + "/Help/Index.html"), "<p>help</p>");
  QStringList copied = platform::programFolderFill().copied;
  // The directory iterator promises no order, so the list is sorted before it is compared.
  copied.sort();
  EXPECT_EQ(copied, (QStringList{"Help/Index.html", "default.dat", "zt32data.dic", "zt32data.tip"}));
  // QFile::copy carries the source's permissions over; copyMissing() then sets its own, with owner
  // write among them, which is what this checks.
  EXPECT_TRUE(QFileInfo(folder + "/zt32data.tip").isWritable());
  // Nothing of the staging folder is left beside it.
  EXPECT_EQ(QDir(folders.dataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Tessarin 97"});

  ASSERT_TRUE(QFile::remove(folder + "/zt32data.dic"));
  EXPECT_EQ(platform::programFolder(), folder);
  EXPECT_FALSE(QFileInfo::exists(folder + "/zt32data.dic"));
}

TEST(ProgramFolderFill, AnExistingFolderGetsWhatItLacksAndKeepsTheUsersFiles) {
  FreshFolders folders;
  const QString shipped = writeShipped(folders.root());
  const QString folder = folders.dataHome() + "/Tessarin 97";
  // The length is given because the bytes hold a zero: 12 up to the line break, 0xff, the zero and
  // 5 more make 19, while a length taken from the string would end at 13.
  const QByteArray mine("my own tips\n\xff\x00 kept", 19);
  write(folder + "/zt32data.tip", mine);
  write(folder + "/Help/notes.txt", "the user's");
  write(folder + "/Tessarin.log", "an earlier start");

  const platform::ProgramFolderFill fill = platform::fillProgramFolder(folder, shipped);
  EXPECT_TRUE(fill.error.isEmpty()) << fill.error.toStdString();
  QStringList copied = fill.copied;
  copied.sort();
  // Help is there already, but the walk still goes into the shipped Help, so Index.html is added
  // beside the user's notes.
  EXPECT_EQ(copied, (QStringList{"Help/Index.html", "default.dat", "zt32data.dic"}));
  EXPECT_EQ(read(folder + "/zt32data.tip"), mine);
  EXPECT_EQ(read(folder + "/zt32data.dic"), "words\r\n");
  EXPECT_EQ(read(folder + "/Help/Index.html"), "<p>help</p>");
  EXPECT_EQ(read(folder + "/Help/notes.txt"), "the user's");
  EXPECT_EQ(read(folder + "/Tessarin.log"), "an earlier start");
  // No temporary copy is left behind.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);

  // A second fill finds nothing to do.
  EXPECT_TRUE(platform::fillProgramFolder(folder, shipped).copied.isEmpty());
}

TEST(ProgramFolderFill, NoShippedDataCreatesNothingAndNamesWhereItLooked) {
  FreshFolders folders;
  const QString nowhere = folders.root() + "/not there";
  DataDir data(nowhere);
  EXPECT_EQ(platform::shippedDataCandidates(), QStringList{nowhere});
  // The remembered fill is keyed by the folder's path, so this needs a data home that no earlier
  // test in the process has used.
  const platform::ProgramFolderFill& fill = platform::programFolderFill();
  EXPECT_TRUE(fill.shippedFolder.isEmpty());
  EXPECT_EQ(fill.foldersLookedIn, QStringList{nowhere});
  EXPECT_FALSE(QFileInfo::exists(folders.dataHome() + "/Tessarin 97"));

  // Without the variable the installed place comes first, then the build's.
  qunsetenv("TESSARIN_DATA_DIR");
  const QString programs = platform::programsFolder();
  EXPECT_EQ(platform::shippedDataCandidates(),
            (QStringList{QDir::cleanPath(programs + "/../share/tessarin97"), programs + "/data"}));
}

TEST(ProgramFolderFill, AFileThatCannotBeWrittenIsReportedAndTheRestStillGoIn) {
  FreshFolders folders;
  const QString shipped = writeShipped(folders.root());
  const QString folder = folders.dataHome() + "/Tessarin 97";
  write(folder + "/Help", "a file where the help folder belongs");
  const platform::ProgramFolderFill fill = platform::fillProgramFolder(folder, shipped);
  // The shipped Help folder counts as present because something has its name; the failure comes
  // only when Index.html is to be written below a plain file.
  EXPECT_TRUE(fill.error.contains("Help/Index.html")) << fill.error.toStdString();
  EXPECT_EQ(fill.copied.size(), 3);
  EXPECT_EQ(read(folder + "/Help"), "a file where the help folder belongs");
}
