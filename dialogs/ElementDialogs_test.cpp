// The simple dialogs on a document: what OK writes and in which colours, the
// event cells, the order of the events on every way out, and the load.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <functional>

#include "dialogs/ButtonDlg.h"
#include "dialogs/DlgForm.h"
#include "dialogs/DlgInput.h"
#include "dialogs/DlgSelect.h"
#include "dialogs/DlgTextArea.h"
#include "dialogs/FrameDlg.h"
#include "dialogs/FrameSet.h"
#include "dialogs/TableDlg.h"
#include "editor/EditorTesting.h"
#include "editor/TagTestWindow.h"
#include "editor/TokenizeTags.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

// GoogleTest finds this by argument-dependent lookup, so it must stand in the global namespace,
// where QString lives. Moved into the unnamed namespace below, it would be missed, and a failed
// comparison would no longer print readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// Gives each test one new document and records the script events with the event cells. run() lets
// a test act inside a dialog while that dialog is modal.
class ElementDialogsTest : public ::testing::Test {
 public:
  ElementDialogsTest() {
    window = new TagTestWindow;
    app.addDocument(window);
    // Eight prefixes with four endings make 32 watched names, from DL_INPUT_LOAD to
    // DL_FRAMESET_UNLOAD.
    for (const char* e : {"_LOAD", "_OK", "_CANCEL", "_UNLOAD"})
      for (const char* d : {"DL_INPUT", "DL_SELECT", "DL_TEXTAREA", "DL_FORM", "DL_BUTTON", "DL_TABLE", "DL_FRAME",
                            "DL_FRAMESET"})
        app.watch(QLatin1String(d) + QLatin1String(e));
    // The cells are read while the event runs, because a later step may overwrite them. An entry
    // is the event name, one space, then HI|LO, for example "DL_FORM_OK /go|False".
    app.host.onSeen = [this](const QString& event) {
      cellsAt << event + QLatin1Char(' ') + cell(EventCell::HI) + QLatin1Char('|') + cell(EventCell::LO);
    };
  }
  QString cell(EventCell c) const { return app.scriptState.variables.eventCellText(c); }
  // The setting is looked up again for each insertion, so a switch here takes effect with the next
  // dialog.
  void colouring(bool on) { WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), on ? "1" : "0"); }

  // Opens `show` with `driver` acting in the modal window.
  template <class Dialog>
  void run(void (*show)(TessarinApp&), std::function<void(Dialog&)> driver) {
    // The driver is queued first, because `show` returns only when the modal window has ended. The
    // expected name comes from the dialog's meta object, so a dialog class used here needs
    // Q_OBJECT; otherwise its base class would be named.
    ui.expectModal(QLatin1String(Dialog::staticMetaObject.className()), [driver](QWidget& w) {
      auto* d = dynamic_cast<Dialog*>(&w);
      // The assertion returns from this lambda alone: with a window of another type the driver is
      // skipped, but run() goes on.
      ASSERT_TRUE(d);
      driver(*d);
    });
    show(app);
  }

  // Members are built in this order and destroyed in reverse, so the fresh folders are there
  // before the application is made and outlast it.
  FreshFolders folders;
  FakeTessarinApp app;
  ScriptedUi ui;
  TagTestWindow* window;
  QStringList cellsAt;  // "EVENT HI|LO" as each event ran
};

// Runs each dialog twice, with colouring on and off, and compares the text, the colour runs and
// the cells at the OK event. Neighbouring text of one colour shares a run, so an element written
// without colour merges with "ab" and "cd", while a coloured one stands in a run of its own.
TEST_F(ElementDialogsTest, OkWritesTheElementInTheDialogsWayWithItsCells) {
  struct Row {
    const char* name;
    std::function<void(ElementDialogsTest&)> open;
    const char* text;
    const char* coloured;    // colour runs with colouring on
    const char* uncoloured;  // and off
    const char* cells;       // HI|LO at the OK event
  };
  auto input = [](ElementDialogsTest& t) {
    t.run<DlgInput>(&DlgInput::showFor, [](DlgInput& d) {
      d.txtName->setText(QStringLiteral("q"));
      d.txtValue->setText(QStringLiteral("two words"));
      d.cmdOK_Click();
    });
  };
  // Nothing is filled in, so this row pins down what the untouched dialog writes.
  auto select = [](ElementDialogsTest& t) {
    t.run<DlgSelect>(&DlgSelect::showFor, [](DlgSelect& d) { d.cmdOK_Click(); });
  };
  // The fields are name, rows, columns and content in that order: t, 2, 8 give NAME="t" ROWS=2
  // COLS=8, and the content goes on lines of its own between the tags.
  auto textArea = [](ElementDialogsTest& t) {
    t.run<DlgTextArea>(&DlgTextArea::showFor, [](DlgTextArea& d) {
      d.showFields({QStringLiteral("t"), QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("a\r\nb")});
      d.cmdOK_Click();
    });
  };
  // The form's cells differ from the other rows: HI holds the action and LO the flag, "/go|False",
  // where the others have the written element in HI and nothing in LO.
  auto form = [](ElementDialogsTest& t) {
    t.run<DlgForm>(&DlgForm::showFor, [](DlgForm& d) {
      d.showFields({QStringLiteral("/go"), false});
      d.cmdOK_Click();
    });
  };
  // The button goes through the tag routines, so its run is marked T and not B. With colouring off
  // its closing tag still gets a run of its own, K.
  auto button = [](ElementDialogsTest& t) {
    t.run<ButtonDlg>(&ButtonDlg::showFor, [](ButtonDlg& d) {
      d.txtName->setText(QStringLiteral("b"));
      d.cmdOK_Click();
    });
  };
  auto table = [](ElementDialogsTest& t) {
    t.run<TableDlg>(&TableDlg::showFor, [](TableDlg& d) { d.cmdOK_Click(); });
  };
  // A source is filled in because OK refuses a frame without one.
  auto frame = [](ElementDialogsTest& t) {
    t.run<FrameDlg>(&FrameDlg::showFor, [](FrameDlg& d) {
      d.txtSource->setText(QStringLiteral("m.htm"));
      d.cmdOK_Click();
    });
  };
  auto frameSet = [](ElementDialogsTest& t) {
    t.run<FrameSet>(&FrameSet::showFor, [](FrameSet& d) { d.cmdOK_Click(); });
  };
  // Texts and cells hold real line breaks, while the colour runs show them escaped, as a backslash
  // and a letter.
  const Row rows[] = {
      {"input", input, "ab<INPUT TYPE=\"TEXT\" NAME=\"q\" VALUE=\"two words\" SIZE=, MAXLENGTH=>cd",
       "C65280[ab]B[<INPUT TYPE=\"TEXT\" NAME=\"q\" VALUE=\"two words\" SIZE=, MAXLENGTH=>]C65280[cd]",
       "C65280[ab<INPUT TYPE=\"TEXT\" NAME=\"q\" VALUE=\"two words\" SIZE=, MAXLENGTH=>cd]",
       "<INPUT TYPE=\"TEXT\" NAME=\"q\" VALUE=\"two words\" SIZE=, MAXLENGTH=>|"},
      {"select", select, "ab<SELECT NAME=\"\" VALUE=\"\" SIZE= ALIGN=Top>\r\n\r\n</SELECT>cd",
       "C65280[ab]B[<SELECT NAME=\"\" VALUE=\"\" SIZE= ALIGN=Top>\\r\\n\\r\\n</SELECT>]C65280[cd]",
       "C65280[ab<SELECT NAME=\"\" VALUE=\"\" SIZE= ALIGN=Top>\\r\\n\\r\\n</SELECT>cd]",
       "<SELECT NAME=\"\" VALUE=\"\" SIZE= ALIGN=Top>\r\n\r\n</SELECT>|"},
      {"textarea", textArea, "ab<TEXTAREA NAME=\"t\" ROWS=2 COLS=8>\r\na\r\nb\r\n</TEXTAREA>cd",
       "C65280[ab]B[<TEXTAREA NAME=\"t\" ROWS=2 COLS=8>\\r\\na\\r\\nb\\r\\n</TEXTAREA>]C65280[cd]",
       "C65280[ab<TEXTAREA NAME=\"t\" ROWS=2 COLS=8>\\r\\na\\r\\nb\\r\\n</TEXTAREA>cd]",
       "<TEXTAREA NAME=\"t\" ROWS=2 COLS=8>\r\na\r\nb\r\n</TEXTAREA>|"},
      {"form", form, "ab<FORM METHOD=GET ACTION=\"/go\"></FORM>cd",
       "C65280[ab]B[<FORM METHOD=GET ACTION=\"/go\"></FORM>]C65280[cd]",
       "C65280[ab<FORM METHOD=GET ACTION=\"/go\"></FORM>cd]", "/go|False"},
      {"button", button, "ab<BUTTON NAME=\"b\" VALUE=\"\" TYPE=Submit></BUTTON>cd",
       "C65280[ab]T[<BUTTON NAME=\"b\" VALUE=\"\" TYPE=Submit></BUTTON>]C65280[cd]",
       "C65280[ab<BUTTON NAME=\"b\" VALUE=\"\" TYPE=Submit>]K[</BUTTON>]C65280[cd]",
       "<BUTTON NAME=\"b\" VALUE=\"\" TYPE=Submit></BUTTON>|"},
      {"table", table, "ab<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=1>\r\n\r\n</TABLE>cd",
       "C65280[ab]B[<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=1>\\r\\n\\r\\n</TABLE>]C65280[cd]",
       "C65280[ab<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=1>\\r\\n\\r\\n</TABLE>cd]",
       "<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=1>\r\n\r\n</TABLE>|"},
      {"frame", frame, "ab<FRAME SRC=\"m.htm\" SCROLLING=Auto>cd", "C65280[ab]T[<FRAME SRC=\"m.htm\" SCROLLING=Auto>]C65280[cd]",
       "C65280[ab<FRAME SRC=\"m.htm\" SCROLLING=Auto>cd]", "<FRAME SRC=\"m.htm\" SCROLLING=Auto>|"},
      // The frame set is never coloured.
      {"frameset", frameSet, "ab<FRAMESET COLS=\"20%,*\">\r\n\r\n</FRAMESET>cd",
       "C65280[ab<FRAMESET COLS=\"20%,*\">\\r\\n\\r\\n</FRAMESET>cd]",
       "C65280[ab<FRAMESET COLS=\"20%,*\">\\r\\n\\r\\n</FRAMESET>cd]", "<FRAMESET COLS=\"20%,*\">\r\n\r\n</FRAMESET>|"},
  };
  for (const Row& row : rows) {
    for (bool on : {true, false}) {
      colouring(on);
      // The caret stands after two of the four characters, so each element lands between "ab" and
      // "cd". Setting the document anew also removes what the previous pass wrote.
      window->setDocument(QStringLiteral("abcd"), 2);
      // LO is emptied for each pass, so the "False" that the form row leaves there cannot reach
      // the rows after it, which expect an empty LO.
      app.scriptState.variables.SetEventValue(QStringLiteral("lo"), QString());
      cellsAt.clear();
      row.open(*this);
      EXPECT_EQ(window->box->Text(), QString::fromUtf8(row.text)) << row.name;
      EXPECT_EQ(colourRuns(window->box->model()), QString::fromUtf8(on ? row.coloured : row.uncoloured))
          << row.name << " colouring " << on;
      // The OK event is the last but one, with the unload after it: for LOAD, OK, UNLOAD that is
      // index 3 - 2 = 1. The assertion keeps the index from going negative.
      ASSERT_GE(cellsAt.size(), 2) << row.name;
      // Section 1 onwards is everything after the first space, so the spaces inside an element are
      // kept; section 0 alone is the event name.
      EXPECT_EQ(cellsAt[cellsAt.size() - 2].section(QLatin1Char(' '), 1),
                QString::fromUtf8(row.cells)) << row.name;
      EXPECT_TRUE(cellsAt[cellsAt.size() - 2].section(QLatin1Char(' '), 0, 0).endsWith(QLatin1String("_OK")));
    }
  }
}

TEST_F(ElementDialogsTest, EventsComeInOrderOnEveryWayOut) {
  window->setDocument(QStringLiteral("x"), 0);
  // Hands over the events so far and clears them, so each expectation covers a single dialog.
  auto events = [this] {
    QStringList names = app.seenEvents();
    app.host.seen.clear();
    return names.join(QLatin1Char(' '));
  };
  run<DlgSelect>(&DlgSelect::showFor, [](DlgSelect& d) { d.cmdOK_Click(); });
  EXPECT_EQ(events(), QStringLiteral("DL_SELECT_LOAD DL_SELECT_OK DL_SELECT_UNLOAD"));
  run<DlgSelect>(&DlgSelect::showFor, [](DlgSelect& d) { d.cmdCancel_Click(); });
  EXPECT_EQ(events(), QStringLiteral("DL_SELECT_LOAD DL_SELECT_CANCEL DL_SELECT_UNLOAD"));
  // Escape is Cancel; the close box unloads without it.
  run<DlgSelect>(&DlgSelect::showFor, [](DlgSelect& d) { d.reject(); });
  EXPECT_EQ(events(), QStringLiteral("DL_SELECT_LOAD DL_SELECT_CANCEL DL_SELECT_UNLOAD"));
  run<DlgSelect>(&DlgSelect::showFor, [](DlgSelect& d) { d.close(); });
  EXPECT_EQ(events(), QStringLiteral("DL_SELECT_LOAD DL_SELECT_UNLOAD"));
  // Of the four openings only the first ended with OK, so one element stands before the "x".
  EXPECT_EQ(window->box->Text(), QStringLiteral("<SELECT NAME=\"\" VALUE=\"\" SIZE= ALIGN=Top>\r\n\r\n</SELECT>x"));

  // The frame's check keeps it open; it says why once.
  run<FrameDlg>(&FrameDlg::showFor, [this](FrameDlg& d) {
    // The message is queued inside the driver, just before the OK that raises it.
    ui.expectMsgBox(QStringLiteral("No source specified.  Source is required to create frame."));
    d.cmdOK_Click();
    EXPECT_FALSE(d.unloaded());
    d.cmdCancel_Click();
  });
  // There is no DL_FRAME_OK here: the failed check stops OK before its event, and Cancel then ends
  // the dialog in the usual order.
  EXPECT_EQ(events(), QStringLiteral("DL_FRAME_LOAD DL_FRAME_CANCEL DL_FRAME_UNLOAD"));
  EXPECT_EQ(window->box->Text(), QStringLiteral("<SELECT NAME=\"\" VALUE=\"\" SIZE= ALIGN=Top>\r\n\r\n</SELECT>x"));
}

// The handler reads the copy file during each load event, which shows the order: the input dialog
// raises the event before it writes the copy, the frame dialog after.
TEST_F(ElementDialogsTest, LoadCopiesTheSelectionBeforeOrAfterItsEvent) {
  const QString copy = SelectionCopyPath();
  // A known old content tells a copy not yet written from a new one.
  writeBytes(copy, "old");
  QStringList copyAtLoad;
  // This replaces the fixture's handler, so cellsAt stays empty in this test. It holds references
  // to two locals, which must outlive the last watched event.
  app.host.onSeen = [&](const QString& event) {
    if (event.endsWith(QLatin1String("_LOAD"))) copyAtLoad << event + QLatin1Char('=') + QString::fromUtf8(fileBytes(copy));
  };
  // The tag is 30 characters long, so the selection covers it exactly.
  window->setDocument(QStringLiteral("<FRAME SRC=\"a b.htm\" NORESIZE>"), 0, 30);
  run<DlgInput>(&DlgInput::showFor, [](DlgInput& d) { d.cmdCancel_Click(); });
  run<FrameDlg>(&FrameDlg::showFor, [](FrameDlg& d) {
    EXPECT_EQ(d.txtSource->text(), QStringLiteral("a b.htm"));
    // NORESIZE in the tag is shown as a cleared resize box.
    EXPECT_FALSE(d.chkResize->isChecked());
    d.cmdCancel_Click();
  });
  ASSERT_EQ(copyAtLoad.size(), 2);
  EXPECT_EQ(copyAtLoad[0], QStringLiteral("DL_INPUT_LOAD=old"));
  // The copy ends with a line break that the selection does not have.
  EXPECT_EQ(copyAtLoad[1], QStringLiteral("DL_FRAME_LOAD=<FRAME SRC=\"a b.htm\" NORESIZE>\r\n"));
  EXPECT_EQ(fileBytes(copy), QByteArray("<FRAME SRC=\"a b.htm\" NORESIZE>\r\n"));

  // No selection: an empty copy and the defaults.
  window->setDocument(QStringLiteral("text"), 4);
  run<ButtonDlg>(&ButtonDlg::showFor, [](ButtonDlg& d) {
    EXPECT_EQ(d.fields().type, QStringLiteral("Submit"));
    EXPECT_EQ(d.fields().name, QString());
    d.cmdCancel_Click();
  });
  // With nothing selected the copy is still rewritten, down to its closing line break, so the
  // frame tag of the step before is gone.
  EXPECT_EQ(fileBytes(copy), QByteArray("\r\n"));
  EXPECT_EQ(window->box->Text(), QStringLiteral("text"));
}

TEST_F(ElementDialogsTest, FrameSourceComesFromTheOpenDialogByItsName) {
  window->setDocument(QString(), 0);
  run<FrameDlg>(&FrameDlg::showFor, [this](FrameDlg& d) {
    // The two answers are used in order: the first Browse is cancelled and leaves the source
    // empty, the second chooses a file.
    ui.expectOpen(std::nullopt);
    ui.expectOpen(QStringLiteral("/site/pages/Main Page.htm"));
    d.cmdBrowse_Click();
    EXPECT_EQ(d.txtSource->text(), QString());
    d.cmdBrowse_Click();
    EXPECT_EQ(d.txtSource->text(), QStringLiteral("Main Page.htm"));
    d.cmdOK_Click();
  });
  EXPECT_EQ(window->box->Text(), QStringLiteral("<FRAME SRC=\"Main Page.htm\" SCROLLING=Auto>"));
  // The cancelled request is recorded too, hence two. The assertion stops the test before an index
  // that might not exist.
  ASSERT_EQ(ui.fileRequests().size(), 2u);
  EXPECT_EQ(ui.fileRequests()[0].filter, QStringLiteral("HTML Documents|*.htm;*.html|All Files|*.*|"));
}

}  // namespace
