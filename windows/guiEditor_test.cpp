/*
 * Drives the visual editor window as a user would, with key presses, menu items and scripted
 * answers to dialogs, and compares the page with brief(), which writes the text and its formatting
 * as one string. Tests that type build a Shown, which puts the window on the screen and the focus
 * in frame 0; the others create the application objects themselves. An answer for a dialog is
 * queued before the command that opens it, and a pending() of 0 afterwards shows that the command
 * really asked.
 */
#include "windows/guiEditor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "windows/ParagraphDlg.h"
#include "windows/PropertiesDlg.h"
#include "windows/RenderTesting.h"
#include "windows/WindowsTesting.h"

namespace {

// A window on the screen with its menu bar in sight, as the frame shows the
// active one's, and the page holding `text` in 12-point Times New Roman.
struct Shown {
  // Members are destroyed in reverse order, so the application and its windows go before the
  // scripted UI and the folders they were started with.
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  guiEditor* w = nullptr;
  richtext::RichTextBox* box = nullptr;

  explicit Shown(const QString& text = QString()) {
    w = app.newVisual();
    box = w->objText(0);
    box->setText(text);
    richtext::FormatChange plain;
    plain.fontName = QStringLiteral("Times New Roman");
    plain.fontSize = 12;
    // The text must be in place first, as its length sets the range. brief() adds nothing for this
    // font and size, so a suffix such as ",20,f=Arial" in an expected string comes from the
    // command under test.
    box->model().formatRange(0, box->model().length(), plain);
    w->MenuBar()->show();
    w->resize(500, 300);
    w->show();
    w->activateWindow();
    // Keys need an active window. ASSERT_TRUE cannot be used in a constructor, so a failure here
    // is recorded and the test runs on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    box->setFocus();
  }
  // Keys go to the text box, not the window, so a menu shortcut has to work while the page has the
  // focus. A plain key must pass Qt::NoModifier.
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) { QTest::keyClick(box, k, m); }
};

TEST(guiEditorWindow, LoadsWithItsCaptionMenusAndCurrentFrame) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  guiEditor* w = app.newVisual();
  EXPECT_EQ(w->Caption(), QStringLiteral("Graphical Editor - [Untitled]"));
  EXPECT_FALSE(w->WindowType().has_value());
  EXPECT_EQ(w->Tag(), QString());
  // The key after the tab is only part of the caption, so this item is checked by its text and is
  // not among the rows below.
  EXPECT_EQ(w->item(QStringLiteral("file_exit"))->text(), QStringLiteral("E&xit\tAlt+F4"));
  // The window has not had the focus yet, so currentFrame() would be null here.
  EXPECT_EQ(w->CurTextbox, -1);
  EXPECT_EQ(w->objText(1), nullptr);
  EXPECT_EQ(w->picToolbox()->height(), 29);
  const struct {
    const char* item;
    const char* caption;
    const char* key;
  } rows[] = {{"file_new", "&New...", "Ctrl+N"},        {"file_open", "&Open...", "Ctrl+O"},
              {"file_close", "&Close", "Ctrl+W"},       {"file_save", "&Save", "Ctrl+S"},
              {"file_print", "&Print...", "Ctrl+P"},    {"edit_cut", "Cu&t", "Ctrl+X"},
              {"edit_delete", "&Delete", "Del"},        {"edit_replace", "&Replace...", "Shift+F5"},
              {"view_code", "&Code", "Ctrl+Q"},         {"view_lpe", "&Lumenpane", "Ctrl+R"},
              {"obj_create_hr", "&Horizontal Line", "Ctrl+Ins"}, {"new_hyperlink", "&HyperLink", "Ctrl+H"},
              {"text_strike", "&Strikethrough", "Ctrl+K"}, {"text_para", "&Paragraph...", "Ctrl+G"},
              {"text_color", "&Color...", "Ctrl+L"},    {"window_arrangeicons", "&Arrange Icons", "Shift+F9"},
              {"help_search", "&Search for Help On...", "Ctrl+F1"}};
  for (const auto& r : rows) {
    QAction* a = w->item(QLatin1String(r.item));
    ASSERT_NE(a, nullptr) << r.item;
    EXPECT_EQ(a->text(), QLatin1String(r.caption)) << r.item;
    EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(r.key))) << r.item;
  }
  // The frame's routines come from the program; until then their items are off.
  EXPECT_FALSE(w->item(QStringLiteral("file_new"))->isEnabled());
  EXPECT_FALSE(w->item(QStringLiteral("new_hyperlink"))->isEnabled());
  EXPECT_TRUE(w->item(QStringLiteral("file_save"))->isEnabled());
  int ran = 0;
  auto commands = std::make_shared<GuiEditorCommands>();
  commands->commands.insert(QStringLiteral("file_new"), [&ran] { ++ran; });
  w->setCommands(commands);
  EXPECT_TRUE(w->item(QStringLiteral("file_new"))->isEnabled());
  // Items are enabled one by one: a name missing from the map stays off even after setCommands().
  EXPECT_FALSE(w->item(QStringLiteral("help_about"))->isEnabled());
  w->item(QStringLiteral("file_new"))->trigger();
  EXPECT_EQ(ran, 1);

  // The Window menu lists the open windows.
  app.newPage(QString());
  QMenu* window = w->menu(QStringLiteral("window_menu"));
  // The menu is never opened here, so the signal that fills its list is sent by hand. Only
  // checkable entries are taken as windows.
  emit window->aboutToShow();
  QStringList listed;
  for (QAction* a : window->actions())
    if (a->isCheckable()) listed << a->text();
  EXPECT_EQ(listed, (QStringList{"&1 Graphical Editor - [Untitled]", "&2 Untitled"}));
}

TEST(guiEditorWindow, TextCommandsToggleAndFormatTheCurrentFrame) {
  Shown s(QStringLiteral("one two three"));
  EXPECT_EQ(s.w->CurTextbox, 0);
  // Twice on a selection restores it.
  s.box->model().select(4, 3);
  s.key(Qt::Key_B);
  // brief() puts a space between runs, and the runs keep their own: "one ", "two" and " three"
  // give the double spaces.
  EXPECT_EQ(brief(s.box->model()), QStringLiteral("one  two:B  three"));
  s.key(Qt::Key_B);
  EXPECT_EQ(brief(s.box->model()), QStringLiteral("one two three"));
  // A selection whose parts differ turns it on.
  s.box->model().select(0, 3);
  s.key(Qt::Key_I);
  s.box->model().select(0, 7);
  // Of "one two" only "one" is italic so far. Mixed counts as off, so the key sets italic on all
  // seven characters and they become one run.
  s.key(Qt::Key_I);
  EXPECT_EQ(brief(s.box->model()), QStringLiteral("one two:I  three"));
  // No selection: the text typed next.
  s.box->setSelStart(s.box->model().length());
  s.key(Qt::Key_U);
  s.key(Qt::Key_K);
  QTest::keyClicks(s.box, QStringLiteral("!"));
  EXPECT_EQ(brief(s.box->model()), QStringLiteral("one two:I  three !:US"));

  // Font: name, size and the four attributes; colour left alone.
  s.box->model().select(0, 3);
  platform::FontChoice font;
  font.name = QStringLiteral("Arial");
  font.size = 20;
  font.bold = true;
  font.underline = true;
  font.color = 255;
  s.ui.expectFont(font);
  s.key(Qt::Key_F);
  // Only the part before the first space is compared, which is the run "one". Its italic is gone
  // because the choice replaces all four attributes, and the colour 255 does not appear.
  EXPECT_EQ(brief(s.box->model()).section(u' ', 0, 0), QStringLiteral("one:BU,20,f=Arial"));
  // An empty answer is a cancelled dialog. The check after the colour commands shows that neither
  // cancel changed the text.
  s.ui.expectFont(std::nullopt);
  s.w->text_font_Click();
  s.ui.expectColor(255);
  s.key(Qt::Key_L);
  s.ui.expectColor(std::nullopt);
  s.w->text_color_Click();
  EXPECT_EQ(brief(s.box->model()).section(u' ', 0, 0), QStringLiteral("one:BU,20,f=Arial,c=255"));
  EXPECT_EQ(s.ui.pending(), 0);
}

TEST(guiEditorWindow, KeysOfItemsWithoutActionLeaveThePage) {
  Shown s(QStringLiteral("keep this"));
  s.ui.setClipboardText(QStringLiteral("pasted"));
  s.box->model().select(0, 4);
  // With "keep" selected and the clipboard filled, a text box handling Ctrl+X or Ctrl+V itself
  // would change the page, so unchanged text shows that these keys never reach its own editing.
  for (Qt::Key k : {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_A, Qt::Key_S, Qt::Key_P, Qt::Key_Q, Qt::Key_R})
    s.key(k);
  s.key(Qt::Key_Delete, Qt::NoModifier);
  EXPECT_EQ(s.box->Text(), QStringLiteral("keep this"));
  EXPECT_EQ(s.ui.shown().size(), 0u);
}

TEST(guiEditorWindow, HorizontalLineSplitsTheLineAndFrameZeroFollowsTheWindow) {
  Shown s(QStringLiteral("abcd"));
  s.box->setSelStart(2);
  s.key(Qt::Key_Insert);
  EXPECT_EQ(s.box->Text(), QStringLiteral("ab\r\n--------------------\r\ncd"));

  s.w->resize(300, 200);
  // The frame starts below the 29 pixel title bar, which leaves 200 - 29 = 171.
  EXPECT_EQ(s.box->geometry(), QRect(0, 29, 300, 171));
  s.w->resize(300, 20);
  // 20 - 29 would be -9; the height stops at 0.
  EXPECT_EQ(s.box->geometry(), QRect(0, 29, 300, 0));
}

TEST(guiEditorWindow, ParagraphDialogAlignsUntilCancelledAndKeepsItsChoice) {
  Shown s(QStringLiteral("first\r\nsecond\r\nthird"));
  // Characters 2 to 9 begin inside "first" and end inside "second". Alignment belongs to whole
  // paragraphs, so both change fully and "third" stays as it was.
  s.box->model().select(2, 8);
  ParagraphDlg* seen = nullptr;
  s.ui.expectModal(QStringLiteral("ParagraphDlg"), [&](QWidget& dialog) {
    auto& d = static_cast<ParagraphDlg&>(dialog);
    seen = &d;
    EXPECT_EQ(d.comAlign()->currentText(), QStringLiteral("Left"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Paragraph"));
    d.comAlign()->setCurrentIndex(1);
    QTest::mouseClick(d.cmdOk(), Qt::LeftButton);
    EXPECT_EQ(brief(s.box->model()), QStringLiteral("<C>first ¶ <C>second ¶ third"));
    d.comAlign()->setCurrentIndex(2);
    QTest::mouseClick(d.cmdOk(), Qt::LeftButton);
    // OK applies the alignment and leaves the dialog open, so a second choice can follow; Cancel
    // is what hides it.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(brief(s.box->model()), QStringLiteral("<R>first ¶ <R>second ¶ third"));
    QTest::mouseClick(d.cmdCancel(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  });
  s.key(Qt::Key_G);
  EXPECT_EQ(s.ui.pending(), 0);
  ASSERT_NE(seen, nullptr);
  // One instance, and it shows its last choice.
  EXPECT_EQ(&ParagraphDlg::instance(s.app), seen);
  EXPECT_EQ(seen->comAlign()->currentText(), QStringLiteral("Right"));
  EXPECT_EQ(seen->opener(), s.w);
}

TEST(guiEditorWindow, PropertiesPaletteIsOneTopmostToolWindow) {
  Shown s;
  s.w->item(QStringLiteral("view_properties"))->trigger();
  PropertiesDlg& p = PropertiesDlg::instance(s.app);
  EXPECT_TRUE(p.isVisible());
  EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
  // Qt::Tool shares bits with Qt::Dialog and Qt::Popup, so the whole type mask is compared instead
  // of testing for a bit.
  EXPECT_EQ((p.windowFlags() & Qt::WindowType_Mask), Qt::Tool);
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Properties"));
  QStringList tabs;
  for (int i = 0; i < p.TabStrip1()->count(); ++i) tabs << p.TabStrip1()->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Page", "Frame", "Form", "Table"}));
  EXPECT_EQ(p.shownPage(), p.picTab(0));
  p.TabStrip1()->setCurrentIndex(3);
  EXPECT_EQ(p.shownPage(), p.picTab(3));
  s.w->view_properties_Click();
  EXPECT_EQ(&PropertiesDlg::instance(s.app), &p);
  // Its own close box unloads it; the next use loads it anew.
  QPointer<PropertiesDlg> closed(&p);
  p.close();
  PropertiesDlg& again = PropertiesDlg::instance(s.app);
  EXPECT_NE(&again, closed.data());
  // The old palette was on tab 3; starting at tab 0 shows that no state was carried over.
  EXPECT_EQ(again.shownPage(), again.picTab(0));
}

TEST(guiEditorWindow, ExitLogsAndClosesTheFrame) {
  FreshFolders folders;
  ScriptedUi ui;
  WindowsApp app;
  app.appState.debugMode = true;
  // The frame has to be visible first, or the check after the exit would pass without anything
  // being closed.
  app.frame.show();
  guiEditor* w = app.newVisual();
  w->item(QStringLiteral("file_exit"))->trigger();
  EXPECT_FALSE(app.frame.isVisible());
  EXPECT_TRUE(fileBytes(platform::programFolder() + QStringLiteral("/Tessarin.log")).contains("Tessarin shutdown"));
}

}  // namespace
