// The frame's bars and menus: the user toolbar, the File and Format
// toolbars, the hyperlink bar, the bars' popup menu and customize mode.

#include "frame/FrameToolbars.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "frame/FrameMenus.h"
#include "frame/HyperlinkBar.h"
#include "frame/ToolbarPictures.h"
#include "frame/UserToolbar.h"
#include "platform/TextFile.h"
#include "testdata/FrameTesting.h"

using namespace frametest;

namespace {

// The bar's Buttons collection counts from 1 and the returned list from 0, so value(3) in a test
// is the fourth button on the bar.
QStringList keys(const kestova::Toolbar3d& bar) {
  QStringList list;
  for (int i = 1; i <= bar.Buttons().Count(); ++i) list << bar.Buttons().Item(i)->Key;
  return list;
}

}  // namespace

// Message boxes are queued with expectMsgBox before the call that raises them. The closing check
// that none is pending shows that each expected box really appeared, so a box that was silently
// dropped would fail the test.
TEST(UserToolbar, AddingAndRemovingButtonsWithinTheLimit) {
  FrameFixture f;
  f.load();
  UserToolbar& bar = *f.frame().ToolbarUser();
  f.ui.expectMsgBox(QStringLiteral("A new button has been added in the rightmost position."));
  bar.AddButton();
  EXPECT_EQ(setting(QStringLiteral("UserToolbar"), QStringLiteral("NumItems")), QStringLiteral("1"));
  EXPECT_EQ(bar.visibleButtons(), 1);
  EXPECT_FALSE(bar.sbnUser(0)->icon().isNull());  // the built-in face

  // Its script is empty; the click still raises the event first.
  f.announce(QStringLiteral("TN_EXECSCRIPT"));
  // The box text is the announced event's name, not output of the script, which is empty here. So
  // the click must raise the event even when there is nothing to run.
  f.ui.expectMsgBox(QStringLiteral("TN_EXECSCRIPT"));
  bar.sbnUser_Click(0);

  // Remove: No changes nothing; Yes takes the last one; at 0 it says so.
  f.ui.expectMsgBox(QStringLiteral("Are you sure"), platform::vbNo);
  bar.RemoveButton();
  EXPECT_EQ(bar.visibleButtons(), 1);
  f.ui.expectMsgBox(QStringLiteral("Are you sure"), platform::vbYes);
  bar.RemoveButton();
  EXPECT_EQ(bar.visibleButtons(), 0);
  // The question comes before the count is looked at, so with no button left the user still
  // answers Yes first and only then gets the second box. The order of the two expectations
  // matters.
  f.ui.expectMsgBox(QStringLiteral("Are you sure"), platform::vbYes)
      .expectMsgBox(QStringLiteral("You have already removed the last button."));
  bar.RemoveButton();
  EXPECT_EQ(setting(QStringLiteral("UserToolbar"), QStringLiteral("NumItems")), QStringLiteral("0"));

  // Only the stored count is changed; the bar itself still shows no button. The refusal that
  // follows therefore shows that AddButton judges the limit by the NumItems setting and not by the
  // buttons in view.
  store(QStringLiteral("UserToolbar"), QStringLiteral("NumItems"), QStringLiteral("24"));
  f.ui.expectMsgBox(QStringLiteral("Sorry, but no more toolbar buttons may be added because a limit of 24"));
  bar.AddButton();
  EXPECT_EQ(setting(QStringLiteral("UserToolbar"), QStringLiteral("NumItems")), QStringLiteral("24"));
  EXPECT_EQ(f.ui.pending(), 0);
}

// The settings are written before load, because that is when the bar builds its buttons from them.
// Setting names count from 1 and sbnUser from 0, so Name2, Picture2 and Script2 all belong to
// sbnUser(1).
TEST(UserToolbar, ButtonsComeFromTheirSettingsAndRunTheirScripts) {
  FrameFixture f;
  // 30 is above the limit on purpose: the bar has to cut a stored count down to 24 itself.
  store(QStringLiteral("UserToolbar"), QStringLiteral("NumItems"), QStringLiteral("30"));
  store(QStringLiteral("UserToolbar"), QStringLiteral("Name2"), QStringLiteral("Say hello"));
  store(QStringLiteral("UserToolbar"), QStringLiteral("Picture2"), QStringLiteral("/no/such/picture.bmp"));
  store(QStringLiteral("UserToolbar"), QStringLiteral("Script2"), QStringLiteral("msgbox \"hello\" 0 \"t\""));
  f.load();
  UserToolbar& bar = *f.frame().ToolbarUser();
  EXPECT_EQ(bar.visibleButtons(), 24);  // only 24 ever show
  EXPECT_EQ(bar.sbnUser(1)->toolTip(), QStringLiteral("Say hello"));
  EXPECT_TRUE(bar.sbnUser(1)->icon().isNull());  // a picture that cannot be read
  f.ui.expectMsgBox(QStringLiteral("hello"));
  bar.sbnUser_Click(1);
  EXPECT_EQ(f.ui.pending(), 0);
  // ClickBtn holds the button's number counted from 1, so index 1 gives 2. That leaves 0 free to
  // mean that the mouse is over the bar but on no button.
  bar.sbnUser_MouseMove(1);
  EXPECT_EQ(bar.ClickBtn, 2);
  bar.bar_MouseMove();
  EXPECT_EQ(bar.ClickBtn, 0);
}

// The user button gets a real script and a code document is open, so in normal mode both clicks
// further down would have a visible effect. Without them the checks that nothing happened would
// pass for the wrong reason.
TEST(CustomizeMode, ShowsEveryBarAndSilencesTheButtons) {
  FrameFixture f;
  store(QStringLiteral("UserToolbar"), QStringLiteral("NumItems"), QStringLiteral("1"));
  store(QStringLiteral("UserToolbar"), QStringLiteral("Script1"), QStringLiteral("msgbox \"ran\" 0 \"t\""));
  f.load();
  Tessarin& frame = f.frame();
  FrameToolbars& bars = frame.toolbars();
  f.app->NewCodeDocument();
  // The same menu item switches the mode on here and off again below.
  frame.menus().item(QStringLiteral("tb_customs"))->trigger();
  EXPECT_TRUE(bars.CustomizeMode);
  EXPECT_FALSE(frame.Toolbar2()->isHidden());
  EXPECT_FALSE(frame.ToolbarHyperlinks()->isHidden());
  EXPECT_EQ(frame.Toolbar1()->AllowButtonDrag(), 1);

  // Clicks do nothing: no script box, no link written.
  frame.ToolbarUser()->sbnUser_Click(0);
  // HyperlinkBar asks its customizeMode callback before writing, so this also shows that the frame
  // has connected that callback.
  frame.ToolbarHyperlinks()->SoftBttn36_Click();
  EXPECT_TRUE(f.ui.shown().empty());
  EXPECT_TRUE(f.created[0]->box->Text().isEmpty());

  // The bar menu for the user toolbar has its toolbar-only items off.
  bars.prepareBarMenu(FrameToolbars::UserBar);
  // Item indexes are one less than the alignment numbers: align_item(2) and align_item(3) stand
  // for 3 (left) and 4 (right), the sides a panel cannot take.
  for (const char* name : {"tb_custom", "tb_buttons", "align_item(2)", "align_item(3)"})
    EXPECT_FALSE(frame.menus().item(QString::fromLatin1(name))->isEnabled()) << name;

  // Leaving the mode hides the bars that were shown only for customizing. The File toolbar stays
  // in view, and dragging goes back to 0.
  frame.menus().item(QStringLiteral("tb_customs"))->trigger();
  EXPECT_FALSE(bars.CustomizeMode);
  EXPECT_TRUE(frame.Toolbar2()->isHidden());
  EXPECT_TRUE(frame.ToolbarUser()->isHidden());
  EXPECT_FALSE(frame.Toolbar1()->isHidden());
  EXPECT_EQ(frame.Toolbar2()->AllowButtonDrag(), 0);
}

// The menu items have no bar of their own. prepareBarMenu must come before a trigger or click,
// since it decides which bar the next command acts on.
TEST(BarMenu, CustomizeCheckAndAlignmentPerBar) {
  FrameFixture f;
  f.load();
  Tessarin& frame = f.frame();
  FrameToolbars& bars = frame.toolbars();
  QAction* custom = frame.menus().item(QStringLiteral("tb_custom"));

  // Dragging on for the File toolbar only: the Format toolbar's menu shows
  // Customize unchecked.
  bars.prepareBarMenu(FrameToolbars::FileBar);
  // This must reach the File toolbar alone. The Format toolbar's menu, prepared next, would show a
  // check mark if dragging were one switch for both bars.
  custom->trigger();
  EXPECT_EQ(frame.Toolbar1()->AllowButtonDrag(), 1);
  bars.prepareBarMenu(FrameToolbars::FormatBar);
  EXPECT_FALSE(custom->isChecked());
  EXPECT_TRUE(custom->isEnabled());

  // Left is ignored for the hyperlink bar, taken by the File toolbar.
  bars.prepareBarMenu(FrameToolbars::HyperBar);
  // Index 2 asks for alignment 3, left. The hyperlink bar keeps 1, while index 1 just below does
  // move it to 2, the bottom.
  bars.align_item_Click(2);
  EXPECT_EQ(bars.alignment(FrameToolbars::HyperBar), 1);
  bars.align_item_Click(1);
  EXPECT_EQ(bars.alignment(FrameToolbars::HyperBar), 2);
  bars.prepareBarMenu(FrameToolbars::FileBar);
  bars.align_item_Click(2);
  EXPECT_EQ(bars.alignment(FrameToolbars::FileBar), 3);
  EXPECT_TRUE(frame.Toolbar1()->Tall());
  // The thickness of 415 twips, at 15 twips to a pixel, is 27.67 and is cut to 27. Once the
  // toolbar is vertical this is its width.
  EXPECT_EQ(frame.Toolbar1()->width(), 27);
  // The check marks are set when the submenu opens, from the prepared bar's alignment. The File
  // toolbar is at 3 by now, so item 2 is checked and item 0 is not.
  bars.align_menu_Click();
  EXPECT_TRUE(frame.menus().item(QStringLiteral("align_item(2)"))->isChecked());
  EXPECT_FALSE(frame.menus().item(QStringLiteral("align_item(0)"))->isChecked());
}

TEST(FileToolbar, SaveAsksForAPathAndCleansOnlyWhatWasSaved) {
  FrameFixture f;
  f.load();
  FrameToolbars& bars = f.frame().toolbars();
  bool saveSucceeds = false;
  QStringList saved;
  f.app->saveCodeDocument = [&](DocumentWindow&, const QString& path) {
    saved << path;
    return saveSucceeds;
  };
  f.app->NewCodeDocument();
  FakeCodeWindow& doc = *f.created[0];
  doc.dirty = true;

  // An empty answer plays the user cancelling the dialog. Neither the save callback nor the
  // caption may be touched then.
  f.ui.expectSave(std::nullopt);  // Cancel ends the command
  bars.Toolbar1_ButtonClick(QStringLiteral("save"));
  EXPECT_TRUE(saved.isEmpty());
  EXPECT_EQ(doc.caption, QStringLiteral("Untitled"));

  // The chosen path becomes the caption even though the save fails, but the document stays dirty
  // so that the unsaved text is not forgotten.
  f.ui.expectSave(QStringLiteral("/tmp/page.htm"));
  bars.Toolbar1_ButtonClick(QStringLiteral("save"));
  EXPECT_EQ(doc.caption, QStringLiteral("/tmp/page.htm"));
  EXPECT_TRUE(doc.dirty);  // the save failed
  // The test has to stop here if no request was recorded, because back() on an empty list is
  // undefined.
  ASSERT_FALSE(f.ui.fileRequests().empty());
  EXPECT_EQ(f.ui.fileRequests().back().flags, 6150);
  EXPECT_TRUE(f.ui.fileRequests().back().filter.startsWith(QStringLiteral("All HTML Files|*.htm;*.html;*.ht3|")));

  saveSucceeds = true;
  // The caption kept from the failed attempt now serves as the path, so the same path is recorded
  // a second time with no dialog between. Only this successful save clears the dirty mark.
  bars.Toolbar1_ButtonClick(QStringLiteral("save"));  // titled: no dialog
  EXPECT_EQ(saved, (QStringList{"/tmp/page.htm", "/tmp/page.htm"}));
  EXPECT_FALSE(doc.dirty);

  // A browser window added last becomes the document the command works on, and it is refused with
  // a message instead of a dialog.
  auto* browser = new FakeCodeWindow(QStringLiteral("nb"));
  f.app->addDocument(browser);
  f.ui.expectMsgBox(QStringLiteral("Error:  Cannot save an Internet Browser."));
  bars.Toolbar1_ButtonClick(QStringLiteral("save"));
  EXPECT_EQ(f.ui.pending(), 0);
}

TEST(FileToolbar, PrintPutsTheTitleLineBeforeTheTextOfEachCopy) {
  FrameFixture f;
  f.load();
  f.app->NewCodeDocument();
  f.created[0]->box->setText(QStringLiteral("<P>Hello</P>"));
  platform::PrintChoice two;
  // Two copies are two complete jobs, each with its own start, title line, text and end, not one
  // job with a copy count.
  two.copies = 2;
  f.ui.expectPrinter(two);
  f.frame().toolbars().Toolbar1_ButtonClick(QStringLiteral("print"));
  EXPECT_EQ(f.printer.kinds(), (std::vector<QString>{"startDoc", "printLine", "printDocument", "endDoc", "startDoc",
                                                     "printLine", "printDocument", "endDoc"}));
  EXPECT_EQ(f.printer.lines().front(), QStringLiteral("Marlowen Tessarin 97"));

  f.ui.expectPrinter(std::nullopt);  // Cancel prints nothing
  // The record is emptied first, so the check below sees only what the cancelled command did. The
  // style sheet's lines are later compared against the same emptied record.
  f.printer.clear();
  f.frame().toolbars().Toolbar1_ButtonClick(QStringLiteral("print"));
  EXPECT_TRUE(f.printer.calls().empty());

  // A style sheet prints from its file, and only once it has one.
  auto* sheet = new FakeCodeWindow(QStringLiteral("s"));
  f.app->addDocument(sheet);
  f.ui.expectMsgBox(QStringLiteral("You must save this document before proceeding."));
  f.frame().toolbars().Toolbar1_ButtonClick(QStringLiteral("print"));
  EXPECT_EQ(f.ui.pending(), 0);
  // For a style sheet the caption is the path that gets printed. Giving it one is what lifts the
  // refusal above, and the file has to exist before the next print.
  sheet->caption = f.folders.work() + QStringLiteral("/site.css");
  QDir().mkpath(f.folders.work());
  ASSERT_TRUE(platform::writeTextFile(sheet->caption, QStringLiteral("H1 { color: red }\r\nP { margin: 0 }\r\n")));
  f.frame().toolbars().Toolbar1_ButtonClick(QStringLiteral("print"));
  // The comparison is exact: there is no title line for a style sheet, line ends are stripped, and
  // the final line break adds no empty third line.
  EXPECT_EQ(f.printer.lines(), (std::vector<QString>{"H1 { color: red }", "P { margin: 0 }"}));
}

TEST(FormatToolbar, TagsEditsAndTheBeepWithoutARichTextBox) {
  FrameFixture f;
  f.load();
  QStringList inserted;
  // Both callbacks write into one list with a prefix, so the test checks the kind of each tag and
  // their order together.
  f.app->insertShortTag = [&](const QString& tag) { inserted << QStringLiteral("short ") + tag; };
  f.app->insertPairedTag = [&](const QString& tag) { inserted << QStringLiteral("paired ") + tag; };
  FrameToolbars& bars = f.frame().toolbars();
  // A key with attributes goes in whole, and its closing tag is cut back to the bare name: "div
  // align=center" is followed by "/div". The strike key takes the paired route instead.
  bars.Toolbar2_ButtonClick(QStringLiteral("div align=center"));
  bars.Toolbar2_ButtonClick(QStringLiteral("strike"));
  EXPECT_EQ(inserted, (QStringList{"short div align=center", "short /div", "paired strike"}));

  bars.Toolbar2_ButtonClick(QStringLiteral("cut"));  // no document: a beep
  EXPECT_EQ(f.ui.beeps(), 1);
  f.app->NewCodeDocument();
  richtext::RichTextBox* box = f.created[0]->box;
  box->setText(QStringLiteral("abc"));
  // The whole text is selected because clear removes the selection. Undo then has to bring back
  // all three characters.
  box->setSelStart(0);
  box->setSelLength(3);
  bars.Toolbar2_ButtonClick(QStringLiteral("clear"));
  EXPECT_TRUE(box->Text().isEmpty());
  bars.Toolbar2_ButtonClick(QStringLiteral("undo"));
  EXPECT_EQ(box->Text(), QStringLiteral("abc"));
  // The count is still 1, so neither editing command beeped once there was a text box to work on.
  EXPECT_EQ(f.ui.beeps(), 1);
}

TEST(HyperlinkBar, WritesTheLinkOrTheImageIntoTheSelection) {
  FrameFixture f;
  f.load();
  HyperlinkBar& bar = *f.frame().ToolbarHyperlinks();
  bar.SoftBttn36_Click();  // no code editor: nothing happens
  f.app->NewCodeDocument();
  bar.txtURL->setText(QStringLiteral("a.htm"));
  bar.txtCaption->setText(QStringLiteral("A"));
  // The link replaces an empty selection in an empty document. The image then lands right behind
  // it, which shows that the insertion point ends up after the written text.
  bar.SoftBttn36_Click();
  bar.SoftBttn35_Click();
  EXPECT_EQ(f.created[0]->box->Text(), QStringLiteral("<A HREF=\"a.htm\">A</A><IMG SRC=\"a.htm\" ALT=\"A\">"));
}

TEST(FileToolbar, DroppedButtonsSwapAndTheOrderOutlivesTheRun) {
  QStringList order;
  {
    FrameFixture f;
    f.load();
    FrameToolbars& bars = f.frame().toolbars();
    // A drop on a separator changes nothing: "open" is still the fourth button.
    bars.ButtonDrop(FrameToolbars::FileBar, QStringLiteral("open"), QStringLiteral("_sep"));
    EXPECT_EQ(keys(*bars.Toolbar1).value(3), QStringLiteral("open"));
    // A drop on a button exchanges the two and moves no other. "open" goes to index 11, where
    // "help" was, and "help" takes index 3.
    bars.ButtonDrop(FrameToolbars::FileBar, QStringLiteral("open"), QStringLiteral("help"));
    order = keys(*bars.Toolbar1);
    EXPECT_EQ(order.value(3), QStringLiteral("help"));
    EXPECT_EQ(order.value(11), QStringLiteral("open"));
    f.ui.expectMsgBox(QStringLiteral("Invalid server path"));
    EXPECT_TRUE(f.frame().close());

    // The next run, in the same folders, starts with that order.
    f.app = std::make_unique<Application>();
    // The bars reference belongs to the first run, so the second run's toolbar is reached through
    // f.app again.
    f.app->frame().Form_Load();
    EXPECT_EQ(keys(*f.app->frame().Toolbar1()), order);
  }
}

TEST(MovingBars, ADroppedBarTakesTheTargetsSideAndPlace) {
  FrameFixture f;
  // The Format toolbar starts at the bottom, which has to be stored before load reads the
  // alignments.
  store(QStringLiteral("Toolbars"), QStringLiteral("FormatAlign"), QStringLiteral("2"));
  f.load();
  FrameToolbars& bars = f.frame().toolbars();
  // The user toolbar dropped on the Format toolbar moves to the bottom.
  bars.dropBar(FrameToolbars::UserBar, FrameToolbars::FormatBar);
  EXPECT_EQ(bars.alignment(FrameToolbars::UserBar), 2);
  // The File toolbar dropped on itself stays.
  bars.dropBar(FrameToolbars::FileBar, FrameToolbars::FileBar);
  EXPECT_EQ(bars.alignment(FrameToolbars::FileBar), 1);
  // Dropped on the user toolbar, the hyperlink bar goes there too, above it.
  bars.dropBar(FrameToolbars::HyperBar, FrameToolbars::UserBar);
  EXPECT_EQ(bars.alignment(FrameToolbars::HyperBar), 2);
  // Positions mean something only for visible bars that have been laid out, so both are shown and
  // the pending events are processed before their y values are compared.
  f.frame().ToolbarHyperlinks()->show();
  f.frame().ToolbarUser()->show();
  QCoreApplication::processEvents();
  EXPECT_LT(f.frame().ToolbarHyperlinks()->y(), f.frame().ToolbarUser()->y());
  // A toolbar on the left: a panel dropped on it does not turn on its side.
  bars.setAlignment(FrameToolbars::FileBar, 3);
  // The user toolbar cannot stand on a side, so this drop leaves it at 2. The Format toolbar
  // dropped on the same target does go to 3 and turns vertical.
  bars.dropBar(FrameToolbars::UserBar, FrameToolbars::FileBar);
  EXPECT_EQ(bars.alignment(FrameToolbars::UserBar), 2);
  bars.dropBar(FrameToolbars::FormatBar, FrameToolbars::FileBar);
  EXPECT_EQ(bars.alignment(FrameToolbars::FormatBar), 3);
  EXPECT_TRUE(bars.Toolbar2->Tall());
}

TEST(ToolbarPictures, StandardCommandsShowTheThemesPictureTheRestTheirDrawnFace) {
  // The installed freedesktop theme has every standard name the bars use.
  for (int bitmap : {143, 144, 140, 146, 118, 136, 152, 124, 122, 145, 126, 162, 134}) {
    const QImage face = *ToolbarPicture(bitmap);
    EXPECT_EQ(face.size(), QSize(16, 16)) << bitmap;
    // Differing from the drawn face is the proof that the picture came from the theme. The bitmaps
    // in the second loop must equal their drawn face instead.
    EXPECT_NE(face, DrawnToolbarPicture(bitmap)) << bitmap;
    EXPECT_EQ(face.pixel(0, 0), qRgb(0xc0, 0xc0, 0xc0)) << bitmap;  // the mask shows at the edge
  }
  for (int bitmap : {171, 157, 201}) EXPECT_EQ(*ToolbarPicture(bitmap), DrawnToolbarPicture(bitmap)) << bitmap;
}
