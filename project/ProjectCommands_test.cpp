#include "project/ProjectCommands.h"

#include <QFile>

#include "frame/shared/Settings.h"
#include "project/ProjectTesting.h"

namespace {

using namespace ProjectFormat;
using ProjectCommands::NewFileKind;

// The shared project holds one folder and five files, which with the project root and the web root
// makes eight nodes.
struct Commands : ProjectTest {
  QString page = path("index.htm");
  void SetUp() override {
    // The base set-up comes first, since the rows below go into its window.
    ProjectTest::SetUp();
    ASSERT_TRUE(writeBytes(page, "<P>Hello</P>\r\n<P>again</P>\r\n"));
    w().addFolder({"Webroot", "FOLDER1", "Pages"});
    // The last value is the file's Data and also the key that select() takes. Of these files only
    // index.htm is written to disk, and NOTSET2 stands for an untargeted one. The order matters as
    // well, because the double-click test addresses rows 0 and 1.
    w().addFile({"index.htm", "Webroot", "TEXT/HTML", "", "", "1.0", page}, kPageImage);
    w().addFile({"draft.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "NOTSET2"}, kPageImage);
    w().addFile({"logo.gif", "Webroot", "IMAGE/GIF", "", "", "1.0", path("logo.gif")}, kPictureImage);
    w().addFile({"gone.txt", "FOLDER1", "TEXT/TEXT", "", "", "1.0", path("gone.txt")}, kTextImage);
    w().addFile({"my movie.avi", "FOLDER1", "VIDEO/AVI", "", "", "1.0", path("my movie.avi")}, kOtherImage);
  }
  editDlg* active() { return app.activeEditor(); }
};

TEST_F(Commands, EditOpensByTheKindOfTheNode) {
  // An untargeted page gets a new empty document.
  select("NOTSET2");
  ProjectCommands::Edit(w());
  // The window count goes from 0 to 1 here and to 2 with the targeted page, then must stay at 2
  // for everything that opens no editor.
  ASSERT_TRUE(active());
  EXPECT_EQ(app.windows.size(), 1u);
  EXPECT_EQ(active()->editBox()->Text(), QString());
  // A targeted page opens its target; Send To > Code Editor does the same.
  select(page);
  // The menu entry is triggered instead of calling Edit, which also proves that it is connected.
  w().sendto_code->trigger();
  ASSERT_EQ(app.windows.size(), 2u);
  EXPECT_EQ(active()->Caption(), page);
  EXPECT_TRUE(active()->editBox()->Text().contains(QStringLiteral("Hello")));
  // A picture is not edited; a folder has no file to open.
  ui.expectMsgBox("Picture editing is not currently supported in Tessarin.");
  select(path("logo.gif"));
  ProjectCommands::Edit(w());
  for (const char* key : {"FOLDER1", "Webroot", "Top"}) {
    select(QLatin1String(key));
    ProjectCommands::Edit(w());
  }
  // The folder, the web root and the project root beep once each. The picture answers with a box
  // and adds no beep.
  EXPECT_EQ(ui.beeps(), 3);
  // Any other file goes to the desktop's program for it, opened and not run.
  select(path("my movie.avi"));
  ProjectCommands::Edit(w());
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].kind, QStringLiteral("desktop"));
  // The blank in the name must not split the path into two arguments.
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{path("my movie.avi")});
  EXPECT_EQ(app.windows.size(), 2u);
}

TEST_F(Commands, ADoubleClickOnARowOpensThatRowsTarget) {
  // No node is selected first: the row alone decides what opens. Row 0 is index.htm and row 1 the
  // untargeted draft.htm, which gives an empty document.
  w().ListView1_DblClick(w().ListView1->rowAt(0));
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->Caption(), page);
  w().ListView1_DblClick(w().ListView1->rowAt(1));
  EXPECT_EQ(app.windows.size(), 2u);
  EXPECT_EQ(active()->editBox()->Text(), QString());
}

TEST_F(Commands, PrintTellsWhyItCannotAndPrintsTheOpenedTarget) {
  const struct {
    const char* key;
    const char* message;
  } refused[] = {{"FOLDER1", "Cannot print a folder."},
                 {"Webroot", "Cannot print a folder."},
                 {"Top", "Cannot print a project declaration."},
                 {"logo.gif", "Cannot print an image."},
                 {"NOTSET2", "This file is not targeted.  Target this file to continue."},
                 {"gone.txt",
                  "This file does not exist.  You must make sure this file exists before you can print it."}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.key);
    const QString key = QLatin1String(r.key);
    // Keys with a dot are file names and become full paths, while FOLDER1, Webroot, Top and
    // NOTSET2 are keys as they stand.
    select(key.contains('.') ? path(key) : key);
    ui.expectMsgBox(QLatin1String(r.message));
    ProjectCommands::Print(w());
    // Nothing pending means the announced box did appear.
    EXPECT_EQ(ui.pending(), 0);
  }
  // Checked once after all six refusals: none of them may have opened a window or reached the
  // printer.
  EXPECT_TRUE(printer.calls().empty());
  EXPECT_TRUE(app.windows.empty());

  select(page);
  ProjectCommands::Print(w());
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->Caption(), page);
  // The line breaks are not part of the printed lines, and the one at the end of the file adds no
  // empty third line.
  EXPECT_EQ(printer.lines(), (std::vector<QString>{"<P>Hello</P>", "<P>again</P>"}));
  // The lines must lie within one complete print job, from startDoc to endDoc.
  EXPECT_EQ(printer.kinds().front(), QStringLiteral("startDoc"));
  EXPECT_EQ(printer.kinds().back(), QStringLiteral("endDoc"));
}

TEST_F(Commands, PrintPrintsOnlyAWindowTheOpenMade) {
  // A template made no window here: the document that was active is not
  // printed in its place.
  editDlg* other = app.newEditor();
  other->editBox()->setText(QStringLiteral("someone else's page"));
  const QString templ = path("letter.htp");
  ASSERT_TRUE(writeBytes(templ, "x"));
  w().addFile({"letter.htp", "Webroot", "TEXT/HTML", "", "", "1.0", templ}, kPageImage);
  // The template exists and is targeted, so Print gets past every refusal and does call the open.
  select(templ);
  ProjectCommands::Print(w());
  // The template was run, yet the active window is still the other document, so Print must stop
  // before the printer.
  EXPECT_EQ(app.templatesRun, QStringList{templ});
  EXPECT_TRUE(printer.calls().empty());
}

TEST_F(Commands, SendToStartsTheEntryWithTheFileAsOneArgument) {
  // The entry is stored before a second session is made, and it is that session's window whose
  // menu is used.
  WriteSetting(QString(), "SendTo", "NumApps", "1");
  WriteSetting(QString(), "SendTo", "App1N", "Viewer");
  WriteSetting(QString(), "SendTo", "App1T", "\"/opt/my tools/viewer\" --read-only");
  ProjectSession s(app);
  projectWindow& win = s.window();
  // The blank and the "--delete" in this target would show up as extra arguments if the command
  // line were built by joining text.
  win.addFile({"my page.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "/site/my page.htm --delete"}, kPageImage);
  win.addFile({"draft.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "NOTSET2"}, kPageImage);
  win.TreeView1->setCurrentItem(win.TreeView1->node("/site/my page.htm --delete"));
  win.applist[0]->trigger();
  win.TreeView1->setCurrentItem(win.TreeView1->node("NOTSET2"));
  win.applist[0]->trigger();
  win.TreeView1->setCurrentItem(win.TreeView1->node("Webroot"));  // no row: nothing starts
  win.applist[0]->trigger();
  // Three triggers give two starts, since the web root has no file row.
  ASSERT_EQ(starter.starts().size(), 2u);
  // The quotes keep the blank inside the program's path and are dropped. The entry's own option
  // comes before the file.
  EXPECT_EQ(starter.starts()[0].program, QStringLiteral("/opt/my tools/viewer"));
  EXPECT_EQ(starter.starts()[0].arguments, (QStringList{"--read-only", "/site/my page.htm --delete"}));
  EXPECT_EQ(starter.starts()[0].windowState, platform::vbNormalFocus);
  EXPECT_EQ(starter.starts()[1].arguments, (QStringList{"--read-only", "NOTSET2"}));

  // From here the program fails to start, and the user must be told.
  starter.failFor(QStringLiteral("/opt/my tools/viewer"));
  win.TreeView1->setCurrentItem(win.TreeView1->node("NOTSET2"));
  ui.expectMsgBox("The program could not be started.");
  win.applist[0]->trigger();
}

TEST_F(Commands, CreateShortcutPutsTheOpeningTagOnTheClipboard) {
  // The header's name differs from the root node's text, to show that the tag is built from the
  // node.
  session.header.ProjectName = QStringLiteral("ignored");
  tree().setNodeText(tree().rootNode(), QStringLiteral("My Site"));
  ProjectFile(session).AddFile("say \"hi\".htm", "Webroot", "TEXT/HTML", "1.0", "/hi");
  const struct {
    // The link is the node's text, not its key or target. Quotes in a name are written as &quot;
    // so that they do not end the attribute early.
    QString key;
    const char* clipboard;
  } cases[] = {{page, "<A HREF=\"index.htm\">"},
               {"/hi", "<A HREF=\"say &quot;hi&quot;.htm\">"},
               {"FOLDER1", "<A HREF=\"Pages\">"},
               {"Top", "<A HREF=\"My Site\">"}};
  for (const auto& c : cases) {
    select(c.key);
    ui.expectMsgBox("An HTML shortcut to this document has been copied to the clipboard.  Choose Paste from the "
                    "edit menu to paste it into your document.");
    ProjectCommands::CreateShortcut(w());
    EXPECT_EQ(ui.clipboardText(), QLatin1String(c.clipboard));
  }
  // A known text goes in first, so that an unchanged clipboard can be recognised.
  ui.setClipboardText(QStringLiteral("kept"));
  tree().setCurrentItem(nullptr);
  ProjectCommands::CreateShortcut(w());
  EXPECT_EQ(ui.clipboardText(), QStringLiteral("kept"));
}

TEST_F(Commands, DeletingAFolderTakesEverythingBelowItAndSavesClean) {
  // FOLDER2 and its file lie two levels down and must go with FOLDER1. FOLDER3 is a sibling and
  // must stay.
  w().addFolder({"FOLDER1", "FOLDER2", "Sub"});
  w().addFile({"deep.htm", "FOLDER2", "TEXT/HTML", "", "", "1.0", "/deep"}, kPageImage);
  w().addFolder({"Webroot", "FOLDER3", "Other"});
  select("FOLDER1");
  ui.expectMsgBox("Are you sure you want to delete this item?  All of its subitems will be deleted too!",
                  platform::vbNo);
  ProjectCommands::Delete(w());
  // After a No all six files remain: the five of the fixture and deep.htm.
  EXPECT_EQ(w().ListView1->rowCount(), 6);
  ui.expectMsgBox("All of its subitems will be deleted too!", platform::vbYes);
  ProjectCommands::Delete(w());
  EXPECT_EQ(folderRows(), QStringList{"Webroot|FOLDER3|Other"});
  EXPECT_EQ(fileRows(),
            (QStringList{"index.htm|Webroot|TEXT/HTML|1.0|" + page, "draft.htm|Webroot|TEXT/HTML|1.0|NOTSET2",
                         "logo.gif|Webroot|IMAGE/GIF|1.0|" + path("logo.gif")}));
  EXPECT_FALSE(node("FOLDER2"));
  EXPECT_FALSE(node("/deep"));
  // The six nodes left are the project root, the web root, FOLDER3 and three files.
  EXPECT_EQ(tree().nodeCount(), 6);
  EXPECT_EQ(ui.shown().back().style, platform::vbYesNo | platform::vbExclamation);

  // Saving and reading back shows that no leftover row refers to a removed folder: the reopened
  // project has the same six nodes.
  ASSERT_TRUE(save(path("after.ztp")));
  ProjectSession fresh(app);
  ProjectFile again(fresh);
  again.setProjectFile(path("after.ztp"));
  EXPECT_TRUE(again.OpenProject());
  EXPECT_EQ(fresh.window().TreeView1->nodeCount(), 6);
}

TEST_F(Commands, DeleteOfTheRootsAndOfNothing) {
  const QString failed = QStringLiteral("Delete failed, most likely due to the lack of a selected node.");
  // The web root: its question, then the failure.
  select("Webroot");
  // Yes is answered, and the deletion still fails because the web root has no row in the folder
  // table.
  ui.expectMsgBox("All of its subitems will be deleted too!", platform::vbYes).expectMsgBox(failed);
  ProjectCommands::Delete(w());
  EXPECT_EQ(ui.shown().back().title, QStringLiteral("Error"));
  EXPECT_EQ(ui.shown().back().style, platform::vbCritical);
  tree().setCurrentItem(nullptr);
  ui.expectMsgBox(failed);
  ProjectCommands::Delete(w());

  // The project root of a project never read from a file.
  const int nodes = tree().nodeCount();
  select("Top");
  // Three runs go one step further each: No to the first question, then No to the second, then Yes
  // to both. The last one fails because this project has no file to remove.
  ui.expectMsgBox("You are about to delete the entire project.  Proceed?", platform::vbNo);
  ProjectCommands::Delete(w());
  ui.expectMsgBox("entire project.  Proceed?", platform::vbYes).expectMsgBox("Really delete", platform::vbNo);
  ProjectCommands::Delete(w());
  ui.expectMsgBox("entire project.  Proceed?", platform::vbYes)
      .expectMsgBox("Really delete entire project?", platform::vbYes)
      .expectMsgBox(failed);
  ProjectCommands::Delete(w());
  EXPECT_EQ(tree().nodeCount(), nodes);
  // The last box shown is the failure, so the second question is the one before it.
  EXPECT_EQ(ui.shown()[ui.shown().size() - 2].style, platform::vbYesNo | platform::vbCritical);
  EXPECT_EQ(ui.shown()[ui.shown().size() - 2].title, QStringLiteral("Really?"));
}

TEST_F(Commands, DeletingTheProjectDeletesItsFileAndClosesTheWindow) {
  // The fixture's project is saved and then opened in a session of its own, so that the window
  // knows a project file to delete. other.ztp and index.htm are there to prove that nothing else
  // is removed.
  ASSERT_TRUE(save(path("site.ztp")));
  ASSERT_TRUE(writeBytes(path("other.ztp"), "[Header]\r\n"));
  ProjectSession s(app);
  ProjectFile project(s);
  project.setProjectFile(path("site.ztp"));
  ASSERT_TRUE(project.OpenProject());
  projectWindow& win = s.window();
  win.TreeView1->setCurrentItem(win.TreeView1->rootNode());
  // The boxes are listed in the order they appear: two questions, the report, and the question
  // asked on closing, which is answered No.
  ui.expectMsgBox("entire project.  Proceed?", platform::vbYes)
      .expectMsgBox("Really delete entire project?", platform::vbYes)
      .expectMsgBox("Project has been deleted.")
      .expectMsgBox("discard any changes", platform::vbNo);
  ProjectCommands::Delete(win);
  EXPECT_FALSE(QFile::exists(path("site.ztp")));
  EXPECT_TRUE(QFile::exists(path("other.ztp")));
  EXPECT_TRUE(QFile::exists(page));
  // No to the close question: loaded, hidden, as it was.
  ASSERT_EQ(s.loadedWindow(), &win);
  EXPECT_FALSE(win.isVisible());
  // The project in memory outlives its file: all five file rows are still there.
  EXPECT_EQ(win.ListView1->rowCount(), 5);
}

}  // namespace
