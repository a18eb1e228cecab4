/*
 * Tests the Startup Wizard dialog and two smaller ones, NewPopup and ChooseWizard, by calling
 * their handlers and clicking their buttons without a user. Fixture writes real template, page and
 * wizard files, stores the settings, and replaces the dialog's function members with recorders.
 * The tests then compare what was recorded, such as opened paths, started programs, message boxes
 * and script events, with what the choice should cause. Settings, event watches and expected boxes
 * are set up before the step that uses them, often before the dialog is even made.
 */
#include "dialogs/NewDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "OCX/Toolbar3d/Panel3d.h"
#include "dialogs/ChooseWizard.h"
#include "dialogs/NewPopup.h"
#include "dialogs/SiteWizardTesting.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "script/DLLFunctions.h"
#include "script/ScriptContext.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

void setting(const char* section, const char* key, const QString& value) {
  WriteSetting(kApp, QLatin1String(section), QLatin1String(key), value);
}

// A user's program folder with a template, two pages and a wizard folder of
// three external wizards (one hidden).
struct Fixture {
  // Members are built in this order and destroyed in reverse, so the folders exist before the
  // application object and the constructor body use them, and go last.
  FreshFolders folders;
  WizardApp app;
  ScriptedUi ui;
  RecordingStarter starter;
  QString wizards;
  QStringList opened;
  int sitewardens = 0;
  int openDialogs = 0;
  QList<int> wizardsShown;

  // Runs before a dialog exists, because Form_Load reads the folders and the wizard directory at
  // once.
  Fixture() {
    const QString program = platform::programFolder();
    WriteFixture(program + QStringLiteral("/letter.htp"), "template\r\n");
    WriteFixture(program + QStringLiteral("/Page.HTM"), "<P>page</P>\r\n");
    WriteFixture(program + QStringLiteral("/old.ht3"), "<P>old</P>\r\n");
    wizards = folders.work() + QStringLiteral("/wizards");
    // The first line is the name shown in the list and the second the command to start.
    WriteFixture(wizards + QStringLiteral("/b-maker.tlc"), "Page Maker\r\n/opt/maker/bin/maker --new\r\n");
    // The leading dot hides the file on Unix-like systems, and its lines end in a bare LF. It must
    // be listed and started all the same.
    WriteFixture(wizards + QStringLiteral("/.secret.tlc"), "Secret Wizard\n/usr/bin/secret\n");
    // The capital extension must still match. With no command line the wizard is listed but can't
    // be started, which a later test uses.
    WriteFixture(wizards + QStringLiteral("/C-one.TLC"), "One Line Only\r\n");
    // Has a different extension, so it must not turn up among the wizards.
    WriteFixture(wizards + QStringLiteral("/notes.txt"), "not a wizard\r\n");
    setting("Wizards", "WizardDirectory", wizards);
  }
  // The recorders capture the fixture, so it has to outlive the dialog; the tests declare it first
  // for that reason. They are set before Form_Load, and the one for startSitewarden replaces the
  // constructor's default, so no real program is started.
  std::unique_ptr<NewDlg> dialog() {
    auto d = std::make_unique<NewDlg>(app);
    d->openDlg = [this] { ++openDialogs; };
    d->openDocumentFile = [this](const QString& p) { opened << p; };
    d->startSitewarden = [this] { ++sitewardens; };
    d->showWizard = [this](int position) { wizardsShown << position; };
    d->Form_Load();
    return d;
  }
};

TEST(NewDlg, TheLoadListsTemplatesPagesAndEveryWizard) {
  Fixture f;
  // The watch has to be in place before the dialog is made, because the load event is sent inside
  // f.dialog().
  f.app.watch(QStringLiteral("WZ_START_LOAD"));
  setting("Startup", "StartupWizard", QStringLiteral("1"));
  auto d = f.dialog();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Startup Wizard"));
  EXPECT_TRUE(d->chkShowStart->isChecked());
  EXPECT_EQ(d->comType->currentText(), QStringLiteral("Code Editor"));
  EXPECT_EQ(d->option(), NewDlg::Wizard);
  EXPECT_TRUE(d->opt[0]->isChecked());
  ASSERT_EQ(d->fileTemplates->count(), 1);
  ASSERT_EQ(d->fileOpen->count(), 2);
  // Shows that the order ignores case: by character code the capital P of Page.HTM would come
  // before the small o of old.ht3.
  EXPECT_EQ(d->fileOpen->item(0)->text(), QStringLiteral("old.ht3"));
  EXPECT_EQ(d->fileOpen->item(1)->text(), QStringLiteral("Page.HTM"));
  // The five built-in names take rows 0 to 4. The external ones follow in the order of their file
  // names, .secret, b-maker, C-one, not of their titles, which gives rows 5, 6 and 7. Other tests
  // rely on these numbers.
  const QStringList expected = {QStringLiteral("Normal Document Wizard"), QStringLiteral("Personal Home Page"),
                                QStringLiteral("Corporate Home Page"),    QStringLiteral("Software Archives"),
                                QStringLiteral("Link Page"),              QStringLiteral("Secret Wizard"),
                                QStringLiteral("Page Maker"),             QStringLiteral("One Line Only")};
  QStringList listed;
  for (int i = 0; i < d->listWizards->count(); ++i) listed << d->listWizards->item(i)->text();
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(f.app.seenEvents(), QStringList{QStringLiteral("WZ_START_LOAD")});
  EXPECT_EQ(f.ui.shown().size(), 0u);
}

// Covers the reset in UpdateCom in both ways it is reached, through a change of type and through
// the event filter.
TEST(NewDlg, TheFileTypeDecidesTheOptions) {
  Fixture f;
  auto d = f.dialog();
  const struct {
    int type;
    bool wizardAndTemplate;
    NewDlg::Option selected;
  } cases[] = {{1, false, NewDlg::Scratch}, {2, false, NewDlg::Scratch}, {3, false, NewDlg::Scratch},
               {0, true, NewDlg::Wizard}};
  // Type 0 comes last in the table on purpose: it is already current after the load, and setting
  // the same index again emits no signal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    d->comType->setCurrentIndex(c.type);
    EXPECT_EQ(d->opt[NewDlg::Wizard]->isEnabled(), c.wizardAndTemplate);
    EXPECT_EQ(d->opt[NewDlg::Template]->isEnabled(), c.wizardAndTemplate);
    EXPECT_EQ(d->option(), c.selected);
    EXPECT_TRUE(d->opt[c.selected]->isChecked());
  }
  // Leaving (or dropping down) the type with Code Editor chosen brings the
  // Wizard option back.
  d->opt[NewDlg::Open]->click();
  EXPECT_EQ(d->option(), NewDlg::Open);
  // The dialog isn't shown in this test, so isVisible would be false for the button in any case.
  // isVisibleTo asks whether it would show along with the dialog.
  EXPECT_TRUE(d->cmdOther->isVisibleTo(d.get()));
  QFocusEvent out(QEvent::FocusOut);
  // Sent straight to the combo box, so it passes through the dialog's event filter without real
  // keyboard focus. The type is Code Editor here, so Open gives way to Wizard.
  QCoreApplication::sendEvent(d->comType, &out);
  EXPECT_EQ(d->option(), NewDlg::Wizard);
  EXPECT_FALSE(d->cmdOther->isVisibleTo(d.get()));
  d->opt[NewDlg::Instructions]->click();
  EXPECT_FALSE(d->cmdOk->isEnabled());
}

// Each case gets a fixture of its own and ends in one string of everything that was done. An
// action too many therefore fails the test just as a missing one does.
TEST(NewDlg, OkDoesWhatTheTypeAndOptionSay) {
  struct Case {
    const char* name;
    int type;
    NewDlg::Option option;
    const char* listed;  // the entry chosen in the option's list
    const char* expected;
  };
  const Case cases[] = {
      {"style sheet, whatever is listed", 1, NewDlg::Scratch, nullptr, "style"},
      {"project", 2, NewDlg::Scratch, nullptr, "sitewarden"},
      {"script", 3, NewDlg::Scratch, nullptr, "script"},
      {"a built-in wizard", 0, NewDlg::Wizard, "Software Archives", "wizard 3"},
      {"an external wizard at position 6", 0, NewDlg::Wizard, "Page Maker", "start /opt/maker/bin/maker --new"},
      {"a hidden external wizard", 0, NewDlg::Wizard, "Secret Wizard", "start /usr/bin/secret"},
      {"a template", 0, NewDlg::Template, "letter.htp", "template letter.htp Untitled"},
      {"scratch", 0, NewDlg::Scratch, nullptr, "code"},
      {"open", 0, NewDlg::Open, "Page.HTM", "open Page.HTM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.app.watch(QStringLiteral("WZ_START_OK"));
    auto d = f.dialog();
    // The type has to be set before the option, because a change of type puts the option back to
    // Wizard or Scratch.
    d->comType->setCurrentIndex(c.type);
    d->opt[c.option]->click();
    if (c.listed) {
      QListWidget* list = c.option == NewDlg::Wizard     ? d->listWizards
                          : c.option == NewDlg::Template ? d->fileTemplates
                                                         : d->fileOpen;
      const auto found = list->findItems(QLatin1String(c.listed), Qt::MatchExactly);
      // Stops the test here if the entry is missing or doubled, as the next step uses the first
      // match.
      ASSERT_EQ(found.size(), 1);
      list->setCurrentItem(found[0]);
    }
    // Shown so that the check after OK proves the dialog was hidden; without this it would be
    // invisible from the start.
    d->show();
    d->cmdOk_Click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(f.app.seenEvents(), QStringList{QStringLiteral("WZ_START_OK")});
    QStringList did;
    if (f.app.styleDocuments) did << QStringLiteral("style");
    if (f.app.scriptDocuments) did << QStringLiteral("script");
    if (f.sitewardens) did << QStringLiteral("sitewarden");
    for (int w : f.wizardsShown) did << QStringLiteral("wizard %1").arg(w);
    // A command without arguments leaves a blank at the end, which trimmed removes: the hidden
    // wizard gives just start /usr/bin/secret.
    for (const auto& s : f.starter.starts()) did << QStringLiteral("start ") + (s.program + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '))).trimmed();
    for (const QString& t : f.app.templatesRun)
      did << QStringLiteral("template ") + QFileInfo(t).fileName() + QLatin1Char(' ') + f.app.activeDocument()->Caption();
    // A template can leave a document in owned as well, so a document counts as code only when no
    // template was run.
    if (f.app.templatesRun.isEmpty() && !f.app.owned.empty()) did << QStringLiteral("code");
    for (const QString& p : f.opened) did << QStringLiteral("open ") + QFileInfo(p).fileName();
    EXPECT_EQ(did.join(QStringLiteral("; ")), QLatin1String(c.expected));
    // The lists show bare file names, so this checks that the dialog put the program folder in
    // front of them.
    for (const QString& p : f.opened + f.app.templatesRun) EXPECT_EQ(QFileInfo(p).path(), platform::programFolder());
    EXPECT_EQ(f.ui.shown().size(), 0u);
  }
}

// Runs three OKs on one dialog that stays hidden after the first, calling the handler directly.
// The three boxes are expected in the order of the steps.
TEST(NewDlg, NothingChosenAndBrokenWizardsGiveTheirBoxes) {
  Fixture f;
  auto d = f.dialog();
  f.ui.expectMsgBox(QStringLiteral("Before clicking Ok, you need to select a template to use."));
  f.ui.expectMsgBox(QStringLiteral("Before clicking Ok, you need to select a filename to open."));
  f.ui.expectMsgBox(QStringLiteral("Error:  Cannot locate wizard file C-one.TLC.  Check to make sure it is in the "
                                   "Wizards subdirectory in your Tessarin directory, and try again."));
  d->opt[NewDlg::Template]->click();
  d->cmdOk_Click();
  d->opt[NewDlg::Open]->click();
  d->cmdOk_Click();
  d->opt[NewDlg::Wizard]->click();
  // Row 7 is the wizard file without a command line. It is chosen properly, so the error comes
  // from running it and not from an empty selection.
  d->listWizards->setCurrentRow(7);
  d->cmdOk_Click();
  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_EQ(f.ui.shown()[0].title, QStringLiteral("Tessarin 97 Templates"));
  EXPECT_EQ(f.ui.shown()[0].style, platform::vbInformation);
  EXPECT_EQ(f.ui.shown()[1].title, QStringLiteral("Tessarin 97"));
  EXPECT_EQ(f.ui.shown()[2].title, QStringLiteral("Tessarin 97 Wizards"));
  EXPECT_EQ(f.ui.shown()[2].style, platform::vbCritical);
  // The wizard that failed must not have started a program.
  EXPECT_TRUE(f.starter.starts().empty());
  EXPECT_FALSE(d->isVisible());
  // The show-on-start-up box is written by every OK.
  EXPECT_EQ(ReadSetting(kApp, QStringLiteral("Startup"), QStringLiteral("StartupWizard"), QString()), QStringLiteral("0"));
}

TEST(NewDlg, AnEmptyWizardDirectorySaysSoOnceAtLoad) {
  Fixture f;
  // Overrides the folder the fixture stored. The expected box must also be registered before the
  // dialog is made, since the message comes during the load.
  setting("Wizards", "WizardDirectory", QString());
  f.ui.expectMsgBox(QStringLiteral(
      "Error:  Invalid Tessarin Wizard directory in registry.  Run Setup to correct this problem."));
  auto d = f.dialog();
  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_EQ(f.ui.shown().size(), 1u);
  // The built-in wizards are still offered although no external ones could be read.
  EXPECT_EQ(d->listWizards->count(), 5);
}

TEST(NewDlg, ATemplateRenamesOnlyAWindowItMade) {
  Fixture f;
  auto d = f.dialog();
  // Makes a user's document the active one before the template runs, so it is the window that
  // would be renamed by mistake.
  DocumentWindow* mine = f.app.NewCodeDocument();
  mine->setCaption(QStringLiteral("/home/me/mine.htm"));
  // The template still counts as run but opens no window, so the active document is the same
  // before and after, and its caption has to stay.
  f.app.templateMakesWindow = false;
  d->opt[NewDlg::Template]->click();
  d->fileTemplates->setCurrentRow(0);
  d->cmdOk_Click();
  EXPECT_EQ(f.app.templatesRun.size(), 1);
  EXPECT_EQ(mine->Caption(), QStringLiteral("/home/me/mine.htm"));
}

TEST(NewDlg, CancelHidesAndTheCloseBoxDestroys) {
  Fixture f;
  f.app.watch(QStringLiteral("WZ_START_CANCEL"));
  f.app.watch(QStringLiteral("WZ_START_UNLOAD"));
  // The dialog deletes itself after its close box is used, so the unique_ptr must give it up or it
  // would be deleted twice. The QPointer turns null when it is gone.
  auto* d = f.dialog().release();
  QPointer<NewDlg> alive(d);
  d->show();
  d->cmdCancel_Click();
  EXPECT_FALSE(d->isVisible());
  d->show();
  d->close();
  // No event loop runs in the test, so the deletion that closeEvent postponed has to be carried
  // out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  // One cancel event, from the explicit Cancel: closing the window adds the unload event but no
  // second cancel.
  EXPECT_EQ(f.app.seenEvents(), QStringList({QStringLiteral("WZ_START_CANCEL"), QStringLiteral("WZ_START_UNLOAD")}));
}

// The setting decides whether a new document starts with text. A 1 with blanks around it still
// counts as on, while yes counts as off.
TEST(NewPopup, TheCodeEditorItemsStartingTextFontAndCaret) {
  const struct {
    const char* autoFix;
    bool text;
  } cases[] = {{"1", true}, {"0", false}, {"yes", false}, {" 1 ", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.autoFix);
    FreshFolders folders;
    WizardApp app;
    setting("HTML", "AutoFix_HTML", QLatin1String(c.autoFix));
    setting("General", "FontName", QStringLiteral("Monospace"));
    setting("General", "FontSize", QStringLiteral("12"));
    NewPopup popup(app);
    popup.Form_Load();
    popup.Item_MouseUp(0);
    // The document is made in either case; with the setting off it is simply empty.
    ASSERT_EQ(app.owned.size(), 1u);
    richtext::RichTextBox* box = app.code(0)->box;
    if (!c.text) {
      EXPECT_TRUE(box->Text().isEmpty());
      continue;
    }
    EXPECT_EQ(box->Text(), QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> Insert Your Title Here! </TITLE>\r\n</HEAD>\r\n"
                                          "<BODY>\r\n\r\nInsert your body text here.\r\n\r\n</BODY>\r\n</HTML>"));
    // The caret stands in front of the body text with nothing selected.
    EXPECT_EQ(box->SelStart(), box->Text().indexOf(QStringLiteral("Insert your body")));
    EXPECT_EQ(box->SelLength(), 0);
    // Selects the whole text, so the font name and size read back belong to all of it and not just
    // to the caret's place.
    box->setSelStart(0);
    box->setSelLength(static_cast<int>(box->Text().size()));
    EXPECT_EQ(box->SelFontName(), QStringLiteral("Monospace"));
    EXPECT_EQ(box->SelFontSize(), 12.0);
  }
}

TEST(NewPopup, EachClickMakesADocumentAndTellsTheItem) {
  FreshFolders folders;
  WizardApp app;
  app.watch(QStringLiteral("DL_NEWPOPUP_LOAD"));
  app.watch(QStringLiteral("DL_NEWPOPUP_CLICK"));
  app.watch(QStringLiteral("DL_NEWPOPUP_UNLOAD"));
  QStringList his;
  // The cell is read at the moment the click event arrives, because the next click would overwrite
  // it.
  app.host.onSeen = [&app, &his](const QString& e) {
    if (e == QLatin1String("DL_NEWPOPUP_CLICK")) his << app.scriptState.variables.eventCellText(EventCell::HI);
  };
  int sitewardens = 0;
  {
    // The popup lives in an inner block so that its destructor sends the unload event before the
    // checks that follow.
    NewPopup popup(app);
    popup.startSitewarden = [&sitewardens] { ++sitewardens; };
    EXPECT_TRUE(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("New"));
    popup.Form_Load();
    popup.Item_MouseMove(0);
    EXPECT_EQ(popup.item(0)->frameShadow(), QFrame::Raised);
    // Pressing item 2 also flattens item 0, which the mouse had raised, so the highlight doesn't
    // stay on two items.
    popup.Item_MouseDown(2);
    EXPECT_EQ(popup.item(0)->frameShadow(), QFrame::Plain);
    EXPECT_EQ(popup.item(2)->frameShadow(), QFrame::Sunken);
    // The work is done on release, not on press: item 2 makes the style sheet, 0 a code document,
    // 4 starts the project program and 5 makes a script.
    popup.Item_MouseUp(2);
    EXPECT_EQ(popup.item(2)->frameShadow(), QFrame::Plain);
    popup.Item_MouseUp(0);
    popup.Item_MouseUp(0);
    popup.Item_MouseUp(4);
    popup.Item_MouseUp(5);
  }
  EXPECT_EQ(app.styleDocuments, 1);
  // Two clicks on item 0 give two documents, so the popup doesn't reuse the first.
  EXPECT_EQ(app.owned.size(), 2u);
  EXPECT_EQ(sitewardens, 1);
  EXPECT_EQ(app.scriptDocuments, 1);
  EXPECT_EQ(his, QStringList({QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"),
                              QStringLiteral("5")}));
  EXPECT_EQ(app.seenEvents().first(), QStringLiteral("DL_NEWPOPUP_LOAD"));
  EXPECT_EQ(app.seenEvents().last(), QStringLiteral("DL_NEWPOPUP_UNLOAD"));
}

// Goes through two dialogs in turn, one left by OK and one by Cancel, to show that the choice is
// stored by OK alone and read back by the next dialog.
TEST(ChooseWizard, AStoredExternalPositionIsSelectedAndOkStoresTheChoice) {
  Fixture f;
  // Position 6 is Page Maker, an external wizard, so it can be selected at load only if the
  // external names are already in the list.
  setting("StartWizard", "StartWizardID", QStringLiteral("6"));
  f.app.watch(QStringLiteral("DL_CHOOSEWIZ_LOAD"));
  f.app.watch(QStringLiteral("DL_CHOOSEWIZ_OK"));
  f.app.watch(QStringLiteral("DL_CHOOSEWIZ_CANCEL"));
  f.app.watch(QStringLiteral("DL_CHOOSEWIZ_UNLOAD"));
  QString hi;
  // On OK the HI cell has to hold the name of the chosen wizard, while the setting stores its
  // position: row 2 is Corporate Home Page.
  f.app.host.onSeen = [&f, &hi](const QString& e) {
    if (e == QLatin1String("DL_CHOOSEWIZ_OK")) hi = f.app.scriptState.variables.eventCellText(EventCell::HI);
  };
  {
    ChooseWizard w(f.app);
    w.Form_Load();
    EXPECT_EQ(w.selectedWizard(), 6);
    EXPECT_EQ(w.listWizards->currentItem()->text(), QStringLiteral("Page Maker"));
    w.listWizards->setCurrentRow(2);
    w.cmdOk_Click();
  }
  EXPECT_EQ(StoredStartWizard(), 2);
  EXPECT_EQ(hi, QStringLiteral("Corporate Home Page"));
  {
    ChooseWizard w(f.app);
    w.Form_Load();
    EXPECT_EQ(w.selectedWizard(), 2);
    w.cmdCancel_Click();
  }
  // Still 2 after Cancel. The selection wasn't changed in the second dialog, so this shows that
  // leaving it that way doesn't clear the stored value.
  EXPECT_EQ(StoredStartWizard(), 2);
  EXPECT_EQ(f.app.seenEvents(),
            QStringList({QStringLiteral("DL_CHOOSEWIZ_LOAD"), QStringLiteral("DL_CHOOSEWIZ_OK"),
                         QStringLiteral("DL_CHOOSEWIZ_UNLOAD"), QStringLiteral("DL_CHOOSEWIZ_LOAD"),
                         QStringLiteral("DL_CHOOSEWIZ_CANCEL"), QStringLiteral("DL_CHOOSEWIZ_UNLOAD")}));
}

}  // namespace
