/*
 * Drives script windows through a test application, with queued dialog answers and recorders for
 * printing and program starts. The tests make or open windows, then act on them by keystrokes, by
 * edits to the text model or by calling handlers directly, and compare text, colours, mirror rows
 * and files. Answers go into ui before the action that asks for them, and a pending count of 0 at
 * the end shows that every one was used. Timer handlers are called by hand, so a tick happens
 * exactly where a test needs it. Clearing the dirty flag before a close avoids the save question.
 */
#include "windows/ActiveX.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "editor/CodeDocumentFiles.h"
#include "editor/SnapshotText.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"
#include "windows/EditorWindowsTesting.h"
#include "windows/WindowMenus.h"

namespace {

void set(const char* section, const char* key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), QLatin1String(key), value);
}
QString get(const char* section, const char* key) {
  return ReadSetting(QString(), QLatin1String(section), QLatin1String(key), QString());
}

// The text as runs of one format: "[blue]\"abc" "[black]\"", bold runs
// marked with "*".
QString runs(richtext::RichTextBox& box) {
  QString out;
  // Covers the whole text, so a stray change of format anywhere shows up as an extra bracket in
  // the result.
  for (const richtext::FormatRun& run : box.model().formatRuns(0, box.model().length())) {
    const int c = run.format.color;
    // A colour that none of the cases expects is printed as its number, which makes a failed
    // comparison readable.
    const QString colour = c == ScriptTypingColors::kBlue    ? QStringLiteral("blue")
                           : c == ScriptTypingColors::kGreen ? QStringLiteral("green")
                           : c == 0                          ? QStringLiteral("black")
                                                             : QString::number(c);
    // The star sits inside the bracket, so bold black text reads "[black*]do". Line ends are two
    // characters in the model and become one "|" here.
    out += QStringLiteral("[") + colour + (run.format.bold ? QStringLiteral("*") : QString()) + QStringLiteral("]") +
           box.model().textRange(run.start, run.length).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
  }
  return out;
}

class Scripts : public ::testing::Test {
 protected:
  // Tests write files straight into the work folder, so it must exist before their bodies run.
  void SetUp() override { QDir().mkpath(folders.work()); }
  QString path(const char* name) const { return folders.work() + "/" + QLatin1String(name); }
  // A shown window with the focus in its text.
  ActiveX* shown() {
    ActiveX* w = app.newScript();
    w->resize(400, 300);
    w->show();
    w->activateWindow();
    // A function that returns a value cannot use ASSERT_TRUE, so a window that fails to activate
    // is reported and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    w->RichTextBox1()->setFocus();
    return w;
  }
  // Sends characters one at a time as key events, because the colouring under test happens as keys
  // arrive. A line end is sent as the Return key.
  void type(ActiveX* w, const QString& keys) {
    for (QChar c : keys) {
      if (c == u'\n') QTest::keyClick(w->RichTextBox1(), Qt::Key_Return);
      else QTest::keyClicks(w->RichTextBox1(), QString(c));
    }
  }
  // Members are built from top to bottom and destroyed in reverse, so the application goes first,
  // while the scripted dialogs and the folders still exist.
  FreshFolders folders;
  ScriptedUi ui;
  EditorWindowsApp app;
};

TEST_F(Scripts, TypingColoursCommentsAndStringsAndBoldsKeywords) {
  // Each case gives the keys typed and the runs they must leave. An opening quote is blue but the
  // closing one is already black; a comment stays green up to the line end. Keywords inside
  // strings and comments are not bolded, and "Sub" with a capital is not either. "do" is bold as
  // soon as it is complete, so the "n" of "don" has to take that bold away again.
  struct Case {
    const char* keys;
    const char* runs;
  } cases[] = {
      {"\"abc\"", "[blue]\"abc[black]\""},
      {"x 'note\ny", "[black]x [green]'note[black]|y"},
      {"a/b\nc", "[black]a[green]/b[black]|c"},
      // A double quote in a comment opens a string there.
      {"'a\"b", "[green]'a[blue]\"b"},
      {"\"sub\" 'do", "[blue]\"sub[black]\" [green]'do"},
      {"Sub sub", "[black]Sub [black*]sub"},
      {"do", "[black*]do"},
      {"don", "[black]don"},
      {"double x", "[black*]double[black] x"},
      {"if x then\nend", "[black*]if[black] x [black*]then[black]|[black*]end"},
  };
  for (const Case& c : cases) {
    // A new window for each case keeps colours and typing state from leaking into the next one.
    ActiveX* w = shown();
    type(w, QString::fromUtf8(c.keys));
    EXPECT_EQ(runs(*w->RichTextBox1()), QString::fromUtf8(c.runs)) << c.keys;
    EXPECT_EQ(w->RichTextBox1()->SelStart(), w->RichTextBox1()->model().length()) << "the caret stays: " << c.keys;
    w->setBoolDirty(false);
    ASSERT_TRUE(app.close(w));
  }
  set("CSH", "UseCSH", QStringLiteral("0"));
  // With UseCSH at 0 a string, a keyword and a comment together must come out as a single plain
  // black run.
  ActiveX* plain = shown();
  type(plain, QStringLiteral("\"sub\" 'x"));
  EXPECT_EQ(runs(*plain->RichTextBox1()), QStringLiteral("[black]\"sub\" 'x"));
}

TEST_F(Scripts, LoadTakesADocumentIdAndRaisesItsEvents) {
  // The watches are set before the window is made; otherwise the load and activate events would be
  // missed.
  for (const char* e : {"AX_LOAD", "AX_ACTIVATE", "AX_CHANGE", "AX_UNLOAD"}) app.watch(QLatin1String(e));
  // Shown first, so that finding it hidden further down proves that loading the window hid it.
  app.toolbar2.show();
  ActiveX* w = app.newScript();
  EXPECT_EQ(app.seenEvents(), (QStringList{"AX_LOAD", "AX_ACTIVATE"}));
  EXPECT_EQ(w->WindowType(), QStringLiteral("x"));
  ASSERT_EQ(app.mirror.count(), 1);
  // Rows count from 1, and the window's Tag is the key that ties it to its row.
  EXPECT_EQ(app.mirror.item(1)->text, w->Tag());
  const HiddenList::Item* share = w->ListView1()->item(1);
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->text, QStringLiteral("0"));
  // The empty first entry is the sub item that the sharing test fills with a file path, and "15"
  // matches DVNumSeconds.
  EXPECT_EQ(share->subItems, (QStringList{QString(), "15", "True", "False"}));
  EXPECT_EQ(w->DVNumSeconds(), 15);
  EXPECT_TRUE(app.toolbar2.isHidden());
  EXPECT_TRUE(app.buttonOn("save"));
  EXPECT_EQ(app.minimized, 1);
  EXPECT_TRUE(w->Timer2()->isActive());
  EXPECT_TRUE(w->tmrDuovell()->isActive());
  EXPECT_EQ(w->menus().item(QStringLiteral("edit_paste"))->text(), QStringLiteral("&Paste\tCtrl+V"));

  // A change puts a snapshot in the row and the cells: nothing is serialised
  // for a keystroke.
  w->RichTextBox1()->model().typeText(QStringLiteral("x"));
  EXPECT_TRUE(w->boolDirty());
  // The cast gives null for any other kind of cell, so the next assertion also proves that the
  // cell holds a snapshot and not serialised text. The snapshot is then checked against the model
  // itself.
  auto* cell = dynamic_cast<const SnapshotText*>(app.mirror.item(1)->lazySubItem(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->isCurrentOf(w->RichTextBox1()->model()));
  EXPECT_EQ(app.seenEvents().back(), QStringLiteral("AX_CHANGE"));

  w->setBoolDirty(false);
  ASSERT_TRUE(app.close(w));
  EXPECT_EQ(app.seenEvents().back(), QStringLiteral("AX_UNLOAD"));
  EXPECT_EQ(app.mirror.count(), 0) << "a window alone takes its row with it";
  EXPECT_FALSE(app.buttonOn("save"));
}

TEST_F(Scripts, SecondViewsFollowEachOtherAndStayStillOtherwise) {
  ActiveX* a = app.newScript();
  a->RichTextBox1()->setText(QStringLiteral("one"));
  // The new view becomes the active document, which is how the test gets hold of it.
  a->view_script_Click();
  auto* b = dynamic_cast<ActiveX*>(app.activeDocument());
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a, b);
  // Both windows carry the same id and there is still one row: that shared row is the link between
  // them.
  EXPECT_EQ(b->Tag(), a->Tag());
  EXPECT_EQ(app.mirror.count(), 1);
  EXPECT_EQ(b->RichTextBox1()->Text(), QStringLiteral("one"));
  EXPECT_EQ(b->Caption(), QStringLiteral("Untitled"));

  // Ticks with nothing typed change nothing, in either window.
  a->setBoolDirty(false);
  b->setBoolDirty(false);
  // A selection of one character is used because a needless reload of the text would be likely to
  // disturb it.
  a->RichTextBox1()->model().select(1, 1);
  // Several rounds in both windows would reveal an update that bounces from one view to the other
  // and back.
  for (int i = 0; i < 3; ++i) {
    a->Timer2_Timer();
    b->Timer2_Timer();
  }
  EXPECT_FALSE(a->boolDirty());
  EXPECT_FALSE(b->boolDirty());
  EXPECT_EQ(a->RichTextBox1()->SelStart(), 1);
  EXPECT_EQ(a->RichTextBox1()->SelLength(), 1);

  // Each follows the other's edits within a tick, keeping its caret.
  a->RichTextBox1()->model().select(3, 0);
  a->RichTextBox1()->model().typeText(QStringLiteral(" two"));
  // The caret is put at 2, before the place where " two" was inserted, so it must still be at 2
  // after the update.
  b->RichTextBox1()->model().select(2, 0);
  b->Timer2_Timer();
  EXPECT_EQ(b->RichTextBox1()->Text(), QStringLiteral("one two"));
  EXPECT_EQ(b->RichTextBox1()->SelStart(), 2);
  // A tick in the window that made the edit must leave its own text as it is.
  a->Timer2_Timer();
  EXPECT_EQ(a->RichTextBox1()->Text(), QStringLiteral("one two"));
  b->RichTextBox1()->model().select(0, 0);
  b->RichTextBox1()->model().typeText(QStringLiteral(">"));
  a->Timer2_Timer();
  EXPECT_EQ(a->RichTextBox1()->Text(), QStringLiteral(">one two"));

  // A code view of the script follows too, colours and all.
  a->RichTextBox1()->model().colorRange(0, 1, ScriptTypingColors::kGreen);
  a->view_code_Click();
  auto* code = dynamic_cast<editDlg*>(app.activeDocument());
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->Tag(), a->Tag());
  // The first character was made green in the script window, so this shows that formats travel
  // with the text.
  EXPECT_EQ(code->editBox()->model().formatAt(0).color, ScriptTypingColors::kGreen);
  code->editBox()->model().select(0, 0);
  code->editBox()->model().typeText(QStringLiteral("#"));
  a->Timer2_Timer();
  EXPECT_EQ(a->RichTextBox1()->Text(), QStringLiteral("#>one two"));
  // This view has to tick while the row still exists. It picks up the "#" here, which the last
  // expectation of the test relies on.
  b->Timer2_Timer();
  code->setBoolDirty(false);
  ASSERT_TRUE(app.close(code));

  // The code editor took the row with it: the script views go on alone.
  EXPECT_EQ(app.mirror.count(), 0);
  a->setBoolDirty(false);
  b->setBoolDirty(false);
  // With the row gone there is nothing to carry the edit across: "!" stays in the first window,
  // and the second keeps the text from its last tick.
  a->RichTextBox1()->model().typeText(QStringLiteral("!"));
  b->Timer2_Timer();
  EXPECT_EQ(b->RichTextBox1()->Text(), QStringLiteral("#>one two"));
}

TEST_F(Scripts, ClosingOneOfTwoScriptViewsKeepsTheSharedRow) {
  ActiveX* a = app.newScript();
  a->view_script_Click();
  auto* b = dynamic_cast<ActiveX*>(app.activeDocument());
  ASSERT_NE(b, nullptr);
  a->setBoolDirty(false);
  b->setBoolDirty(false);
  // Copied before the close, so the lookup afterwards does not touch a closed window.
  const QString id = a->Tag();
  ASSERT_TRUE(app.close(a));
  // The answer is the row's position, so 1 means that it is still the first row.
  EXPECT_EQ(app.mirror.find(id), 1) << "the other view still reads it";
  b->RichTextBox1()->model().typeText(QStringLiteral("still shared"));
  b->setBoolDirty(false);
  ASSERT_TRUE(app.close(b));
  // Only the close of the last script view removes the row.
  EXPECT_EQ(app.mirror.count(), 0);
}

TEST_F(Scripts, TheSharingTickWritesAndReadsTheSharedFile) {
  ActiveX* w = app.newScript();
  w->RichTextBox1()->setText(QStringLiteral("shared text"));
  HiddenList::Item* row = w->ListView1()->item(1);
  // The row's text selects the direction: "2" makes the tick write the file and, further down, "1"
  // makes it read. A new window has "0".
  row->text = QStringLiteral("2");
  row->setSubItem(1, path("shared.rtf"));
  // With a period of 2, the first tick only counts and the second one writes.
  w->setDVNumSeconds(2);
  w->tmrDuovell_Timer();
  EXPECT_FALSE(QFile::exists(path("shared.rtf"))) << "not before the period is up";
  w->tmrDuovell_Timer();
  ASSERT_TRUE(QFile::exists(path("shared.rtf")));
  // Reading it back keeps the caret where it was.
  row->text = QStringLiteral("1");
  w->RichTextBox1()->setText(QStringLiteral("other"));
  // A caret away from 0 is needed here, since a reload that reset it to the start would otherwise
  // go unnoticed.
  w->RichTextBox1()->model().select(2, 0);
  // The count starts again after the write, so two more ticks bring the read.
  w->tmrDuovell_Timer();
  w->tmrDuovell_Timer();
  EXPECT_EQ(w->RichTextBox1()->Text(), QStringLiteral("shared text"));
  EXPECT_EQ(w->RichTextBox1()->SelStart(), 2);
}

TEST_F(Scripts, SaveClearsTheChangeAndSaveAsLeavesIt) {
  ActiveX* w = app.newScript();
  w->RichTextBox1()->setText(QStringLiteral("MSGBOX one"));
  ui.expectSave(path("m.atx"));
  w->file_save_Click();  // untitled: Save As
  EXPECT_EQ(w->Caption(), path("m.atx"));
  // The save went through Save As, which writes the file but leaves the window marked as changed.
  EXPECT_TRUE(w->boolDirty());
  EXPECT_EQ(ui.fileRequests().back().filterIndex, 6);
  EXPECT_EQ(ui.fileRequests().back().defaultExt, QStringLiteral(".atx"));
  EXPECT_EQ(readAll(path("m.atx")), QByteArray("MSGBOX one"));
  EXPECT_TRUE(QFile::exists(path("m.atx.color")));
  // The caption is now a path, so this save needs no dialog. It writes to that path and clears the
  // flag.
  w->file_save_Click();
  EXPECT_FALSE(w->boolDirty());
  // A Save As that cannot write keeps the caption.
  ui.expectSave(QStringLiteral("/nonexistent/n.atx")).expectMsgBox(QStringLiteral("An error occured while opening your file."));
  w->file_saveas_Click();
  // The caption is taken over only after a successful write, so the earlier path is still there.
  EXPECT_EQ(w->Caption(), path("m.atx"));
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Scripts, TheCloseQuestionKeepsWorkThatWasNotSaved) {
  struct Case {
    const char* what;
    bool titled;
    // A function rather than a value, because the answers must be queued only when their own case
    // runs. Queued together, they would be waiting for the wrong window.
    std::function<void()> answers;
    bool closes;
    QByteArray file;
  } cases[] = {
      {"Cancel", true, [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbCancel); }, false, "old"},
      {"No", true, [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbNo); }, true, "old"},
      {"Yes titled", true, [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes); }, true, "oldnew"},
      {"Yes untitled, cancelled", false,
       [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes).expectSave(std::nullopt); }, false,
       "old"},
      {"Yes untitled", false,
       [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes).expectSave(path("s.atx")); }, true,
       "new"},
      {"Yes failing", false,
       [&] {
         // Three dialogs in order: the question, the file name and the error. A failed save counts
         // like a cancelled one, so the window stays and the text is not lost.
         ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes)
             .expectSave(QStringLiteral("/nonexistent/s.atx"))
             .expectMsgBox(QStringLiteral("An error occured while opening your file."));
       },
       false, "old"},
  };
  for (const Case& c : cases) {
    // Earlier cases may have saved over the file, so it is put back to "old", and the colour file
    // of such a save is removed before the next open.
    writeAll(path("s.atx"), "old");
    QFile::remove(path("s.atx.color"));
    if (c.titled) ASSERT_TRUE(OpenScriptDocument(app, path("s.atx")));
    else app.newScript();
    auto* w = static_cast<ActiveX*>(app.activeDocument());
    // Typing at the end makes the titled text "oldnew", which tells a saved file from an untouched
    // one.
    w->RichTextBox1()->model().select(w->RichTextBox1()->model().length(), 0);
    w->RichTextBox1()->model().typeText(QStringLiteral("new"));
    if (!c.titled) w->RichTextBox1()->setText(QStringLiteral("new"));
    c.answers();
    EXPECT_EQ(app.close(w), c.closes) << c.what;
    EXPECT_EQ(readAll(path("s.atx")), c.file) << c.what;
    EXPECT_EQ(ui.pending(), 0) << c.what;
    // A window that stayed must have kept its caption too. It is then closed without a question,
    // so that it is not left over for the next case.
    if (!c.closes) {
      EXPECT_EQ(w->Caption(), c.titled ? path("s.atx") : QStringLiteral("Untitled")) << c.what;
      w->setBoolDirty(false);
      EXPECT_TRUE(app.close(w));
    }
  }
  // The front entry belongs to the first case, which is titled, so the prompt names the file's
  // path.
  EXPECT_EQ(ui.shown().front().prompt, QStringLiteral("The text in [") + path("s.atx") +
                                           QStringLiteral("] has changed.\n\rDo you want to save the changes?"));
  // The titled cases open no file dialog, so the first request comes from the untitled case that
  // is cancelled.
  EXPECT_EQ(ui.fileRequests()[0].filter,
            QStringLiteral("ActiveX Scripts|*.atx|HTML Files|*.htm;*.html|All Files (*.*)|*.*|"));
}

TEST_F(Scripts, TestWritesThePageAndHandsItToTheBrowserAsOneArgument) {
  RecordingStarter starter;
  ActiveX* w = app.newScript();
  w->RichTextBox1()->setText(QStringLiteral("<SCRIPT>x</SCRIPT>"));
  // With no browser set, answering No leads to the second message and nothing is started.
  ui.expectMsgBox(QStringLiteral("Would you like to choose a Browser now?"), platform::vbNo)
      .expectMsgBox(QStringLiteral("therefore you cannot preview this document."));
  w->file_text_Click();
  EXPECT_TRUE(starter.starts().empty());
  EXPECT_EQ(ui.shown().front().title, QStringLiteral("No Browser Available"));

  // The space, semicolon and "$(x)" would be split or expanded by a shell. The name must reach the
  // starter unchanged as the program, with the page as its single argument.
  const QString browser = path("my browser;$(x)");
  writeAll(browser, "#!/bin/sh\n");
  ui.expectMsgBox(QStringLiteral("Would you like to choose a Browser now?"), platform::vbYes)
      .expectOpen(browser, QStringLiteral("Choose Browser"));
  w->file_text_Click();
  // The chosen program is also stored as a setting.
  EXPECT_EQ(get("General", "TestBrowser"), browser);
  EXPECT_EQ(ui.fileRequests().back().filter, QStringLiteral("Programs|*|All Files (*.*)|*.*|"));
  const QString page = platform::programFolder() + QStringLiteral("/~zt32data.htm");
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, browser);
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{page});
  EXPECT_EQ(readAll(page), QByteArray("<SCRIPT>x</SCRIPT>"));

  // With a browser set, Check Script asks first and then does the same.
  set("HelperApps", "WebBrowser", QStringLiteral("viewer --new"));
  // Emptied to show that the page is written anew: its earlier content must be gone afterwards.
  w->RichTextBox1()->setText(QString());
  ui.expectMsgBox(QStringLiteral("Are you sure you want to do this?"), platform::vbNo);
  w->edit_checkscript_Click();
  // Answering No leaves the count at the one start from before.
  EXPECT_EQ(starter.starts().size(), 1u);
  ui.expectMsgBox(QStringLiteral("Are you sure you want to do this?"), platform::vbYes);
  w->edit_checkscript_Click();
  ASSERT_EQ(starter.starts().size(), 2u);
  // The WebBrowser setting is used in place of the stored TestBrowser. It may hold arguments of
  // its own, and the page is added after them.
  EXPECT_EQ(starter.describe(1), QStringLiteral("viewer --new ") + page);
  EXPECT_EQ(readAll(page), QByteArray()) << "an empty script still makes the page";
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Scripts, TheEditMenuFollowsTheTextAndTheClipboard) {
  ActiveX* w = app.newScript();
  w->RichTextBox1()->setText(QStringLiteral("abc"));
  // Before the text ever had the focus the window's own control is active:
  // the items are off and the commands beep.
  w->menus().item(QStringLiteral("edit_cut"))->trigger();
  // A disabled action ignores trigger(), so the beep also shows that the item was still enabled.
  // Items are brought up to date when the Edit menu opens.
  EXPECT_EQ(ui.beeps(), 1);
  w->edit_menu_Click();
  for (const char* item : {"edit_undo", "edit_cut", "edit_copy", "edit_paste", "edit_clear"})
    EXPECT_FALSE(w->menus().item(QLatin1String(item))->isEnabled()) << item;

  w->RichTextBox1()->setFocus();
  ui.setClipboardText(QStringLiteral("clip"));
  // Selecting "a" gives the cut something to take, which leaves "bc".
  w->RichTextBox1()->model().select(0, 1);
  w->edit_menu_Click();
  for (const char* item : {"edit_cut", "edit_copy", "edit_paste", "edit_clear"})
    EXPECT_TRUE(w->menus().item(QLatin1String(item))->isEnabled()) << item;
  w->menus().item(QStringLiteral("edit_cut"))->trigger();
  EXPECT_EQ(w->RichTextBox1()->Text(), QStringLiteral("bc"));
  // After the cut nothing is selected, so Cut goes off, while Undo now has a step to take back.
  w->edit_menu_Click();
  EXPECT_TRUE(w->menus().item(QStringLiteral("edit_undo"))->isEnabled());
  EXPECT_FALSE(w->menus().item(QStringLiteral("edit_cut"))->isEnabled());
  w->edit_selectall_Click();
  EXPECT_EQ(w->RichTextBox1()->SelLength(), 2);
  // Still the one beep from the start: the cut made with the focus in the text raised none.
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(Scripts, PrintGivesATitleAndTheSelectionOrAllPerCopy) {
  RecordingPrinter printer;
  ActiveX* w = app.newScript();
  w->RichTextBox1()->setText(QStringLiteral("line one"));
  // Characters 5 to 7 of "line one" are "one", the part that should be printed.
  w->RichTextBox1()->model().select(5, 3);
  platform::PrintChoice two;
  two.copies = 2;
  ui.expectPrinter(two);
  w->file_print_Click();
  EXPECT_EQ(ui.shown().back().style, 265);
  EXPECT_EQ(printer.lines(), (std::vector<QString>{"Marlowen Tessarin 97", "Marlowen Tessarin 97"}));
  // Each copy makes four calls: start the job, print the title line, print the selection, end the
  // job. Two copies give 8, and index 2 is the first copy's selection.
  ASSERT_EQ(printer.calls().size(), 8u);
  EXPECT_EQ(printer.calls()[2].text.trimmed(), QStringLiteral("one"));
  ui.expectPrinter(std::nullopt);
  w->file_print_Click();
  EXPECT_EQ(printer.calls().size(), 8u);
}

}  // namespace
