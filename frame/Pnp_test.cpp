/*
 * Drives the package installer end to end against files on disk. Each test writes packages and
 * their source files into the Pnp folder, declares the boxes it expects, and then has Pass run
 * Form_Load and, when that answers true, the modal window with its timer. Afterwards it compares
 * what landed in the program folder, what is left in Pnp, and mostly the log too. The boxes have
 * to be declared before the run, because they are answered while it is going on.
 */
#include "frame/Pnp.h"

#include <gtest/gtest.h>

#include "frame/testdata/QtPrint.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "frame/shared/AppState.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kInvalidInf =
    QStringLiteral("Invalid INF file.  Please contact your application vendor for an updated INF file.");

QString program() { return platform::programFolder(); }
QString pnp() { return program() + QStringLiteral("/Pnp"); }

// Makes the parent folder first, since QFile::open does not create folders. A failed ASSERT leaves
// only this helper, and the calling test goes on.
void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The marker keeps an absent file apart from an empty one, which gives an empty array.
QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A package named `name` with its display name and groups of three lines.
void package(const QString& name, const QByteArray& display, const QList<QByteArray>& groups,
             const QByteArray& header = "[FILES]") {
  // Builds the lines a package is made of: the display name on the second line, then the header,
  // the number of groups, and for each group the source, the folder and the target name. Six
  // strings in `groups` give the count 2.
  QByteArray text = "[Package]\r\nName=" + display + "\r\n\r\n" + header + "\r\n" +
                    QByteArray::number(groups.size() / 3) + "\r\n";
  for (const QByteArray& line : groups) text += line + "\r\n";
  write(pnp() + '/' + name, text);
}

// An absent folder also gives an empty list.
QStringList pnpFiles() { return QDir(pnp()).entryList(QDir::Files, QDir::Name); }

QString log() { return QString::fromUtf8(read(program() + QStringLiteral("/Tessarin.log"))); }

// Every file below `folder`, as paths relative to it.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  // Hidden files are included, so a leftover dot file would show up in a comparison.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  // The iterator promises no order; sorting lets two listings be compared as lists.
  files.sort();
  return files;
}

// Members are built in this order and destroyed in reverse: `state` has to exist before `window`
// takes it, and the folders and the scripted interface outlast the window.
struct Pass {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  Pnp window{state};
  Pass() { state.debugMode = true; }
  // Runs the installer as start-up does; the two seconds pass at once.
  bool run() {
    const bool shown = window.Form_Load();
    if (shown) {
      // The handler is registered before showModal, which is where it is called.
      ui.expectModal("Pnp", [this](QWidget&) { window.Timer1_Timer(); });
      platform::ui().showModal(window);
    }
    return shown;
  }
};

}  // namespace

TEST(Pnp, WithoutPackagesTheWindowNeverShows) {
  {
    // The inner block ends this pass, and with it its folders, before the second one is built.
    Pass pass;  // no Pnp folder at all
    ASSERT_FALSE(QFileInfo::exists(platform::xdgDataHome() + "/Tessarin 97/Pnp"));
    EXPECT_FALSE(pass.run());
    EXPECT_TRUE(QFileInfo(pnp()).isDir());
    EXPECT_TRUE(pass.ui.shown().empty());
  }
  Pass pass;  // an empty one, with a stray file that is no package
  write(pnp() + "/readme.txt", "not a package");
  EXPECT_FALSE(pass.run());
  EXPECT_EQ(pnpFiles(), QStringList({"readme.txt"}));
  EXPECT_TRUE(pass.ui.shown().empty());
}

// Plain character order would put "B.INF" before "a.inf", so the expected order shows that case is
// ignored. The spellings of the header and of $APPPATH$ vary for the same reason.
TEST(Pnp, InstallsEveryPackageInNameOrderAndClearsThemAway) {
  Pass pass;
  write(pnp() + "/one.htm", "first");
  write(pnp() + "/two.css", "second");
  write(pnp() + "/shared.gif", "from b");
  package("B.INF", "Second Component", {"two.css", "$apppath$\\styles", "two.css", "shared.gif", "$APPPATH$", "same.gif"});
  package("a.inf", "First Component", {"one.htm", "$APPPATH$\\HELP", "one.htm"}, "[files]");
  write(program() + "/same.gif", "old");
  EXPECT_TRUE(pass.run());

  EXPECT_EQ(pass.window.packages(), QStringList({pnp() + "/a.inf", pnp() + "/B.INF"}));
  // The label keeps the name of the package handled last.
  EXPECT_EQ(pass.window.lblComponent->text(), "Second Component");
  EXPECT_EQ(read(program() + "/Help/one.htm"), "first");
  EXPECT_EQ(read(program() + "/styles/two.css"), "second");
  EXPECT_EQ(read(program() + "/same.gif"), "from b") << "a package may replace a program-folder file";
  // Both packages and their three source files are gone.
  EXPECT_TRUE(pnpFiles().isEmpty());
  ASSERT_EQ(pass.ui.shown().size(), 1u);
  EXPECT_EQ(pass.ui.shown().at(0).kind, "modal");
  const QString lines = log();
  EXPECT_LT(lines.indexOf("Plug and Play component " + pnp() + "/a.inf found"),
            lines.indexOf("Plug and Play component " + pnp() + "/B.INF found"));
  EXPECT_TRUE(lines.contains("Finished Plug and Play check"));
}

// A package counts as a whole: because its second group is refused, even the valid first group may
// leave nothing in the program folder.
TEST(Pnp, APackageThatDoesNotCheckOutWritesNothingAndStays) {
  Pass pass;
  write(pnp() + "/good.txt", "good");
  write(pnp() + "/first.txt", "first of the bad one");
  write(pnp() + "/evil.txt", "evil");
  // The first group is fine; the second leaves the program folder.
  package("bad.inf", "Bad", {"first.txt", "$APPPATH$", "first.txt", "evil.txt", "../x", "evil.txt"});
  package("good.inf", "Good", {"good.txt", "$APPPATH$\\HELP", "good.txt"});
  pass.ui.expectMsgBox("The file " + pnp() + "/bad.inf is invalid because the file format is incorrect");
  // Taken after the packages are written, so the listing includes the Pnp files.
  const QStringList before = filesBelow(program());
  EXPECT_TRUE(pass.run());

  EXPECT_EQ(pass.ui.pending(), 0);
  EXPECT_FALSE(QFileInfo::exists(program() + "/first.txt"));
  // "../x" taken from the program folder would end up in a folder x beside it.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(program()).path() + "/x/evil.txt"));
  EXPECT_EQ(read(program() + "/Help/good.txt"), "good");
  EXPECT_EQ(pnpFiles(), QStringList({"bad.inf", "evil.txt", "first.txt"}));
  // Once the installed file and the log are taken out, the listing must equal the old one less the
  // good package and its source. Any other file added or lost fails here.
  QStringList after = filesBelow(program());
  after.removeAll("Help/good.txt");
  after.removeAll("Tessarin.log");
  QStringList expected = before;
  expected.removeAll("Pnp/good.inf");
  expected.removeAll("Pnp/good.txt");
  EXPECT_EQ(after, expected);
  EXPECT_TRUE(log().contains(
      "Errors occured during installation of Plug and Play component declared by the file " + pnp() + "/bad.inf"));
  EXPECT_TRUE(log().contains(pnp() + "/bad.inf was not installed and stays"));
}

TEST(Pnp, BadPackagesAreReportedAndTheNextStillInstalls) {
  struct Case {
    const char* name;
    QByteArray text;
    bool invalidInf;  // the header box rather than the invalid-file box
  };
  // Each text breaks one thing: the header lacks its brackets, the count is no number, is negative
  // or exceeds the lines present, the second of two groups stops after one line, or the source
  // does not exist. The binary text gives its length of 17 because it holds zero bytes, at which a
  // plain literal would end.
  const Case cases[] = {
      {"header", "x\r\n-----Header\r\nx\r\nFILES\r\n1\r\nsrc.txt\r\n$APPPATH$\r\nsrc.txt\r\n", true},
      {"count-abc", "x\r\n-----Count\r\nx\r\n[FILES]\r\nabc\r\nsrc.txt\r\n$APPPATH$\r\nsrc.txt\r\n", false},
      {"count-minus", "x\r\n-----Count\r\nx\r\n[FILES]\r\n-1\r\nsrc.txt\r\n$APPPATH$\r\nsrc.txt\r\n", false},
      {"count-huge", "x\r\n-----Count\r\nx\r\n[FILES]\r\n99999\r\nsrc.txt\r\n$APPPATH$\r\nsrc.txt\r\n", false},
      {"truncated", "x\r\n-----Cut\r\nx\r\n[FILES]\r\n2\r\nsrc.txt\r\n$APPPATH$\r\nsrc.txt\r\nsrc.txt\r\n", false},
      {"missing-source", "x\r\n-----Gone\r\nx\r\n[FILES]\r\n1\r\ngone.txt\r\n$APPPATH$\r\nlater.txt\r\n", false},
      {"binary", QByteArray("\x01\x02\r\n\xff\xfe\x00\x00\x01\x02\r\n\x00\r\n\x7f\x80\r\n", 17), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Pass for each case keeps one case's leftovers out of the next.
    Pass pass;
    write(pnp() + "/src.txt", "src");
    write(pnp() + "/ok.txt", "ok");
    // The "a-" prefix sorts the bad package ahead of b.inf, so the good one runs after the
    // failure.
    write(pnp() + "/a-" + c.name + ".inf", c.text);
    package("b.inf", "Fine", {"ok.txt", "$APPPATH$", "later.txt"});
    if (c.invalidInf)
      pass.ui.expectMsgBox(kInvalidInf);
    else
      pass.ui.expectMsgBox(QStringLiteral("/a-%1.inf is invalid").arg(c.name));
    EXPECT_TRUE(pass.run());
    EXPECT_EQ(pass.ui.pending(), 0);
    EXPECT_EQ(read(program() + "/later.txt"), "ok") << "the next package still installs";
    EXPECT_FALSE(QFileInfo::exists(program() + "/src.txt"));
    EXPECT_TRUE(QFileInfo::exists(pnp() + "/a-" + c.name + ".inf"));
    EXPECT_TRUE(QFileInfo::exists(pnp() + "/src.txt")) << "a staying package keeps what it names";
  }
}

// Covers three outcomes in one run: a-short.inf is only logged, b.inf installs, and c.inf fails
// with a box because gone.txt does not exist.
TEST(Pnp, UnreadablePackagesArePassedOverAndOnlyWhatInstalledGoes) {
  Pass pass;
  write(pnp() + "/a-short.inf", "only one line");
  write(pnp() + "/common.txt", "common");
  write(pnp() + "/only-b.txt", "b");
  // c names a source that b also names, and fails: the shared file stays.
  package("b.inf", "Installs", {"common.txt", "$APPPATH$", "common.txt", "only-b.txt", "$APPPATH$", "only-b.txt"});
  package("c.inf", "Fails", {"common.txt", "$APPPATH$", "c1.txt", "gone.txt", "$APPPATH$", "c2.txt"});
  pass.ui.expectMsgBox("/c.inf is invalid");
  EXPECT_TRUE(pass.run());
  EXPECT_EQ(read(program() + "/common.txt"), "common");
  EXPECT_EQ(read(program() + "/only-b.txt"), "b");
  EXPECT_EQ(pass.window.installed(), QStringList({pnp() + "/b.inf"}));
  // only-b.txt goes with b.inf; common.txt stays because c.inf, which stays, still names it.
  EXPECT_EQ(pnpFiles(), QStringList({"a-short.inf", "c.inf", "common.txt"}));
  EXPECT_TRUE(log().contains(pnp() + "/a-short.inf cannot be read"));
  // The name is shown even for a package that then fails.
  EXPECT_EQ(pass.window.lblComponent->text(), "Fails");
}
