/*
 * Tests the generation of the company site and the reading of the strategy list. The marker tests
 * call CorpSitePageText directly; the generation tests build a small program folder with the
 * strategy "Fixture", run CreateCorpSite into a fresh folder and compare a dump of the resulting
 * tree with a stored one. One test does the same with the strategies in the real program folder.
 * Failures are driven through ScriptedUi, which holds the expected message boxes and the answers
 * to give.
 */
#include "dialogs/CorpWizardSite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "dialogs/CorpWizardStrategies.h"
#include "dialogs/SiteWizardTesting.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// A full set of answers with no page and no part chosen; each test switches on what it needs. The
// target gets a trailing slash so that the runs also pass through its removal in SiteTargetFolder.
// The date is fixed, as the year and the revision date end up in the compared pages.
CorpSiteAnswers answers(const QString& target) {
  CorpSiteAnswers a;
  a.companyName = QStringLiteral("Northwind Traders");
  a.location = QStringLiteral("Portland, Oregon");
  a.webmasterEmail = QStringLiteral("web@northwind.example");
  a.domainName = QStringLiteral("www.northwind.example");
  a.webSpaceSize = QStringLiteral("50");
  a.targetFolder = target + QLatin1Char('/');
  a.strategy = QStringLiteral("Fixture");
  a.today = QDate(2026, 3, 7);
  return a;
}

// Holds all ten markers, the data on the first line and the parts on the second. The bars between
// the parts show in a dump which of them came out empty.
const char kAllMarkers[] =
    "<P>%CompanyName% of %CompanyLocation%, %WebmasterEmail%, %CompanyURL%</P>\r\n"
    "<P>%CopyrightString%|%CompanyLogo%|%TextLinks%|%PageRevision%|%PageVersion%|%PageLinks%</P>\r\n";

// A program folder with the strategy "Fixture": every page's template holds
// its own name and all markers; LF-only when asked.
QString fixtureProgram(const QString& root, bool lfOnly = false) {
  const QString strategy = root + QStringLiteral("/prog/Wizards/CorpWizard/Fixture/");
  for (const auto& page : kCorpSitePages) {
    // The file name in the comment tells the pages apart, so a page made from the wrong template
    // would show in the dump.
    QByteArray text = QByteArray("<!-- ") + page.file + " -->\r\n" + kAllMarkers;
    WriteFixture(strategy + QLatin1String(page.file), lfOnly ? LfOnly(text) : text);
  }
  // The length counts the two leading bytes, the space and the word: 2 + 1 + 10 = 13. The space
  // also ends the hexadecimal escape, which would otherwise take in the letters "bac".
  WriteFixture(strategy + QStringLiteral("bg.jpg"), QByteArray("\xff\xd8 background", 13));
  WriteFixture(strategy + QStringLiteral("logo.jpg"), QByteArray("\xff\xd8 logo", 7));
  return root + QStringLiteral("/prog");
}

struct Generated {
  QString opened;
  QString tree;
};

// Creates the target first, because CreateCorpSite checks for it but makes only the images folder
// inside. A test of a missing target therefore has to call CreateCorpSite itself.
Generated generate(const CorpSiteAnswers& a, const QString& program, const QString& target) {
  SiteWizardSteps steps(QStringLiteral("CorpWizard"));
  Generated g;
  QDir().mkpath(target);
  EXPECT_EQ(CreateCorpSite(a, steps, program, [&g](const QString& p) { g.opened = p; }), CorpSiteOutcome::Generated);
  g.tree = DumpTree(target);
  return g;
}

TEST(CorpSiteMarkers, EachMarkerIsReplacedInItsOrderWithoutSearchingItsOwnValue) {
  CorpSiteAnswers a = answers(QStringLiteral("/t"));
  a.parts = {true, true, true, true, true, true};
  // Index and Site Map are on, which gives the two links expected in the text links case.
  a.pages = {true, true, false, false, false, false, false, false, false};
  const struct {
    const char* name;
    QString company;
    QString templ;
    QString page;
  } cases[] = {
      {"no markers: unchanged", a.companyName, QStringLiteral("<P>plain</P>\r\n"), QStringLiteral("<P>plain</P>\r\n")},
      {"a double marker: both", a.companyName, QStringLiteral("%CompanyName%/%CompanyName%"),
       QStringLiteral("Northwind Traders/Northwind Traders")},
      {"no recursion: a value with its own marker is inserted once", QStringLiteral("A%CompanyName%B"),
       QStringLiteral("[%CompanyName%]"), QStringLiteral("[A%CompanyName%B]")},
      {"later markers see earlier values", QStringLiteral("X %CompanyLocation% Y"), QStringLiteral("%CompanyName%"),
       QStringLiteral("X Portland, Oregon Y")},
      {"the parts", a.companyName,
       QStringLiteral("%CopyrightString%|%CompanyLogo%|%PageRevision%|%PageVersion%|%PageLinks%"),
       QStringLiteral("Copyright &copy; 2026 Northwind Traders.  All Rights Reserved.|"
                      "<IMG SRC=\"./images/logo.jpg\" WIDTH=150 HEIGHT=50 ALT=\"Logo\">|"
                      "<FONT SIZE=1>03-07-2026</FONT>|<FONT SIZE=1>Version 1.0</FONT>|<A HREF=\"index.htm\">Home</A>")},
      {"text links of the checked pages, each ending in a bar", a.companyName, QStringLiteral("%TextLinks%"),
       QStringLiteral("<A HREF=\"index.htm\">Index</A> | <A HREF=\"sitemap.htm\">Site Map</A> | ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on its own copy, so a company name that contains a marker does not carry
    // over to the next case.
    CorpSiteAnswers b = a;
    b.companyName = c.company;
    EXPECT_EQ(CorpSitePageText(c.templ, b), c.page);
  }
  // A part not chosen takes its marker away and leaves both sides.
  CorpSiteAnswers none = a;
  none.parts = {};
  EXPECT_EQ(CorpSitePageText(QStringLiteral("a%CopyrightString%b%TextLinks%c%PageLinks%d"), none),
            QStringLiteral("abcd"));
}

// With index.htm left out, the first page written is sitemap.htm, and that is the one opened. Its
// text links name just itself, while the link to the main page still leads to index.htm.
TEST(CorpSiteGeneration, OnlyTheSiteMapWithItsLinks) {
  FreshFolders folders;
  const QString program = fixtureProgram(folders.work());
  const QString target = folders.work() + QStringLiteral("/site");
  CorpSiteAnswers a = answers(target);
  a.pages[1] = true;
  a.parts[TextLinks] = true;
  a.parts[LinkMain] = true;
  const Generated g = generate(a, program, target);
  EXPECT_EQ(g.opened, target + QStringLiteral("/sitemap.htm"));
  ExpectGolden(QStringLiteral("corp_sitemap_only.txt"), g.tree);
}

// The pictures are copied before the page loop and do not depend on the pages chosen, so they are
// there even when the loop writes nothing.
TEST(CorpSiteGeneration, NoPageGivesThePicturesAndOpensNothing) {
  FreshFolders folders;
  const QString program = fixtureProgram(folders.work());
  const QString target = folders.work() + QStringLiteral("/site");
  const Generated g = generate(answers(target), program, target);
  EXPECT_TRUE(g.opened.isEmpty());
  ExpectGolden(QStringLiteral("corp_no_page.txt"), g.tree);
}

// Runs the same answers over CRLF and LF templates and expects equal trees, so the line ends of a
// template must not reach the pages. The second run writes to a folder of its own, so its tree
// holds nothing left over from the first.
TEST(CorpSiteGeneration, AllPagesAndPartsGiveTheSameTreeFromLfTemplates) {
  FreshFolders folders;
  CorpSiteAnswers a = answers(folders.work() + QStringLiteral("/site"));
  a.pages.fill(true);
  a.parts.fill(true);
  const QString program = fixtureProgram(folders.work() + QStringLiteral("/crlf"));
  const Generated crlf = generate(a, program, a.targetFolder);
  EXPECT_EQ(crlf.opened, folders.work() + QStringLiteral("/site/index.htm"));
  ExpectGolden(QStringLiteral("corp_all.txt"), crlf.tree);
  const QString lfProgram = fixtureProgram(folders.work() + QStringLiteral("/lf"), true);
  CorpSiteAnswers b = a;
  b.targetFolder = folders.work() + QStringLiteral("/site2");
  EXPECT_EQ(generate(b, lfProgram, b.targetFolder).tree, crlf.tree);
}

TEST(CorpSiteGeneration, EveryShippedStrategyMakesCleanPages) {
  FreshFolders folders;
  const auto strategies = ReadCorpStrategies(platform::programFolder() + QStringLiteral("/Strategy.dat"));
  // Stops the test here on a missing file, since the lines below read the list through the
  // optional.
  ASSERT_TRUE(strategies);
  ASSERT_GE(strategies->size(), 2);
  for (const CorpStrategy& s : *strategies) {
    SCOPED_TRACE(s.name.toStdString());
    EXPECT_FALSE(s.description.isEmpty());
    const QString target = folders.work() + QLatin1Char('/') + s.name;
    CorpSiteAnswers a = answers(target);
    a.strategy = s.name;
    a.pages.fill(true);
    a.parts.fill(true);
    const Generated g = generate(a, platform::programFolder(), target);
    // Each strategy has its own stored dump; blanks in its name become underscores in the dump's
    // file name.
    ExpectGolden(QStringLiteral("corp_shipped_%1.txt").arg(QString(s.name).replace(QLatin1Char(' '), QLatin1Char('_'))),
                 g.tree);
    // ReplaceMarker leaves text it is not asked for untouched, so a misspelt marker in a template
    // would survive into the page and be found here.
    EXPECT_FALSE(g.tree.contains(QRegularExpression(QStringLiteral("%[A-Za-z]+%"))));
    for (const auto& page : kCorpSitePages) {
      QString report;
      EXPECT_EQ(TidyStatus(target + QLatin1Char('/') + QLatin1String(page.file), &report), 0)
          << page.file << "\n" << report.toStdString();
    }
    // The pages also stay clean with no part chosen.
    const QString bare = target + QStringLiteral("-bare");
    // The same strategy once more without parts, into a second folder beside the first. Here the
    // check covers index.htm alone.
    CorpSiteAnswers b = a;
    b.targetFolder = bare;
    b.parts = {};
    generate(b, platform::programFolder(), bare);
    QString report;
    EXPECT_EQ(TidyStatus(bare + QStringLiteral("/index.htm"), &report), 0) << report.toStdString();
  }
}

// Separates the steps that ask from those that pass quietly. Template reads, page writes and the
// folder check ask; the images folder and the pictures do not.
TEST(CorpSiteGeneration, MissingDataAndAnUnwritableTargetAskOrPassAsTheyShould) {
  FreshFolders folders;
  const QString program = fixtureProgram(folders.work());
  const QString strategy = program + QStringLiteral("/Wizards/CorpWizard/Fixture/");
  QFile::remove(strategy + QStringLiteral("sitemap.htm"));
  QFile::remove(strategy + QStringLiteral("logo.jpg"));
  const QString target = folders.work() + QStringLiteral("/site");
  CorpSiteAnswers a = answers(target);
  a.pages[0] = a.pages[1] = true;
  {
    // The missing template asks; Ignore writes the page without it.  The
    // missing logo passes quietly.
    ScriptedUi ui;
    // One answer is scripted although two files are missing: the template uses it up, and the logo
    // must not ask for another.
    ui.expectMsgBox(QStringLiteral("Code:  53"), platform::vbIgnore);
    const Generated g = generate(a, program, target);
    EXPECT_EQ(ui.pending(), 0);
    EXPECT_TRUE(ui.shown()[0].prompt.contains(strategy + QStringLiteral("sitemap.htm")));
    EXPECT_EQ(g.opened, target + QStringLiteral("/index.htm"));
    // The page whose template could not be read is still written, holding just a line end of two
    // bytes.
    EXPECT_TRUE(g.tree.contains(QStringLiteral("== sitemap.htm (2 bytes)\n\\r\n")));
    EXPECT_TRUE(g.tree.contains(QStringLiteral("== images/bg.jpg")));
    EXPECT_FALSE(g.tree.contains(QStringLiteral("logo.jpg")));
  }
  {
    // A target that is gone: the check and the page ask, the quiet steps
    // pass, and nothing appears beside it.
    const QString gone = folders.work() + QStringLiteral("/gone");
    CorpSiteAnswers b = answers(gone);
    b.pages[0] = true;
    ScriptedUi ui;
    // One box for the folder check and one for writing index.htm. Reading its template succeeds,
    // and the images folder and both pictures fail without asking.
    ui.expectMsgBox(QStringLiteral("Code:  76"), platform::vbIgnore);
    ui.expectMsgBox(QStringLiteral("Code:  76"), platform::vbIgnore);
    // Listed before the run and compared after it, to show that neither the missing target nor
    // anything else was created next to the fixture.
    const QStringList before = QDir(folders.work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    SiteWizardSteps steps(QStringLiteral("CorpWizard"));
    QString opened;
    CreateCorpSite(b, steps, program, [&opened](const QString& p) { opened = p; });
    EXPECT_EQ(ui.pending(), 0);
    EXPECT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(QDir(folders.work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  }
}

// Lines are taken in pairs of name and description. A name serves as a folder name below
// Wizards/CorpWizard, so "../Up", which would lead out of it, is dropped together with its
// description.
TEST(CorpSiteStrategies, PairsInFileOrderWithUnsafeNamesAndAnOddLineLeftOut) {
  FreshFolders folders;
  const QString path = folders.work() + QStringLiteral("/Strategy.dat");
  EXPECT_FALSE(ReadCorpStrategies(path).has_value());
  // Mixes LF, CRLF and a lone CR as line ends. The seven lines make three pairs and a last name,
  // "Odd", without a description; with "../Up" gone as well, two entries remain. The blanks after
  // "Trailing" must be kept.
  WriteFixture(path, "Plain\nThe plain one\r\n../Up\nclimbs out\rTrailing  \nkeeps its blanks\nOdd");
  const auto list = ReadCorpStrategies(path);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2);
  EXPECT_EQ(list->at(0).name, QStringLiteral("Plain"));
  EXPECT_EQ(list->at(0).description, QStringLiteral("The plain one"));
  EXPECT_EQ(list->at(1).name, QStringLiteral("Trailing  "));
  // An empty file is not a missing one: the result is a list without entries, while the missing
  // file at the start gave no list at all. LoadStrat closes the wizard only for the latter.
  WriteFixture(path, "");
  ASSERT_TRUE(ReadCorpStrategies(path));
  EXPECT_TRUE(ReadCorpStrategies(path)->isEmpty());
}

}  // namespace
