/*
 * Drives the project manager's main window through its public commands, with the answers to its
 * dialogs queued beforehand. A test fills the window's project with use(), picks a tree node and a
 * row with select(), queues the boxes it expects and then runs the command. The queue has to be
 * filled before the command, because the dialogs are answered while it runs; pending() at 0
 * afterwards shows that nothing expected was left out. Results are read back from the project, the
 * controls, the stored settings and the files on disk.
 */
#include "Sitewarden/frmMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListView>
#include <QToolButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include "Sitewarden/PublishDlg.h"
#include "Sitewarden/ShortDate.h"
#include "Sitewarden/SiteIcons.h"
#include "Sitewarden/SiteProjectFile.h"
#include "Sitewarden/SiteToolbar.h"
#include "Sitewarden/SitewardenStart.h"
#include "Sitewarden/SitewardenTesting.h"
#include "Sitewarden/ToolbarWindow.h"
#include "common/TransManClient.h"
#include "platform/Registry.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingStarter.h"

namespace {

QString setting(const char* key) {
  return platform::SettingsMirror::read("TNSitewarden", "General", QString::fromLatin1(key), "<none>");
}

// A file that cannot be opened gives "<missing>" rather than an empty array, so a lost file cannot
// pass for an empty one in a comparison.
QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(frmMain, ShowsItemsWithTheIconOfTheirExtension) {
  // Case does not matter (.HTML counts as .htm), and 8 stands for a name with no extension as well
  // as for one outside the known groups, such as .bmp. The last path has its dot in the folder
  // "/s.d", so an extension searched for in the whole path instead of the file name would fail
  // there.
  const struct {
    const char* file;
    int icon;
  } cases[] = {{"/s/a.htm", 1},  {"/s/a.HTML", 1}, {"/s/a.asp", 1}, {"/s/a.rtf", 2},  {"/s/a.lnk", 3},
               {"/s/a.jpeg", 4}, {"/s/a.JFIF", 4}, {"/s/a.css", 5}, {"/s/a.zip", 5},  {"/s/a.hqx", 5},
               {"/s/a.pl", 6},   {"/s/a.ocx", 6},  {"/s/a.diz", 7}, {"/s/a.1st", 7},  {"/s/README", 8},
               {"/s/a.bmp", 8},  {"/s.d/README", 8}};
  SiteWindow s;
  QStringList items;
  // Each file becomes an item "t=/s/a.htm"; joined by commas they form the third part of one
  // folder's text, after its two names.
  for (const auto& c : cases) items << QStringLiteral("t=") + QLatin1String(c.file);
  s.use({"A|a|" + items.join(',')});
  s.select(1);
  ASSERT_EQ(s.w->ListView1->rowCount(), int(std::size(cases)));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    EXPECT_EQ(ItemIconNumber(cases[i].file), cases[i].icon) << cases[i].file;
    // The list counts its rows from 1 and the table from 0. The icon is checked twice, from the
    // function alone and from the filled row, so a wrong mapping can be told from a wrong fill.
    EXPECT_EQ(s.w->ListView1->iconNumber(i + 1), cases[i].icon) << cases[i].file;
  }
  // Rows filled from the project show their dates in the short form.
  EXPECT_EQ(s.w->ListView1->column(1, 3), ShortDateText(QDate::currentDate()));
}

TEST(frmMain, TheProjectNodeShowsNoItemsAndTheStatusBarThePath) {
  SiteWindow s;
  s.use({"Pages|/|a=/s/a.htm"});
  s.w->project().Project.Name = "Harbour";
  // The name was written straight into the project, so the tree has to be rebuilt to take it up.
  // Rebuilding also moves the selection to the project's node, which is why the folder is selected
  // afterwards.
  s.w->rebuildTree();
  s.select(1);
  EXPECT_EQ(s.w->StatusBar1->text(), "Harbour/Pages");
  EXPECT_EQ(s.w->ListView1->rowCount(), 1);
  // Position 0 is the project's own node: it has a path to show but no folder behind it, so the
  // list must be emptied, not left with the items of the folder selected before.
  s.select(0);
  EXPECT_EQ(s.w->StatusBar1->text(), "Harbour");
  EXPECT_EQ(s.w->ListView1->rowCount(), 0);
  const QTreeWidgetItem* root = s.w->TreeView1->rootNode();
  EXPECT_EQ(FolderTree::key(root), "root");
  EXPECT_EQ(FolderTree::image(root), 1);
  EXPECT_EQ(FolderTree::selectedImage(root), 1);
}

TEST(frmMain, LaysOutTreeListAndBarsInTwips) {
  using L = frmMain::Layout;
  // The expected figures follow one rule. The tree takes split percent of W - 25, cut to whole
  // twips: (9045 - 25) * 45 / 100 = 4059. The list starts 50 further on, at 4109, and takes the
  // rest, 9045 - 4109 = 4936. A visible toolbar takes 420 off the top and a visible status bar 285
  // off the bottom: 6060 - 705 = 5355.
  const struct {
    const char* name;
    int W, H;
    bool toolbar, status;
    int split;
    frmMain::Rect tree, list;
  } cases[] = {
      {"designed", 9045, 6060, true, true, 45, {0, 420, 4059, 5355}, {4109, 420, 4936, 5355}},
      {"30 percent", 9045, 6060, true, true, 30, {0, 420, 2706, 5355}, {2756, 420, 6289, 5355}},
      {"no bars", 9045, 6060, false, false, 30, {0, 0, 2706, 6060}, {2756, 0, 6289, 6060}},
      {"list squeezed out", 1000, 600, true, true, 100, {0, 420, 975, 0}, {1025, 420, 0, 0}},
      {"wider than 16 bits", 60000, 40000, true, true, 50, {0, 420, 29987, 39295}, {30037, 420, 29963, 39295}},
  };
  // Two rows test the limits. At 1000 by 600 with split 100 the list would be 1000 - 1025 wide and
  // 600 - 705 high, and both must stop at 0 instead of going negative. At 60000 twips the products
  // no longer fit in 16 bits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const L l = frmMain::computeLayout(c.W, c.H, c.toolbar, c.status, c.split, 90);
    EXPECT_EQ(l.tree, c.tree);
    EXPECT_EQ(l.list, c.list);
    // The rectangles of the bars are the same whether the bars are shown or not; only the tree and
    // the list react to the flags. The toolbar keeps the full width W even when it is moved right
    // by barLeft, here 90.
    EXPECT_EQ(l.toolbar, (frmMain::Rect{90, 0, c.W, 420}));
    EXPECT_EQ(l.status, (frmMain::Rect{0, c.H - 285, c.W, 285}));
    // The splitter starts at the tree's right edge and is 150 wide, so it covers the gap of 50 and
    // the first 100 twips of the list. From -35000 it reaches down to 105000, past the bottom of
    // the tallest window in the table.
    EXPECT_EQ(l.splitter, (frmMain::Rect{c.tree.width, -35000, 150, 140000}));
  }
  // The window lays out at once when resized.
  SiteWindow s;
  s.w->resize(700, 500);
  s.w->show();
  QCoreApplication::processEvents();
  const L l = s.w->currentLayout();
  // Layouts are in twips and widget geometry in pixels, at 15 twips to the pixel: the toolbar's
  // 420 twips put the tree at pixel 28.
  EXPECT_EQ(s.w->TreeView1->geometry(), QRect(0, l.tree.top / 15, l.tree.width / 15, l.tree.height / 15));
  EXPECT_EQ(s.w->ListView1->geometry().left(), l.list.left / 15);
  EXPECT_EQ(s.w->StatusBar1->geometry().top(), l.status.top / 15);
}

TEST(frmMain, ReadsItsSettingsAtCreationAndWritesThemWhenItCloses) {
  {
    // With nothing stored yet, the window must come up with its defaults. The block ends this
    // window before the next one is set up.
    SiteWindow s;
    EXPECT_EQ(s.w->split(), 45);
    EXPECT_EQ(s.w->ListView1->view(), 3);
    EXPECT_FALSE(s.w->ListView1->headersHidden());
    EXPECT_EQ(s.w->TreeView1->lineStyle(), 0);
    EXPECT_TRUE(s.w->toolbarVisible());
    EXPECT_TRUE(s.w->statusVisible());
    EXPECT_EQ(s.w->barLeft(), 0);
  }
  SiteWindow s;
  const auto store = [](const char* key, const char* value) {
    platform::SettingsMirror::save("TNSitewarden", "General", key, value);
  };
  // Settings are read when a window is created, so they are stored first and a second window is
  // made after them; the one inside s was created too early to see them.
  store("Split", "30");
  store("View", "1");
  // The value under ShowColumns runs against its name: "True" means that the headers are hidden,
  // both when it is read here and when it is written below.
  store("ShowColumns", "True");
  store("RootLines", "1");
  store("ShowToolbar", "False");
  // A flag stored as "0" is read as false, just like "False"; when the window closes it is written
  // back in words, as "True" or "False".
  store("ShowStatus", "0");
  store("BarLeft", "120");
  auto w = std::make_unique<frmMain>();
  EXPECT_EQ(w->split(), 30);
  EXPECT_EQ(w->ListView1->view(), 1);
  EXPECT_TRUE(w->ListView1->headersHidden());
  EXPECT_EQ(w->TreeView1->lineStyle(), 1);
  EXPECT_FALSE(w->toolbarVisible());
  EXPECT_FALSE(w->statusVisible());
  EXPECT_EQ(w->barLeft(), 120);
  // The user turns the headers back on and the status bar, then quits.
  w->view_columnheaders_Click();
  w->view_statusbar_Click();
  w->view_icons_Click(2);
  w->show();
  // Closing asks about the project first. No lets the close go on without a save, and the settings
  // are written on the way out.
  s.ui.expectMsgBox("Do you want to save this document before exiting?", platform::vbNo);
  EXPECT_TRUE(w->close());
  EXPECT_EQ(setting("Split"), "30");
  EXPECT_EQ(setting("View"), "2");
  EXPECT_EQ(setting("ShowColumns"), "False");
  EXPECT_EQ(setting("RootLines"), "1");
  EXPECT_EQ(setting("ShowToolbar"), "False");
  EXPECT_EQ(setting("ShowStatus"), "True");
  EXPECT_EQ(setting("BarLeft"), "120");
  // Hides the headers again and saves without closing, to show that the hidden state survives the
  // round trip into a newly created window.
  w->view_columnheaders_Click();
  w->SaveSettings();
  EXPECT_EQ(setting("ShowColumns"), "True");
  EXPECT_TRUE(frmMain().ListView1->headersHidden());
}

TEST(frmMain, MenuAccessRunsTheCommandOfEachWord) {
  SiteWindow s;
  RecordingStarter starter;
  s.use({"A|a|a=/s/a.htm"});
  // Runs one word in a fixed order: select the node and row, queue the expected box, send the
  // word, check that the box was used. The answers cancel or change nothing, so each word finds
  // the project as the one before left it.
  const auto word = [&](const char* w, int folder, int row, const std::function<void()>& expect) {
    SCOPED_TRACE(w);
    s.select(folder, row);
    expect();
    s.w->MenuAccess(QString::fromLatin1(w));
    EXPECT_EQ(s.ui.pending(), 0);
  };
  word("filenew", 0, 0, [&] { s.ui.expectMsgBox("before creating a new one", platform::vbCancel); });
  word("fileopen", 0, 0, [&] { s.ui.expectMsgBox("before opening a new one", platform::vbCancel); });
  // The project has no path yet, so filesave has to ask for a name just as filesaveas does.
  word("filesave", 0, 0, [&] { s.ui.expectSave(std::nullopt); });
  word("filesaveas", 0, 0, [&] { s.ui.expectSave(std::nullopt); });
  word("publish", 0, 0, [&] { s.ui.expectMsgBox("You must save this file before you can publish it."); });
  word("newfolder", 0, 0, [&] { s.ui.expectInputBox("Enter a name for this new folder.", ""); });
  word("editfolder", 1, 0, [&] { s.ui.expectModal("FolderProps", [](QWidget&) {}); });
  word("remfolder", 0, 0, [&] { s.ui.expectMsgBox("You cannot remove the root folder."); });
  word("newitem", 1, 0, [&] { s.ui.expectInputBox("Please enter a title for this item.", ""); });
  word("edititem", 1, 1, [&] { s.ui.expectModal("ItemProperties", [](QWidget&) {}); });
  word("remitem", 1, 1, [&] { s.ui.expectMsgBox("Are you sure you want to remove this item?", platform::vbNo); });
  // Help shows no box; what it starts is checked after the list of words.
  word("helptopics", 0, 0, [] {});
  // Words are matched with their case, so "FileNew" is as unknown as "unknown", and an unknown
  // word does nothing.
  word("FileNew", 0, 0, [] {});
  word("unknown", 0, 0, [] {});
  // One start in total: the help page was opened once, and none of the other words started a
  // program. The page must also exist on disk, not merely have the right name.
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].kind, "desktop");
  EXPECT_TRUE(starter.starts()[0].arguments.value(0).endsWith("/Tessarin 97/Help/Sitewarden.html"));
  EXPECT_TRUE(QFile::exists(starter.starts()[0].arguments.value(0)));
  // The floating bar's buttons send the same words.
  s.w->SSPanel1_DragDrop(s.w->ListView1->currentView()->viewport());
  ASSERT_TRUE(s.w->floatingToolbar());
  s.ui.expectMsgBox("You must save this file before you can publish it.");
  // The button named sbnInstall sends "publish", so it gives the same box as that word did above.
  s.w->floatingToolbar()->bar()->button("sbnInstall")->click();
  EXPECT_EQ(s.ui.pending(), 0);
}

TEST(frmMain, ASaveAsThatDoesNotHappenKeepsTheProject) {
  struct Case {
    const char* name;
    std::function<void(frmMain&)> command;
    const char* question;
    int answer;
    bool saveAsShown;
    bool kept;
  };
  // Only a plain No lets the project go. Yes followed by a cancelled Save As has saved nothing, so
  // it must stop the command just as Cancel does; going on would lose the user's work.
  const Case cases[] = {
      {"New, Yes, Save As cancelled", [](frmMain& w) { w.file_new_Click(); }, "before creating", platform::vbYes, true,
       true},
      {"New, Cancel", [](frmMain& w) { w.file_new_Click(); }, "before creating", platform::vbCancel, false, true},
      {"New, No", [](frmMain& w) { w.file_new_Click(); }, "before creating", platform::vbNo, false, false},
      {"Open, Yes, Save As cancelled", [](frmMain& w) { w.file_open_Click(); }, "before opening", platform::vbYes, true,
       true},
      {"Quit, Yes, Save As cancelled", [](frmMain& w) { w.close(); }, "before exiting", platform::vbYes, true, true},
      {"Quit, Cancel", [](frmMain& w) { w.close(); }, "before exiting", platform::vbCancel, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SiteWindow s;
    s.use({"A|a|a=/s/a.htm"});
    s.w->show();
    s.ui.expectMsgBox(c.question, c.answer);
    // The project has no path, so Yes leads to the Save As dialog, and nullopt is its Cancel.
    if (c.saveAsShown) s.ui.expectSave(std::nullopt);
    c.command(*s.w);
    EXPECT_EQ(s.ui.pending(), 0);
    EXPECT_EQ(s.w->project().NumFolders(), c.kept ? 1 : 0);
    // For the two Quit rows this shows that the close was refused.
    EXPECT_TRUE(s.w->isVisible());
  }
  // Open, No: the chosen file replaces the project.
  SiteWindow s;
  s.use({"A|a|"});
  SiteProject other;
  other.AddProjectFolder("B", "b");
  other.AddProjectFolder("C", "c");
  const QString path = s.folders.root() + "/other.tnp";
  ASSERT_TRUE(SaveProjectFile(other, path));
  // The order matters: the question about the open project comes before the file dialog.
  s.ui.expectMsgBox("before opening", platform::vbNo).expectOpen(path);
  s.w->file_open_Click();
  EXPECT_EQ(s.w->project().NumFolders(), 2);
  EXPECT_EQ(s.w->projectPath(), path);
  EXPECT_EQ(s.w->TreeView1->folderNodes(), 2);
  // After a load the project's node is selected, not the first folder.
  EXPECT_EQ(s.w->selectedFolder(), 0);
  EXPECT_EQ(s.ui.fileRequests().back().filter, "Projects|*.tnp|All Files|*.*|");
  EXPECT_EQ(s.ui.fileRequests().back().defaultExt, ".tnp");
}

TEST(frmMain, AFailedSaveSaysSoAndAPartialLoadIsNotSavedOverUnasked) {
  SiteWindow s;
  // No temporary file can be made beside a name this long.
  const QString blocked = s.folders.root() + "/" + QString(250, 'b') + ".tnp";
  QFile old(blocked);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  s.use({"A|a|"});
  s.w->setProjectPath(blocked);
  s.ui.expectMsgBox("Errors occured during save of this project!");
  EXPECT_FALSE(s.w->file_save_Click());
  // The old content must survive a failed save, so the file may not be emptied or overwritten
  // before the new content is complete.
  EXPECT_EQ(fileBytes(blocked), QByteArray("old"));

  const QString partial = s.folders.root() + "/partial.tnp";
  QFile f(partial);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The header promises three folders, but the second repeats the first one's name. Loading stops
  // there with one folder kept.
  f.write("[Project]\r\nNumFolders=3\r\n[Folder1]\r\nFolder=x\r\n[Folder2]\r\nFolder=x\r\n");
  f.close();
  const QByteArray before = fileBytes(partial);
  s.ui.expectMsgBox("The project file could not be read completely.  It shows what was read before the error.");
  s.w->LoadProject(partial);
  EXPECT_EQ(s.w->project().NumFolders(), 1);
  // The path is still that of the damaged file, so the path alone cannot tell Save whether it may
  // write; the window has to remember separately that the load was cut short.
  EXPECT_EQ(s.w->projectPath(), partial);
  // Save asks for a name first; cancelled, the file stays as it was.
  s.ui.expectSave(std::nullopt);
  EXPECT_FALSE(s.w->file_save_Click());
  EXPECT_EQ(fileBytes(partial), before);
  const QString fixed = s.folders.root() + "/fixed.tnp";
  s.ui.expectSave(fixed);
  EXPECT_TRUE(s.w->file_save_Click());
  // No second dialog is queued: once a name has been chosen, Save writes to it without asking.
  EXPECT_TRUE(s.w->file_save_Click());
  EXPECT_EQ(s.w->projectPath(), fixed);
  EXPECT_EQ(LoadProjectFile(fixed).project.NumFolders(), 1);
  EXPECT_EQ(s.ui.pending(), 0);
}

TEST(frmMain, StartsWithTheWholeCommandLineAsTheProjectPath) {
  SiteWindow s;
  SiteProject p;
  p.AddProjectFolder("Only", "only");
  const QString path = s.folders.root() + "/my site.tnp";
  ASSERT_TRUE(SaveProjectFile(p, path));
  // The shell has split the path at its blank, and the words are joined again with one blank:
  // "/my" and "site.tnp" give "/my site.tnp".
  EXPECT_EQ(SitewardenCommandLine({s.folders.root() + "/my", "site.tnp"}), path);
  Main(*s.w, SitewardenCommandLine({s.folders.root() + "/my", "site.tnp"}));
  EXPECT_EQ(s.w->project().NumFolders(), 1);
  EXPECT_EQ(s.w->projectPath(), path);
  // Quotes are part of the path: no such file, an empty project saved there.
  const QString quoted = "\"" + path + "\"";
  frmMain other;
  Main(other, quoted);
  // A path that does not exist is kept as the project's path, with an empty project under the
  // default name, so that a later save can create it.
  EXPECT_EQ(other.project().NumFolders(), 0);
  EXPECT_EQ(other.projectPath(), quoted);
  EXPECT_EQ(other.project().Project.Name, "Untitled Project");
}

TEST(frmMain, ViewCommandsTearOffAndSplitter) {
  SiteWindow s;
  QStringList many;
  for (int i = 0; i < 200; ++i) many << QStringLiteral("item%1=/s/%1.htm").arg(i);
  s.use({"A|a|" + many.join(',')});
  s.w->resize(600, 400);
  s.w->show();
  s.select(1);
  // Scrolls to the last row first, so that the switch to another view has a position to reset; the
  // icons must start at the left edge again.
  s.w->ListView1->ensureVisible(200);
  s.w->view_icons_Click(2);
  QCoreApplication::processEvents();
  EXPECT_EQ(s.w->ListView1->iconView()->horizontalScrollBar()->value(), 0);
  // The check marks are set when the menu opens, so this call has to come before they are read.
  // Headers are marked when shown, although the stored setting says the reverse.
  s.w->viewMenuOpening();
  EXPECT_TRUE(s.w->action("view_icons(2)")->isChecked());
  EXPECT_FALSE(s.w->action("view_icons(3)")->isChecked());
  EXPECT_TRUE(s.w->action("view_columnheaders")->isChecked());
  EXPECT_FALSE(s.w->action("view_rootlines")->isChecked());
  EXPECT_TRUE(s.w->action("view_toolbar")->isChecked());
  s.w->view_rootlines_Click();
  s.w->viewMenuOpening();
  EXPECT_TRUE(s.w->action("view_rootlines")->isChecked());

  // Hiding both bars gives the tree the whole height from the top.
  s.w->view_toolbar_Click();
  s.w->view_statusbar_Click();
  EXPECT_EQ(s.w->TreeView1->geometry().top(), 0);
  EXPECT_EQ(s.w->TreeView1->height(), s.w->centralWidget()->height());
  s.w->view_toolbar_Click();
  s.w->view_statusbar_Click();

  // The splitter let go on the status bar changes nothing; on the list it
  // sets the split.
  s.w->picDrag_DragDrop(s.w->StatusBar1, 300);
  EXPECT_EQ(s.w->split(), 45);
  // The split is a percentage of the inner width: let go at a quarter of it, for instance pixel
  // 150 of 600, it becomes 25.
  s.w->picDrag_DragDrop(s.w->ListView1->currentView()->viewport(), s.w->centralWidget()->width() / 4);
  EXPECT_EQ(s.w->split(), 25);

  // The bar dropped on its own buttons stays; on the tree it floats.
  s.w->SSPanel1_DragDrop(s.w->SSPanel1->button("sbnNew"));
  EXPECT_FALSE(s.w->floatingToolbar());
  // The bare inner area is no place to drop the bar either; it has to be the tree or the list.
  s.w->SSPanel1_DragDrop(s.w->centralWidget());
  EXPECT_FALSE(s.w->floatingToolbar());
  s.w->SSPanel1_DragDrop(s.w->TreeView1->viewport());
  ASSERT_TRUE(s.w->floatingToolbar());
  EXPECT_TRUE(s.w->floatingToolbar()->isVisible());
  EXPECT_EQ(s.w->floatingToolbar()->windowTitle(), "Standard");
  // While the bar floats, the docked one is hidden and gives up its strip, so the tree moves to
  // the top.
  EXPECT_FALSE(s.w->SSPanel1->isVisible());
  EXPECT_EQ(s.w->TreeView1->geometry().top(), 0);
  // Closing the floating window docks the bar again, and the tree goes back down by the bar's
  // height.
  s.w->floatingToolbar()->close();
  EXPECT_TRUE(s.w->SSPanel1->isVisible());
  EXPECT_EQ(s.w->TreeView1->geometry().top(), 420 / 15);
  for (const auto& b : SiteToolbar::buttons())
    EXPECT_EQ(s.w->SSPanel1->button(b.name)->toolTip(), QString::fromLatin1(b.tip)) << b.name;
}

TEST(frmMain, PublishWithNoTransferManagerRunsNoCommand) {
  SiteWindow s;
  RecordingStarter starter;
  s.use({"A|a|a=/s/a.htm"});
  const QString path = s.folders.root() + "/site.tnp";
  s.ui.expectSave(path);
  // The project must be saved first, because publishing a project without a file ends at the box
  // that asks for a save.
  ASSERT_TRUE(s.w->file_saveas_Click());
  s.w->transManActivation = TransManClient::activationOptions(2000);
  // Both ways to the server are closed: nobody listens on the socket, and the program to fall back
  // on does not exist.
  s.w->transManActivation.socketPath = s.folders.runtimeDir() + "/nobody.sock";
  s.w->transManActivation.fallbackProgram = "NoSuchProgram.exe";
  s.ui.expectModal("PublishDlg", [](QWidget& dialog) {
    ModalDriver::setText(dialog, "txtFolder", "/srv/www");
    ModalDriver::findAs<QPlainTextEdit>(dialog, "txtCommands")->setPlainText("/bin/true one\n/bin/true two");
    ModalDriver::click(dialog, "cmdPublish");
  });
  s.ui.expectMsgBox("The transfer manager could not be started.  Nothing was published.");
  s.w->publish_project_Click();
  EXPECT_EQ(s.ui.pending(), 0);
  // The two commands typed into the dialog must not run when the transfer could not begin. The
  // publishing flag has to be down again too, even on this failed path.
  EXPECT_TRUE(starter.starts().empty());
  EXPECT_FALSE(s.w->publishing());
}
