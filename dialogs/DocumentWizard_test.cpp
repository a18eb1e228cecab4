// The document wizard: the five parts it builds, its way between panels, and
// the window writing each part into whichever editor is active.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextCursor>

#include "dialogs/DocumentWizard.h"
#include "dialogs/GridEditor.h"
#include "editor/EditorTesting.h"
#include "editor/TagTestWindow.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the global namespace
// beside QString; inside the unnamed namespace below it would not be picked up, and a failure
// would not print as readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using namespace DocumentParts;

// What TitleAndHeading puts before the heading when the title is left at its start value. It
// leaves BODY and HTML open; the footer part closes both.
const QString kPageStart = QStringLiteral(
    "<HTML>\r\n\r\n<HEAD>\r\n<TITLE>My Home Page</TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n");

// Compares whole strings, so tag nesting and every CR LF count. Tags close in the reverse of the
// order they open: marquee, font, bold, underline on the way in, then underline, bold, font,
// marquee on the way out.
TEST(DocumentParts, BuildsEachPartExactly) {
  TitleFields marquee;
  marquee.bigFont = false;
  marquee.centered = false;
  marquee.bold = true;
  marquee.underline = true;
  marquee.effect = Effect::Marquee;
  TitleFields blink;
  // Big font and centring are left at their start values here, which is why the expected text
  // still has SIZE=7 and CENTER around the italic tag.
  blink.effect = Effect::Blink;
  blink.italic = true;
  FooterFields none;
  none.copyright = none.email = none.other = none.line = none.centered = false;
  // Only the "other" text needs ticking; the remaining switches are already on by default.
  FooterFields all;
  all.copyrightText = QStringLiteral("(c) 1997 Me");
  all.emailAddress = QStringLiteral("me@example.com");
  all.other = true;
  all.otherText = QStringLiteral("More");
  const struct {
    const char* name;
    QString built;
    QString expected;
  } rows[] = {
      {"start values", TitleAndHeading({}),
       kPageStart + "<FONT SIZE=7><CENTER>\r\nMy Heading\r\n</CENTER></FONT>"},
      {"marquee, bold, underline, no big font", TitleAndHeading(marquee),
       kPageStart + "<MARQUEE><FONT SIZE=5><B><U>\r\nMy Heading\r\n</U></B></FONT></MARQUEE>"},
      {"blinking italic", TitleAndHeading(blink),
       kPageStart + "<BLINK><FONT SIZE=7><CENTER><I>\r\nMy Heading\r\n</I></CENTER></FONT></BLINK>"},
      {"rating 1", SectionHeading("S", 1),
       "<FONT SIZE=5 FACE=\"Comic Sans MS, Tahoma, Verdana\"><B><I>\r\nS\r\n</I></B></FONT>\r\n"},
      {"rating 2", SectionHeading("S", 2), "<FONT SIZE=4 FACE=\"Tahoma, Verdana, Arial\"><B>\r\nS\r\n</B></FONT>\r\n"},
      {"rating 3", SectionHeading("S", 3), "<FONT SIZE=3 FACE=\"Tahoma, Verdana, Arial\"><I>\r\nS\r\n</I></FONT>\r\n"},
      {"rating 4", SectionHeading("S", 4), "<FONT SIZE=3><B>\r\nS\r\n</B></FONT>\r\n"},
      {"rating 5", SectionHeading("S", 5), "<FONT SIZE=3><I>\r\nS\r\n</I></FONT>\r\n"},
      {"body", BodyText("one\r\ntwo"), "\r\none\r\ntwo\r\n"},
      {"links: a row without URL ends the list",
       LinksArea({{"A", "a.htm"}, {"", "b.htm"}, {"C", ""}, {"D", "d.htm"}}),
       "<B><I><FONT SIZE=5>Links Area</FONT></I></B>\r\n\r\n<UL>\r\n"
       "\t<LI><A HREF=\"a.htm\">A</A></LI>\r\n\t<LI><A HREF=\"b.htm\"></A></LI>\r\n\r\n</UL>"},
      {"links: first row without URL", LinksArea({{"A", ""}, {"B", "b.htm"}}),
       "<B><I><FONT SIZE=5>Links Area</FONT></I></B>\r\n\r\n<UL>\r\n\r\n</UL>"},
      {"footer, nothing ticked", Footer(none), "\r\n\r\n\r\n\r\n</BODY></HTML>"},
      {"footer, everything", Footer(all),
       "\r\n<HR><CENTER>\r\n(c) 1997 Me\r\n<A HREF=\"mailto:me@example.com\">me@example.com</A>\r\nMore\r\n"
       "</CENTER>\r\n\r\n</BODY></HTML>"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row name tells
  // which one failed.
  for (const auto& r : rows) EXPECT_EQ(r.built, r.expected) << r.name;
}

// Keys: N next, B back; "title" and so on pick the choice before the run.
TEST(DocumentParts, NavigatesBetweenPanels) {
  // The strings and the panel list run in parallel, one entry per key. With choice 1 and "NNN",
  // the first two keys open Title1 and Title2 and write nothing; the third writes part 1 and
  // returns to Choice, where Back is disabled.
  const struct {
    int chosen;
    const char* keys;
    std::vector<Panel> panels;  // after each key
    const char* back;           // Back enabled after each key: 1 or 0
    const char* writes;         // the part written at each key, 0 for none
  } rows[] = {
      {1, "NNN", {Panel::Title1, Panel::Title2, Panel::Choice}, "110", "001"},
      {1, "NNBB", {Panel::Title1, Panel::Title2, Panel::Title1, Panel::Choice}, "1110", "0000"},
      {2, "NN", {Panel::Section, Panel::Choice}, "10", "02"},
      {3, "NBN", {Panel::Body, Panel::Choice, Panel::Body}, "101", "000"},
      {4, "NN", {Panel::Links, Panel::Choice}, "10", "04"},
      {5, "NNN", {Panel::Footer, Panel::Choice, Panel::Footer}, "101", "050"},
  };
  // Each row gets a new Place, so no position carries over from the row before. The panel list
  // sets the number of steps, so the three strings must be at least as long.
  for (const auto& r : rows) {
    Place place;
    EXPECT_FALSE(place.backEnabled());
    for (size_t i = 0; i < r.panels.size(); ++i) {
      // Cleared before every key, so a step that reports no part reads as 0, and so does Back,
      // which is never given the variable.
      int written = 0;
      if (r.keys[i] == 'N')
        place.next(r.chosen, &written);
      else
        place.back();
      EXPECT_EQ(place.panel(), r.panels[i]) << r.keys << " at " << i;
      EXPECT_EQ(place.backEnabled(), r.back[i] == '1') << r.keys << " at " << i;
      // The digit character becomes a number: '5' - '0' is 5, the footer part.
      EXPECT_EQ(written, r.writes[i] - '0') << r.keys << " at " << i;
    }
  }
}

class DocumentWizardTest : public ::testing::Test {
 public:
  // The events are watched before the wizard is shown, because its load event is raised during
  // showFor and would otherwise be missed.
  DocumentWizardTest() {
    for (const char* e : {"WZ_DOC_LOAD", "WZ_DOC_UNLOAD"}) app.watch(QLatin1String(e));
    wizard = DocumentWizard::showFor(app, nullptr);
  }
  // The pointer is null when a test has already closed the window. Closing only schedules the
  // deletion, so the deferred deletes are flushed here, while the app that the wizard refers to
  // still exists.
  ~DocumentWizardTest() override {
    if (wizard) wizard->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Adds an editor holding the given text and caret. The editor added last is the active one,
  // which the tests rely on to choose where a part lands.
  TagTestWindow* editor(const QString& text, int caret) {
    auto* w = new TagTestWindow;
    app.addDocument(w);
    w->setDocument(text, caret);
    return w;
  }

  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
  QPointer<DocumentWizard> wizard;
};

TEST_F(DocumentWizardTest, WritesEachPartIntoTheEditorActiveThenUncoloured) {
  EXPECT_EQ(app.seenEvents(), QStringList{"WZ_DOC_LOAD"});
  EXPECT_EQ(wizard->grid->TextMatrix(0, 0), QStringLiteral("Description"));
  EXPECT_EQ(wizard->grid->TextMatrix(0, 1), QStringLiteral("URL"));
  // One wizard serves both passes, and the expectations do not depend on the setting: text and
  // colour runs must match with colouring on or off.
  for (const bool colouring : {true, false}) {
    WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), colouring ? "1" : "0");
    TagTestWindow* first = editor(QStringLiteral("ab"), 1);
    // Body of text into the first editor.
    wizard->optKind[2]->setChecked(true);
    // The buttons count from 0 and the choices from 1, so optKind[2] is choice 3, the body. The
    // first Next opens its panel; the second writes.
    wizard->cmdNext_Click();
    wizard->txtBodyText->setPlainText(QStringLiteral("x\ny"));
    wizard->cmdNext_Click();
    // Caret 1 lies between a and b. The body starts and ends with CR LF, and the box's single line
    // feed also becomes CR LF.
    EXPECT_EQ(first->box->Text(), QStringLiteral("a\r\nx\r\ny\r\nb"));
    EXPECT_EQ(colourRuns(first->box->model()), QStringLiteral("C65280[a\\r\\nx\\r\\ny\\r\\nb]"));
    EXPECT_EQ(wizard->place().panel(), Panel::Choice);
    EXPECT_FALSE(wizard->cmdBack->isEnabled());

    // Another editor becomes active: the next part goes there.
    TagTestWindow* second = editor(QString(), 0);
    wizard->optKind[1]->setChecked(true);
    wizard->cmdNext_Click();
    wizard->txtSectionTitle->setText(QStringLiteral("S"));
    wizard->cmdNext_Click();
    // No rating was picked, so this is the markup of rating 5, the one selected at the start.
    EXPECT_EQ(second->box->Text(), QStringLiteral("<FONT SIZE=3><I>\r\nS\r\n</I></FONT>\r\n"));
    EXPECT_EQ(first->box->Text(), QStringLiteral("a\r\nx\r\ny\r\nb"));
  }
}

TEST_F(DocumentWizardTest, WithNoEditorNothingIsWrittenAndTheChoiceShows) {
  // No choice is made first, so this also shows that the title is the kind selected at the start.
  wizard->cmdNext_Click();
  wizard->cmdNext_Click();
  EXPECT_EQ(wizard->place().panel(), Panel::Title2);
  // This Next would write the title part. Without an active editor the text is dropped, but the
  // wizard still returns to the choice.
  wizard->cmdNext_Click();
  EXPECT_EQ(wizard->place().panel(), Panel::Choice);
  EXPECT_EQ(wizard->panels->currentIndex(), 0);
  EXPECT_FALSE(wizard->cmdBack->isEnabled());
}

TEST_F(DocumentWizardTest, TheLinksGridWritesWhatTheCellEditorTyped) {
  TagTestWindow* w = editor(QString(), 0);
  wizard->optKind[3]->setChecked(true);
  wizard->cmdNext_Click();
  // Row 0 holds the column headings, so the first link is row 1.
  wizard->grid->setCurrent(1, 0);
  wizard->txtGrid->setText(QStringLiteral("Home"));
  // Moving to another cell keeps what was typed in the old one and loads the new one into the text
  // box, here an empty URL.
  wizard->grid->setCurrent(1, 1);
  EXPECT_EQ(wizard->txtGrid->text(), QString());
  wizard->txtGrid->setText(QStringLiteral("index.htm"));
  wizard->grid->setCurrent(1, 0);
  EXPECT_EQ(wizard->txtGrid->text(), QStringLiteral("Home"));
  wizard->cmdNext_Click();
  EXPECT_EQ(w->box->Text(), QStringLiteral("<B><I><FONT SIZE=5>Links Area</FONT></I></B>\r\n\r\n<UL>\r\n"
                                           "\t<LI><A HREF=\"index.htm\">Home</A></LI>\r\n\r\n</UL>"));
}

TEST_F(DocumentWizardTest, ImportPutsAFileAtTheBoxsCaretWhateverItsLineBreaks) {
  QDir().mkpath(folders.work());
  const QString crlf = folders.work() + QStringLiteral("/crlf.txt");
  const QString lf = folders.work() + QStringLiteral("/lf.txt");
  ASSERT_TRUE(writeBytes(crlf, "one\r\ntwo\r\n"));
  ASSERT_TRUE(writeBytes(lf, "three\nfour"));
  wizard->txtBodyText->setPlainText(QStringLiteral("[]"));
  // textCursor() returns a copy, so the moved cursor has to be set back on the box to take effect.
  QTextCursor caret = wizard->txtBodyText->textCursor();
  caret.setPosition(1);
  wizard->txtBodyText->setTextCursor(caret);
  ui.expectOpen(crlf);
  wizard->cmdImport_Click();
  ui.expectOpen(lf);
  wizard->cmdImport_Click();
  // No file name stands for a cancelled dialog, which must leave the text alone; so must the
  // missing file that follows.
  ui.expectOpen(std::nullopt);
  wizard->cmdImport_Click();
  ui.expectOpen(folders.work() + QStringLiteral("/missing.txt"));
  wizard->cmdImport_Click();
  // The second file follows the first, so the caret moves past each import. Every line gets a
  // break, even "four", which has none in its file.
  EXPECT_EQ(wizard->txtBodyText->toPlainText(), QStringLiteral("[one\ntwo\nthree\nfour\n]"));
  const platform::FileDialogRequest& r = ui.fileRequests().front();
  EXPECT_EQ(r.filter, QStringLiteral("Text Files|*.txt|All Files|*.*|"));
  EXPECT_TRUE(r.fileName.isEmpty());
  EXPECT_TRUE(r.flags & platform::cdlOFNFileMustExist);

  TagTestWindow* w = editor(QString(), 0);
  wizard->optKind[2]->setChecked(true);
  wizard->cmdNext_Click();
  wizard->cmdNext_Click();
  EXPECT_EQ(w->box->Text(), QStringLiteral("\r\n[one\r\ntwo\r\nthree\r\nfour\r\n]\r\n"));
}

TEST_F(DocumentWizardTest, KeepsItsInputsAndClosesWithEscape) {
  wizard->cmdNext_Click();
  wizard->txtTitle->setText(QStringLiteral("Kept"));
  wizard->cmdNext_Click();
  wizard->cmdBack_Click();
  EXPECT_EQ(wizard->place().panel(), Panel::Title1);
  EXPECT_EQ(wizard->txtTitle->text(), QStringLiteral("Kept"));
  // Showing it again brings the same window forward.
  EXPECT_EQ(DocumentWizard::showFor(app, wizard), wizard.data());
  wizard->reject();
  // Runs the pending deletion now; until then the QPointer would still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(wizard.isNull());
  // A single load event shows that the second showFor did not load the window again.
  EXPECT_EQ(app.seenEvents(), (QStringList{"WZ_DOC_LOAD", "WZ_DOC_UNLOAD"}));
}

}  // namespace
