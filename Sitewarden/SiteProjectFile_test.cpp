/*
 * Checks the project file from both ends: the text written for known projects is compared with
 * stored files, and texts written by hand show what the reader takes, fills in or refuses. Tests
 * about missing, unreadable or unwritable files work in a fresh folder on disk, while others feed
 * text straight to LoadProjectIndex. Where the form of dates matters, a UsDates sets the default
 * locale and puts it back. The last test covers the project classes and path helpers without any
 * file.
 */
#include "Sitewarden/SiteProjectFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "Sitewarden/ShortDate.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileString.h"
#include "tests/support/FreshFolders.h"

namespace {

// Dates in these tests read and write in the US short form.
struct UsDates {
  // A default QLocale is the one in force when the object is made, before the constructor body
  // changes it.
  QLocale before;
  UsDates() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  ~UsDates() { QLocale::setDefault(before); }
};

// The marker makes a file that cannot be opened differ from an empty one.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString golden(const char* name) { return QStringLiteral(TESSARIN_TESTDATA "/") + QLatin1String(name); }

ProjectLoad fromText(const QString& text) {
  return LoadProjectIndex(platform::ProfileFile::fromText(text));
}

// The fixture mixes filled and empty versions and comments. Its dates have one-digit and two-digit
// parts, 3/7/1998 and 12/24/2031 in the US form, so padding would show. Changing a value here
// means changing two-by-three.tnp as well.
SiteProject twoFoldersOfThree() {
  SiteProject p;
  p.Project.Name = QStringLiteral("Harbour Site");
  p.Project.BaseURL = QStringLiteral("http://harbour.example/");
  p.Project.Copyright = QStringLiteral("(c) 1998 the harbour");
  p.Project.Creator = QStringLiteral("webmaster");
  p.Project.Notes = QStringLiteral("first draft");
  p.Project.Version = QStringLiteral("2.1");
  p.Project.IndexFile = QStringLiteral("/index.htm");
  const QDate created(1998, 3, 7), modified(2031, 12, 24);
  Folder& pages = *p.FolderAt(p.AddProjectFolder(QStringLiteral("Pages"), QStringLiteral("/")));
  pages.AddItemEx("Home", "/srv/harbour/index.htm", "text/html", created, modified, "1.0", "the front door");
  pages.AddItemEx("News", "/srv/harbour/news.htm", "text/html", created, created, "1.2", "");
  pages.AddItemEx("Map", "/srv/harbour/map.htm", "text/html", modified, modified, "", "");
  Folder& images = *p.FolderAt(p.AddProjectFolder(QStringLiteral("Images"), QStringLiteral("images")));
  images.AddItemEx("logo.gif", "/srv/harbour/img/logo.gif", "image/gif", created, modified, "1.0", "");
  images.AddItemEx("boat.jpg", "/srv/harbour/img/boat.jpg", "image/jpeg", created, modified, "1.0", "blue");
  images.AddItemEx("sea.jpg", "/srv/harbour/img/sea.jpg", "image/jpeg", created, modified, "1.0", "");
  return p;
}

// Comparing the written texts covers all fields at once; the dates are compared again as values.
// The ASSERT lines leave only this function, and they come before the loops so that no null folder
// or item is used.
void expectSameProject(const SiteProject& a, const SiteProject& b) {
  EXPECT_EQ(ProjectFileText(a), ProjectFileText(b));
  ASSERT_EQ(a.NumFolders(), b.NumFolders());
  for (int i = 1; i <= a.NumFolders(); ++i) {
    ASSERT_EQ(a.FolderAt(i)->NumItems(), b.FolderAt(i)->NumItems());
    for (int j = 1; j <= a.FolderAt(i)->NumItems(); ++j) {
      EXPECT_EQ(a.FolderAt(i)->ItemAt(j)->Created, b.FolderAt(i)->ItemAt(j)->Created);
      EXPECT_EQ(a.FolderAt(i)->ItemAt(j)->Modified, b.FolderAt(i)->ItemAt(j)->Modified);
    }
  }
}

}  // namespace

TEST(SiteProjectFile, WritesTheGoldenFilesAndReadsThemBack) {
  UsDates us;
  FreshFolders folders;
  SiteProject none;
  SiteProject emptyFolder;
  emptyFolder.AddProjectFolder(QStringLiteral("Empty"), QStringLiteral("empty"));
  const struct {
    const char* file;
    SiteProject project;
  } cases[] = {{"no-folders.tnp", none}, {"empty-folder.tnp", emptyFolder}, {"two-by-three.tnp", twoFoldersOfThree()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = folders.root() + QStringLiteral("/") + QLatin1String(c.file);
    ASSERT_TRUE(SaveProjectFile(c.project, path));
    // Bytes, not text, so that line ends, key order and encoding count too.
    EXPECT_EQ(readBytes(path), readBytes(golden(c.file)));
    // Reads the stored file and not the one just saved, so an error made alike by writer and
    // reader still shows.
    const ProjectLoad load = LoadProjectFile(golden(c.file));
    EXPECT_TRUE(load.complete) << load.stoppedAt.toStdString();
    expectSameProject(load.project, c.project);
  }
}

TEST(SiteProjectFile, ReaderTakesDefaultsValuesWholeAndStopsWhereItMust) {
  UsDates us;
  const QString today = ShortDateText(QDate::currentDate());
  const QString long300(300, QLatin1Char('x'));
  struct Case {
    const char* name;
    QString text;
    bool complete;
    int folders;
    int items;  // in all folders
  };
  // The counts tell where the reader stopped. A repeated path: folder 1 and its item stay, folder
  // 2 is refused before it is added, folder 3 is not reached. A bad date: item 1 gets today, item
  // 2 stops the load before it is added, so 1 item. A bad item count still leaves its folder,
  // which is added before NumItems is read. A count of -3 is a number, so the load is complete.
  const Case cases[] = {
      {"empty text", "", true, 0, 0},
      {"defaults and empty values",
       "[project]\r\nversion=\r\nNumFolders=1\r\n[FOLDER1]\r\nNumItems=2\r\nVersion1=\r\nFile2=/a.htm\r\n", true, 1, 2},
      {"300 characters", "[Project]\r\nNotes=" + long300 + "\r\nNumFolders=0\r\n", true, 0, 0},
      {"NumFolders beyond the sections", "[Project]\r\nNumFolders=2\r\n[Folder1]\r\nName=A\r\nFolder=a\r\n", true, 2, 0},
      {"a repeated path", "[Project]\r\nNumFolders=3\r\n[Folder1]\r\nFolder=img\r\nNumItems=1\r\n"
                          "[Folder2]\r\nFolder=img\r\n[Folder3]\r\nFolder=c\r\n",
       false, 1, 1},
      {"two empty paths are no repeat", "[Project]\r\nNumFolders=2\r\n[Folder1]\r\nFolder=\r\n", true, 2, 0},
      {"a bad date", "[Project]\r\nNumFolders=1\r\n[Folder1]\r\nNumItems=3\r\nCreated2=31/31/1999\r\n", false, 1, 1},
      {"a present but empty date", "[Project]\r\nNumFolders=1\r\n[Folder1]\r\nNumItems=1\r\nModified1=\r\n", false, 1, 0},
      {"a count that is no number", "[Project]\r\nNumFolders=two\r\n", false, 0, 0},
      {"a count past 16 bits", "[Project]\r\nNumFolders=40000\r\n", false, 0, 0},
      {"a bad item count", "[Project]\r\nNumFolders=2\r\n[Folder1]\r\nNumItems=1.5\r\n", false, 1, 0},
      {"a negative count reads nothing", "[Project]\r\nNumFolders=-3\r\n", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProjectLoad load = fromText(c.text);
    EXPECT_EQ(load.complete, c.complete) << load.stoppedAt.toStdString();
    EXPECT_EQ(load.project.NumFolders(), c.folders);
    EXPECT_EQ(load.project.TotalItems(), c.items);
  }

  // Cases are picked by position here and below, so new rows belong at the end of the table. Row 1
  // also writes [project] and [FOLDER1] to show that upper and lower case do not matter.
  const ProjectLoad defaults = fromText(cases[1].text);
  EXPECT_EQ(defaults.project.Project.Name, "Untitled Project");
  // A key present without a value gives the empty text; a missing key gives the default, as
  // Version2 does below.
  EXPECT_EQ(defaults.project.Project.Version, "");
  const Folder& f = *defaults.project.FolderAt(1);
  EXPECT_EQ(f.FolderName, "Untitled Folder");
  EXPECT_EQ(f.FolderPath, "");
  EXPECT_EQ(f.ItemAt(1)->Version, "");
  EXPECT_EQ(f.ItemAt(2)->Version, "1.0");
  EXPECT_EQ(f.ItemAt(1)->Description, "Untitled Item");
  EXPECT_EQ(f.ItemAt(1)->ItemType, "text/html");
  EXPECT_EQ(f.ItemAt(1)->Filename, "");
  EXPECT_EQ(f.ItemAt(2)->Filename, "/a.htm");
  EXPECT_EQ(ShortDateText(f.ItemAt(1)->Created), today);
  EXPECT_EQ(fromText(cases[2].text).project.Project.Notes, long300);
  // The text has no [Folder2], yet NumFolders counts it, so the folder is made from defaults.
  EXPECT_EQ(fromText(cases[3].text).project.FolderAt(2)->FolderName, "Untitled Folder");
  EXPECT_EQ(fromText(cases[3].text).project.FolderAt(2)->FolderPath, "");
}

TEST(SiteProjectFile, ReadsDatesInTheShortFormIsoAndDashes) {
  UsDates us;
  // With dashes the month comes first unless the year leads. Of the two-digit years, 97 gives 1997
  // and 05 gives 2005.
  const struct {
    const char* text;
    QDate date;
  } cases[] = {{"3/7/1998", {1998, 3, 7}}, {"1998-03-07", {1998, 3, 7}}, {"03-07-1998", {1998, 3, 7}},
               {"3/7/97", {1997, 3, 7}},   {"3/7/05", {2005, 3, 7}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDateText(QLatin1String(c.text)), c.date);
  }
  EXPECT_EQ(ShortDateText({2031, 12, 24}), "12/24/2031");
  EXPECT_EQ(DashedDate({2031, 2, 4}), "02-04-2031");
  for (const char* bad : {"", "yesterday", "13/40/1998"}) EXPECT_FALSE(ParseDateText(QLatin1String(bad))) << bad;
}

TEST(SiteProjectFile, ABreakInAValueBecomesABlankAndInjectsNothing) {
  UsDates us;
  SiteProject p;
  // Left with its breaks, this value would put a [Folder1] section with nine items ahead of the
  // real one.
  p.Project.Notes = QStringLiteral("line one\r\n[Folder1]\nName=evil\rNumItems=9");
  p.AddProjectFolder(QStringLiteral("A\nB"), QStringLiteral("a"));
  const QString text = ProjectFileText(p);
  // CR LF gives two blanks, a lone LF or CR one.
  EXPECT_TRUE(text.contains("Notes=line one  [Folder1] Name=evil NumItems=9\r\n"));
  const ProjectLoad back = fromText(text);
  EXPECT_TRUE(back.complete);
  ASSERT_EQ(back.project.NumFolders(), 1);
  EXPECT_EQ(back.project.FolderAt(1)->FolderName, "A B");
  EXPECT_EQ(back.project.FolderAt(1)->NumItems(), 0);
}

TEST(SiteProjectFile, ReadsWindows1252AndTreatsAnUnreadableFileAsStopped) {
  UsDates us;
  FreshFolders folders;
  const QString path = folders.root() + "/old.tnp";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // In Windows-1252 the byte 0xE9 is é and 0x80 is €; neither is valid UTF-8 where it stands.
  f.write("[Project]\r\nName=Caf\xe9 \x80uro\r\nNumFolders=0\r\n");
  f.close();
  const ProjectLoad load = LoadProjectFile(path);
  EXPECT_TRUE(load.complete);
  EXPECT_EQ(load.project.Project.Name, QString::fromUtf8("Café €uro"));

  const ProjectLoad missing = LoadProjectFile(folders.root() + "/none.tnp");
  EXPECT_TRUE(missing.complete);
  EXPECT_EQ(missing.project.Project.Name, "Untitled Project");
  // A folder where the file should be cannot be read: that is no empty project.
  ASSERT_TRUE(QDir().mkdir(folders.root() + "/dir.tnp"));
  EXPECT_FALSE(LoadProjectFile(folders.root() + "/dir.tnp").complete);
}

TEST(SiteProjectFile, AFailedSaveKeepsTheOldFile) {
  FreshFolders folders;
  // A name so long that no temporary file can be made beside it.
  const QString path = folders.root() + "/" + QString(250, QLatin1Char('p')) + ".tnp";
  // The name has 254 characters, so the file itself still fits the common limit of 255.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("old project\r\n");
  f.close();
  QString error;
  EXPECT_FALSE(SaveProjectFile(twoFoldersOfThree(), path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readBytes(path), QByteArray("old project\r\n"));
}

TEST(SiteProjectFile, TheIndexAnswersAsReadingPerKey) {
  // Holds what could make two readers differ: a comment, blanks around the equals sign, both kinds
  // of quotes, a key given twice, and a section given twice whose first NumItems is empty.
  const QString text = QStringLiteral(
      "; a comment\r\n[Project]\r\n Name = \"Quoted\" \r\nname=second\r\n[folder1]\r\nNumItems=\r\n"
      "[Folder1]\r\nNumItems=5\r\nName1='single'\r\n");
  const auto index = platform::ProfileFile::fromText(text);
  for (const auto& [section, key] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Project", "Name"}, {"PROJECT", "name"}, {"Folder1", "NumItems"}, {"Folder1", "Name1"},
           {"Folder1", "Missing"}, {"Folder2", "Name"}}) {
    // No expected values are written down; the one-key reader is the measure for the index.
    EXPECT_EQ(index.value(section, key, "def"),
              platform::profileStringFromText(text, section, key, "def", platform::ProfileFile::kWhole))
        << section << "/" << key;
  }
}

TEST(SiteProject, ExtensionsPathsAndReset) {
  // A dot in a folder name starts no extension, so C:\my.site\readme gives the empty text. The
  // last dot counts, so pack.tar.gz gives gz, and the letters keep their case.
  const struct {
    const char* path;
    const char* ext;
  } cases[] = {{"C:\\Site\\index.htm", "htm"}, {"C:\\my.site\\readme", ""}, {"C:\\Site\\pack.tar.gz", "gz"},
               {"C:\\Web.Site\\README", ""},   {"/srv/site/name.", ""},     {"/srv/my.site/readme", ""},
               {"/srv/site/a.HTML", "HTML"},   {"noext", ""}};
  for (const auto& c : cases) EXPECT_EQ(GetExtension(QLatin1String(c.path)), QLatin1String(c.ext)) << c.path;
  EXPECT_EQ(StripPath("C:\\Site\\index.htm"), "index.htm");
  EXPECT_EQ(StripPath("/srv/site/logo.gif"), "logo.gif");

  SiteProject p = twoFoldersOfThree();
  EXPECT_EQ(p.FindFolderByName("images"), 2);
  p.ResetProject();
  EXPECT_EQ(p.NumFolders(), 0);
  EXPECT_EQ(p.Project.Name, "Untitled Project");
  EXPECT_EQ(p.Project.Version, "1.0");
  Folder f("F", "f");
  f.AddItem("a", "/a", "text/html");
  // With one item, 2 is past the end and 0 before the start; both leave it in place for the third
  // call.
  EXPECT_EQ(f.RemoveItem(2), 9);
  EXPECT_EQ(f.RemoveItem(0), 9);
  EXPECT_EQ(f.RemoveItem(1), 0);
  EXPECT_EQ(f.NumItems(), 0);
}
