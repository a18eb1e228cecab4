/*
 * Exercises the generation, the category model and the site file reader. The generation tests
 * build an Archive, place files in its tree, call generate and compare a dump of the target folder
 * with a stored golden text. Where a question is expected, a ScriptedUi has to be set up before
 * generate runs, and its pending count shows afterwards whether the question was asked. The last
 * two tests need no generation and call the model and the reader directly.
 */
#include "dialogs/SoftwareWizardSite.h"

#include <gtest/gtest.h>

#include <QDir>

#include "dialogs/SiteWizardTesting.h"
#include "dialogs/SoftwareWizardSiteFile.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

using Refusal = SoftwareWizardCategories::Refusal;

// Gives each test its own program, source and target folders beside an empty tree. The answers
// point at this tree, so the Archive must outlive them.
struct Archive {
  FreshFolders folders;
  QString program;
  QString target;
  SoftwareWizardCategories tree;

  Archive() {
    program = folders.work() + QStringLiteral("/prog");
    target = folders.work() + QStringLiteral("/site");
    WriteFixture(program + QStringLiteral("/mtlogo.gif"), QByteArray("GIF89a logo", 11));
    // The target has to exist beforehand, because the first step of the generation already writes
    // site.sad into it.
    QDir().mkpath(target);
  }
  // Returns the full path, ready for addFile. The subfolder in `relative` lets two sources share a
  // file name.
  QString source(const QString& relative, const QByteArray& bytes) {
    const QString path = folders.work() + QStringLiteral("/src/") + relative;
    WriteFixture(path, bytes);
    return path;
  }
  SoftwareSiteAnswers answers(bool modify = false) {
    SoftwareSiteAnswers a;
    a.siteName = QStringLiteral("Shareware Shed");
    a.webmasterName = QStringLiteral("Kim Lee");
    a.webmasterEmail = QStringLiteral("kim@shed.example");
    a.targetFolder = target;
    a.modify = modify;
    a.tree = &tree;
    a.webAddress = QStringLiteral("http://www.marlowen.example/tessarin/");
    return a;
  }
  QString generate(bool modify = false) {
    SiteWizardSteps steps(QStringLiteral("Wizard_Software"));
    // Cleared first, so that a path left by an earlier run cannot pass for this one's.
    opened.clear();
    CreateSoftwareSite(answers(modify), steps, program, [this](const QString& p) { opened = p; });
    // The site file holds full paths in its SiteFolder= and File= lines. Replacing the temporary
    // root by ROOT keeps the golden text the same wherever the test folders lie.
    return DumpTree(target).replace(folders.root(), QStringLiteral("ROOT"));
  }
  QString opened;
};

TEST(SoftwareSite, ToolsThenGamesWithThreeFiles) {
  Archive s;
  ASSERT_EQ(s.tree.addCategory(QStringLiteral("Tools")), Refusal::None);
  ASSERT_EQ(s.tree.addCategory(QStringLiteral("Games")), Refusal::None);
  // The files alternate between the categories, 0, 1, 0, which tells the two orders apart: the
  // site file lists ZipIt, Chess, readme, while the tools page lists ZipIt and readme.
  s.tree.addFile(0, s.source(QStringLiteral("util/ZipIt.EXE"), QByteArray(1234, 'z')));
  s.tree.addFile(1, s.source(QStringLiteral("fun/Chess.zip"), QByteArray(77, 'c')));
  s.tree.addFile(0, s.source(QStringLiteral("util/readme.txt"), "read me\r\n"));
  ExpectGolden(QStringLiteral("software_tools_games.txt"), s.generate());
  EXPECT_EQ(s.opened, s.target + QStringLiteral("/index.htm"));
  for (const char* page : {"index.htm", "tools.htm", "games.htm"}) {
    QString report;
    // HTML Tidy gives 1 for warnings and 2 for errors, so warnings pass.
    EXPECT_LT(TidyStatus(s.target + QLatin1Char('/') + QLatin1String(page), &report), 2) << report.toStdString();
  }
}

TEST(SoftwareSite, AnEmptyCategoryAndTwoFilesOfOneName) {
  Archive s;
  s.tree.addCategory(QStringLiteral("Empty"));
  s.tree.addCategory(QStringLiteral("Setups"));
  s.tree.addFile(1, s.source(QStringLiteral("a/Setup.exe"), "first"));
  s.tree.addFile(1, s.source(QStringLiteral("b/Setup.exe"), "the second"));
  ExpectGolden(QStringLiteral("software_empty_and_same_names.txt"), s.generate());
}

// Folder, page and links come from the shown name, so they use utilities; the key Tools only keeps
// its claim in the model.
TEST(SoftwareSite, ARenamedCategoryNamesItsFolderPageAndLinks) {
  Archive s;
  s.tree.addCategory(QStringLiteral("Tools"));
  s.tree.addFile(0, s.source(QStringLiteral("Fixer.exe"), "fix"));
  ASSERT_EQ(s.tree.renameCategory(0, QStringLiteral("Utilities")), Refusal::None);
  // The first name stays claimed; so does the new one, in any case.
  EXPECT_EQ(s.tree.addCategory(QStringLiteral("Tools")), Refusal::NotUnique);
  // Differs from the shown name in case only, so it collides through the case folding.
  EXPECT_EQ(s.tree.addCategory(QStringLiteral("UTILITIES")), Refusal::NotUnique);
  ExpectGolden(QStringLiteral("software_renamed.txt"), s.generate());
}

TEST(SoftwareSite, ModifyAndNoKeepsTheOldIndexButRewritesTheRest) {
  Archive s;
  s.tree.addCategory(QStringLiteral("Tools"));
  // Files of an earlier site. The answer No protects index.htm alone; site.sad and tools.htm are
  // written again without a question.
  WriteFixture(s.target + QStringLiteral("/index.htm"), "my own index\r\n");
  WriteFixture(s.target + QStringLiteral("/site.sad"), "SiteName=Old\r\nFolder=Gone\r\n");
  WriteFixture(s.target + QStringLiteral("/tools.htm"), "old page\r\n");
  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("Do you want to overwrite the existing INDEX.HTM file in the target folder?"),
                  platform::vbNo);
  const QString tree = s.generate(true);
  // Zero pending answers proves that the question really came up.
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(ui.shown()[0].style, platform::vbYesNo);
  EXPECT_EQ(ui.shown()[0].title, QStringLiteral("Overwrite"));
  ExpectGolden(QStringLiteral("software_modify_no.txt"), tree);
}

TEST(SoftwareSite, AMissingCopyAsksAtItsSizeAndAMissingLogoPassesQuietly) {
  Archive s;
  QFile::remove(s.program + QStringLiteral("/mtlogo.gif"));
  s.tree.addCategory(QStringLiteral("Tools"));
  // addFile never looks at the disk, so a path without a file is accepted and the failure waits
  // for the generation.
  s.tree.addFile(0, s.folders.work() + QStringLiteral("/src/never.zip"));
  ScriptedUi ui;
  // A single answer is enough: the failed copies of the logo and of never.zip are quiet steps, and
  // only reading the size of tools/never.zip asks. Ignore lets the run go on to write the page.
  ui.expectMsgBox(QStringLiteral("Code:  53"), platform::vbIgnore);
  const QString tree = s.generate();
  EXPECT_EQ(ui.pending(), 0);
  // The index page names mtlogo.gif in its image tag whether or not the file is there, so the
  // search takes in the bracket that follows the name in the dump's file entry.
  EXPECT_FALSE(tree.contains(QStringLiteral("mtlogo.gif (")));
  // The row stands, without its size cell.
  EXPECT_TRUE(tree.contains(QStringLiteral("<TD><A HREF=\"tools/never.zip\">never.zip</A></TD>")));
  EXPECT_FALSE(tree.contains(QStringLiteral(" bytes</TD>")));
}

TEST(SoftwareSiteNames, HostileCategoryNamesAreRefusedWithTheirMessage) {
  SoftwareWizardCategories tree;
  ASSERT_EQ(tree.addCategory(QStringLiteral("Tools")), Refusal::None);
  const struct {
    QString name;
    Refusal refusal;
  } cases[] = {{QStringLiteral("../x"), Refusal::BadName}, {QStringLiteral("a/b"), Refusal::BadName},
               {QStringLiteral("a\\b"), Refusal::BadName}, {QStringLiteral("."), Refusal::BadName},
               {QStringLiteral(".."), Refusal::BadName},   {QStringLiteral("x") + QChar(0), Refusal::BadName},
               {QStringLiteral("tools"), Refusal::NotUnique}, {QStringLiteral("Tools"), Refusal::NotUnique}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(tree.addCategory(c.name), c.refusal);
    // Renaming is more lenient than adding: category 0 may take tools or Tools, as both fold to
    // its own claim, while addCategory refuses them.
    EXPECT_EQ(tree.renameCategory(0, c.name) == Refusal::None, c.name == QLatin1String("tools") ||
                                                                   c.name == QLatin1String("Tools"));
    // Puts the shown name back, since the tools case has just changed it, so each case starts from
    // the same state.
    tree.renameCategory(0, QStringLiteral("Tools"));
  }
  EXPECT_EQ(tree.categoryCount(), 1);
  EXPECT_EQ(SoftwareWizardCategories::message(Refusal::BadName),
            QStringLiteral("Category names cannot contain slashes or backslashes, or be \".\" or \"..\"."));
  EXPECT_EQ(SoftwareWizardCategories::message(Refusal::NotUnique), QStringLiteral("Category names must be unique."));
  // A file is placed once in the whole tree.
  tree.addCategory(QStringLiteral("Games"));
  EXPECT_EQ(tree.addFile(0, QStringLiteral("/a/x.zip")), Refusal::None);
  EXPECT_EQ(tree.addFile(1, QStringLiteral("/a/x.zip")), Refusal::Duplicate);
  EXPECT_EQ(tree.addFile(-1, QStringLiteral("/a/y.zip")), Refusal::NoCategory);
  // Removing the file frees its path, which may then go under another category; the lists of both
  // categories below show the move.
  EXPECT_TRUE(tree.removeFile(QStringLiteral("/a/x.zip")));
  EXPECT_EQ(tree.addFile(1, QStringLiteral("/a/x.zip")), Refusal::None);
  EXPECT_EQ(tree.filesOf(0), QStringList());
  EXPECT_EQ(tree.filesOf(1), QStringList{QStringLiteral("/a/x.zip")});
}

// The texts mix CRLF, LF and lone CR, so the line splitting is covered along with the keys. A line
// starting with = has an empty key, which matches nothing, and the blanks around a value are kept.
TEST(SoftwareSiteFile, TheReadingRules) {
  const struct {
    const char* name;
    const char* text;
    QString siteName;
    QStringList folders;
    QStringList files;
  } cases[] = {
      {"a line with ; is a comment", "SiteName=A;B\r\nFolder=Kept\r\n", QString(), {QStringLiteral("Kept")}, {}},
      {"only the first = separates", "SiteName=a=b\nFile=/x/y=z.zip\n", QStringLiteral("a=b"), {},
       {QStringLiteral("/x/y=z.zip")}},
      {"keys match in their own case", "sitename=lower\rFOLDER=Upper\rFolder=Right\r", QString(),
       {QStringLiteral("Right")}, {}},
      {"unknown keys and lines without = are passed over", "Colour=red\nno equals here\n=empty key\nSiteName= blank \n",
       QStringLiteral(" blank "), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SoftwareSiteFile site = ParseSoftwareSiteFile(QString::fromUtf8(c.text));
    EXPECT_EQ(site.siteName, c.siteName);
    EXPECT_EQ(site.folders, c.folders);
    EXPECT_EQ(site.files, c.files);
  }
  FreshFolders folders;
  const QString big = folders.work() + QStringLiteral("/big.sad");
  // One byte over the limit, the smallest size that must be refused.
  WriteFixture(big, QByteArray(kSiteFileLimit + 1, 'x'));
  EXPECT_FALSE(ReadSoftwareSiteFile(big).has_value());
  const QString latin = folders.work() + QStringLiteral("/latin.sad");
  // The byte E9 followed by a line break is not valid UTF-8, so this checks that such a file is
  // still read, with the byte taken as the Latin-1 letter.
  WriteFixture(latin, "SiteName=Caf\xe9\r\nSiteFolder=/srv/caf\xe9\r\n");
  const auto site = ReadSoftwareSiteFile(latin);
  ASSERT_TRUE(site);
  EXPECT_EQ(site->siteName, QStringLiteral("Caf\u00e9"));
  EXPECT_EQ(site->siteFolder, QStringLiteral("/srv/caf\u00e9"));
  EXPECT_FALSE(ReadSoftwareSiteFile(folders.work() + QStringLiteral("/none.sad")).has_value());
}

}  // namespace
