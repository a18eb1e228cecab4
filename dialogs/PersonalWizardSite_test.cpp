/*
 * Generates the personal site into temporary folders and compares what lands on disk with golden
 * files, then checks the finer rules on the page text alone. Home writes the input files,
 * answers() returns a full set of answers, and generate() runs CreatePersonalSite and returns a
 * dump of the target folder. A test that needs other answers changes them between those two calls.
 * The last test checks the text of the links page and needs no Home.
 */
#include "dialogs/PersonalWizardSite.h"

#include <gtest/gtest.h>

#include <QDir>

#include "dialogs/LinksWizardPage.h"
#include "dialogs/SiteWizardFiles.h"
#include "dialogs/SiteWizardTesting.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Members initialise in declaration order, so folders must stay first: program and target build
// their paths from folders.work().
struct Home {
  FreshFolders folders;
  QString program = folders.work() + QStringLiteral("/prog");
  QString target = folders.work() + QStringLiteral("/home");
  QString opened;

  Home() {
    WriteFixture(program + QStringLiteral("/mtlogo.gif"), QByteArray("GIF89a logo", 11));
    WriteFixture(folders.work() + QStringLiteral("/pics/Me.JPG"), QByteArray("\xff\xd8 me", 5));
    QDir().mkpath(target);
  }
  PersonalSiteAnswers answers(const QByteArray& textFile = "First line\r\nSecond line\r\n") {
    PersonalSiteAnswers a;
    a.name = QStringLiteral("Robin");
    a.email = QStringLiteral("robin@home.example");
    a.moreInfo = QStringLiteral("I collect maps.");
    a.picturePath = folders.work() + QStringLiteral("/pics/Me.JPG");
    const QString text = folders.work() + QStringLiteral("/about.txt");
    WriteFixture(text, textFile);
    EXPECT_FALSE(ReadLinesCrLf(text, a.text).has_value());
    // Row 2 has an address but no description, so the list ends after Maps and Atlases although
    // row 3 is complete.
    a.descriptions = {QStringLiteral("Maps"), QStringLiteral("Atlases"), QString(), QStringLiteral("Globes")};
    a.urls = {QStringLiteral("http://maps.example/"), QStringLiteral("http://atlas.example/"),
              QStringLiteral("http://none.example/"), QStringLiteral("http://globes.example/")};
    a.targetFolder = target;
    a.webAddress = QStringLiteral("http://www.marlowen.example/tessarin/");
    return a;
  }
  QString generate(const PersonalSiteAnswers& a) {
    SiteWizardSteps steps(QStringLiteral("Wizard_Personal"));
    CreatePersonalSite(a, steps, program, [this](const QString& p) { opened = p; });
    return DumpTree(target);
  }
};

TEST(PersonalSite, EverythingOnFromCrLfAndLfText) {
  Home h;
  const QString tree = h.generate(h.answers());
  ExpectGolden(QStringLiteral("personal_all_on.txt"), tree);
  EXPECT_EQ(h.opened, h.target + QStringLiteral("/index.htm"));
  QString report;
  // HTML Tidy reports 1 for warnings and 2 for errors, so a page with warnings still passes.
  EXPECT_LT(TidyStatus(h.target + QStringLiteral("/index.htm"), &report), 2) << report.toStdString();
  Home lf;
  EXPECT_EQ(lf.generate(lf.answers("First line\nSecond line\n")), tree);
}

TEST(PersonalSite, EverythingOff) {
  Home h;
  PersonalSiteAnswers a = h.answers();
  // Only the switches go off; the texts, links and picture path stay filled in, so the golden file
  // also shows that a switched-off part ignores its answers.
  a.flashyTitle = a.picture = a.textFile = a.links = a.logo = false;
  a.name.clear();
  ExpectGolden(QStringLiteral("personal_all_off.txt"), h.generate(a));
  QString report;
  EXPECT_LT(TidyStatus(h.target + QStringLiteral("/index.htm"), &report), 2) << report.toStdString();
}

TEST(PersonalSite, TheLinkListStopsAtTheFirstIncompleteRowAndNeedsTheFirst) {
  Home h;
  PersonalSiteAnswers a = h.answers();
  const QString rows02 = PersonalPageText(a);
  EXPECT_TRUE(rows02.contains(QStringLiteral("\t<LI><A HREF=\"http://maps.example/\">Maps</A></LI>\r\n")));
  EXPECT_TRUE(rows02.contains(QStringLiteral("Atlases")));
  // Row 1 is now incomplete, which ends the list there: row 0 stays, and row 3 goes though both
  // its fields are filled.
  a.descriptions[1].clear();
  const QString only0 = PersonalPageText(a);
  EXPECT_TRUE(only0.contains(QStringLiteral("Maps")));
  EXPECT_FALSE(only0.contains(QStringLiteral("Atlases")));
  EXPECT_FALSE(only0.contains(QStringLiteral("Globes")));
  // Without a complete row 0 even the list element itself is left out.
  a.urls[0].clear();
  EXPECT_FALSE(PersonalPageText(a).contains(QStringLiteral("<UL>")));
}

TEST(PersonalSite, AMissingPictureAsksAndItsElementIsStillWritten) {
  Home h;
  PersonalSiteAnswers a = h.answers();
  a.picturePath = h.folders.work() + QStringLiteral("/pics/gone.gif");
  ScriptedUi ui;
  // Error 53 is Visual Basic's "File not found". The answer has to be queued before generate()
  // runs, and pending() at 0 afterwards shows that the box was asked.
  ui.expectMsgBox(QStringLiteral("Code:  53"), platform::vbIgnore);
  const QString tree = h.generate(a);
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_TRUE(tree.contains(QStringLiteral("<IMG SRC=\"gone.gif\" ALT=\"Robin\" ALIGN=TOP>")));
  EXPECT_FALSE(tree.contains(QStringLiteral("== gone.gif")));
}

TEST(LinksPage, RowsWithAllThreeCellsMakeTheList) {
  LinksPageAnswers a;
  a.siteName = QStringLiteral("Good Links");
  a.webmasterName = QStringLiteral("Sam");
  a.webmasterEmail = QStringLiteral("sam@links.example");
  a.rows[4] = {QStringLiteral("Row Five"), QStringLiteral("http://five.example/"), QStringLiteral("the fifth")};
  // Row 7 lacks its description, so it is left out and row 4, the fifth, is the one listed.
  a.rows[7] = {QStringLiteral("No description"), QStringLiteral("http://eight.example/"), QString()};
  int progress = 0;
  const QString page = LinksPageText(a, [&progress](int v) { progress = v; });
  EXPECT_EQ(progress, 100);
  // Carriage returns are spelled out as a visible \r so that the golden file shows which lines end
  // in CR LF.
  ExpectGolden(QStringLiteral("links_row5.txt"), QString(page).replace(QStringLiteral("\r"), QStringLiteral("\\r")));

  LinksPageAnswers empty;
  empty.siteName = QStringLiteral("Nothing Yet");
  empty.webmasterName = QStringLiteral("Sam");
  const QString none = LinksPageText(empty);
  ExpectGolden(QStringLiteral("links_empty.txt"), QString(none).replace(QStringLiteral("\r"), QStringLiteral("\\r")));
  EXPECT_TRUE(none.contains(QStringLiteral("<UL>\r\n</UL>")));
  EXPECT_EQ(none.count(QStringLiteral("HREF=\"mailto:\"")), 2);

  FreshFolders folders;
  WriteFixture(folders.work() + QStringLiteral("/links.htm"), (page + QStringLiteral("\r\n")).toUtf8());
  QString report;
  EXPECT_LT(TidyStatus(folders.work() + QStringLiteral("/links.htm"), &report), 2) << report.toStdString();
}

}  // namespace
