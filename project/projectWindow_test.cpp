/*
 * Exercises the project window and its File menu commands through the shared test fixture, with no
 * person at the screen. A test queues the answers to the message boxes, file dialogs and modal
 * dialogs it expects, then runs a command or calls an event method directly. Next it compares the
 * tree with the two tables, since a file or folder is held twice, as a node and as a row, and the
 * two must stay matched. Answers have to be queued before the command runs, because the command
 * asks its questions while it is running. Several tests first call CreateProjectDoc, which shows
 * the window.
 */
#include "project/projectWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include "frame/shared/Settings.h"
#include "project/ProjectCommands.h"
#include "project/ProjectTesting.h"

namespace {

using namespace ProjectFormat;
using ProjectCommands::NewFileKind;

void setSendTo(const char* key, const QString& value) {
  WriteSetting(QString(), QStringLiteral("SendTo"), QLatin1String(key), value);
}

TEST_F(ProjectTest, AFreshWindowHasTheRootTheWebRootAndEmptyTables) {
  session.CreateProjectDoc();
  EXPECT_TRUE(w().isVisible());
  EXPECT_EQ(w().windowTitle(), QStringLiteral("Project Window"));
  EXPECT_EQ(tree().nodeCount(), 2);
  QTreeWidgetItem* root = tree().rootNode();
  EXPECT_EQ(ProjectTreeView::key(root), QStringLiteral("Top"));
  EXPECT_EQ(root->text(0), QStringLiteral("Untitled Project"));
  EXPECT_EQ(ProjectTreeView::image(root), 11);
  QTreeWidgetItem* web = node("Webroot");
  ASSERT_TRUE(web);
  EXPECT_EQ(web->parent(), root);
  EXPECT_EQ(web->text(0), QStringLiteral("Web Root"));
  EXPECT_EQ(ProjectTreeView::image(web), 5);
  EXPECT_EQ(ProjectTreeView::selectedImage(web), 15);
  EXPECT_EQ(w().ListView1->rowCount(), 0);
  EXPECT_EQ(w().ListView2->rowCount(), 0);
  EXPECT_FALSE(w().applistSeparator->isVisible());
  EXPECT_FALSE(w().windowFlags() & Qt::WindowStaysOnTopHint);
  // Without an Options dialog the item does nothing, so it is off.
  EXPECT_FALSE(w().view_options->isEnabled());
}

// The settings are written before the first use of w(), so that they are there when the window
// reads its Send To entries. Entry 2 has a command but no caption and is passed over, so App3
// becomes applist[1]. Its object name counts from 1 and is therefore applist(2), and
// applistCommands closes the gap in the same way, so one index serves both lists.
TEST_F(ProjectTest, SendToEntriesLeaveNoGapForAnEmptyCaption) {
  setSendTo("NumApps", "3");
  setSendTo("App1N", "Viewer");
  setSendTo("App1T", "/usr/bin/viewer");
  setSendTo("App2T", "/usr/bin/unnamed");
  setSendTo("App3N", "Uploader");
  setSendTo("App3T", "/usr/bin/upload --now");
  ASSERT_EQ(w().applist.size(), 2u);
  EXPECT_TRUE(w().applistSeparator->isVisible());
  EXPECT_EQ(w().applist[0]->text(), QStringLiteral("Viewer"));
  EXPECT_EQ(w().applist[1]->text(), QStringLiteral("Uploader"));
  EXPECT_EQ(w().applist[1]->objectName(), QStringLiteral("applist(2)"));
  EXPECT_EQ(w().applistCommands, (QStringList{"/usr/bin/viewer", "/usr/bin/upload --now"}));
}

// Where New puts its item, by the selected node and the answers to the questions.
TEST_F(ProjectTest, PlaceOfANewItem) {
  const QString promote = QStringLiteral("Only folders may be placed below the Web Root level.");
  const QString dependant = QStringLiteral("Files may not be placed as dependancies of files.");
  const struct {
    const char* name;
    const char* selected;  // a key, "page" for a file, "" for none
    bool folder;           // New Folder, else New > Web Page
    QString question;
    int answer;
    const char* parent;  // "" when nothing is added
  } cases[] = {
      {"page below the web root", "Webroot", false, {}, 0, "Webroot"},
      {"page in a folder", "FOLDER1", false, {}, 0, "FOLDER1"},
      {"page with nothing selected", "", false, {}, 0, "Webroot"},
      {"page below the root promoted", "Top", false, promote, platform::vbYes, "Webroot"},
      {"page below the root refused", "Top", false, promote, platform::vbNo, ""},
      {"page below a file moved", "page", false, dependant, platform::vbYes, "Webroot"},
      {"page below a file refused", "page", false, dependant, platform::vbNo, ""},
      {"folder below a file moved", "page", true, dependant, platform::vbYes, "Webroot"},
      {"folder below the root moved", "Top", true, dependant, platform::vbYes, "Webroot"},
      {"folder below the root refused", "Top", true, dependant, platform::vbNo, ""},
      {"folder in a folder", "FOLDER1", true, {}, 0, "FOLDER1"},
  };
  // Each case gets its own session, so that an item added by one case cannot shift the keys that
  // the next one expects. An ASSERT that fails in here leaves the whole test, and the cases after
  // it do not run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectSession s(app);
    projectWindow& win = s.window();
    win.addFolder({"Webroot", "FOLDER1", "Untitled Folder"});
    QTreeWidgetItem* page =
        win.addFile({"p.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "/site/p.htm"}, kPageImage);
    const QString selected = QLatin1String(c.selected);
    win.TreeView1->setCurrentItem(selected == "page" ? page : win.TreeView1->node(selected));
    if (!c.question.isEmpty()) ui.expectMsgBox(c.question, c.answer);
    const int before = win.TreeView1->nodeCount();
    if (c.folder)
      ProjectCommands::NewFolder(win);
    else
      ProjectCommands::NewFile(win, NewFileKind::WebPage);
    // A question that was queued but not asked would still be pending, so this catches a command
    // that takes or refuses the place silently.
    EXPECT_EQ(ui.pending(), 0);
    const QString parent = QLatin1String(c.parent);
    if (parent.isEmpty()) {
      EXPECT_EQ(win.TreeView1->nodeCount(), before);
      continue;
    }
    // One folder and one file exist already, so the new item is number 2 of its kind. The number
    // follows the count of rows, not the keys in use: the page's key is a path, yet the new file
    // is NOTSET2 and not NOTSET1.
    QTreeWidgetItem* added = win.TreeView1->node(c.folder ? "FOLDER2" : "NOTSET2");
    ASSERT_TRUE(added);
    EXPECT_EQ(ProjectTreeView::key(added->parent()), parent);
    const QTreeWidgetItem* row = c.folder ? win.folderRow(added) : win.fileRow(added);
    ASSERT_TRUE(row);
    // The two columns come from different enums, so both are cast to int to give the conditional a
    // single type. The parent's key is column 0 of the folder table but column 1 of the file
    // table.
    EXPECT_EQ(row->text(c.folder ? int(projectWindow::colFolderPath) : int(projectWindow::colPath)), parent);
  }
}

TEST_F(ProjectTest, NewItemsGetKeysCountedOnPastOnesInUse) {
  select("Webroot");
  ProjectCommands::NewFile(w(), NewFileKind::WebPage);
  ProjectCommands::NewFile(w(), NewFileKind::WebPage);
  ProjectCommands::NewFolder(w());
  ProjectCommands::NewFolder(w());
  // Both files have the same name, parent, type and version. Just the last field, Data, tells them
  // apart, and it is also the key of the file's node.
  EXPECT_EQ(fileRows(), (QStringList{"Untitled.htm|Webroot|TEXT/HTML|1.0|NOTSET1",
                                     "Untitled.htm|Webroot|TEXT/HTML|1.0|NOTSET2"}));
  EXPECT_EQ(folderRows(), (QStringList{"Webroot|FOLDER1|Untitled Folder", "Webroot|FOLDER2|Untitled Folder"}));
  EXPECT_EQ(w().files()[0].Created, todayText());
  EXPECT_EQ(ProjectTreeView::image(node("NOTSET1")), 23);
  EXPECT_EQ(ProjectTreeView::image(node("FOLDER2")), 5);

  const struct {
    NewFileKind kind;
    const char* text;
    const char* type;
    int image;
  } kinds[] = {{NewFileKind::JpegImage, "Untitled.jpg", "IMAGE/JPEG", 22},
               {NewFileKind::GifImage, "Untitled.gif", "IMAGE/GIF", 22},
               {NewFileKind::TextDocument, "Untitled.txt", "TEXT/TEXT", 21}};
  // Webroot is selected again on each turn, so the place of the new file does not depend on what
  // the previous command left selected. Nothing has been deleted yet, so the row count after each
  // addition is also the number in the new key: NOTSET3, then NOTSET4, then NOTSET5.
  for (const auto& k : kinds) {
    select("Webroot");
    ProjectCommands::NewFile(w(), k.kind);
    QTreeWidgetItem* added = tree().node(QStringLiteral("NOTSET%1").arg(w().ListView1->rowCount()));
    ASSERT_TRUE(added) << k.text;
    EXPECT_EQ(added->text(0), QLatin1String(k.text));
    EXPECT_EQ(ProjectTreeView::image(added), k.image);
    EXPECT_EQ(w().fileEntry(w().fileRow(added)).Type, QLatin1String(k.type));
  }

  // After a deletion the count names a key still in use: the next one is taken.
  select("NOTSET1");
  ui.expectMsgBox("Are you sure you want to delete this item?", platform::vbYes);
  ProjectCommands::Delete(w());
  select("FOLDER1");
  ui.expectMsgBox("All of its subitems will be deleted too!", platform::vbYes);
  ProjectCommands::Delete(w());
  select("Webroot");
  ProjectCommands::NewFile(w(), NewFileKind::WebPage);
  ProjectCommands::NewFolder(w());
  // Five files less one leaves four rows, so the count proposes NOTSET5; that is in use, and
  // NOTSET6 is taken. Two folders less one leaves one row, so FOLDER2 is proposed and FOLDER3
  // taken. The freed keys NOTSET1 and FOLDER1 are not filled again.
  EXPECT_TRUE(node("NOTSET6"));
  EXPECT_TRUE(node("FOLDER3"));
  EXPECT_EQ(w().ListView1->rowCount(), 5);
  EXPECT_EQ(w().ListView2->rowCount(), 2);
}

TEST_F(ProjectTest, NewShortcutLinksAChosenFileOnce) {
  const QString page = path("about.htm");
  ASSERT_TRUE(writeBytes(page, "<P>"));
  select("Webroot");
  // One answer for each of the three calls below, used in order; std::nullopt stands for a
  // cancelled dialog.
  ui.expectOpen(page).expectOpen(page).expectOpen(std::nullopt);
  ProjectCommands::NewShortcut(w());
  ProjectCommands::NewShortcut(w());  // the same file again adds nothing
  ProjectCommands::NewShortcut(w());  // cancelled
  // A shortcut has the full path as both its name and its Data. As Data is the node's key,
  // choosing the same path a second time meets a key that is already in the tree.
  EXPECT_EQ(fileRows(), QStringList{page + "|Webroot|TEXT/HTML|1.0|" + page});
  EXPECT_EQ(node(page)->text(0), page);
  EXPECT_EQ(ProjectTreeView::image(node(page)), 20);
  const platform::FileDialogRequest& r = ui.fileRequests().at(0);
  EXPECT_TRUE(r.filter.startsWith(QLatin1String("All HTML Files|*.htm;*.html;*.ht3|")));
  // The filter index of the common dialog counts from 1, so 1 picks the HTML entry that the filter
  // string starts with.
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.flags, platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly);
}

TEST_F(ProjectTest, TwoFilesOfOneNameAreEachReachedFromTheirOwnNode) {
  select("Webroot");
  ProjectCommands::NewFile(w(), NewFileKind::WebPage);
  ProjectCommands::NewFile(w(), NewFileKind::WebPage);
  QTreeWidgetItem* second = node("NOTSET2");

  // Rename in the tree changes the second row only.
  select(second)->setText(0, QStringLiteral("second.htm"));
  EXPECT_EQ(fileRows(), (QStringList{"Untitled.htm|Webroot|TEXT/HTML|1.0|NOTSET1",
                                     "second.htm|Webroot|TEXT/HTML|1.0|NOTSET2"}));
  // The shared name is put back, so that the Properties and Delete steps below again cannot find
  // the right row by its name.
  second->setText(0, QStringLiteral("Untitled.htm"));

  // Properties shows and changes the second row.
  const QString target = path("two.htm");
  ASSERT_TRUE(writeBytes(target, "x"));
  // The handler is queued first because the Properties call does not return until its dialog is
  // closed; the handler fills in the fields and presses OK from inside that call.
  ui.expectModal("ProjectProperties", [&](QWidget& d) {
    ModalDriver::setText(d, "txtVersion", "2.0");
    ModalDriver::setText(d, "txtTarget", target);
    ModalDriver::click(d, "cmdOK");
  });
  w().view_properties_Click();
  EXPECT_EQ(fileRows(), (QStringList{"Untitled.htm|Webroot|TEXT/HTML|1.0|NOTSET1",
                                     "Untitled.htm|Webroot|TEXT/HTML|2.0|" + target}));

  // Delete takes the second node and its own row.
  ui.expectMsgBox("Are you sure you want to delete this item?", platform::vbYes);
  // The second node is still selected. Properties has replaced its row's Data, NOTSET2, with the
  // path of two.htm, so this also shows that the node finds its own row after that change.
  ProjectCommands::Delete(w());
  EXPECT_EQ(fileRows(), QStringList{"Untitled.htm|Webroot|TEXT/HTML|1.0|NOTSET1"});
  EXPECT_FALSE(node("NOTSET2"));
  EXPECT_TRUE(node("NOTSET1"));
}

TEST_F(ProjectTest, LabelEditsKeepTheirRowsInStep) {
  select("Webroot");
  ProjectCommands::NewFolder(w());
  ProjectCommands::NewFolder(w());
  ProjectCommands::NewFile(w(), NewFileKind::TextDocument);

  // The tree: a folder's own row gets the text, a file's own row the name.
  node("FOLDER2")->setText(0, QStringLiteral("Pictures"));
  node("NOTSET1")->setText(0, QStringLiteral("notes.txt"));
  // The root and the Web Root have no row in either table. Renaming them must leave both tables as
  // they are, and the project name in the header stays empty too.
  tree().rootNode()->setText(0, QStringLiteral("Renamed Project"));
  node("Webroot")->setText(0, QStringLiteral("Site"));
  EXPECT_EQ(folderRows(), (QStringList{"Webroot|FOLDER1|Untitled Folder", "Webroot|FOLDER2|Pictures"}));
  EXPECT_EQ(fileRows(), QStringList{"notes.txt|Webroot|TEXT/TEXT|1.0|NOTSET1"});
  EXPECT_EQ(session.header.ProjectName, QString());

  // The file table: the row's name changes, the node keeps its label and
  // still reaches its row.
  w().ListView1->rowAt(0)->setText(projectWindow::colFile, QStringLiteral("readme.txt"));
  EXPECT_EQ(node("NOTSET1")->text(0), QStringLiteral("notes.txt"));
  EXPECT_EQ(w().fileRow(node("NOTSET1")), w().ListView1->rowAt(0));
  // Only the first column is edited in place.
  EXPECT_TRUE(w().ListView1->rowAt(0)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(w().ListView2->rowAt(0)->flags() & Qt::ItemIsEditable);
}

// The caption is brought up to date by view_menu_Click, as the menu opens, and not by the expand
// command itself. That is why view_menu_Click is called before each reading of the text.
TEST_F(ProjectTest, TheViewItemNamesWhatItWillDo) {
  QTreeWidgetItem* root = tree().rootNode();
  w().view_menu_Click();
  EXPECT_EQ(w().expand_collapse->text(), QStringLiteral("&Expand"));  // no node selected: as it was
  select(root);
  w().expand_collapse_Click();
  EXPECT_TRUE(root->isExpanded());
  w().view_menu_Click();
  EXPECT_EQ(w().expand_collapse->text(), QStringLiteral("&Collapse"));
  w().expand_collapse_Click();
  EXPECT_FALSE(root->isExpanded());
  w().view_menu_Click();
  EXPECT_EQ(w().expand_collapse->text(), QStringLiteral("&Expand"));
}

TEST_F(ProjectTest, AColumnClickSortsAndTheNextReversesTheOrder) {
  for (const char* name : {"b.htm", "C.htm", "a.htm"})
    w().addFile({name, "Webroot", "TEXT/HTML", "", "", "1.0", QStringLiteral("/") + name}, kPageImage);
  auto names = [this] {
    QStringList out;
    for (const ProjectFileEntry& e : w().files()) out << e.FileName;
    return out;
  };
  w().ListView1->ColumnClick(projectWindow::colFile);
  // Case is ignored in the sort: by character code the capital C would come before a and b.
  // files() reads the table from top to bottom, so the names show the order on display.
  EXPECT_EQ(names(), (QStringList{"a.htm", "b.htm", "C.htm"}));
  w().ListView1->ColumnClick(projectWindow::colFile);
  EXPECT_EQ(names(), (QStringList{"C.htm", "b.htm", "a.htm"}));
  // A row added now takes its sorted place, and a save keeps the table's order.
  w().addFile({"bb.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "/bb.htm"}, kPageImage);
  EXPECT_EQ(names(), (QStringList{"C.htm", "bb.htm", "b.htm", "a.htm"}));
  // A click on another column starts in ascending order again, although the last sort was
  // descending. The point in /b.htm sorts before the second b of /bb.htm, which puts b.htm first.
  w().ListView1->ColumnClick(projectWindow::colData);
  EXPECT_EQ(names(), (QStringList{"a.htm", "b.htm", "bb.htm", "C.htm"}));
}

TEST_F(ProjectTest, TheFileMenuIsTheContextMenuWithEditInBold) {
  session.CreateProjectDoc();
  w().TreeView1_MouseUp(Qt::LeftButton, QPoint(10, 10));
  EXPECT_FALSE(w().popup_menu->isVisible());
  w().TreeView1_MouseUp(Qt::RightButton, QPoint(10, 10));
  // The menu opens without blocking, so it can be checked straight after the call. The same QMenu
  // also serves as the File menu, and Edit is its default item just while it is up as a context
  // menu; hiding it clears the default.
  EXPECT_TRUE(w().popup_menu->isVisible());
  EXPECT_EQ(w().popup_menu->defaultAction(), w().edit);
  w().popup_menu->hide();
  EXPECT_EQ(w().popup_menu->defaultAction(), nullptr);

  // The file table only while it has a selected row.
  w().ListView1_MouseDown(Qt::RightButton, QPoint(10, 10));
  EXPECT_FALSE(w().popup_menu->isVisible());
  w().addFile({"a.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "/a"}, kPageImage);
  w().ListView1->setCurrentItem(w().ListView1->rowAt(0));
  w().ListView1_MouseDown(Qt::RightButton, QPoint(10, 10));
  EXPECT_TRUE(w().popup_menu->isVisible());
  w().popup_menu->hide();
}

TEST_F(ProjectTest, PropertiesDialogsPutTheWindowOnTopWhereItWas) {
  session.CreateProjectDoc();
  w().move(40, 50);
  const QRect place = w().geometry();
  ui.expectMsgBox("Selected item has no properties.");
  select("Webroot");
  w().view_properties_Click();
  EXPECT_FALSE(w().windowFlags() & Qt::WindowStaysOnTopHint);
  ui.expectModal("NewProjDialog", [](QWidget& d) {
    EXPECT_FALSE(d.parentWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
    ModalDriver::click(d, "cmdCancel");
  });
  w().view_propys_Click();
  // Changing the flags of a Qt window hides it, so it has to be shown again and put back in place.
  // The visibility and geometry checks below fail if either step is left out.
  EXPECT_TRUE(w().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w().isVisible());
  EXPECT_EQ(w().geometry(), place);

  for (const char* key : {"Top", "Webroot", ""}) {
    ui.expectMsgBox("Selected item has no properties.");
    select(QLatin1String(key));
    // The empty key means that no node is selected; the selection is cleared outright here rather
    // than left to the lookup.
    if (!*key) tree().setCurrentItem(nullptr);
    w().view_properties_Click();
  }
}

TEST_F(ProjectTest, ClosingAsksAndYesSavesThroughTheFrame) {
  int saves = 0;
  session.ProjectSave = [&] { ++saves; };
  session.header.ProjectName = QStringLiteral("Earlier");
  session.CreateProjectDoc();
  ProjectFile(session).AddFile("a.htm", "Webroot", "TEXT/HTML", "1.0", "/a");

  ui.expectMsgBox("Are you sure you want to close this project and discard any changes you have made?",
                  platform::vbNo);
  // Answering No cancels the close event, so close() returns false, and the window and its row
  // stay without a save.
  EXPECT_FALSE(w().close());
  EXPECT_TRUE(w().isVisible());
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(w().ListView1->rowCount(), 1);
  EXPECT_EQ(ui.shown().back().title, QStringLiteral("Discard Changes?"));

  // Part of the question's text is enough to match it. Yes lets the window close and calls
  // ProjectSave once.
  ui.expectMsgBox("discard any changes", platform::vbYes);
  EXPECT_TRUE(w().close());
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(session.loadedWindow());
  // Shown again, it is a new project: nothing of the old header either.
  session.CreateProjectDoc();
  EXPECT_EQ(w().ListView1->rowCount(), 0);
  EXPECT_EQ(tree().nodeCount(), 2);
  EXPECT_EQ(session.header.ProjectName, QString());
  EXPECT_EQ(w().Tag, QString());
}

TEST_F(ProjectTest, ADroppedNodeInsertsItsTagAndDroppedTextItself) {
  editDlg* editor = app.newEditor();
  editor->projectShortcutText = [this] { return session.CreateShortcutText(); };
  editor->editBox()->setText(QStringLiteral("Go: "));
  // The caret goes behind the four characters of "Go: ", and the expected texts have the dropped
  // content inserted from there on.
  editor->editBox()->setSelStart(4);
  ProjectFile(session).AddFile("say \"hi\".htm", "Webroot", "TEXT/HTML", "1.0", "/site/hi.htm");
  select("/site/hi.htm");

  // The events go to the viewport, which is the widget that receives drags in a Qt scroll area.
  // They do not take ownership of the mime data, so it is deleted here after the drop.
  auto drop = [&](QMimeData* data) {
    QWidget* target = editor->editBox()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    delete data;
  };
  drop(tree().dragData());
  EXPECT_EQ(editor->editBox()->Text(), QStringLiteral("Go: <A HREF=\"say &quot;hi&quot;.htm\">"));
  auto* plain = new QMimeData;
  plain->setText(QStringLiteral(" and more"));
  drop(plain);
  EXPECT_EQ(editor->editBox()->Text(), QStringLiteral("Go: <A HREF=\"say &quot;hi&quot;.htm\"> and more"));

}

}  // namespace
