/*
 * Drives the item, folder, clipboard and drop commands through a SiteWindow and compares the
 * project, the tree and the list afterwards. A test loads its folders with use(), picks a folder
 * and a row with select(), queues the dialogs it expects on s.ui, and only then runs the command,
 * because the command asks while it runs. A folder is written as name|path|title=file; positions
 * count from 1, and 0 is the project's node. A check that pending() is 0 proves that the queued
 * dialogs were really shown.
 */
#include "Sitewarden/SiteCommands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <functional>

#include "Sitewarden/ShortDate.h"
#include "Sitewarden/SitewardenTesting.h"

TEST(SiteCommands, ItemAndFolderCommandsActOnTheNodesOwnFolder) {
  SiteWindow s;
  // Two folders whose names differ only in case: each node stands for its own.
  s.use({"Images|img|a=/s/a.gif", "IMAGES|img2|b=/s/b.gif"});
  SiteCommands& c = s.w->commands();
  // A search by name ignores case and would stop at folder 1, so the row b, not a, shows that the
  // node leads to folder 2 by position.
  s.select(2);
  EXPECT_EQ(s.rows(), QStringList{"b"});

  // The title is asked for first and the file second.
  s.ui.expectInputBox("Please enter a title for this item.", "Logo").expectOpen("/s/logo.gif", "Choose Clipart");
  c.NewItem();
  EXPECT_EQ(s.titles(2), (QStringList{"b", "Logo"}));
  EXPECT_EQ(s.titles(1), QStringList{"a"});
  EXPECT_EQ(s.rows(), (QStringList{"b", "Logo"}));
  EXPECT_EQ(s.w->ListView1->column(2, 3), DashedDate(QDate::currentDate()));
  // The type is text/html even for logo.gif: the command does not derive it from the extension.
  EXPECT_EQ(s.w->project().FolderAt(2)->ItemAt(2)->ItemType, "text/html");
  EXPECT_EQ(s.ui.fileRequests().back().flags, 6150);
  // A file the folder has already is not added twice; nothing for the project node.
  s.ui.expectInputBox("Please enter a title", "Again").expectOpen("/s/b.gif");
  // The file decides, not the title: "Again" is new, but /s/b.gif is already there as b, so the
  // count stays at 2.
  c.NewItem();
  EXPECT_EQ(s.titles(2).size(), 2);
  s.ui.expectInputBox("Please enter a title", "");
  // An empty title ends the command before a file is asked for, so no file choice is queued.
  c.NewItem();
  s.select(0);
  c.NewItem();
  EXPECT_EQ(s.ui.pending(), 0);

  s.select(2, 1);
  s.ui.expectMsgBox("Are you sure you want to remove this item?", platform::vbNo);
  // Row 1 is b. The answer No must leave both items in place; only the Yes below removes it.
  c.RemoveItem();
  EXPECT_EQ(s.titles(2).size(), 2);
  s.ui.expectMsgBox("Are you sure you want to remove this item?", platform::vbYes);
  c.RemoveItem();
  EXPECT_EQ(s.titles(2), QStringList{"Logo"});
  EXPECT_EQ(s.rows(), QStringList{"Logo"});

  // Renaming a row renames its item and nothing else.
  const QDate modified = s.w->project().FolderAt(2)->ItemAt(1)->Modified;
  s.select(2, 1);
  s.w->ListView1->setLabel(1, "Renamed");
  c.RenameItem(1, "Renamed");
  EXPECT_EQ(s.titles(2), QStringList{"Renamed"});
  EXPECT_EQ(s.w->project().FolderAt(2)->ItemAt(1)->Modified, modified);

  s.ui.expectInputBox("Enter a name for this new folder.", "Docs")
      .expectInputBox("Enter a folder name for this folder.", "img")
      .expectMsgBox("Path already exists.");
  // The path img belongs to folder 1, so both answers are taken, the message follows and the
  // project still has 2 folders.
  c.NewFolder();
  EXPECT_EQ(s.w->project().NumFolders(), 2);
  s.ui.expectInputBox("Enter a name", "Docs").expectInputBox("Enter a folder name", "docs");
  c.NewFolder();
  ASSERT_EQ(s.w->project().NumFolders(), 3);
  // The new folder's node shows its name and carries its path as key; 2 and 3 are the numbers that
  // TreeIcon draws as a plain and a selected folder.
  const QTreeWidgetItem* node = s.w->TreeView1->nodeOf(3);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->text(0), "Docs");
  EXPECT_EQ(FolderTree::key(node), "docs");
  EXPECT_EQ(FolderTree::image(node), 2);
  EXPECT_EQ(FolderTree::selectedImage(node), 3);

  s.select(0);
  s.ui.expectMsgBox("You cannot remove the root folder.");
  c.RemoveFolder();
  s.select(1);
  s.ui.expectMsgBox("Are you sure you want to remove this folder?", platform::vbYes);
  // Removing folder 1 moves the others down, IMAGES from 2 to 1 and Docs from 3 to 2, and the
  // nodes must be found under the new positions.
  c.RemoveFolder();
  ASSERT_EQ(s.w->project().NumFolders(), 2);
  EXPECT_EQ(s.w->project().FolderAt(1)->FolderName, "IMAGES");
  EXPECT_EQ(s.w->TreeView1->nodeOf(1)->text(0), "IMAGES");
  EXPECT_EQ(s.w->TreeView1->nodeOf(2)->text(0), "Docs");
  EXPECT_EQ(s.ui.pending(), 0);
}

// Each case gets a fresh window with A holding a1 and a2 and B holding b1, runs its steps,
// compares the titles, runs one Undo and compares again.
TEST(SiteCommands, ClipboardAndUndoFollowTheItemsThemselves) {
  using Step = std::function<void(SiteWindow&)>;
  // These helpers only build steps. Nothing runs until the loop below hands a step its window, so
  // the positions are captured by value.
  const auto copy = [](int f, int r) { return Step([=](SiteWindow& s) { s.select(f, r), s.w->commands().Copy(); }); };
  const auto cut = [](int f, int r) { return Step([=](SiteWindow& s) { s.select(f, r), s.w->commands().Cut(); }); };
  const auto paste = [](int f) { return Step([=](SiteWindow& s) { s.select(f), s.w->commands().Paste(); }); };
  // The source is the selected row, while the target is given by position; the selection stays on
  // the source folder.
  const auto drop = [](int from, int r, int to, Qt::KeyboardModifiers m) {
    return Step([=](SiteWindow& s) { s.select(from, r), s.w->commands().DropOnNode(to, m); });
  };
  const auto remove = [](int f, int r) {
    return Step([=](SiteWindow& s) {
      s.select(f, r);
      s.ui.expectMsgBox("Are you sure you want to remove this item?", platform::vbYes);
      s.w->commands().RemoveItem();
    });
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    QStringList a, b;            // after the steps
    QStringList undoneA, undoneB;  // after Undo
    int beeps = 0;                 // a Paste or an Undo with nothing to take
  };
  // Items are added at the end, which explains the orders: a cut a1 pasted into B leaves A with
  // a2, and Undo puts a1 back behind it, giving a2, a1. The beeps include the closing Undo: when
  // the cut item was removed, Paste and Undo both find nothing, which makes 2; after the drop on
  // the project's node only Undo beeps.
  const Case cases[] = {
      {"copy, paste elsewhere", {copy(1, 1), paste(2)}, {"a1", "a2"}, {"b1", "a1"}, {"a1", "a2"}, {"b1"}},
      {"cut, paste elsewhere", {cut(1, 1), paste(2)}, {"a2"}, {"b1", "a1"}, {"a2", "a1"}, {"b1"}},
      {"copy, paste in the same folder", {copy(1, 1), paste(1)}, {"a1", "a2", "a1"}, {"b1"}, {"a1", "a2"}, {"b1"}},
      {"cut, paste in the same folder", {cut(1, 1), paste(1)}, {"a2", "a1"}, {"b1"}, {"a2", "a1"}, {"b1"}},
      {"a later copy leaves the paste's undo alone", {copy(1, 1), paste(2), cut(2, 1)}, {"a1", "a2"}, {"b1", "a1"},
       {"a1", "a2"}, {"b1"}},
      {"Ctrl-drop copies", {drop(1, 1, 2, Qt::ControlModifier)}, {"a1", "a2"}, {"b1", "a1"}, {"a1", "a2"}, {"b1"}},
      {"plain drop moves", {drop(1, 2, 2, Qt::NoModifier)}, {"a1"}, {"b1", "a2"}, {"a1", "a2"}, {"b1"}},
      {"a drop on the project's node does nothing", {drop(1, 1, 0, Qt::NoModifier)}, {"a1", "a2"}, {"b1"},
       {"a1", "a2"}, {"b1"}, 1},
      {"cut, then the cut item removed: nothing to paste", {cut(1, 1), remove(1, 1), paste(2)}, {"a2"}, {"b1"},
       {"a2"}, {"b1"}, 2},
      {"the pasted item removed: nothing to undo", {copy(1, 1), paste(2), remove(2, 2)}, {"a1", "a2"}, {"b1"},
       {"a1", "a2"}, {"b1"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SiteWindow s;
    s.use({"A|a|a1=/s/a1.htm,a2=/s/a2.htm", "B|b|b1=/s/b1.htm"});
    for (const Step& step : c.steps) step(s);
    EXPECT_EQ(s.titles(1), c.a);
    EXPECT_EQ(s.titles(2), c.b);
    // Undo runs in every case, even where the steps left nothing to take back; afterwards no undo
    // may be left.
    s.w->commands().Undo();
    EXPECT_EQ(s.titles(1), c.undoneA);
    EXPECT_EQ(s.titles(2), c.undoneB);
    EXPECT_EQ(s.ui.beeps(), c.beeps);
    EXPECT_FALSE(s.w->clipboard().UndoAvailable());
    EXPECT_EQ(s.ui.pending(), 0);
  }
}

// The two items agree in title and file, so only the identity of the objects can tell which one
// was cut.
TEST(SiteCommands, APendingCutRemovesExactlyTheCutItem) {
  SiteWindow s;
  s.use({"A|a|x=/s/same.htm,x=/s/same.htm"});
  // The references are kept so that the objects can be compared after the paste has changed the
  // positions.
  const ItemRef first = s.w->project().FolderAt(1)->ItemAt(1);
  const ItemRef second = s.w->project().FolderAt(1)->ItemAt(2);
  s.select(1, 2);
  s.w->commands().Cut();
  EXPECT_TRUE(s.w->ListView1->ghosted(2));
  EXPECT_FALSE(s.w->ListView1->ghosted(1));
  // Both rows show, though they name the same file.
  EXPECT_EQ(s.w->ListView1->rowCount(), 2);
  s.select(1);
  s.w->commands().Paste();
  // The untouched item is still first. The second is a new object, so the paste added a copy and
  // removed the cut original, not its twin.
  const Folder& a = *s.w->project().FolderAt(1);
  ASSERT_EQ(a.NumItems(), 2);
  EXPECT_EQ(a.ItemAt(1), first);
  EXPECT_NE(a.ItemAt(2), second);
  EXPECT_FALSE(s.w->ListView1->ghosted(1));
  // A cut can be pasted once; the paste empties the clipboard.
  EXPECT_FALSE(s.w->clipboard().ClipboardFull());

  // The Edit menu follows the clipboard and the undo record.
  s.w->editMenuOpening();
  EXPECT_FALSE(s.w->action("edit_paste")->isEnabled());
  EXPECT_TRUE(s.w->action("edit_undo")->isEnabled());
  s.select(1, 1);
  s.w->commands().Copy();
  // Undo takes back the earlier paste, not the Copy just made, so the clipboard stays full while
  // the undo record is used up.
  s.w->commands().Undo();
  // The menu entries are brought up to date when the menu opens, so this call must come before
  // they are checked.
  s.w->editMenuOpening();
  EXPECT_TRUE(s.w->action("edit_paste")->isEnabled());
  EXPECT_FALSE(s.w->action("edit_undo")->isEnabled());
  // New forgets both.
  s.ui.expectMsgBox("before creating a new one", platform::vbNo);
  s.w->file_new_Click();
  EXPECT_FALSE(s.w->clipboard().ClipboardFull());
}

TEST(SiteCommands, FilesDroppedFromTheDesktopBecomeItems) {
  SiteWindow s;
  s.use({"A|a|"});
  s.select(1);
  s.w->commands().DropFiles({"/site/index.htm", "/site/logo.gif", "/site/pictures"});
  // The titles are the last parts of the paths: /site/index.htm becomes index.htm, and a name
  // without an extension is taken too.
  EXPECT_EQ(s.titles(1), (QStringList{"index.htm", "logo.gif", "pictures"}));
  const Folder& a = *s.w->project().FolderAt(1);
  EXPECT_EQ(a.ItemAt(2)->Filename, "/site/logo.gif");
  EXPECT_EQ(a.ItemAt(2)->ItemType, "text/html");
  EXPECT_EQ(a.ItemAt(2)->Version, "1.0");
  EXPECT_EQ(a.ItemAt(2)->Created, QDate::currentDate());
  EXPECT_EQ(s.rows().size(), 3);
  // Dropped files leave no undo record, unlike a paste.
  EXPECT_FALSE(s.w->clipboard().UndoAvailable());
  s.select(0);
  // With the project's node selected there is no folder to take the files, and this command says
  // so instead of ending silently.
  s.ui.expectMsgBox("Error:  Could not find folder.");
  s.w->commands().DropFiles({"/site/other.htm"});
  EXPECT_EQ(s.ui.pending(), 0);
}
