/*
 * Drives the site wizards by calling their click handlers directly, then checks slide numbers,
 * widgets, files on disk and script events. Navigation tests build the wizards from one table; the
 * later tests set up a single wizard or folder slide each. Most follow one path: make the fixture
 * files, construct the wizard, point it at a folder where needed, call Form_Load, set the widgets,
 * click. Where message boxes, input boxes or file dialogs are due, a ScriptedUi is given the
 * expected ones in call order beforehand, and pending() must be 0 at the end. WizardApp stands in
 * for the application and keeps the code windows the wizards open.
 */
#include "dialogs/SiteWizard.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "dialogs/CorpWizard.h"
#include "dialogs/CorpWizardLoading.h"
#include "dialogs/CorpWizardSite.h"
#include "dialogs/LinksWizard.h"
#include "dialogs/NormalDocWizard.h"
#include "dialogs/PersonalWizard.h"
#include "dialogs/SiteWizardFolders.h"
#include "dialogs/SiteWizardTesting.h"
#include "dialogs/SoftwareWizard.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// One row of the navigation table. The name serves twice, as the expected objectName and as the
// label in a failure trace; `make` builds a new wizard on the given application, so no state
// passes from one row to the next.
struct Made {
  const char* name;
  std::function<std::unique_ptr<SiteWizard>(TessarinApp&)> make;
  // Zero-based index of the last slide: 2 means three slides, and two Next clicks from the start
  // when no slide is passed over.
  int last;
};

// The order matters: the load and unload test pairs its event names with these rows by index, so a
// new wizard needs a row at the same place in both tables.
const Made kWizards[] = {
    {"Wizard_NormalDoc", [](TessarinApp& a) { return std::make_unique<Wizard_NormalDoc>(a); }, 2},
    {"Wizard_Personal", [](TessarinApp& a) { return std::make_unique<Wizard_Personal>(a); }, 7},
    {"CorpWizard", [](TessarinApp& a) { return std::make_unique<CorpWizard>(a); }, 7},
    {"Wizard_Software", [](TessarinApp& a) { return std::make_unique<Wizard_Software>(a); }, 5},
    {"Wizard_Links", [](TessarinApp& a) { return std::make_unique<Wizard_Links>(a); }, 3},
};

// "slide back next" as text, e.g. "3 +-" for slide 3 with Back on, Next off.
QString state(const SiteWizard& w) {
  return QStringLiteral("%1 %2%3")
      .arg(w.currentSlide())
      .arg(w.cmdBack->isEnabled() ? QLatin1Char('+') : QLatin1Char('-'))
      .arg(w.cmdNext->isEnabled() ? QLatin1Char('+') : QLatin1Char('-'));
}

// Walks each wizard to its last slide and back. Clicks past either end must leave the slide where
// it is, and the Back and Next buttons must be switched off at the first and last slide
// respectively.
TEST(SiteWizardNavigation, TheEndsAndTheWayBackInEveryWizard) {
  for (const Made& m : kWizards) {
    SCOPED_TRACE(m.name);
    WizardApp app;
    auto w = m.make(app);
    EXPECT_EQ(w->objectName(), QLatin1String(m.name));
    ASSERT_TRUE(w->Form_Load());
    EXPECT_EQ(w->lastSlide(), m.last);
    EXPECT_EQ(state(*w), QStringLiteral("0 -+"));
    for (int i = 0; i < m.last; ++i) w->cmdNext_Click();
    EXPECT_EQ(state(*w), QStringLiteral("%1 +-").arg(m.last));
    // One Next too many: the handler is called directly, so the disabled button does not stop it
    // and the handler itself has to hold the last slide.
    w->cmdNext_Click();
    EXPECT_EQ(w->currentSlide(), m.last);
    w->cmdBack_Click();
    EXPECT_EQ(state(*w), QStringLiteral("%1 ++").arg(m.last - 1));
    // Starts from last - 1, so at least one of these clicks falls on slide 0 and must do nothing.
    // For last = 2 the walk is 1, 0, 0.
    for (int i = 0; i < m.last; ++i) w->cmdBack_Click();
    EXPECT_EQ(state(*w), QStringLiteral("0 -+"));
    // The stacked widget has to follow the slide number, or the buttons would match a page that is
    // not the one on view.
    EXPECT_EQ(w->picSlide->currentIndex(), 0);
  }
}

// Each wizard must raise its own load event and then its own unload event, once each. Cancel and
// destruction both happen before the check, so an unload raised by both would show up as a third
// entry.
TEST(SiteWizardNavigation, LoadAndUnloadEventsOfEachWizard) {
  const char* events[][2] = {{"WZ_NORMAL_LOAD", "WZ_NORMAL_UNLOAD"},
                             {"WZ_PERSONAL_LOAD", "WZ_PERSONAL_UNLOAD"},
                             {"WZ_CORP_LOAD", "WZ_CORP_UNLOAD"},
                             {"WZ_SOFTWARE_LOAD", "WZ_SOFTWARE_UNLOAD"},
                             {"WZ_LINKS_LOAD", "WZ_LINKS_UNLOAD"}};
  // The application is new for each row, which keeps the seen events of one wizard out of the next
  // one's list.
  for (size_t i = 0; i < std::size(kWizards); ++i) {
    SCOPED_TRACE(kWizards[i].name);
    WizardApp app;
    app.watch(QLatin1String(events[i][0]));
    app.watch(QLatin1String(events[i][1]));
    {
      // The inner scope destroys the wizard before the events are read, so anything its destructor
      // raises is counted as well.
      auto w = kWizards[i].make(app);
      w->Form_Load();
      w->cmdCancel_Click();
    }
    EXPECT_EQ(app.seenEvents(), QStringList({QLatin1String(events[i][0]), QLatin1String(events[i][1])}));
  }
}

// The three check boxes switch slides 3 (picture), 4 (text file) and 5 (links). With all three
// off, Next goes from 2 straight to 6 and Back returns to 2; with just the text file off, Next
// goes from 3 to 5 and Back to 3.
TEST(SiteWizardNavigation, PersonalPassesOverSwitchedOffSlidesBothWays) {
  WizardApp app;
  Wizard_Personal w(app);
  w.Form_Load();
  const struct {
    const char* name;
    bool pict, text, links;
    int from;
    int next;  // where Next from `from` lands
    int back;  // where Back from there lands
  } cases[] = {{"all three off", false, false, false, 2, 6, 2},
               {"only the text file off", true, false, true, 3, 5, 3},
               {"only the picture off", false, true, true, 2, 4, 2},
               {"all on", true, true, true, 5, 6, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.chkMyPict->setChecked(c.pict);
    w.chkTextfile->setChecked(c.text);
    w.chkLinks->setChecked(c.links);
    // showSlide jumps straight to the given slide, so each case starts at its own place whatever
    // slide the previous case ended on.
    w.showSlide(c.from);
    EXPECT_EQ(w.currentSlide(), c.from);
    w.cmdNext_Click();
    EXPECT_EQ(w.currentSlide(), c.next);
    EXPECT_EQ(w.picSlide->currentIndex(), c.next);
    w.cmdBack_Click();
    EXPECT_EQ(w.currentSlide(), c.back);
  }
}

// Follows two files through the whole software wizard: from the folder listing to the included
// list, into a category, through refused names and renames, and back out. The steps share one
// wizard, so each count depends on the steps before it.
TEST(SoftwareWizardWindow, SlideThreeIsRefilledAndAddWithNothingChosenAddsNothing) {
  FreshFolders folders;
  WriteFixture(folders.work() + QStringLiteral("/src/b.zip"), "b");
  WriteFixture(folders.work() + QStringLiteral("/src/A.zip"), "a");
  WriteFixture(folders.work() + QStringLiteral("/src/.hidden"), "h");
  WizardApp app;
  Wizard_Software w(app);
  w.Form_Load();
  ASSERT_TRUE(w.source->setPath(folders.work() + QStringLiteral("/src")));
  // Three files were written but two are listed: the dot file is left out.
  ASSERT_EQ(w.File1->count(), 2);
  EXPECT_EQ(w.File1->item(0)->text(), QStringLiteral("A.zip"));
  // No row is current yet, so this Add has to leave List1 empty.
  w.cmdAdd_Click();
  EXPECT_EQ(w.List1->count(), 0);
  w.File1->setCurrentRow(0);
  w.cmdAdd_Click();
  w.File1->setCurrentRow(1);
  w.cmdAdd_Click();
  ASSERT_EQ(w.List1->count(), 2);
  EXPECT_EQ(w.List1->item(0)->text(), folders.work() + QStringLiteral("/src/A.zip"));

  ScriptedUi ui;
  // The boxes are queued in the order the clicks below raise them: one for placing without a
  // category, one for Tools, two each for ../x and TOOLS (the question, then the refusal), and the
  // duplicate message last. The expected texts can be shorter than the real ones.
  ui.expectMsgBox(QStringLiteral("No categories exist."));
  ui.expectInputBox(QStringLiteral("Please enter a name for this category."), QStringLiteral("Tools"));
  ui.expectInputBox(QStringLiteral("Please enter a name for this category."), QStringLiteral("../x"));
  ui.expectMsgBox(QStringLiteral("Category names cannot contain slashes"));
  ui.expectInputBox(QStringLiteral("Please enter a name for this category."), QStringLiteral("TOOLS"));
  ui.expectMsgBox(QStringLiteral("Category names must be unique."));
  ui.expectMsgBox(QStringLiteral("Duplicate filenames not allowed."));
  // Entering slide 3 copies List1 into List2, which is why two files are offered without any
  // further click.
  w.showSlide(3);
  ASSERT_EQ(w.List2->count(), 2);
  w.List2->setCurrentRow(0);
  w.cmdAddto_Click();
  w.cmdAddcat_Click();
  w.cmdAddcat_Click();
  w.cmdAddcat_Click();
  // Adding a category does not make it current, and placing a file goes by the tree's current
  // item, so Tools has to be picked first.
  w.TreeView1->setCurrentItem(w.TreeView1->topLevelItem(0));
  w.List2->setCurrentRow(0);
  w.cmdAddto_Click();
  EXPECT_EQ(w.List2->count(), 1);
  // Clearing the selection can leave a current item behind. The handler must look at the selection
  // too, or this click would place a file that is not highlighted.
  w.List2->clearSelection();
  w.cmdAddto_Click();  // nothing chosen: nothing, no box
  // Back and on again: every included file is offered, the placed one too,
  // and placing it again is refused.
  w.cmdBack_Click();
  w.cmdNext_Click();
  EXPECT_EQ(w.List2->count(), 2);
  w.List2->setCurrentRow(0);
  w.cmdAddto_Click();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(w.categories().filesOf(0), QStringList{folders.work() + QStringLiteral("/src/A.zip")});

  // Renames: a file node and a clashing name beep and keep the old text.
  QTreeWidgetItem* category = w.TreeView1->topLevelItem(0);
  QTreeWidgetItem* file = category->child(0);
  // The first of the two beeps counted below; the second comes from the refused name a/b. setText
  // on a category node raises itemChanged, so it runs the same code as an edit by hand.
  EXPECT_FALSE(w.TreeView1_BeforeLabelEdit(file));
  category->setText(0, QStringLiteral("a/b"));
  EXPECT_EQ(category->text(0), QStringLiteral("Tools"));
  category->setText(0, QStringLiteral("Utilities"));
  EXPECT_EQ(w.categories().categoryName(0), QStringLiteral("Utilities"));
  EXPECT_EQ(ui.beeps(), 2);
  // Remove: a category beeps; a file goes back to the unplaced list.
  w.TreeView1->setCurrentItem(category);
  w.cmdRemovefrom_Click();
  // The category stays in the tree; just the beep count moves, from 2 to 3.
  EXPECT_EQ(ui.beeps(), 3);
  w.TreeView1->setCurrentItem(file);
  // The refused second placement left both entries in List2, so this is 2 and the removal brings
  // it to 3.
  const int unplaced = w.List2->count();
  // Deletes the node behind `file`, so that pointer must not be used after this line.
  w.cmdRemovefrom_Click();
  EXPECT_EQ(w.List2->count(), unplaced + 1);
  EXPECT_TRUE(w.categories().filesOf(0).isEmpty());
}

// Loads a good site file, clears it, then tries a file with a refused category name and finally a
// cancelled dialog. Both failures must leave the box unchecked and the lists empty, and the work
// folder must hold the same entries as before.
TEST(SoftwareWizardWindow, ModifyLoadsASiteAndAHostileFolderLineUnchecksIt) {
  FreshFolders folders;
  const QString site = folders.work() + QStringLiteral("/site");
  QDir().mkpath(site);
  WriteFixture(site + QStringLiteral("/site.sad"),
               ("SiteName=Shed\r\nWebmasterName=Kim\r\nWebmasterEmail=k@x.example\r\nSiteFolder=" + site.toUtf8() +
                "\r\nFolder=Tools\r\nFolder=Games\r\nFile=/a/one.zip\r\nFile=/a/two.zip\r\n"));
  // The escaped text is ..\..\x in the file. The File line matters as well: files are loaded
  // before categories, so List1 already holds an entry when the name is refused and has to be
  // emptied again.
  WriteFixture(site + QStringLiteral("/bad.sad"), "SiteName=Bad\r\nFolder=..\\..\\x\r\nFile=/a/one.zip\r\n");
  // Taken after the fixtures are written, so the comparison at the end shows just what the wizard
  // itself added or removed.
  const QStringList around = QDir(folders.work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  WizardApp app;
  Wizard_Software w(app);
  w.Form_Load();
  ScriptedUi ui;
  ui.expectOpen(site + QStringLiteral("/site.sad"));
  ui.expectOpen(site + QStringLiteral("/bad.sad"));
  ui.expectMsgBox(QStringLiteral("Category names cannot contain slashes or backslashes"));
  // No value stands for a cancelled dialog.
  ui.expectOpen(std::nullopt);
  // setChecked does not emit clicked, so the handler has to be called by hand after each change of
  // the box.
  w.chkModify->setChecked(true);
  w.chkModify_Click();
  EXPECT_TRUE(w.chkModify->isChecked());
  EXPECT_EQ(ui.fileRequests()[0].filter, QStringLiteral("Software Archives Data File|*.sad|All Files|*.*|"));
  EXPECT_EQ(ui.fileRequests()[0].defaultExt, QStringLiteral("sad"));
  EXPECT_EQ(w.txtSiteName->text(), QStringLiteral("Shed"));
  EXPECT_EQ(w.List1->count(), 2);
  EXPECT_EQ(w.TreeView1->topLevelItemCount(), 2);
  EXPECT_EQ(w.lblFolder->text(), site);
  EXPECT_EQ(w.target->path(), site);
  // Placed files are not restored: the categories are empty.
  EXPECT_TRUE(w.categories().filesOf(0).isEmpty());
  // Unchecking empties the fields.
  w.chkModify->setChecked(false);
  w.chkModify_Click();
  EXPECT_TRUE(w.txtSiteName->text().isEmpty());
  EXPECT_EQ(w.TreeView1->topLevelItemCount(), 0);
  w.chkModify->setChecked(true);
  w.chkModify_Click();
  EXPECT_FALSE(w.chkModify->isChecked());
  EXPECT_EQ(w.TreeView1->topLevelItemCount(), 0);
  EXPECT_EQ(w.List1->count(), 0);
  w.chkModify->setChecked(true);
  w.chkModify_Click();
  EXPECT_FALSE(w.chkModify->isChecked());
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(QDir(folders.work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), around);
}

// Strategy.dat holds pairs of lines, a name and then its description, so six lines give three
// strategies. The test also covers a cancelled new directory and a Finish without a strategy.
TEST(CorpWizardWindow, StrategiesDescriptionsAndTheNoStrategyFinish) {
  FreshFolders folders;
  WizardApp app;
  CorpWizard w(app);
  // Has to be set before Form_Load, which fills the strategy list from the file in this folder.
  w.programFolder = folders.work();
  WriteFixture(folders.work() + QStringLiteral("/Strategy.dat"), "One\r\nFirst\r\nTwo\r\nSecond\r\nThree\r\nThird\r\n");
  app.watch(QStringLiteral("WZ_CORP_LOAD"));
  ASSERT_TRUE(w.Form_Load());
  EXPECT_EQ(app.seenEvents(), QStringList{QStringLiteral("WZ_CORP_LOAD")});
  ASSERT_EQ(w.lstStrategy->count(), 3);
  EXPECT_EQ(w.lstStrategy->currentRow(), -1);
  EXPECT_EQ(w.lblCurDir->text(), w.folders->path());
  w.lstStrategy->setCurrentRow(1);
  EXPECT_EQ(w.lblStrategyDescription->text(), QStringLiteral("Second"));
  // Changed under the window: past its end the description is empty.
  WriteFixture(folders.work() + QStringLiteral("/Strategy.dat"), "One\r\nFirst\r\n");
  // Row 2 is still in the list, but its description would be the sixth line of a file that now has
  // two. The empty label shows that the description is read when the row is chosen, not kept from
  // loading.
  w.lstStrategy->setCurrentRow(2);
  EXPECT_TRUE(w.lblStrategyDescription->text().isEmpty());

  ScriptedUi ui;
  // An empty answer stands for a cancelled box; no further message may follow it.
  ui.expectInputBox(QStringLiteral("Enter a name for this new directory."), QString());
  ui.expectMsgBox(QStringLiteral("No strategy chosen.  Please choose a strategy."));
  w.cmdNewDir_Click();
  // Clears both the selection and the current row, so no strategy counts as chosen whichever of
  // the two Finish looks at.
  w.lstStrategy->clearSelection();
  w.lstStrategy->setCurrentRow(-1);
  w.showSlide(7);
  w.cmdFinish_Click();
  EXPECT_EQ(ui.pending(), 0);
  // Finish goes from slide 7 back to the strategy slide, and the pointer and the Finish button
  // must be usable again for a second try.
  EXPECT_EQ(w.currentSlide(), 3);
  EXPECT_EQ(ui.mousePointer(), platform::vbDefault);
  EXPECT_TRUE(w.cmdFinish->isEnabled());
  EXPECT_EQ(ui.shown()[0].title, QStringLiteral("New Directory"));
}

// The loading window hands the new wizard to the callback, which points it at an empty folder
// before showing it. Loading then fails with a message: the load event must not be raised, while
// the unload event still is.
TEST(CorpWizardWindow, AMissingStrategyFileClosesTheWizardWithoutItsLoadEvent) {
  FreshFolders folders;
  WizardApp app;
  app.watch(QStringLiteral("WZ_CORP_LOAD"));
  app.watch(QStringLiteral("WZ_CORP_UNLOAD"));
  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("Strategy file does not exist.  Please reinstall Tessarin."));
  {
    // Scoped so that the loading window is gone before the events are compared.
    Wizard_Corp loading(app);
    int shown = 0;
    loading.Form_Load([&](CorpWizard& w) {
      w.programFolder = folders.work();
      w.showWizard();
      ++shown;
    });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(loading.isVisible());
  }
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(app.seenEvents(), QStringList{QStringLiteral("WZ_CORP_UNLOAD")});
  // No modal window was shown.
  for (const auto& s : ui.shown()) EXPECT_NE(s.kind, QStringLiteral("modal"));
}

// Runs a complete corporate site into an empty folder, with the program folder left at its
// default, and checks sample files, the page opened and the folder remembered for later.
TEST(CorpWizardWindow, FinishWritesTheSiteAndOpensItsFirstPage) {
  FreshFolders folders;
  const QString target = folders.work() + QStringLiteral("/corp");
  QDir().mkpath(target);
  WizardApp app;
  CorpWizard w(app);
  QStringList opened;
  // Records the path instead of opening it. Comparing the whole list also shows that one page is
  // opened, not several.
  w.openDocumentFile = [&opened](const QString& p) { opened << p; };
  ASSERT_TRUE(w.Form_Load());
  w.txtCompanyName->setText(QStringLiteral("Acme Tools"));
  w.lstStrategy->setCurrentRow(0);
  w.chkPages[1]->setChecked(true);
  w.chkPages[4]->setChecked(true);
  w.chkParts[TextLinks]->setChecked(true);
  ASSERT_TRUE(w.folders->setPath(target));
  EXPECT_EQ(w.lblCurDir->text(), target);
  w.showSlide(7);
  w.cmdFinish_Click();
  EXPECT_EQ(opened, QStringList{target + QStringLiteral("/sitemap.htm")});
  EXPECT_TRUE(QFile::exists(target + QStringLiteral("/links.htm")));
  EXPECT_TRUE(QFile::exists(target + QStringLiteral("/images/logo.jpg")));
  EXPECT_FALSE(w.isVisible());
  // The next wizard's folder slides start there.
  EXPECT_EQ(app.state().siteWizardFolder, target);
  // Form_Load is not needed here: the software wizard reads the start folder in its constructor.
  Wizard_Software next(app);
  EXPECT_EQ(next.target->path(), target);
}

// Uses two templates, one with a .dsc file beside it and one without, to check the description
// label, Finish with nothing selected, and the line ends of the document made.
TEST(NormalDocWizardWindow, ATemplateWithoutADescriptionStillMakesTheDocument) {
  FreshFolders folders;
  const QString templates = folders.work() + QStringLiteral("/Wizards/NormalWizard/");
  WriteFixture(templates + QStringLiteral("memo.htm"), "<HTML>\n<BODY>Memo</BODY>\n</HTML>");
  WriteFixture(templates + QStringLiteral("note.htm"), "<HTML>note</HTML>\r\n");
  WriteFixture(templates + QStringLiteral("note.htm.dsc"), "A short note.\r\nNot this line.\r\n");
  WriteFixture(templates + QStringLiteral("skip.txt"), "not a template");
  WizardApp app;
  Wizard_NormalDoc w(app);
  w.programFolder = folders.work();
  ASSERT_TRUE(w.Form_Load());
  // The .dsc and .txt files are not listed, which leaves memo.htm at row 0 and note.htm at row 1.
  ASSERT_EQ(w.File1->count(), 2);
  w.File1->setCurrentRow(1);
  EXPECT_EQ(w.lblDescription->text(), QStringLiteral("A short note."));
  // The label must be emptied for memo.htm, or the note's description would stay on view beside
  // the wrong template.
  w.File1->setCurrentRow(0);
  EXPECT_TRUE(w.lblDescription->text().isEmpty());

  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("Please select a template before clicking Finish."));
  // Row 0 stays current but is no longer selected, and Finish must treat that as no choice.
  w.File1->clearSelection();
  w.showSlide(2);
  w.cmdFinish_Click();
  EXPECT_EQ(w.currentSlide(), 2);
  EXPECT_TRUE(app.owned.empty());
  w.File1->setCurrentRow(0);
  w.cmdFinish_Click();
  ASSERT_EQ(app.owned.size(), 1u);
  // The template has bare LF line ends and none after its last line; the document gets CR LF
  // throughout and one at the end.
  EXPECT_EQ(app.code(0)->box->Text(), QStringLiteral("<HTML>\r\n<BODY>Memo</BODY>\r\n</HTML>\r\n"));
  EXPECT_EQ(app.code(0)->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(w.ProgressBar1->value(), 100);
  EXPECT_EQ(ui.pending(), 0);
}

// Makes a page from each template in the default program folder and runs tidy on it; status 0
// means no warnings and no errors. A template added without a description fails here as well.
TEST(NormalDocWizardWindow, EveryShippedTemplateHasItsDescriptionAndMakesACleanPage) {
  FreshFolders folders;
  WizardApp app;
  Wizard_NormalDoc w(app);
  ASSERT_TRUE(w.Form_Load());
  ASSERT_GE(w.File1->count(), 2);
  for (int row = 0; row < w.File1->count(); ++row) {
    SCOPED_TRACE(w.File1->item(row)->text().toStdString());
    w.File1->setCurrentRow(row);
    EXPECT_FALSE(w.lblDescription->text().isEmpty());
    w.showSlide(2);
    w.cmdFinish_Click();
    // One wizard is reused for the whole loop, so windows add up: after row 0 there is one, after
    // row 1 two, and window `row` belongs to this template.
    ASSERT_EQ(app.owned.size(), static_cast<size_t>(row + 1));
    const QString page = folders.work() + QStringLiteral("/page%1.htm").arg(row);
    WriteFixture(page, app.code(static_cast<size_t>(row))->box->Text().toUtf8());
    QString report;
    EXPECT_EQ(TidyStatus(page, &report), 0) << report.toStdString();
  }
}

// The grid is edited through a single entry box that writes to whichever cell is current. The test
// fills the fifth row and leaves the four above it empty, then looks for that row's link in the
// new document.
TEST(LinksWizardWindow, TheEntryBoxWritesTheCurrentCellAndFinishFillsANewEditor) {
  WizardApp app;
  Wizard_Links w(app);
  ASSERT_TRUE(w.Form_Load());
  EXPECT_EQ(w.Grid1->horizontalHeaderItem(2)->text(), QStringLiteral("Description"));
  EXPECT_EQ(w.Grid1->currentRow(), 0);
  EXPECT_EQ(w.Grid1->currentColumn(), 0);
  w.Grid1->setCurrentCell(4, 0);
  w.txtEntry->setText(QStringLiteral("Five"));
  w.Grid1->setCurrentCell(4, 1);
  w.txtEntry->setText(QStringLiteral("http://five.example/"));
  w.Grid1->setCurrentCell(4, 2);
  w.txtEntry->setText(QStringLiteral("the fifth"));
  // Going back to a filled cell must load its text into the box; it must not write the box's last
  // text, "the fifth", over the name.
  w.Grid1->setCurrentCell(4, 0);
  EXPECT_EQ(w.txtEntry->text(), QStringLiteral("Five"));
  w.txtSiteName->setText(QStringLiteral("Good Links"));
  w.showSlide(3);
  w.cmdFinish_Click();
  ASSERT_EQ(app.owned.size(), 1u);
  EXPECT_TRUE(app.code(0)->box->Text().contains(
      QStringLiteral("\t<LI><A HREF=\"http://five.example/\">Five</A> - the fifth</LI>\r\n")));
  EXPECT_EQ(w.ProgressBar1->value(), 100);
}

// Tests the folder chooser by itself. A folder that does not exist is refused with the path kept
// and no change reported, and new folders must stay inside the current one.
TEST(SiteWizardFolderSlide, PlacesFoldersAndNewDirectory) {
  FreshFolders folders;
  QDir().mkpath(folders.work() + QStringLiteral("/start/zeta"));
  QDir().mkpath(folders.work() + QStringLiteral("/start/Alpha"));
  SiteWizardFolders f(QStringLiteral("Drive1"), QStringLiteral("Dir1"), folders.work() + QStringLiteral("/start"));
  QStringList changes;
  QObject::connect(&f, &SiteWizardFolders::changed, [&changes](const QString& p) { changes << p; });
  EXPECT_FALSE(f.setPath(folders.work() + QStringLiteral("/none")));
  EXPECT_EQ(f.path(), folders.work() + QStringLiteral("/start"));
  EXPECT_TRUE(changes.isEmpty());
  ScriptedUi ui;
  ui.expectInputBox(QStringLiteral("Enter a name for this new directory."), QStringLiteral("made"));
  // The name leads out of the folder and is refused; the third answer repeats a name that exists
  // by then. Both pass without a message, so the three input boxes are the only ones shown.
  ui.expectInputBox(QStringLiteral("Enter a name for this new directory."), QStringLiteral("../out"));
  ui.expectInputBox(QStringLiteral("Enter a name for this new directory."), QStringLiteral("made"));
  f.newFolder();
  f.newFolder();
  f.newFolder();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(ui.shown().size(), 3u);
  EXPECT_TRUE(QFileInfo(folders.work() + QStringLiteral("/start/made")).isDir());
  EXPECT_FALSE(QFileInfo(folders.work() + QStringLiteral("/out")).exists());
  // The subfolders follow the folder's own row, sorted ignoring case.
  const int here = f.dir()->currentRow();
  EXPECT_TRUE(f.dir()->item(here + 1)->text().endsWith(QStringLiteral("Alpha")));
  EXPECT_TRUE(f.dir()->item(here + 2)->text().endsWith(QStringLiteral("made")));
  EXPECT_TRUE(f.dir()->item(here + 3)->text().endsWith(QStringLiteral("zeta")));
  f.Dir_Change(here + 1);
  EXPECT_EQ(f.path(), folders.work() + QStringLiteral("/start/Alpha"));
  // One entry: making folders did not report a change of path, while moving into Alpha did.
  EXPECT_EQ(changes, QStringList{f.path()});
  f.Drive_Change(0);
  EXPECT_EQ(f.path(), QStringLiteral("/"));
}

}  // namespace
