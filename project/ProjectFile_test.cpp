/*
 * Checks the project file from both ends: the text format alone, then saving and loading through a
 * session and its window. Saved files are compared byte by byte with stored samples, so key order
 * and line ends count. The loading tests write small files and look at how much reached the
 * header, the window and the tables before the load stopped. Most use the shared fixture, with
 * extra sessions where a window must start empty.
 */
#include "project/ProjectFile.h"

#include <QFile>
#include <signal.h>
#include <sys/resource.h>

#include "platform/ProfileFile.h"
#include "platform/TextFile.h"
#include "project/ProjectTesting.h"

namespace {

using namespace ProjectFormat;

// The directory is a string literal macro, joined to "/" when compiled.
QString testdata(const char* name) { return QStringLiteral(TESSARIN_TESTDATA "/") + QLatin1String(name); }

// The pictures are given as plain numbers, so renumbering the enum makes this test fail.
TEST(ProjectFormat, TypePicturesCountLetterCase) {
  const struct {
    const char* type;
    int image;
  } cases[] = {{"TEXT/HTML", 23},       {"TEXT/TEXT", 21},  {"IMAGE/GIF", 22}, {"IMAGE/JPEG", 22},
               {"OBJECT/SHORTCUT", 20}, {"text/html", 20},  {"Image/Gif", 20}, {"", 20},
               {"TEXT/HTML ", 20},      {"APPLICATION/X", 20}};
  for (const auto& c : cases) EXPECT_EQ(imageForType(QLatin1String(c.type)), c.image) << c.type;
}

TEST(ProjectFormat, ALineBreakInAValueIsWrittenAsOneBlank) {
  ProjectHeader header;
  // Holds all three kinds of break: CR LF, a lone CR and a lone LF.
  header.ProjectName = QStringLiteral("one\r\ntwo\rthree\nfour");
  // Written as it stands, this would put a [Folder1] section into the middle of the header.
  header.ProjectCreator = QStringLiteral("x\r\n[Folder1]\r\nName=FOLDER9");
  const QString text = projectText(header, {}, {});
  EXPECT_TRUE(text.contains(QStringLiteral("\r\nProjectName=one two three four\r\n")));
  // The break would have made a folder section of its own.
  const ProjectRead read = readProject(platform::ProfileFile::fromText(text), todayText());
  EXPECT_EQ(read.ProjectCreator, QStringLiteral("x [Folder1] Name=FOLDER9"));
  EXPECT_EQ(*read.NumFolders, 0);
  EXPECT_TRUE(read.folders.empty());
}

TEST_F(ProjectTest, AHeaderNeverSetWritesAnEmptyNameAndNoCounts) {
  session.CreateProjectDoc();
  ASSERT_TRUE(save(path("new.ztp")));
  // The byte comparison also covers the CR LF line ends and the empty line after the section.
  EXPECT_EQ(fileBytes(path("new.ztp")), fileBytes(testdata("header_only.ztp")));

  ProjectSession fresh(app);
  ProjectFile project(fresh);
  project.setProjectFile(path("new.ztp"));
  ASSERT_TRUE(project.OpenProject());
  // The saved file has "ProjectName=" with nothing after it. A key that is present reads as "", so
  // the root does not fall back to "Untitled Project".
  EXPECT_EQ(fresh.window().TreeView1->rootNode()->text(0), QString());
  EXPECT_EQ(fresh.window().windowTitle(), QStringLiteral("Project Window - [") + path("new.ztp") + "]");
}

TEST_F(ProjectTest, TwoFoldersAndThreeFilesSavedAndOpenedAgain) {
  // The two counts are left at 0 on purpose of the check below: the file takes its counts from the
  // tables, and loading it sets them to 3 and 2.
  session.header = {QStringLiteral("Harbour Site"), QStringLiteral("Ann Lee"), QStringLiteral("http://harbour.test"),
                    QStringLiteral("index.htm"), 0, 0};
  w().addFolder({"Webroot", "FOLDER1", "Images"});
  // FOLDER1 has to exist already, since a row is placed below the node its first value names.
  w().addFolder({"FOLDER1", "FOLDER2", "Icons"});
  // A shortcut shows picture 20, and a file targeted in its properties keeps
  // its NOTSET key, until the project is read again.
  w().addFile({"index.htm", "Webroot", "TEXT/HTML", "12-21-1997", "01-02-1998", "1.0", "/site/index.htm"}, kOtherImage);
  w().addFile({"logo.gif", "FOLDER1", "IMAGE/GIF", "12-21-1997", "12-21-1997", "2.1", "NOTSET2"}, kPictureImage);
  QTreeWidgetItem* notes =
      w().addFile({"notes.txt", "FOLDER2", "TEXT/TEXT", "12-22-1997", "12-22-1997", "1.0", "NOTSET3"}, kTextImage);
  ProjectFileEntry targeted = w().fileEntry(w().fileRow(notes));
  targeted.Data = QStringLiteral("/site/notes.txt");
  // Changes the row's Data but not the node's key, so the tree goes on listing NOTSET3.
  w().setFileEntry(w().fileRow(notes), targeted);
  const QStringList before = nodes(), files = fileRows(), folders = folderRows();
  // Each entry is key, text and picture. What lies inside a folder is listed before the folder's
  // next sibling, so notes.txt in FOLDER2 comes ahead of logo.gif in FOLDER1.
  EXPECT_EQ(before, (QStringList{"Webroot:Web Root:5", "FOLDER1:Images:5", "FOLDER2:Icons:5", "NOTSET3:notes.txt:21",
                                 "NOTSET2:logo.gif:22", "/site/index.htm:index.htm:20"}));

  ASSERT_TRUE(save(path("site.ztp")));
  EXPECT_EQ(fileBytes(path("site.ztp")), fileBytes(testdata("two_folders.ztp")));

  // Read into a window that was never used: the same rows in the same order,
  // the nodes keyed by Data with the pictures of their types.
  ui.expectMsgBox("discard any changes", platform::vbYes);
  // The old tree has to go first: a load adds to what is there and would stop at a key already in
  // use.
  w().close();
  ASSERT_TRUE(open(path("site.ztp")));
  EXPECT_EQ(fileRows(), files);
  EXPECT_EQ(folderRows(), folders);
  EXPECT_EQ(w().files()[0].Modified, QStringLiteral("01-02-1998"));
  EXPECT_EQ(tree().rootNode()->text(0), QStringLiteral("Harbour Site"));
  // Two entries differ from before. The notes node is now keyed by its path, and index.htm has
  // picture 23 from its type in place of the 20 it was added with.
  EXPECT_EQ(nodes(), (QStringList{"Webroot:Web Root:5", "FOLDER1:Images:5", "FOLDER2:Icons:5",
                                  "/site/notes.txt:notes.txt:21", "NOTSET2:logo.gif:22",
                                  "/site/index.htm:index.htm:23"}));
  EXPECT_EQ(session.entries.size(), 3u);
  EXPECT_EQ(session.header.NumFiles, 3);
  EXPECT_EQ(session.header.NumFolders, 2);
  EXPECT_EQ(session.header.ProjectCreator, QStringLiteral("Ann Lee"));
}

// What a load leaves: the result, the window, the root, the tables, the box.
TEST_F(ProjectTest, ReadingTable) {
  const QString today = todayText();
  // The prefix has 6 characters, so the value is 300 long.
  const QString longData = QStringLiteral("/site/") + QString(294, QLatin1Char('d'));
  const struct {
    const char* name;
    QString text;  // null: no file at all
    bool result;
    bool shown;
    QString root;
    // Folder rows are Path|Name|Text and file rows FileName|Path|Type|Version|Data. Dates are left
    // out here and checked on their own.
    QStringList folders;
    QStringList files;
    // The box a case must bring up, or null. When folder 2 of 3 is unnamed, folder C is never
    // added; file f1 goes below A, then f2 finds no node C and the load fails, so f3 is not
    // reached.
    const char* message;
  } cases[] = {
      {"keys present but empty",
       "[Header]\r\nProjectName=\r\nBaseURL=\r\nNumFiles=1\r\n[File1]\r\nFileName=\r\nType=\r\nVersion=\r\n",
       true, true, "", {}, {"|Webroot|||"}, nullptr},
      {"keys missing", "[header]\r\nnumfiles=1\r\n", true, true, "Untitled Project", {}, {"|Webroot|TEXT/HTML|1.0|"},
       nullptr},
      {"folder 2 of 3 unnamed",
       "[Header]\nNumFolders=3\nNumFiles=3\n[Folder1]\nName=A\nText=a\n[Folder2]\nName=\n[Folder3]\nName=C\n"
       "[File1]\nFileName=f1\nPath=A\nData=/1\n[File2]\nFileName=f2\nPath=C\nData=/2\n[File3]\nData=/3\n",
       false, true, "Untitled Project", {"Webroot|A|a"}, {"f1|A|TEXT/HTML|1.0|/1"},
       "Error in loading folder 2:  unnamed folders are not allowed."},
      {"a missing folder section is unnamed", "[Header]\nNumFolders=1\nNumFiles=0\n", true, true, "Untitled Project",
       {}, {}, "Error in loading folder 1:  unnamed folders are not allowed."},
      {"a count that is no number", "[Header]\nProjectName=Kept\nNumFiles=abc\n", false, false, "Untitled Project",
       {}, {}, nullptr},
      {"a count past 16 bits", "[Header]\nNumFiles=0\nNumFolders=40000\n", false, false, "Untitled Project", {}, {},
       nullptr},
      {"no such file", QString(), true, true, "Untitled Project", {}, {}, nullptr},
      {"a long Data read whole", "[Header]\nNumFiles=1\n[File1]\nFileName=long\nData=" + longData + "\n", true,
       true, "Untitled Project", {}, {"long|Webroot|TEXT/HTML|1.0|" + longData}, nullptr},
      {"a negative NumFolders reads none", "[Header]\nNumFolders=-2\nNumFiles=1\n[Folder1]\nName=A\n[File1]\nData=/x\n",
       true, true, "Untitled Project", {}, {"|Webroot|TEXT/HTML|1.0|/x"}, nullptr},
      {"a negative NumFiles fails after the folders",
       "[Header]\nProjectName=P\nNumFolders=1\nNumFiles=-1\n[Folder1]\nName=A\nText=a\n", false, true, "P",
       {"Webroot|A|a"}, {}, nullptr},
      {"a folder before its parent", "[Header]\nNumFolders=2\n[Folder1]\nPath=B\nName=A\n[Folder2]\nName=B\n",
       false, true, "Untitled Project", {}, {}, nullptr},
      {"a key used twice", "[Header]\nNumFiles=3\n[File1]\nData=/x\n[File2]\nData=/x\n[File3]\nData=/y\n", false,
       true, "Untitled Project", {}, {"|Webroot|TEXT/HTML|1.0|/x"}, nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A path of its own for each case keeps the file of an earlier one from being read by "no such
    // file".
    const QString file = path(QStringLiteral("case%1.ztp").arg(++n));
    // Null means that no file is written, which is not the same as an empty file.
    if (!c.text.isNull()) {
      ASSERT_TRUE(writeBytes(file, c.text.toUtf8()));
    }
    if (c.message) ui.expectMsgBox(QLatin1String(c.message));
    ProjectSession fresh(app);
    // Loads the window before the project is opened. Its visibility afterwards then shows whether
    // OpenProject got far enough to show it.
    fresh.window();
    ProjectFile project(fresh);
    project.setProjectFile(file);
    EXPECT_EQ(project.OpenProject(), c.result);
    projectWindow& got = fresh.window();
    EXPECT_EQ(got.isVisible(), c.shown);
    // With a bad count the root keeps its starting text even if the file gave a ProjectName,
    // because the load stops before it touches the tree.
    EXPECT_EQ(got.TreeView1->rootNode()->text(0), c.root);
    QStringList files, folders;
    for (const ProjectFileEntry& e : got.files())
      files << QStringList{e.FileName, e.Path, e.Type, e.Version, e.Data}.join(QLatin1Char('|'));
    for (const ProjectFolderEntry& e : got.folders()) folders << QStringList{e.Path, e.Name, e.Text}.join('|');
    EXPECT_EQ(folders, c.folders);
    EXPECT_EQ(files, c.files);
    // None of the cases gives a Created key, so every row must have the default date.
    for (const ProjectFileEntry& e : got.files()) EXPECT_EQ(e.Created, today);
    // Title and Tag are set once both counts are good, and stay set when a later folder or file
    // fails.
    if (c.shown) {
      EXPECT_EQ(got.windowTitle(), "Project Window - [" + file + "]");
      EXPECT_EQ(got.Tag, file);
    }
    EXPECT_EQ(ui.pending(), 0);
  }
}

TEST_F(ProjectTest, TheHeaderKeepsWhatWasReadBeforeABadCount) {
  ASSERT_TRUE(writeBytes(path("bad.ztp"), "[Header]\nProjectName=Kept\nBaseURL=\nNumFiles=abc\n"));
  EXPECT_FALSE(open(path("bad.ztp")));
  EXPECT_EQ(session.header.ProjectName, QStringLiteral("Kept"));
  // The key is present but empty, so it stays "". The file below leaves the key out and gets the
  // placeholder.
  EXPECT_EQ(session.header.BaseURL, QString());
  EXPECT_EQ(session.header.IndexFile, QStringLiteral("index.htm"));
  // Asks for the window without loading one. Either there is none or it is hidden; both mean that
  // the failed load showed nothing.
  EXPECT_FALSE(session.loadedWindow() && session.loadedWindow()->isVisible());

  // A missing BaseURL is a placeholder address without a closing slash.
  ASSERT_TRUE(writeBytes(path("plain.ztp"), "[Header]\n"));
  EXPECT_TRUE(open(path("plain.ztp")));
  EXPECT_EQ(session.header.BaseURL, kPlaceholderBaseURL);
  EXPECT_FALSE(kPlaceholderBaseURL.endsWith(QLatin1Char('/')));
}

TEST_F(ProjectTest, ALoadIntoAShownProjectAddsToItAndStopsAtAUsedKey) {
  ASSERT_TRUE(writeBytes(path("a.ztp"), "[Header]\nNumFiles=1\n[File1]\nFileName=a\nData=/a\n"));
  ASSERT_TRUE(writeBytes(path("b.ztp"),
                         "[Header]\nNumFiles=3\n[File1]\nFileName=b\nData=/b\n[File2]\nFileName=a again\nData=/a\n"
                         "[File3]\nFileName=c\nData=/c\n"));
  ASSERT_TRUE(open(path("a.ztp")));
  // File b goes in at place 0, then "/a" is found in use and the load ends, so "/c" is never
  // tried.
  EXPECT_FALSE(open(path("b.ztp")));
  // Rows go in at their place in the file, before what was there.
  EXPECT_EQ(fileRows(), (QStringList{"b|Webroot|TEXT/HTML|1.0|/b", "a|Webroot|TEXT/HTML|1.0|/a"}));
  // The title already names the second file, since it is set before any row is added.
  EXPECT_EQ(w().windowTitle(), "Project Window - [" + path("b.ztp") + "]");
}

TEST_F(ProjectTest, AFailedSaveReportsItAndKeepsTheOldFile) {
  // An empty path is turned away before anything is written, so the directory stays empty.
  EXPECT_FALSE(save(QString()));
  EXPECT_TRUE(QDir(site).isEmpty());
  // Missing directories are not created for a save.
  EXPECT_FALSE(save(path("no/such/folder/x.ztp")));

  // A file too big for the process's limit stops the write in the middle.
  ASSERT_TRUE(writeBytes(path("old.ztp"), "[Header]\r\nProjectName=Old\r\n"));
  // Each file section takes over 100 bytes, so fifty of them come to more than 5000, well past the
  // limit of 1024 set below.
  for (int i = 0; i < 50; ++i)
    w().addFile({"page.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "/p" + QString::number(i)}, 23);
  struct rlimit limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Lowers just the soft limit. The hard limit is kept, so the process may raise the soft one
  // again afterwards.
  const struct rlimit small {1024, limit.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the save can report.
  signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit holds for the whole process, so it is in force for the save alone and the result is
  // checked after it is lifted.
  const bool saved = save(path("old.ztp"));
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(saved);
  EXPECT_EQ(fileBytes(path("old.ztp")), QByteArray("[Header]\r\nProjectName=Old\r\n"));
  // No partly written file may be left beside the old one.
  EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList{"old.ztp"});
}

TEST_F(ProjectTest, AFileInTheWindowsCodePageStaysInItWhileTheTextFits) {
  // The first name fits Windows-1252, which has both the accented letter and the euro sign. The
  // second has characters that the code page lacks.
  for (const QString& name : {QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("\u65e5\u672c")}) {
    SCOPED_TRACE(name.toStdString());
    // Written anew in each round, because the second must also start from a code page file. The
    // byte E9 followed by CR is not valid UTF-8, and in Windows-1252 it is the accented e.
    ASSERT_TRUE(writeBytes(path("cp.ztp"), "[Header]\r\nProjectName=Caf\xe9\r\n"));
    ASSERT_TRUE(open(path("cp.ztp")));
    EXPECT_EQ(session.header.ProjectName, QStringLiteral("Caf\u00e9"));
    session.header.ProjectName = name;
    ASSERT_TRUE(save(path("cp.ztp")));
    const auto back = platform::readTextFile(path("cp.ztp"));
    ASSERT_TRUE(back);
    // The name starting with C is the one that fits, so its file keeps the code page while the
    // other changes to UTF-8.
    EXPECT_EQ(back->encoding, name.startsWith('C') ? platform::Encoding::Windows1252 : platform::Encoding::Utf8);
    EXPECT_TRUE(back->text.contains("ProjectName=" + name));
  }
}

TEST_F(ProjectTest, AddFileGoesBelowItsParentDatedTodayAndNeverTwice) {
  ProjectFile project(session);
  QString error;
  ASSERT_TRUE(project.AddFile("readme.txt", "Webroot", "TEXT/TEXT", "2.0", "C:\\Site\\readme.txt", &error));
  // Adding a file loads the window when needed but does not show it.
  EXPECT_FALSE(w().isVisible());
  QTreeWidgetItem* added = node("C:\\Site\\readme.txt");
  ASSERT_TRUE(added);
  EXPECT_EQ(ProjectTreeView::key(added->parent()), QStringLiteral("Webroot"));
  // 21 is the text picture, which follows from TEXT/TEXT.
  EXPECT_EQ(ProjectTreeView::image(added), 21);
  EXPECT_EQ(added->text(0), QStringLiteral("readme.txt"));
  const ProjectFileEntry row = w().files().at(0);
  EXPECT_EQ(row.Created, todayText());
  EXPECT_EQ(row.Modified, todayText());
  EXPECT_EQ(row.Version, QStringLiteral("2.0"));

  // Three refusals: a key used by the file just added, a parent that does not exist, and the key
  // of the root node. Keys are shared by the whole tree, so a file cannot take "Top" either.
  const struct {
    const char* parent;
    const char* data;
    const char* error;
  } refused[] = {{"Webroot", "C:\\Site\\readme.txt", "Key is not unique in collection"},
                 {"FOLDER7", "/other.txt", "Element not found"},
                 {"Webroot", "Top", "Key is not unique in collection"}};
  for (const auto& r : refused) {
    EXPECT_FALSE(project.AddFile("again.txt", r.parent, "TEXT/TEXT", "1.0", r.data, &error)) << r.data;
    EXPECT_EQ(error, QLatin1String(r.error));
  }
  EXPECT_EQ(w().files().size(), 1u);
  // The root, Webroot and the one file added, so the refused calls left no node behind.
  EXPECT_EQ(tree().nodeCount(), 3);
}

}  // namespace
