/*
 * Runs the installer from end to end on packages written to fresh folders, with message boxes
 * answered from a script and program starts recorded. A test places source and target files,
 * writes the package text, queues the boxes it expects and then calls the fixture's install, which
 * reads the package back, plans it with every category ticked and runs the plan. What happened is
 * then read from the files, the settings store, the recorded starts and the boxes shown. Boxes
 * must be queued before the run, since install ends by checking that none is left over.
 */
#include "utilities/Renewick/Installer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

#include "common/RegistryValue.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"
#include "utilities/Renewick/Package.h"

namespace {

// The key path that the settings in these tests lie under. It ends in a backslash, so a subkey can
// be appended directly.
const QString kSuite = QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\");



// A package in its own folder; entries are "Flags|Src|Dest" in one category
// per group.
struct Fixture {
  // Members are initialised in the order they are declared, so the folders must stay first: the
  // paths below are worked out from them.
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  QString program = platform::programFolder();
  QString packages = folders.work() + QStringLiteral("/update");
  QString package = packages + QStringLiteral("/update.tni");

  // File entries are numbered through the whole package and do not restart in each category, as
  // FileLo and FileHi refer to these shared numbers. Categories of 3 and 2 entries get the ranges
  // 1 to 3 and 4 to 5; an empty category gets a FileHi one below its FileLo.
  void writePackage(const QList<QStringList>& categories, const QString& installTo = QStringLiteral("\\"),
                    const QStringList& categoryFlags = {}) {
    QString text = QStringLiteral("[INF]\r\nSignature=$VELMORA$\r\nInstallTo=%1\r\n[CategoryData]\r\nNumCat=%2\r\n")
                       .arg(installTo)
                       .arg(categories.size());
    QString files;
    int j = 1;
    for (int i = 0; i < categories.size(); ++i) {
      // Without flags given for this category, value(i) yields an empty string and the line reads
      // "Flags=".
      text += QStringLiteral("[Cat%1]\r\nFileLo=%2\r\nFileHi=%3\r\nFlags=%4\r\n")
                  .arg(i + 1)
                  .arg(j)
                  .arg(j + categories[i].size() - 1)
                  .arg(categoryFlags.value(i));
      for (const QString& entry : categories[i]) {
        const QStringList f = entry.split(QLatin1Char('|'));
        // The three fields go in with a single arg call, so a percent sign followed by a digit
        // inside one of them is not taken for a place marker. A field missing from the entry
        // becomes an empty value.
        files += QStringLiteral("[File%1]\r\nFlags=%2\r\nSrc=%3\r\nDest=%4\r\n").arg(j).arg(f.value(0), f.value(1), f.value(2));
        ++j;
      }
    }
    EXPECT_TRUE(putFile(package, (text + files).toUtf8()));
  }

  // Plans with every category ticked and runs; the number of failures.
  int install(const BackupChoice& backup = {false, {}}, Installer::Result expected = Installer::Result::Finished) {
    // The package is read from disk on each call, so a test can change the files or the answers
    // and install a second time.
    const auto p = Package::read(package);
    EXPECT_TRUE(p);
    QList<bool> ticks(p->numCat(), true);
    const InstallPlan planned = plan(*p, ticks, backup, program);
    EXPECT_TRUE(planned.error.isEmpty()) << planned.error.toStdString();
    Installer installer(planned);
    EXPECT_EQ(installer.run(), expected);
    // A box that was expected but did not appear fails here, so each queued message is also a
    // check that it was shown.
    EXPECT_EQ(ui.pending(), 0);
    return installer.failures();
  }
};

// Uses lstat, which looks at the link itself and not at its target: a link to a regular file gives
// 's', as does a FIFO. '?' means that the path could not be examined.
char nodeKind(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return '?';
  return S_ISREG(st.st_mode) ? 'f' : 's';
}

// Every file below `root` but those in `except`, with its bytes (a link by
// its target), so nothing can change unseen.
std::map<QString, QByteArray> snapshot(const QString& root, const QString& except) {
  std::map<QString, QByteArray> files;
  // System makes the listing include special files such as a FIFO. The iterator is not told to
  // follow links, so a linked folder is not walked through and its files appear just under their
  // real path.
  QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The slash keeps a neighbour whose name merely begins like the left-out folder: leaving out
    // "/w/prog" still covers "/w/program2/a".
    if (path.startsWith(except + QLatin1Char('/'))) continue;
    const QFileInfo info(path);
    if (info.isSymLink())
      files[path] = "-> " + info.symLinkTarget().toUtf8();
    else
      files[path] = info.isFile() && !info.isSymLink() && nodeKind(path) == 'f' ? fileBytes(path) : "<special>";
  }
  return files;
}

// Each entry breaks one rule and must be refused by itself, with one box and one counted failure,
// while the run still finishes. The sources that lie outside really exist, so a refusal cannot be
// mistaken for a missing file.
TEST(Installer, HostileEntriesAreRefusedAndNothingOutsideChanges) {
  Fixture f;
  const QString outside = f.folders.work() + QStringLiteral("/outside");
  EXPECT_TRUE(putFile(outside + QStringLiteral("/secret.txt"), "secret"));
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/a.txt"), "a"));
  // The package lies in work/update, so "..\beside.txt" in an entry names exactly this file.
  EXPECT_TRUE(putFile(f.folders.work() + QStringLiteral("/beside.txt"), "beside the package"));
  ASSERT_TRUE(QFile::link(outside, f.packages + QStringLiteral("/linkdir")));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.txt"), f.packages + QStringLiteral("/srclink.txt")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(f.packages + QStringLiteral("/fifo")).constData(), 0600), 0);
  // These two links stand in the program folder but lead to the outside folder, so writing through
  // either of them would change what the snapshot records.
  ASSERT_TRUE(QFile::link(outside, f.program + QStringLiteral("/outlink")));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.txt"), f.program + QStringLiteral("/tlink.txt")));
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/foreign.txt"), ("Software\\Other\\Key\r\nv\r\nx\r\n")));
  // The path begins with the permitted prefix, so comparing prefixes alone would let it pass. Its
  // two ".." steps take away "Tessarin 97" and "Marlowen Software", which leaves Software\Other.
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/climb.txt"), (kSuite + QStringLiteral("..\\..\\Other\r\nv\r\nx\r\n")).toUtf8()));
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/mixed.txt"),
                      (kSuite + QStringLiteral("General\r\nok\r\n1\r\nSoftware\\Other\r\nv\r\nx\r\n")).toUtf8()));
  f.writePackage({{
      "COPY_FILE|/etc/hostname|x.txt",    // absolute
      "|..\\beside.txt|x.txt",            // climbs out of the package folder
      "|C:\\a.txt|x.txt",                 // a drive
      "|linkdir\\secret.txt|x.txt",       // a linked folder leading out
      "|srclink.txt|x.txt",               // a linked source leading out
      "|fifo|x.txt",                      // no regular file
      "|a.txt|..\\..\\escape.txt",        // a target climbing out
      "|a.txt|CON",                       // a device name
      "|a.txt|sub\\aux.txt",
      "|a.txt|outlink\\x.txt",            // a target folder linked outside
      "|a.txt|tlink.txt",                 // a target that is a link
      "FILE_COMPRESSED|a.txt|..\\e.txt",  // the same for expansions
      "USE_REGISTRY|foreign.txt|",        // settings of other programs
      "USE_REGISTRY|climb.txt|",
      "USE_REGISTRY|mixed.txt|",          // one foreign setting refuses the whole list
      "DEST_IS_COM|..\\beside.txt|tool",  // a program given a source from outside
  }});
  // The program folder is left out of this comparison; the check for x.txt further down looks
  // there, as most entries with a bad source name that target.
  const auto before = snapshot(f.folders.root(), f.program);
  const QString hive = platform::Registry::hiveFile(platform::HKEY_CURRENT_USER);
  const QByteArray store = fileBytes(hive);
  // One box for each of the 16 entries, matching the failure count that install must return.
  for (int i = 0; i < 16; ++i) f.ui.expectMsgBox(QStringLiteral(" was refused: "));
  EXPECT_EQ(f.install(), 16);
  EXPECT_EQ(snapshot(f.folders.root(), f.program), before);
  EXPECT_EQ(fileBytes(hive), store);
  EXPECT_TRUE(f.starter.starts().empty());
  EXPECT_EQ(fileBytes(outside + QStringLiteral("/secret.txt")), QByteArray("secret"));
  EXPECT_FALSE(QFile::exists(f.program + QStringLiteral("/x.txt")));
  // Goes over the boxes really shown: a question such as the one asked before programs run would
  // not end this way, so refused programs and settings must not lead to one.
  for (const auto& shown : f.ui.shown())
    EXPECT_TRUE(shown.prompt.endsWith(QStringLiteral(".  Will continue with installation."))) << shown.prompt.toStdString();
}

TEST(Installer, CopiesExpandsAndBacksUp) {
  Fixture f;
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/new/a.txt"), "new a"));
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/b.txt"), "new b"));
  // The length 18 is given because the data holds zero bytes, at which a plain C string would end.
  // The literal is split since a hex escape takes in following letters that are hex digits, here
  // the A after \x33 and the c after \x07. The header gives the length 3, and the control byte 7
  // has its low three bits set, so three literal bytes follow: "cee".
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/c.tx_"), QByteArray("SZDD\x88\xf0\x27\x33" "A\0\x03\0\0\0\x07" "cee", 18)));
  EXPECT_TRUE(putFile(f.program + QStringLiteral("/Update/a.txt"), "old a"));
  EXPECT_TRUE(putFile(f.program + QStringLiteral("/Update/docs/b.txt"), "old b"));
  // The second entry has no flags and is still copied. The first has different source and target
  // names, which shows that the backup is filed under the target's path.
  f.writePackage({{"COPY_FILE|new\\a.txt|a.txt", "|b.txt|docs\\b.txt", "FILE_COMPRESSED|c.tx_|c.txt"}},
                 QStringLiteral("\\Update"));
  // Backups are laid out relative to the install folder: Update/docs/b.txt is kept as
  // kept/docs/b.txt, without "Update".
  const QString backup = f.folders.work() + QStringLiteral("/kept");
  EXPECT_EQ(f.install({true, backup}), 0);
  EXPECT_EQ(fileBytes(f.program + QStringLiteral("/Update/a.txt")), QByteArray("new a"));
  EXPECT_EQ(fileBytes(f.program + QStringLiteral("/Update/docs/b.txt")), QByteArray("new b"));
  EXPECT_EQ(fileBytes(f.program + QStringLiteral("/Update/c.txt")), QByteArray("cee"));
  // The replaced files were kept, their folders made; a new file has nothing to keep.
  EXPECT_EQ(fileBytes(backup + QStringLiteral("/a.txt")), QByteArray("old a"));
  EXPECT_EQ(fileBytes(backup + QStringLiteral("/docs/b.txt")), QByteArray("old b"));
  EXPECT_FALSE(QFile::exists(backup + QStringLiteral("/c.txt")));

  // Without backing up, the target is simply replaced.
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/new/a.txt"), "newer a"));
  // The backup folder is named but switched off. Had a backup been made, kept/a.txt would now hold
  // "new a" in place of "old a".
  EXPECT_EQ(f.install({false, backup}), 0);
  EXPECT_EQ(fileBytes(f.program + QStringLiteral("/Update/a.txt")), QByteArray("newer a"));
  EXPECT_EQ(fileBytes(backup + QStringLiteral("/a.txt")), QByteArray("old a"));
}

// The old file must be kept before it is replaced. When that fails, the step counts as one failure
// and the target stays as it was, but the run still finishes.
TEST(Installer, AFailedBackupKeepsTheTarget) {
  Fixture f;
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/a.txt"), "new"));
  EXPECT_TRUE(putFile(f.program + QStringLiteral("/a.txt"), "precious"));
  // The backup folder cannot be made: a file stands in its way.
  const QString blocked = f.folders.work() + QStringLiteral("/blocked");
  EXPECT_TRUE(putFile(blocked, "a file"));
  f.writePackage({{"COPY_FILE|a.txt|a.txt"}});
  f.ui.expectMsgBox(QStringLiteral("Error copying file a.txt.  Will continue with installation."));
  EXPECT_EQ(f.install({true, blocked + QStringLiteral("/backup")}), 1);
  EXPECT_EQ(fileBytes(f.program + QStringLiteral("/a.txt")), QByteArray("precious"));
}

// Three steps fail for different reasons: no source, a source that does not expand, and a program
// that does not start. Each is reported and counted, and the later ones are still tried.
TEST(Installer, MissingSourcesAndFailedStepsAreCountedAndReported) {
  Fixture f;
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/bad.tx_"), "not compressed"));
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/data.ini"), "x"));
  f.starter.failFor(QStringLiteral("broken"));
  f.writePackage({{"COPY_FILE|gone.txt|gone.txt", "FILE_COMPRESSED|bad.tx_|bad.txt", "DEST_IS_COM|data.ini|broken"}});
  f.ui.expectMsgBox(QStringLiteral("Do you want to continue?"), platform::vbYes)
      .expectMsgBox(QStringLiteral("The file gone.txt was not found in the installation path."))
      .expectMsgBox(QStringLiteral("Error copying file bad.tx_.  Will continue with installation."))
      .expectMsgBox(QStringLiteral("Error copying file data.ini.  Will continue with installation."));
  EXPECT_EQ(f.install(), 3);
  // The expansion failed on its header, so no empty or partial target may be left behind.
  EXPECT_FALSE(QFile::exists(f.program + QStringLiteral("/bad.txt")));
  EXPECT_EQ(Installer::closingMessage(0), QStringLiteral("Installation complete and successful."));
  EXPECT_EQ(Installer::closingMessage(3),
            QStringLiteral("Installation finished, but 3 step(s) failed.  See the messages shown during the installation."));
  EXPECT_EQ(Installer::closingStyle(0), platform::vbInformation);
  EXPECT_EQ(Installer::closingStyle(3), platform::vbExclamation);
}

TEST(Installer, ProgramsAndSettingsRunOnlyWhenConfirmed) {
  Fixture f;
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/setup data.ini"), "x"));
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/a.txt"), "a"));
  // Seven lines give two settings of three lines each; "left over" begins a third group that is
  // not complete and must not show up in the question.
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/settings.txt"),
                      (kSuite + QStringLiteral("CurrentVersion\\General\r\nTipNum\r\n7\r\n") + kSuite +
                       QStringLiteral("CurrentVersion\\CSH\r\nSpeedHilite\r\n0\r\nleft over\r\n"))
                          .toUtf8()));
  // The program's command line is the Dest field and its Src is the file handed to it. Both
  // contain a blank, which tests the quoting.
  f.writePackage({{"COPY_FILE|a.txt|a.txt", "DEST_IS_COM|setup data.ini|\"my setup\" -q", "USE_REGISTRY|settings.txt|"}},
                 QStringLiteral("\\sub"));

  // No: nothing at all is done.
  f.ui.expectMsgBox(QStringLiteral("It will run these programs:\r\n    \"my setup\" -q \"") + f.packages +
                        QStringLiteral("/setup data.ini\"\r\n        in ") + f.program +
                        QStringLiteral("/sub\r\n\r\nIt will change these settings:\r\n    HKEY_CURRENT_USER\\") + kSuite +
                        QStringLiteral("CurrentVersion\\General, TipNum = \"7\"\r\n    HKEY_CURRENT_USER\\") + kSuite +
                        QStringLiteral("CurrentVersion\\CSH, SpeedHilite = \"0\"\r\n\r\nDo you want to continue?"),
                    platform::vbNo)
      .expectMsgBox(QStringLiteral("Installation did not complete."));
  // Stopping at the question is not a failed step, so the count stays 0 although the result is
  // Stopped.
  EXPECT_EQ(f.install({false, {}}, Installer::Result::Stopped), 0);
  // Even the install folder must not exist yet: the question comes before the first change to the
  // disk.
  EXPECT_FALSE(QFileInfo::exists(f.program + QStringLiteral("/sub")));
  EXPECT_TRUE(f.starter.starts().empty());
  EXPECT_EQ(ReadRegValue(platform::HKEY_CURRENT_USER, kSuite + QStringLiteral("CurrentVersion\\General"), "TipNum"), QString());
  EXPECT_EQ(f.ui.shown()[0].title, QStringLiteral("Installation"));
  EXPECT_EQ(f.ui.shown()[0].style, platform::vbYesNo | platform::vbQuestion);

  // Yes: the program starts in the install folder without a shell, the settings are written twice.
  f.ui.expectMsgBox(QStringLiteral("Do you want to continue?"), platform::vbYes);
  EXPECT_EQ(f.install(), 0);
  EXPECT_EQ(fileBytes(f.program + QStringLiteral("/sub/a.txt")), QByteArray("a"));
  // The recorder still covers the refused run, so a count of one also shows that the first run
  // started nothing.
  ASSERT_EQ(f.starter.starts().size(), 1u);
  EXPECT_EQ(f.starter.starts()[0].program, QStringLiteral("my setup"));
  // The source path is appended as the last argument and stays a single one despite the blank in
  // "setup data.ini".
  EXPECT_EQ(f.starter.starts()[0].arguments, (QStringList{"-q", f.packages + QStringLiteral("/setup data.ini")}));
  EXPECT_EQ(f.starter.starts()[0].workingFolder, f.program + QStringLiteral("/sub"));
  EXPECT_EQ(ReadRegValue(platform::HKEY_CURRENT_USER, kSuite + QStringLiteral("CurrentVersion\\General"), "TipNum"),
            QStringLiteral("7"));
  // The first setting is checked in the registry and the second in the mirror, so both places that
  // are written get read.
  EXPECT_EQ(platform::SettingsMirror::read(QStringLiteral("Tessarin97"), kSuite + QStringLiteral("CurrentVersion\\CSH"),
                                           QStringLiteral("SpeedHilite")),
            QStringLiteral("0"));
}

TEST(Installer, NoToTheRegistryQuestionStopsWhereItIs) {
  Fixture f;
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/a.txt"), "a"));
  EXPECT_TRUE(putFile(f.packages + QStringLiteral("/b.txt"), "b"));
  // The flag belongs to the second category, so the question comes up after the first category has
  // been copied. The entry for b.txt has no flags of its own; the category's flag alone brings up
  // the question.
  f.writePackage({{"COPY_FILE|a.txt|a.txt"}, {"|b.txt|b.txt"}}, QStringLiteral("\\"), {QString(), QStringLiteral("USE_REGISTRY")});
  f.ui.expectMsgBox(QStringLiteral("You have chosen to update the registry."), platform::vbNo)
      .expectMsgBox(QStringLiteral("Installation did not complete."));
  // Stopped with 0 failures: the answer No ends the run without counting b.txt as failed.
  EXPECT_EQ(f.install({false, {}}, Installer::Result::Stopped), 0);
  // What the earlier category installed stays.
  EXPECT_EQ(fileBytes(f.program + QStringLiteral("/a.txt")), QByteArray("a"));
  EXPECT_FALSE(QFile::exists(f.program + QStringLiteral("/b.txt")));
  EXPECT_EQ(f.ui.shown()[0].title, QStringLiteral("Registry"));
}

}  // namespace
