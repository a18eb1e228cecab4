/*
 * Publishes small projects through TransMan::Upload and checks the resulting folder tree, the
 * boxes shown and the answer given. Publication sets up the site, the project file and the
 * arguments; beforeFolderTransfer hands a test the window before the transfer begins, and
 * onDoEvents lets it look at or press something while the transfer runs. Expected boxes are
 * scripted before publish(), and pending() being 0 afterwards shows that all of them came. The
 * last test covers the refusals made by TransMan itself.
 */
#include "Ferrymond/FolderTransfer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include "Ferrymond/PublishNames.h"
#include "Ferrymond/TestProjects.h"
#include "Ferrymond/TransMan.h"
#include "common/TransMan.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kCompleted = QStringLiteral("Publishing to the folder is completed.");
// Only the first sentence of the box that Begin() shows; the real text goes on.
const QString kErrors = QStringLiteral("Errors occurred during publishing.");
const QString kNotFound = QStringLiteral("The source file was not found.  Continuing to publish project.");

// Members are initialised in the order declared, so `folders` must stay ahead of the paths built
// from its root. The constructor makes "pub" but not the target inside it: mkdir makes one level
// only, so the transfer can create the target only if its parent is there.
struct Publication {
  FreshFolders folders;
  ScriptedUi ui;
  TransMan transMan;
  QString site = folders.root() + "/site";
  QString target = folders.root() + "/pub/target";
  QString project = folders.root() + "/site.tnp";
  UploadArguments args;

  Publication() {
    QDir().mkpath(site);
    QDir().mkpath(folders.root() + "/pub");
    args.Filename = project;
    args.lpLocationData = target;
    // Off here, so that tree() lists the published files alone; tests that want info.txt switch it
    // on.
    args.bInfoFile = 0;
  }
  // Writes a source file and returns its path, so it can stand directly in a project list. The
  // contents include the name ("data of a.htm"), which would show up two files being mixed up;
  // empty data gives an empty file.
  QString source(const QString& name, const QByteArray& data = "data") {
    writeTestFile(site + "/" + name, data.isEmpty() ? QByteArray() : data + " of " + name.toUtf8());
    return site + "/" + name;
  }
  void project_(const QList<TestFolder>& f) { writeTestFile(project, testProjectText(f).toUtf8()); }
  platform::LocalResponse publish() { return transMan.Upload(args); }
  // Every file below `folder`, relative to it.
  static QStringList tree(const QString& folder) {
    QStringList out;
    // Folders are listed as well as files, and hidden entries too, so a temporary file left behind
    // would appear.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
  }
};

}  // namespace

TEST(FolderTransfer, PublishesEveryFolderPathAndTheSiteInformation) {
  Publication p;
  p.args.bInfoFile = 1;
  // "" and "/" both mean the target itself. "a/b" and "empty\win" cannot be made because their
  // parents are not there yet, so deep.htm and w.htm are absent from the tree expected below,
  // while top.htm still arrives.
  p.project_({{"", {{"a.htm", p.source("a.htm")}}},
              {"/", {{"b.htm", p.source("b.htm")}}},
              {"images", {{"logo.gif", p.source("logo.gif")}}},
              {"/images/gifs", {{"c.gif", p.source("c.gif")}}},
              {"a/b", {{"deep.htm", p.source("deep.htm")}}},  // listed before a: cannot be made
              {"a", {{"top.htm", p.source("top.htm")}}},
              {"empty\\win", {{"w.htm", p.source("w.htm")}}}});
  FolderTransfer* window = nullptr;
  p.transMan.beforeFolderTransfer = [&](FolderTransfer& w) {
    window = &w;
    // A fixed time lets the whole info.txt be compared with the stored one.
    w.clock = [] { return QDateTime(QDate(2031, 7, 4), QTime(9, 5, 3)); };
  };
  QString message;
  // The label is read while events run, since the window is closed by the time publish() returns.
  p.ui.onDoEvents = [&] {
    if (window) message = window->lblPubMsg->text();
  };
  // Two folders fail, yet the errors box comes once, after the completion box.
  p.ui.expectMsgBox(kCompleted).expectMsgBox(kErrors);
  EXPECT_TRUE(p.publish().ok);
  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_EQ(message, "Now publishing " + p.project + " to folder " + p.target + ".");
  EXPECT_EQ(Publication::tree(p.target),
            (QStringList{"a", "a.htm", "a/top.htm", "b.htm", "images", "images/gifs", "images/gifs/c.gif",
                         "images/logo.gif", "info.txt"}));
  EXPECT_EQ(readTestFile(p.target + "/images/gifs/c.gif"), QByteArray("data of c.gif"));
  QByteArray info = readTestFile(QStringLiteral(TESSARIN_TESTDATA "/info.txt"));
  // The project's path changes with each fresh folder, so the stored text holds a marker for it.
  info.replace("@PROJECT@", p.project.toUtf8());
  EXPECT_EQ(readTestFile(p.target + "/info.txt"), info);
  EXPECT_FALSE(p.transMan.busy());
}

TEST(FolderTransfer, StepsTheProjectBarPerFolder) {
  // The step is 100 / folders in whole numbers: 3 folders give 3 * 33 = 99, 150 give steps of 0,
  // and no folders give no step at all.
  const struct {
    int folders;
    int bar;
  } cases[] = {{0, 0}, {3, 99}, {150, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folders);
    Publication p;
    p.args.bInfoFile = 1;
    QList<TestFolder> folders;
    for (int i = 0; i < c.folders; ++i) folders.append({QStringLiteral("f%1").arg(i), {}});
    p.project_(folders);
    FolderTransfer* window = nullptr;
    // -1 is a value the bar is not expected to show, so a run without events cannot pass for a bar
    // at 0.
    int bar = -1;
    p.transMan.beforeFolderTransfer = [&](FolderTransfer& w) { window = &w; };
    // The last run of events comes before the closing boxes.
    p.ui.onDoEvents = [&] { bar = window ? window->ProgressBar2->value() : -1; };
    p.ui.expectMsgBox(kCompleted);
    p.publish();
    EXPECT_EQ(bar, c.bar);
    EXPECT_TRUE(QFile::exists(p.target + "/info.txt"));
  }
  // No project file at all: nothing copied, the site information written
  // with the defaults.
  Publication p;
  p.args.bInfoFile = 1;
  p.ui.expectMsgBox(kCompleted);
  p.publish();
  EXPECT_TRUE(readTestFile(p.target + "/info.txt").contains("Project Name:  Untitled Project\r\n"));
  EXPECT_TRUE(readTestFile(p.target + "/info.txt").contains("Version:       1.0\r\n"));
}

TEST(FolderTransfer, TakesTheFlagsAsPassed) {
  struct Case {
    const char* name;
    int create, overwrite, info;
    bool targetMade, infoWritten, replaced;
  };
  // Of the values tried, only 1 turns on creating folders and writing the information, while
  // overwrite is on for -1 as well. With creation off the target is never made, so the page cannot
  // be copied and the errors box is expected.
  const Case cases[] = {
      {"create 2 is off", 2, 1, 0, false, false, false},
      {"create -1 is off", -1, 1, 0, false, false, false},
      {"info 2 is off", 1, 1, 2, true, false, true},
      {"info -1 is off", 1, 1, -1, true, false, true},
      {"overwrite -1 is on", 1, -1, 1, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Publication p;
    p.args.bCreateFolders = c.create;
    p.args.bOverwrite = c.overwrite;
    p.args.bInfoFile = c.info;
    p.project_({{"", {{"page.htm", p.source("page.htm")}}}});
    if (c.targetMade) {
      QDir().mkpath(p.target);
      writeTestFile(p.target + "/page.htm", "old");
      QDir().rmdir(p.target);
      QDir().rmpath(p.target);
    }
    p.ui.expectMsgBox(kCompleted);
    if (!c.targetMade) p.ui.expectMsgBox(kErrors);
    p.publish();
    EXPECT_EQ(p.ui.pending(), 0);
    EXPECT_EQ(QFileInfo(p.target).isDir(), c.targetMade);
    EXPECT_EQ(QFile::exists(p.target + "/info.txt"), c.infoWritten);
    EXPECT_EQ(QFile::exists(p.target + "/page.htm"), c.replaced);
  }
  // An existing file is replaced without a question when overwrite is -1.
  Publication p;
  p.args.bOverwrite = -1;
  QDir().mkpath(p.target);
  // The old text has 22 bytes and the new one 16, so a tail left from the old file would show.
  writeTestFile(p.target + "/page.htm", "an old and longer page");
  p.project_({{"", {{"page.htm", p.source("page.htm")}}}});
  p.ui.expectMsgBox(kCompleted);
  p.publish();
  EXPECT_EQ(readTestFile(p.target + "/page.htm"), QByteArray("data of page.htm"));
}

TEST(FolderTransfer, MissingSourcesAreBoxedAndSummedUp) {
  Publication p;
  // The second folder is written by hand: it announces one item but gives no name or source for
  // it. That item accounts for the second not-found box.
  const QString text = testProjectText({{"", {{"gone.htm", p.site + "/gone.htm"}, {"ok.htm", p.source("ok.htm")}}}}) +
                       "[Folder2]\r\nFolder=two\r\nNumItems=1\r\n";
  // The helper's text counts one folder; the count is raised to take in the one added by hand.
  writeTestFile(p.project, text.toUtf8().replace("NumFolders=1", "NumFolders=2"));
  p.ui.expectMsgBox(kNotFound).expectMsgBox(kNotFound).expectMsgBox(kCompleted).expectMsgBox(kErrors);
  p.publish();
  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_EQ(Publication::tree(p.target), (QStringList{"ok.htm", "two"}));
}

TEST(FolderTransfer, NothingLandsOutsideTheTarget) {
  // A row is refused either for its folder path or for its item name. Paths fail for "..", a drive
  // letter or a leading double slash; names fail when they are empty, "." or "..", or contain a
  // slash or backslash.
  const struct {
    const char* path;
    const char* name;
    bool refused;
  } cases[] = {
      {"../x", "a.htm", true},   {"a/b", "a.htm", false}, {"..", "a.htm", true},      {"", "a.htm", false},
      {"C:\\x", "a.htm", true},  {"//etc", "a.htm", true}, {"a/../../b", "a.htm", true}, {"", "../up.htm", true},
      {"", "a/b.htm", true},     {"", "..", true},         {"", "", true},              {"", ".", true},
      {"", "a\\b.htm", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " | " + c.name);
    Publication p;
    // "a" must exist beforehand, because only the last level of "a/b" is made; otherwise that
    // allowed row would fail for want of a parent.
    QDir().mkpath(p.target + "/a");
    p.project_({{QString::fromUtf8(c.path), {{QString::fromUtf8(c.name), p.source("a.htm")}}}});
    // A refused folder is named in the box, else the refused item.
    const bool folderRefused = !PublishFolderNames(QString::fromUtf8(c.path));
    if (c.refused) p.ui.expectMsgBox(RefusedNameMessage(QString::fromUtf8(folderRefused ? c.path : c.name)));
    p.ui.expectMsgBox(kCompleted);
    if (c.refused) p.ui.expectMsgBox(kErrors);
    p.publish();
    EXPECT_EQ(p.ui.pending(), 0);
    // Outside the target nothing has changed.
    EXPECT_EQ(Publication::tree(p.folders.root() + "/pub").filter(QRegularExpression("^(?!target)")), QStringList{});
    // The sources stay as they were, even for "../up.htm" and the other names that lead elsewhere.
    EXPECT_EQ(Publication::tree(p.site), QStringList{"a.htm"});
    if (!c.refused) {
      // The name is looked for anywhere in the tree, as the allowed rows put it either in the
      // target or in a/b.
      EXPECT_EQ(Publication::tree(p.target).filter("a.htm").size(), 1);
    }
  }
  // An empty list means the target itself, nullopt a refused path. Backslashes separate like
  // slashes and "." is dropped, but "a/.." is refused even though it would end inside the target.
  const struct {
    const char* path;
    std::optional<QStringList> names;
  } paths[] = {{"", QStringList{}},          {"/", QStringList{}},       {"/images/gifs", QStringList{"images", "gifs"}},
               {"images/", QStringList{"images"}}, {"a\\b", QStringList{"a", "b"}}, {"./x", QStringList{"x"}},
               {"\\\\server\\x", std::nullopt},     {"c:", std::nullopt},          {"a/..", std::nullopt}};
  for (const auto& c : paths) EXPECT_EQ(PublishFolderNames(c.path), c.names) << c.path;
}

TEST(FolderTransfer, ATargetThatIsTheSourceFolderKeepsTheSources) {
  Publication p;
  // Source and destination are now the same files. CopyFileWithProgress notices this before it
  // would ask about overwriting, so only the completion box is expected.
  p.args.lpLocationData = p.site;
  p.project_({{"", {{"a.htm", p.source("a.htm")}, {"b.htm", p.source("b.htm")}}}});
  p.ui.expectMsgBox(kCompleted);
  p.publish();
  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_EQ(readTestFile(p.site + "/a.htm"), QByteArray("data of a.htm"));
  EXPECT_EQ(Publication::tree(p.site), (QStringList{"a.htm", "b.htm"}));
}

TEST(FolderTransfer, CancelAndTheCloseBoxAskThenStopBeforeTheNextFile) {
  const struct {
    const char* name;
    bool closeBox;
    int answer;
    QStringList copied;
  } cases[] = {{"Cancel, Yes", false, platform::vbYes, {"1.htm"}},
               {"Cancel, No", false, platform::vbNo, {"1.htm", "2.htm", "3.htm"}},
               {"close box, Yes", true, platform::vbYes, {"1.htm"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Publication p;
    p.project_({{"", {{"1.htm", p.source("1.htm")}, {"2.htm", p.source("2.htm")}, {"3.htm", p.source("3.htm")}}}});
    FolderTransfer* window = nullptr;
    p.transMan.beforeFolderTransfer = [&](FolderTransfer& w) {
      window = &w;
      // With an interval of 0 events run after every file. At the usual 40 ms these small files
      // could all be copied before the button is pressed.
      w.eventIntervalMs = 0;
    };
    bool pressed = false;
    p.ui.onDoEvents = [&] {
      // Waits until the first file has its final name, then acts once. `pressed` is set before the
      // click, so a further run of events inside the question would not press again.
      if (!window || pressed || !QFile::exists(p.target + "/1.htm")) return;
      pressed = true;
      if (c.closeBox)
        window->close();
      else
        window->cmdCancel->click();
    };
    p.ui.expectMsgBox("Are you sure you want to cancel publishing this project?", c.answer);
    // After Yes, Begin() stops at that same pause and no completion box follows; after No all
    // three files arrive.
    if (c.answer == platform::vbNo) p.ui.expectMsgBox(kCompleted);
    // A cancelled transfer still answers ok: the call itself was accepted.
    EXPECT_TRUE(p.publish().ok);
    EXPECT_EQ(p.ui.pending(), 0);
    EXPECT_EQ(Publication::tree(p.target), c.copied);
    EXPECT_FALSE(p.transMan.busy());
  }
}

TEST(TransMan, RefusesBadTargetsBadTypesAndASecondUpload) {
  const struct {
    const char* target;
    bool refused;
  } targets[] = {{"", true}, {"relative/web", true}, {"C:\\web", true}, {"web/", true}};
  for (const auto& t : targets) {
    Publication p;
    p.args.lpLocationData = t.target;
    const auto answer = p.publish();
    EXPECT_FALSE(answer.ok) << t.target;
    EXPECT_EQ(answer.error, TransMan::kRelativeTargetMessage);
    // A refused target is told to the caller only; no box appears and the manager stays free.
    EXPECT_TRUE(p.ui.shown().empty());
    EXPECT_FALSE(p.transMan.busy());
  }
  // Just one trailing slash or backslash is taken off, so "/srv/web//" keeps one, and "/" alone
  // stays whole.
  EXPECT_EQ(TransMan::targetFolder("/srv/web/"), "/srv/web");
  EXPECT_EQ(TransMan::targetFolder("/srv/web\\"), "/srv/web");
  EXPECT_EQ(TransMan::targetFolder("/srv/web//"), "/srv/web/");
  EXPECT_EQ(TransMan::targetFolder("/"), "/");

  {
    Publication p;
    p.args.iType = 2;
    // A wrong type is told in a box while the answer remains ok, the reverse of a refused target.
    // It is the only box, so nothing was published.
    p.ui.expectMsgBox("Invalid call to this function.");
    EXPECT_TRUE(p.publish().ok);
    EXPECT_EQ(p.ui.pending(), 0);
    EXPECT_EQ(p.ui.shown().size(), 1u);
  }

  Publication p;
  p.project_({{"", {{"a.htm", p.source("a.htm")}}}});
  std::optional<platform::LocalResponse> second;
  // Called from inside the first upload, so the manager is busy and must refuse at once without
  // disturbing the transfer that is running.
  p.transMan.beforeFolderTransfer = [&](FolderTransfer&) { second = p.transMan.Upload(p.args); };
  p.ui.expectMsgBox(kCompleted);
  EXPECT_TRUE(p.publish().ok);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->ok);
  EXPECT_EQ(second->error, TransMan::kBusyMessage);
  EXPECT_EQ(Publication::tree(p.target), QStringList{"a.htm"});
  // Arguments that are not Upload's are refused before anything shows.
  const auto wrong = p.transMan.handle({"Upload", {QStringLiteral("x"), 0}});
  EXPECT_FALSE(wrong.ok);
  // The refused call has not left the manager busy: it still reports itself ready.
  EXPECT_TRUE(p.transMan.handle({"Ready", {}}).value.toBool());
}
