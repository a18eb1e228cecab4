/*
 * Drives the style sheet editor through a test application and checks what a user would be left
 * with: rules in the list, bytes on disk, stored settings, menu and button states, printer calls.
 * Answers to message boxes, file dialogs and the printer dialog are queued on the scripted UI
 * before the action that raises them, and a pending count of zero at the end proves that the
 * queued ones were used. Several tests close one window and make another, because the side and
 * button order of the toolbar pass from window to window through stored settings.
 */
#include "windows/StyleEdit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/CodeDocumentFiles.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedUi.h"
#include "windows/EditorWindowsTesting.h"
#include "windows/ElementBar.h"
#include "windows/RuleListView.h"
#include "windows/WindowMenus.h"

namespace {

// Used to seed a setting before a window is made, since the window takes its toolbar side from
// there as it loads.
void set(const char* section, const char* key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), QLatin1String(key), value);
}
QString get(const char* section, const char* key) {
  return ReadSetting(QString(), QLatin1String(section), QLatin1String(key), QString());
}

// Keys in the order the buttons stand on the bar, so a comparison catches a moved button as well
// as a missing one. Buttons count from 1.
QStringList keysOf(kestova::Toolbar3d& bar) {
  QStringList keys;
  for (int i = 1; i <= bar.Buttons().Count(); ++i) keys << bar.Buttons().Item(i)->Key;
  return keys;
}

// Reads the hidden list, not the visible view, and joins each rule as selector, space, braces:
// selector P with declarations a gives "P {a}". Tests that care about the view look at ruleList()
// separately.
QStringList rows(StyleEdit& w) {
  QStringList out;
  for (int i = 1; i <= w.ListView1()->count(); ++i)
    out << w.ListView1()->item(i)->text + QStringLiteral(" {") + w.ListView1()->item(i)->subItem(1) + QStringLiteral("}");
  return out;
}

// Member order matters: C++ builds the members top down and destroys them in reverse, so the
// application goes away while the scripted UI and the folders still exist.
class Sheets : public ::testing::Test {
 protected:
  // The tests write files straight into this folder, so it has to exist before the first path() is
  // used.
  void SetUp() override { QDir().mkpath(folders.work()); }
  QString path(const char* name) const { return folders.work() + "/" + QLatin1String(name); }
  FreshFolders folders;
  ScriptedUi ui;
  EditorWindowsApp app;
};

TEST_F(Sheets, LoadPutsTheBarWhereTheLastWindowLeftIt) {
  set("Toolbars", "ElementAlign", QStringLiteral("3"));
  // Both bars are shown first so that finding them hidden later proves the new window hid them.
  app.toolbar2.show();
  app.hyperlinks.show();
  // Watches are set before the window exists; otherwise its load and first activation would go
  // unrecorded.
  app.watch(QStringLiteral("SE_LOAD"));
  app.watch(QStringLiteral("SE_ACTIVATE"));
  StyleEdit* w = app.newStyle();
  EXPECT_EQ(app.seenEvents(), (QStringList{"SE_LOAD", "SE_ACTIVATE"}));
  EXPECT_TRUE(app.toolbar2.isHidden());
  EXPECT_TRUE(app.hyperlinks.isHidden());
  EXPECT_TRUE(app.buttonOn("save"));
  EXPECT_TRUE(app.buttonOn("print"));
  EXPECT_EQ(app.minimized, 1);
  EXPECT_EQ(w->WindowType(), QStringLiteral("s"));
  EXPECT_EQ(w->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(w->Tag(), QString());
  EXPECT_EQ(app.mirror.count(), 0) << "a style sheet has no mirror row";
  EXPECT_EQ(w->ElementAlign(), 3);
  EXPECT_TRUE(w->elementBar()->Tall());
  // Integer division: 415 / 15 is 27 pixels. On side 3 the bar stands upright, so this thickness
  // is its width.
  EXPECT_EQ(w->elementBar()->width(), 415 / 15);
  EXPECT_EQ(keysOf(*w->elementBar()), (QStringList{"duoved", "new", "edit", "rem"}));
  EXPECT_FALSE(w->elementBar()->Buttons().Item(1)->Enabled());
  EXPECT_EQ(w->menus().item(QStringLiteral("file_new"))->text(), QStringLiteral("&New...\tCtrl+N"));
  EXPECT_EQ(w->menus().item(QStringLiteral("file_exit"))->text(), QStringLiteral("E&xit\tAlt+F4"));
  EXPECT_FALSE(w->boolDirty());

  // Menu indexes start at 0 and sides at 1, so index 0 is the top and is stored as "1".
  w->align_item_Click(0);
  ASSERT_TRUE(app.close(w));
  EXPECT_EQ(get("Toolbars", "ElementAlign"), QStringLiteral("1"));
  EXPECT_FALSE(app.buttonOn("save"));
  // A side the bar cannot stand on is the top.
  set("Toolbars", "ElementAlign", QStringLiteral("7"));
  EXPECT_EQ(app.newStyle()->ElementAlign(), 1);
}

TEST_F(Sheets, TheListTakesWhatTheBarLeavesOnEverySide) {
  StyleEdit* w = app.newStyle();
  w->resize(300, 200);
  const int t = 415 / 15;
  // Expected list area for each side of a 300 by 200 window with a bar 27 thick: at the top the
  // list starts at y 27 and is 173 high, at the left it starts at x 27 and is 273 wide. Bottom and
  // right only shorten it, leaving the origin at 0, 0.
  struct Case {
    int align;
    QRect list;
  } cases[] = {{1, {0, t, 300, 200 - t}}, {2, {0, 0, 300, 200 - t}}, {3, {t, 0, 300 - t, 200}}, {4, {0, 0, 300 - t, 200}}};
  for (const Case& c : cases) {
    w->align_item_Click(c.align - 1);
    EXPECT_EQ(w->ruleList()->geometry(), c.list) << "side " << c.align;
    EXPECT_EQ(w->elementBar()->Tall(), c.align >= 3);
  }
  // The command is a toggle: the first call hides the bar and gives the list the full window, the
  // second brings the bar back for the checks below.
  w->view_format_Click();
  EXPECT_EQ(w->ruleList()->geometry(), QRect(0, 0, 300, 200)) << "hidden bar";
  w->view_format_Click();
  // A window smaller than the bar keeps the list where it was.
  w->align_item_Click(0);
  // With the bar on top, 10 - 27 would leave a negative height, so the list keeps the geometry it
  // had at 300 by 200.
  w->resize(10, 10);
  EXPECT_EQ(w->ruleList()->geometry(), QRect(0, t, 300, 200 - t));
  // The side chosen here reaches the next window.
  w->align_item_Click(3);
  ASSERT_TRUE(app.close(w));
  StyleEdit* next = app.newStyle();
  EXPECT_EQ(next->ElementAlign(), 4);
  EXPECT_TRUE(next->elementBarShown()) << "hiding the bar lasts for its window only";
}

TEST_F(Sheets, EditsMarkTheSheetChangedAndSavesClearIt) {
  StyleEdit* w = app.newStyle();
  w->style_new_Click();
  w->style_new_Click();
  EXPECT_TRUE(w->boolDirty());
  EXPECT_EQ(rows(*w), (QStringList{"(Untitled) {}", "(Untitled) {}"}));
  EXPECT_EQ(w->ruleList()->topLevelItemCount(), 2);
  EXPECT_EQ(w->ruleList()->topLevelItem(1)->text(0), QStringLiteral("(Untitled)"));

  struct Case {
    const char* what;
    // Held as a function so the answer is queued when its case runs, not while the table is being
    // built.
    std::function<void()> act;
    bool dirty;
  } removes[] = {
      {"No", [&] { ui.expectMsgBox(QStringLiteral("remove this item"), platform::vbNo); }, false},
      {"Yes", [&] { ui.expectMsgBox(QStringLiteral("remove this item"), platform::vbYes); }, true},
  };
  for (const Case& c : removes) {
    // Adding the rules already marked the sheet changed; clearing the flag shows what the removal
    // alone does.
    w->setBoolDirty(false);
    c.act();
    w->style_remove_Click();
    EXPECT_EQ(w->boolDirty(), c.dirty) << c.what;
  }
  // Two rules were added, No kept both and Yes took one, which leaves one.
  EXPECT_EQ(w->ListView1()->count(), 1);
  // On an empty list the question still comes, and Yes marks it changed.
  w->ListView1()->clear();
  w->setBoolDirty(false);
  ui.expectMsgBox(QStringLiteral("Are you sure you want to remove this item?"), platform::vbYes);
  w->style_remove_Click();
  EXPECT_TRUE(w->boolDirty());
  EXPECT_EQ(ui.shown().back().title, QStringLiteral("Remove Item?"));

  // A rename is a change too.
  w->style_new_Click();
  w->setBoolDirty(false);
  // Editing the cell in the view must reach the hidden list, since saving writes from there.
  w->ruleList()->topLevelItem(0)->setText(0, QStringLiteral("H1"));
  EXPECT_EQ(w->ListView1()->item(1)->text, QStringLiteral("H1"));
  EXPECT_TRUE(w->boolDirty());

  // Save on an untitled sheet asks for a name; a failing write says so,
  // keeps the change and the caption.
  ui.expectSave(QStringLiteral("/nonexistent/dir/x.css"))
      .expectMsgBox(QStringLiteral("An error has occured in saving your file."));
  w->file_save_Click();
  EXPECT_TRUE(w->boolDirty());
  EXPECT_EQ(w->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(ui.fileRequests().back().filter, QStringLiteral("Cascading Style Sheet|*.css|All Files|*.*|"));
  EXPECT_EQ(ui.fileRequests().back().defaultExt, QStringLiteral(".css"));
  EXPECT_EQ(ui.fileRequests().back().flags, 6150);
  ui.expectSave(path("a.css"));
  w->file_save_Click();
  EXPECT_FALSE(w->boolDirty());
  EXPECT_EQ(w->Caption(), path("a.css"));
  // One line per rule, ended by CR LF. The list was emptied earlier, so the renamed rule is the
  // only one.
  EXPECT_EQ(readAll(path("a.css")), QByteArray("H1 {}\r\n"));
  // Titled: no dialog.
  w->style_new_Click();
  w->file_save_Click();
  EXPECT_FALSE(w->boolDirty());
  EXPECT_EQ(readAll(path("a.css")), QByteArray("H1 {}\r\n(Untitled) {}\r\n"));
  // Save As always asks, and its cancel changes nothing.
  w->style_new_Click();
  ui.expectSave(std::nullopt);
  w->file_saveas_Click();
  EXPECT_TRUE(w->boolDirty());
  ui.expectSave(path("b.css"));
  w->file_saveas_Click();
  EXPECT_EQ(w->Caption(), path("b.css"));
  EXPECT_FALSE(w->boolDirty());
  EXPECT_EQ(ui.pending(), 0);
}

// A window may close only when the answer was No or the save really succeeded; a cancelled save
// dialog or a failed write keeps it open with its changes.
TEST_F(Sheets, TheCloseQuestionKeepsWorkThatWasNotSaved) {
  writeAll(path("t.css"), "P {x}\r\n");
  struct Case {
    const char* what;
    bool titled;
    std::function<void()> answers;
    bool closes;
    QByteArray file;  // t.css afterwards
  } cases[] = {
      {"Cancel", true, [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbCancel); }, false, "P {x}\r\n"},
      {"No", true, [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbNo); }, true, "P {x}\r\n"},
      {"Yes titled", true, [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes); }, true,
       "P {x}\r\n(Untitled) {}\r\n"},
      {"Yes untitled, cancelled", false,
       [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes).expectSave(std::nullopt); }, false,
       "P {x}\r\n"},
      {"Yes untitled", false,
       [&] { ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes).expectSave(path("t.css")); }, true,
       "(Untitled) {}\r\n"},
      {"Yes failing", false,
       [&] {
         ui.expectMsgBox(QStringLiteral("has changed"), platform::vbYes)
             .expectSave(QStringLiteral("/nonexistent/t.css"))
             .expectMsgBox(QStringLiteral("An error has occured in saving your file."));
       },
       false, "P {x}\r\n"},
  };
  for (const Case& c : cases) {
    // Rewritten for every case, because "Yes titled" and "Yes untitled" leave different contents
    // behind.
    writeAll(path("t.css"), "P {x}\r\n");
    // A titled case starts with the rule read from disk and adds one, so its save writes two
    // lines; an untitled case starts empty and writes only the new rule.
    if (c.titled) ASSERT_TRUE(OpenStyleDocument(app, path("t.css")));
    else app.newStyle();
    auto* w = static_cast<StyleEdit*>(app.activeDocument());
    w->style_new_Click();
    c.answers();
    EXPECT_EQ(app.close(w), c.closes) << c.what;
    EXPECT_EQ(readAll(path("t.css")), c.file) << c.what;
    EXPECT_EQ(ui.pending(), 0) << c.what;
    // A window that stayed open is closed here without a question by clearing its flag, so it
    // cannot linger into the next case. After a successful close w must not be touched.
    if (!c.closes) {
      w->setBoolDirty(false);
      EXPECT_TRUE(app.close(w));
    }
  }
  // The first box shown belongs to the "Cancel" case, which was titled, so the prompt names the
  // full path of t.css.
  const ScriptedUi::Shown& question = ui.shown().front();
  EXPECT_EQ(question.prompt, QStringLiteral("The text in [") + path("t.css") +
                                 QStringLiteral("] has changed.\n\rDo you want to save the changes?"));
  EXPECT_EQ(question.style, platform::vbYesNoCancel + platform::vbExclamation);
  EXPECT_EQ(question.title, app.frame.windowTitle());
  // A clean sheet closes at once.
  EXPECT_TRUE(app.close(app.newStyle()));
}

TEST_F(Sheets, OpenThenSaveKeepsTheFileAndAPartialLoadStaysUntitled) {
  // The odd spacing in the first rule and the colon in the last selector are there to show that a
  // load and save returns the same bytes.
  const QByteArray sheet = "P {color: red; }\r\nH1 {font-size: 2em}\r\nA:hover {color: blue}\r\n";
  writeAll(path("s.css"), sheet);
  ASSERT_TRUE(OpenStyleDocument(app, path("s.css")));
  auto* w = static_cast<StyleEdit*>(app.activeDocument());
  EXPECT_EQ(w->ruleList()->topLevelItemCount(), 3) << "rows that the reader adds appear";
  EXPECT_EQ(w->ruleList()->topLevelItem(2)->text(1), QStringLiteral("color: blue"));
  EXPECT_EQ(w->selectedRow(), 1);
  EXPECT_FALSE(w->boolDirty());
  w->file_save_Click();
  EXPECT_EQ(readAll(path("s.css")), sheet);

  // The second rule runs over two lines, which the reader does not accept: it keeps P, adds Q
  // without declarations and reports failure.
  writeAll(path("bad.css"), "P {a}\r\nQ {b\r\n  c}\r\n");
  ui.expectMsgBox(QStringLiteral("Error in loading document."))
      .expectMsgBox(QStringLiteral("A fatal error occured while loading your file."));
  EXPECT_FALSE(OpenStyleDocument(app, path("bad.css")));
  // A failed open still leaves its window active with the rules read so far.
  auto* partial = static_cast<StyleEdit*>(app.activeDocument());
  EXPECT_EQ(rows(*partial), (QStringList{"P {a}", "Q {}"}));
  EXPECT_EQ(partial->Caption(), QStringLiteral("Untitled"));
  // Saving it asks for a name: the original is not cut down.
  ui.expectSave(std::nullopt);
  partial->file_save_Click();
  EXPECT_EQ(readAll(path("bad.css")), QByteArray("P {a}\r\nQ {b\r\n  c}\r\n"));
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Sheets, CtrlNMakesAnEmptySheetWhileFileNewShowsTheWizard) {
  int wizard = 0;
  // Stands in for the wizard and counts its calls, so the menu path and the key path can be told
  // apart.
  app.commands->commands.insert(QStringLiteral("file_new"), [&] { ++wizard; });
  StyleEdit* w = app.newStyle();
  w->menus().run(QStringLiteral("file_new"));
  EXPECT_EQ(wizard, 1);
  EXPECT_EQ(app.windows.size(), 1u);
  w->show();
  // The key goes to the list, not to the window itself, yet the window still has to act on it: a
  // second window appears and the wizard count stays at 1.
  QTest::keyClick(w->ruleList(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(app.windows.size(), 2u);
  EXPECT_EQ(wizard, 1);
  EXPECT_EQ(app.activeDocument()->WindowType(), QStringLiteral("s"));
  // An item nobody provides stays disabled.
  EXPECT_FALSE(w->menus().item(QStringLiteral("view_macros"))->isEnabled());
  EXPECT_FALSE(w->menus().item(QStringLiteral("file_test"))->isEnabled());
}

TEST_F(Sheets, ButtonsDraggedOntoEachOtherKeepTheirPlaces) {
  StyleEdit* w = app.newStyle();
  kestova::Toolbar3d& bar = *w->elementBar();
  // The pop-up's Customize turns dragging on.
  QMenu* shown = nullptr;
  // Replaces the real pop-up with one that only remembers the menu, so the test does not wait on
  // an open menu.
  w->elementBarMenus().popup = [&](QMenu* menu, const QPoint&) { shown = menu; };
  w->elementBarMenus().RightButtonDown();
  ASSERT_EQ(shown, w->elementBarMenus().tb_pop());
  EXPECT_FALSE(w->elementBarMenus().tb_custom()->isChecked());
  w->elementBarMenus().tb_custom()->trigger();
  EXPECT_EQ(bar.AllowButtonDrag(), 1);
  // A drop exchanges the two buttons: "new" and "rem" trade places while "duoved" and "edit" stay
  // put.
  w->elementBarMenus().ButtonDrop(QStringLiteral("new"), QStringLiteral("rem"));
  w->elementBarMenus().ButtonDrop(QStringLiteral("edit"), QStringLiteral("_main"));  // no key: nothing
  EXPECT_EQ(keysOf(bar), (QStringList{"duoved", "rem", "edit", "new"}));
  ASSERT_TRUE(app.close(w));
  // The new order has to survive the close and appear in the next window's bar.
  EXPECT_EQ(keysOf(*app.newStyle()->elementBar()), (QStringList{"duoved", "rem", "edit", "new"}));
}

TEST_F(Sheets, TheBarsButtonsRunTheElementCommands) {
  StyleEdit* w = app.newStyle();
  w->ElementBar_ButtonClick(QStringLiteral("new"));
  EXPECT_EQ(w->ListView1()->count(), 1);
  // The rule editor is modal; the empty handler lets it come and go without changing the rule.
  ui.expectModal(QStringLiteral("ElementEdit"), [](QWidget&) {});
  w->ElementBar_ButtonClick(QStringLiteral("edit"));
  ui.expectMsgBox(QStringLiteral("remove this item"), platform::vbYes);
  w->ElementBar_ButtonClick(QStringLiteral("rem"));
  EXPECT_EQ(w->ListView1()->count(), 0);
  w->ElementBar_ButtonClick(QStringLiteral("duoved"));
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Sheets, PrintWritesTheWorkFileAndPrintsATitleAndTheSheetPerCopy) {
  RecordingPrinter printer;
  StyleEdit* w = app.newStyle();
  w->style_new_Click();
  app.watch(QStringLiteral("TN_SAVESTYLE"));
  platform::PrintChoice two;
  two.copies = 2;
  ui.expectPrinter(two);
  w->file_print_Click();
  EXPECT_EQ(readAll(platform::programFolder() + QStringLiteral("/~css.tmp")), QByteArray("(Untitled) {}\r\n"));
  // Seen once although two copies were asked for: the sheet is written to the work file a single
  // time and then printed twice.
  EXPECT_EQ(app.seenEvents(), QStringList{"TN_SAVESTYLE"});
  EXPECT_EQ(ui.shown().back().style, 264);
  // Each copy is a print job of its own with four calls, so two copies make eight.
  EXPECT_EQ(printer.kinds(), (std::vector<QString>{"startDoc", "printLine", "printDocument", "endDoc", "startDoc",
                                                   "printLine", "printDocument", "endDoc"}));
  EXPECT_EQ(printer.lines().front(), QStringLiteral("Marlowen Tessarin 97"));
  // Calls count from 0, so index 2 is the printDocument of the first copy. Trimming drops the line
  // ending around the sheet's text.
  EXPECT_EQ(printer.calls()[2].text.trimmed(), QStringLiteral("(Untitled) {}"));
  // Writing the work file is not a save: the new rule still counts as unsaved and the caption does
  // not take the work file's name.
  EXPECT_TRUE(w->boolDirty()) << "printing changes nothing";
  EXPECT_EQ(w->Caption(), QStringLiteral("Untitled"));

  const size_t before = printer.calls().size();
  ui.expectPrinter(std::nullopt);
  w->file_print_Click();
  EXPECT_EQ(printer.calls().size(), before) << "Cancel prints nothing";
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
