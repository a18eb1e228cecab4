/*
 * Takes editor windows through their life in a test application: load, activation, mirroring,
 * change tracking, auto-save, layout, refresh and close. The fresh folders come before the app,
 * and settings that the load reads have to be written before the window is made. Timer handlers
 * are mostly called directly, so minutes pass at once, and answers to dialogs are queued on a
 * ScriptedUi before the step that asks for them. Results are read back from the window, the
 * settings, the files, the mirror list and the script events the app was told to watch.
 */
#include "editor/editDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <utility>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/EditorTesting.h"
#include "editor/SnapshotText.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "script/ScriptContext.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

void set(const char* section, const QString& key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), key, value);
}
// A value that was never written reads back as an empty string, so an expected "0" proves that it
// was stored.
QString get(const char* section, const QString& key) {
  return ReadSetting(QString(), QLatin1String(section), key, QString());
}

TEST(editDlgLife, LoadRunsItsStepsInOrderAndRaisesLoadLast) {
  FreshFolders folders;
  EditorApp app;
  // The load writes its steps to the log only in debug mode, so this has to be set before the
  // window is made.
  app.appState.debugMode = true;
  app.watch(QStringLiteral("CE_LOAD"));
  editDlg* w = app.newEditor();
  // Each log line starts with a prefix that ends in a colon and two spaces. Only the text after it
  // is kept, so the comparison does not depend on that prefix.
  QStringList logged;
  for (const QString& line :
       platform::splitLines(QString::fromUtf8(fileBytes(platform::programFolder() + "/Tessarin.log"))))
    logged << line.mid(line.indexOf(QLatin1String(":  ")) + 3);
  const QStringList steps = {"Showing code window",   "Showed toolbar buttons",  "Generated PID",
                             "Assigned PID",          "Spell check settings",    "Syntax check settings",
                             "Refresh settings",      "Autosave settings",       "Assigning autosave values",
                             "Assigned refresh rate", "Set menu captions",       "Set font size and point",
                             "Beginner mode check",   "Checked tools",           "Loaded MRUs",
                             "Code load complete and successful"};
  EXPECT_EQ(logged, steps);
  EXPECT_EQ(app.seenEvents(), QStringList{"CE_LOAD"});
  EXPECT_FALSE(w->boolDirty());
  EXPECT_TRUE(w->needsRefresh);
  EXPECT_EQ(w->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(w->WindowType(), QStringLiteral("c"));
  EXPECT_TRUE(w->Timer1()->isActive());
  EXPECT_EQ(w->Timer1()->interval(), 5000);
  EXPECT_FALSE(w->tmrAutoSave()->isActive());
  // The value -1 means that no auto-save interval is in force, which matches the stopped timer
  // above.
  EXPECT_EQ(w->AutoSaveInc, -1);
  EXPECT_EQ(w->DVNumSeconds(), 15);
  // The share settings row.
  const HiddenList::Item* row = w->ListView1()->item(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text, QStringLiteral("0"));
  // The list counts from 0 while subItem and setSubItem count from 1. These are sub items 1 to 4:
  // the shared file, the period, and the LAN and TCP switches.
  EXPECT_EQ(row->subItems, (QStringList{"", "15", "True", "False"}));
}

TEST(editDlgLife, ActivationShowsTheFrameBarsAndRaisesActivate) {
  FreshFolders folders;
  EditorApp app;
  editDlg* w = app.newEditor();
  // Both bars are hidden by hand first, so that finding them shown can only be the work of
  // Form_Activate.
  app.Toolbar2()->hide();
  app.ToolbarHyperlinks()->hide();
  app.watch(QStringLiteral("CE_ACTIVATE"));
  w->Form_Activate();
  EXPECT_EQ(app.seenEvents(), QStringList{"CE_ACTIVATE"});
  // isHidden reads the bar's own flag. isVisible would also depend on whether its parent window is
  // on the screen.
  EXPECT_FALSE(app.Toolbar2()->isHidden());
  EXPECT_FALSE(app.ToolbarHyperlinks()->isHidden());
}

TEST(editDlgLife, PidIsUniqueAsTextAmongMirrorRows) {
  FreshFolders folders;
  EditorApp app;
  // Every id but 777 is taken; rows that only look like numbers do not count.
  for (int id = 1; id <= 32765; ++id)
    if (id != 777) app.mirror.add(QString::number(id));
  // Equal to 777 as a number but not as text. An id check that compared numbers would find no free
  // id at all.
  app.mirror.add(QStringLiteral("0777"));
  editDlg* w = app.newEditor();
  EXPECT_EQ(w->Tag(), QStringLiteral("777"));
  // The new row was appended, and rows count from 1, so its position equals the count.
  EXPECT_EQ(app.mirror.find(QStringLiteral("777")), app.mirror.count());
}

TEST(editDlgLife, MirrorRowGoesWithTheWindowAndTheHandedOverPidKeepsItsRow) {
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
  editDlg* a = app.newEditor();
  editDlg* b = app.newEditor();
  ASSERT_NE(a->Tag(), b->Tag());
  EXPECT_EQ(app.mirror.count(), 2);
  // A second view of a's document: b drops its own row and takes a's id.
  app.mirror.remove(app.mirror.find(b->Tag()));
  // The row above was found through b's old id, so it has to be removed before the id is replaced;
  // afterwards nothing would lead to it.
  b->setTag(a->Tag());
  a->editBox()->setText(QStringLiteral("shared <b>text</b>"));
  // a's setText has already put its text in the mirror row, so one tick of b is enough to fetch
  // it.
  b->Timer2_Timer();
  EXPECT_EQ(b->editBox()->Text(), QStringLiteral("shared <b>text</b>"));
  // b applied the row and wrote its own copy back; a sees equal text.
  a->editBox()->setSelStart(3);
  a->Timer2_Timer();
  // A reload could move the caret, so its staying at 3 shows that a did not apply the row again.
  EXPECT_EQ(a->editBox()->SelStart(), 3);
  EXPECT_EQ(a->editBox()->Text(), QStringLiteral("shared <b>text</b>"));
  // A changed document would bring up the save prompt, for which no answer is queued.
  a->setBoolDirty(false);
  EXPECT_TRUE(app.close(a));
  // The row goes with the first window that closes under its id, even though b still uses that id.
  EXPECT_EQ(app.mirror.count(), 0);
  b->editBox()->setText(QStringLiteral("mine"));
  b->Timer2_Timer();  // no row any more: nothing is applied
  EXPECT_EQ(b->editBox()->Text(), QStringLiteral("mine"));
}

TEST(editDlgLife, CollaborationDataReplacesTheTextAndKeepsTheCaret) {
  FreshFolders folders;
  EditorApp app;
  editDlg* w = app.newEditor();
  w->editBox()->setText(QStringLiteral("abcdef"));
  w->editBox()->setSelStart(2);
  w->editBox()->setSelLength(2);
  richtext::RichTextBox other;
  other.setText(QStringLiteral("from the network"));
  // Puts rich text from another box into the window's row, as data arriving from a collaborator
  // would be. The next mirror tick has to apply it.
  app.mirror.item(app.mirror.find(w->Tag()))->setSubItem(1, other.TextRTF());
  w->Timer2_Timer();
  EXPECT_EQ(w->editBox()->Text(), QStringLiteral("from the network"));
  EXPECT_EQ(w->editBox()->SelStart(), 2);
  EXPECT_EQ(w->editBox()->SelLength(), 2);
}

TEST(editDlgLife, OnlyTextChangesMakeTheDocumentChanged) {
  FreshFolders folders;
  EditorApp app;
  app.watch(QStringLiteral("CE_CHANGE"));
  editDlg* w = app.newEditor();
  w->needsRefresh = false;
  w->editBox()->setText(QStringLiteral("<b>x</b>"));
  // The setText above has marked the document as changed and in need of a refresh. Both flags are
  // cleared so that only the colouring below can set them again.
  w->setBoolDirty(false);
  w->needsRefresh = false;
  // Events raised by the preparation are counted here, and the checks below compare with this
  // number.
  const int changesBefore = static_cast<int>(app.seenEvents().size());
  // Changes colours in the model and leaves the characters alone, so the change handler is told
  // that the text is the same.
  w->editBox()->model().colorRange(0, 3, 255);
  EXPECT_FALSE(w->boolDirty());
  EXPECT_FALSE(w->needsRefresh);
  EXPECT_EQ(app.seenEvents().size(), changesBefore);
  // ... but the mirror follows the colours.
  const HiddenList::Item* row = app.mirror.item(app.mirror.find(w->Tag()));
  EXPECT_EQ(row->subItem(1), w->editBox()->TextRTF());
  // A text change does all three, with the text and rich text in HI and LO.
  QTest::keyClicks(w->editBox(), QStringLiteral("y"));
  EXPECT_TRUE(w->boolDirty());
  EXPECT_TRUE(w->needsRefresh);
  EXPECT_EQ(app.seenEvents().size(), changesBefore + 1);
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), w->editBox()->Text());
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::LO), w->editBox()->TextRTF());
}

TEST(editDlgLife, TheMirrorHoldsASnapshotNotASerialisedCopy) {
  FreshFolders folders;
  EditorApp app;
  editDlg* w = app.newEditor();
  w->editBox()->setText(QStringLiteral("x"));
  const HiddenList::Item* row = app.mirror.item(app.mirror.find(w->Tag()));
  // The cast gives null if the row holds a plain string, which would mean that the whole document
  // is turned into rich text at every change.
  auto* cell = dynamic_cast<const SnapshotText*>(row->lazySubItem(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->isCurrentOf(w->editBox()->model()));
  // What the cell reads does not move when the document moves on.
  const QString before = w->editBox()->TextRTF();
  // Copies the handle out of the row, because the next change gives the row a new snapshot. Index
  // 0 here is sub item 1.
  auto held = row->lazySubItems[0];
  w->editBox()->setText(QStringLiteral("y"));
  EXPECT_EQ(held->text(), before);
}

TEST(editDlgLife, AutoSaveCountsMinutesAndAsksUntitledDocumentsEachPeriod) {
  FreshFolders folders;
  QDir().mkpath(folders.work());
  set("HTML", QStringLiteral("AutoSave"), QStringLiteral("1"));
  set("HTML", QStringLiteral("AutoSaveIncrement"), QStringLiteral("5"));
  ScriptedUi ui;
  EditorApp app;
  editDlg* w = app.newEditor();
  EXPECT_TRUE(w->tmrAutoSave()->isActive());
  const QString path = folders.work() + "/auto.htm";
  w->setCaption(path);
  w->editBox()->setText(QStringLiteral("text"));
  // Five minutes are 300 ticks. After 299 only four whole minutes have been counted, so CurASInc
  // is 4 and nothing is saved; the next tick completes the fifth, saves and sets both counters
  // back to 0.
  for (int i = 0; i < 299; ++i) w->tmrAutoSave_Timer();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(w->CurASInc, 4);
  w->tmrAutoSave_Timer();
  EXPECT_EQ(fileBytes(path), QByteArray("text"));
  EXPECT_EQ(w->CurASInc, 0);
  EXPECT_EQ(w->CurMinInc, 0);

  // Untitled: the Save dialog at every period; cancelling it saves nothing.
  editDlg* u = app.newEditor();
  ui.expectSave(std::nullopt).expectSave(std::nullopt);
  // 600 ticks are two periods of 300, so both queued answers are used up. Cancelling the first
  // dialog must not stop the second from coming.
  for (int i = 0; i < 600; ++i) u->tmrAutoSave_Timer();
  EXPECT_EQ(ui.pending(), 0);
}

TEST(editDlgLife, AutoSaveIncrementBelowOneCountsAsOne) {
  FreshFolders folders;
  QDir().mkpath(folders.work());
  set("HTML", QStringLiteral("AutoSave"), QStringLiteral("1"));
  set("HTML", QStringLiteral("AutoSaveIncrement"), QStringLiteral("0"));
  EditorApp app;
  editDlg* w = app.newEditor();
  const QString path = folders.work() + "/zero.htm";
  w->setCaption(path);
  w->editBox()->setText(QStringLiteral("z"));
  // An increment of 0 taken literally would be due at once. Counted as 1, it is due after 60
  // ticks.
  w->tmrAutoSave_Timer();
  EXPECT_FALSE(QFile::exists(path)) << "not at every tick";
  // Starts at 1 because one tick has already run, which makes 60 in all.
  for (int i = 1; i < 60; ++i) w->tmrAutoSave_Timer();
  EXPECT_TRUE(QFile::exists(path));
}

// A Ui whose Save dialog lets timers run while it is open, as a modal
// dialog's own event loop does.
class TimersDuringSaveUi : public ScriptedUi {
 public:
  std::optional<platform::FileDialogResult> showSave(const platform::FileDialogRequest& r) override {
    // The callback is taken out before it runs. It ticks the auto-save timer, and a second dialog
    // opened from there would otherwise start it again without end.
    if (auto during = std::exchange(whileOpen, nullptr)) during();
    return ScriptedUi::showSave(r);
  }
  std::function<void()> whileOpen;
};

TEST(editDlgLife, AutoSaveDoesNotStackASecondSaveDialog) {
  FreshFolders folders;
  set("HTML", QStringLiteral("AutoSave"), QStringLiteral("1"));
  set("HTML", QStringLiteral("AutoSaveIncrement"), QStringLiteral("1"));
  TimersDuringSaveUi ui;
  EditorApp app;
  editDlg* w = app.newEditor();
  ui.whileOpen = [&] {
    // Two more one-minute periods end while the dialog is open, and neither may open another one.
    for (int i = 0; i < 120; ++i) w->tmrAutoSave_Timer();
  };
  ui.expectSave(std::nullopt);
  // The 60th tick opens the dialog, and the ticks above run inside that call.
  for (int i = 0; i < 60; ++i) w->tmrAutoSave_Timer();
  int saves = 0;
  for (const auto& shown : ui.shown()) saves += shown.kind == QLatin1String("save");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ui.pending(), 0);
}

TEST(editDlgLife, CloseRequestAnswers) {
  FreshFolders folders;
  QDir().mkpath(folders.work());
  ScriptedUi ui;
  EditorApp app;
  // Only a part of the message; the part before it names the document, as the [Untitled] text
  // further down shows.
  const QString prompt = QStringLiteral("has changed.\r\nDo you want to save the changes?");

  editDlg* clean = app.newEditor();
  EXPECT_TRUE(app.close(clean));

  editDlg* w = app.newEditor();
  w->editBox()->setText(QStringLiteral("work"));
  // Answers are used in the order they were queued, so each one is queued right before the close
  // that needs it.
  ui.expectMsgBox(prompt, platform::vbCancel);
  EXPECT_FALSE(app.close(w));
  EXPECT_FALSE(w->Timer1()->isActive()) << "the refresh timer stays stopped";

  ui.expectMsgBox(QStringLiteral("The text in [Untitled] has changed."), platform::vbYes).expectSave(std::nullopt);
  EXPECT_FALSE(app.close(w)) << "a cancelled Save dialog keeps the window and the work";

  // The work survived both refused closes, so the prompt comes a third time; answering No discards
  // the text and lets the window go.
  ui.expectMsgBox(prompt, platform::vbNo);
  EXPECT_TRUE(app.close(w));

  // Yes saves the window being closed, even when another one is active.
  editDlg* named = app.newEditor();
  const QString path = folders.work() + "/named.htm";
  named->setCaption(path);
  named->editBox()->setText(QStringLiteral("keep"));
  // A new window becomes the active one. A save that went to the active document would write this
  // empty one instead of "keep".
  app.newEditor();
  ui.expectMsgBox(prompt, platform::vbYes);
  EXPECT_TRUE(app.close(named));
  EXPECT_EQ(fileBytes(path), QByteArray("keep"));

  // A save that fails keeps the window.
  editDlg* bad = app.newEditor();
  bad->setCaption(folders.work() + "/no/such/folder/x.htm");
  bad->editBox()->setText(QStringLiteral("x"));
  // The folder does not exist, so answering Yes leads to the error box, and the window has to stay
  // because its text is nowhere else.
  ui.expectMsgBox(prompt, platform::vbYes).expectMsgBox(QStringLiteral("An error has occured in saving your file."));
  EXPECT_FALSE(app.close(bad));
  EXPECT_EQ(ui.pending(), 0);
}

TEST(editDlgLife, UnloadWritesTheViewSettingsAndRaisesUnload) {
  FreshFolders folders;
  EditorApp app;
  app.watch(QStringLiteral("CE_UNLOAD"));
  editDlg* w = app.newEditor();
  // The caption becomes part of the keys checked below. Setting it does not mark the document as
  // changed, so the close asks nothing.
  w->setCaption(QStringLiteral("/docs/page.htm"));
  w->setTagBarVisible(false);
  // The text box's tag holds the word wrap state, "1" for on, and the unload stores it for this
  // document.
  w->editBox()->setTag(QStringLiteral("1"));
  w->setQuickAlign(3);
  ASSERT_TRUE(app.close(w));
  EXPECT_EQ(get("Files", QStringLiteral("/docs/page.htmTags")), QStringLiteral("0"));
  EXPECT_EQ(get("Files", QStringLiteral("/docs/page.htmWordWrap")), QStringLiteral("1"));
  // Unlike the two values above, the alignment is stored once under Toolbars and not for each
  // document.
  EXPECT_EQ(get("Toolbars", QStringLiteral("QuickAlign")), QStringLiteral("3"));
  EXPECT_EQ(app.seenEvents(), QStringList{"CE_UNLOAD"});
  EXPECT_TRUE(app.Toolbar2()->isHidden());
  EXPECT_TRUE(app.ToolbarHyperlinks()->isHidden());
}

TEST(editDlgLife, ResizeFollowsTheTagBarAndWordWrap) {
  FreshFolders folders;
  EditorApp app;
  editDlg* w = app.newEditor();
  w->resize(600, 400);
  w->setQuickAlign(3);
  w->DoResize();
  const int bar = w->ToolbarQuick()->width();
  // With the bar on the left, the text starts where the bar ends and gets the rest of the 600
  // pixels at full height.
  EXPECT_EQ(w->textGeometry(), QRect(bar, 0, 600 - bar, 400));
  w->setQuickAlign(2);
  w->DoResize();
  const int barH = w->ToolbarQuick()->height();
  EXPECT_EQ(w->textGeometry(), QRect(0, 0, 600, 400 - barH));
  w->setTagBarVisible(false);
  // There is no DoResize before this check: hiding the bar has to lay the window out by itself.
  EXPECT_EQ(w->textGeometry(), QRect(0, 0, 600, 400));
  w->editBox()->setTag(QStringLiteral("1"));
  w->DoResize();
  // The margin is in twips, 15 to a pixel: 600 * 15 - 150 = 8850. With wrapping off it is a fixed
  // 32767, whatever the width.
  EXPECT_EQ(w->editBox()->RightMargin(), 600 * 15 - 150);
  w->editBox()->setTag(QStringLiteral("0"));
  w->DoResize();
  EXPECT_EQ(w->editBox()->RightMargin(), 32767);
}

TEST(editDlgLife, AKeyBeforeTheRefreshDelayMeansNoTimedRefresh) {
  FreshFolders folders;
  EditorApp app;
  editDlg* w = app.newEditor();
  EXPECT_TRUE(w->Timer1()->isActive());
  QTest::keyClick(w->editBox(), Qt::Key_A);
  EXPECT_FALSE(w->Timer1()->isActive());

  // Otherwise the first tick refreshes once and stops the timer.
  editDlg* v = app.newEditor();
  v->editBox()->setText(QStringLiteral("<b>x</b>"));
  v->setBoolDirty(false);
  // Called directly instead of waiting out the five seconds.
  v->Timer1_Timer();
  EXPECT_FALSE(v->Timer1()->isActive());
  EXPECT_FALSE(v->needsRefresh);
  // Three runs: the opening tag, the x and the closing tag, with both tags in the same colour.
  EXPECT_EQ(colourRuns(v->editBox()->model()), QStringLiteral("T[<b>]K[x]T[</b>]"));
  EXPECT_FALSE(v->boolDirty()) << "a refresh is not a change of the document";
}

TEST(editDlgLife, CtrlNOpensANewDocumentWithTheDefaultText) {
  FreshFolders folders;
  // Has to exist before Ctrl+N is pressed, because the command reads it for the new document.
  writeBytes(platform::programFolder() + "/default.dat", "<HTML>\r\n</HTML>\r\n");
  EditorApp app;
  editDlg* w = app.newEditor();
  QTest::keyClick(w->editBox(), Qt::Key_N, Qt::ControlModifier);
  // Stops the test if no second window came, since activeEditor would then still be w.
  ASSERT_EQ(app.windows.size(), 2u);
  EXPECT_EQ(app.activeEditor()->editBox()->Text(), QStringLiteral("<HTML>\r\n</HTML>\r\n"));
  // The default text belongs in the new window only; the one that took the key stays empty.
  EXPECT_TRUE(w->editBox()->Text().isEmpty());
}

}  // namespace
