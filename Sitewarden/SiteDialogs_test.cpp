/*
 * Works the dialogs without showing them: fields are filled in directly, the click handlers are
 * called, and the project, the tree and the list are compared. The selection is made before a
 * dialog for an item or folder is built, because the dialog takes its contents from it. Message
 * boxes are queued before the click that raises them. For publishing, a small local server answers
 * as the transfer manager and a recorder notes the programs started, so the order of hand-over and
 * commands can be checked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "Sitewarden/BrowseDlg.h"
#include "Sitewarden/FolderProps.h"
#include "Sitewarden/ItemProperties.h"
#include "Sitewarden/ProjectProps.h"
#include "Sitewarden/PublishDlg.h"
#include "Sitewarden/ShortDate.h"
#include "Sitewarden/SitewardenTesting.h"
#include "Sitewarden/frmAbout.h"
#include "Sitewarden/frmFind.h"
#include "common/TransMan.h"
#include "common/TransManClient.h"
#include "platform/Folders.h"
#include "platform/LocalServer.h"
#include "tests/support/RecordingStarter.h"

// Three dialogs are opened on the same item in turn: one confirmed unchanged, one refused and then
// cancelled, and one confirmed with every text field changed.
TEST(ItemProperties, WritesTheRowAndTheItemOrRefusesATakenTarget) {
  SiteWindow s;
  s.use({"A|a|one=/s/one.htm,two=/s/two.htm"});
  const ItemRef one = s.w->project().FolderAt(1)->ItemAt(1);
  // An old date in both fields makes it visible which of the two OK moves.
  one->Created = one->Modified = QDate(1998, 3, 7);
  // The list keeps its own texts, so a change made directly to the item shows only after a
  // refresh.
  s.w->RefreshItemList();
  s.select(1, 1);
  {
    // Confirmed unchanged: only the modified date moves, to today.
    ItemProperties dialog(*s.w);
    EXPECT_EQ(dialog.txtTarget->text(), "/s/one.htm");
    EXPECT_EQ(dialog.txtType->currentText(), "text/html");
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(one->Modified, QDate::currentDate());
    EXPECT_EQ(one->Created, QDate(1998, 3, 7));
    EXPECT_EQ(one->Description, "one");
    // Column 4 shows the modified date and column 3 the created one, so the row must follow the
    // item in the first and keep the second.
    EXPECT_EQ(s.w->ListView1->column(1, 4), DashedDate(QDate::currentDate()));
    EXPECT_EQ(s.w->ListView1->column(1, 3), "3/7/1998");
  }
  {
    // The target of another row is refused; the dialog stays and nothing changes.
    ItemProperties dialog(*s.w);
    dialog.txtName->setText("renamed");
    dialog.txtTarget->setText("/s/two.htm");
    // Row 2 already has /s/two.htm. The check comes before anything is written, so the new name is
    // not stored either.
    s.ui.expectMsgBox("This file is already an item of this folder.");
    dialog.cmdOK_Click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(one->Description, "one");
    EXPECT_EQ(s.w->ListView1->label(1), "one");
    // A target chosen with "..." and then Cancel: nothing changes either.
    s.ui.expectOpen("/s/three.gif", "Choose Target");
    // The chosen file goes only into the text box; the item keeps /s/one.htm until OK.
    dialog.cmdChoose_Click();
    EXPECT_EQ(dialog.txtTarget->text(), "/s/three.gif");
    dialog.cmdCancel->click();
    EXPECT_EQ(one->Filename, "/s/one.htm");
  }
  ItemProperties dialog(*s.w);
  dialog.txtName->setText("Front");
  dialog.txtTarget->setText("/s/front.gif");
  // The type is free text, not only a choice from the box.
  dialog.txtType->setEditText("image/gif");
  dialog.txtVersion->setText("2.0");
  dialog.txtComments->setText("new front");
  dialog.cmdOK_Click();
  EXPECT_EQ(one->Filename, "/s/front.gif");
  EXPECT_EQ(one->ItemType, "image/gif");
  EXPECT_EQ(one->Version, "2.0");
  EXPECT_EQ(one->Comments, "new front");
  // The row is written along with the item: the label is the name, column 1 the target and column
  // 6 the comments.
  EXPECT_EQ(s.w->ListView1->label(1), "Front");
  EXPECT_EQ(s.w->ListView1->column(1, 1), "/s/front.gif");
  EXPECT_EQ(s.w->ListView1->column(1, 6), "new front");
  EXPECT_EQ(s.ui.pending(), 0);
}

// The first two names differ only in case, so a rename that looked the folder up by name would hit
// folder 1 instead of the selected folder 2.
TEST(FolderProps, RenamesTheNodesOwnFolderOrRefusesATakenPath) {
  SiteWindow s;
  s.use({"Images|img|a=/s/a.gif", "IMAGES|img2|", "Other||"});
  s.select(2);
  FolderProps dialog(*s.w);
  EXPECT_EQ(dialog.txtName->text(), "IMAGES");
  EXPECT_EQ(dialog.txtPath->text(), "img2");
  EXPECT_FALSE(dialog.chkLock->isVisible());
  dialog.txtName->setText("Pictures");
  dialog.txtPath->setText("img");
  s.ui.expectMsgBox("Path already exists.");
  // The path img belongs to folder 1. The refusal drops the whole change, so the node keeps the
  // name IMAGES and the key img2.
  dialog.cmdOK_Click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.w->TreeView1->nodeOf(2)->text(0), "IMAGES");
  EXPECT_EQ(FolderTree::key(s.w->TreeView1->nodeOf(2)), "img2");
  // The empty path is no key: two folders may have it.
  dialog.txtPath->setText("");
  // Folder 3 already has an empty path, yet this is accepted, since HasPath never reports an empty
  // path as taken.
  dialog.cmdOK_Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.w->project().FolderAt(2)->FolderName, "Pictures");
  EXPECT_EQ(s.w->project().FolderAt(1)->FolderName, "Images");
  EXPECT_EQ(s.w->TreeView1->nodeOf(2)->text(0), "Pictures");
  // The status bar shows the project's name and the folder's, so it has to change with the rename.
  EXPECT_EQ(s.w->StatusBar1->text(), "Untitled Project/Pictures");
  EXPECT_EQ(s.ui.pending(), 0);
}

TEST(ProjectProps, OffersEveryItemAsIndexFileAndRenamesTheRoot) {
  SiteWindow s;
  {
    s.w->project().Project.IndexFile = "/stored.htm";
    ProjectProps dialog(*s.w);
    // A project without items offers no choices, but the stored index file must still appear as
    // the box's text, or OK would lose it.
    EXPECT_EQ(dialog.comIndex->count(), 0);
    EXPECT_EQ(dialog.comIndex->currentText(), "/stored.htm");
    EXPECT_EQ(dialog.TabStrip1->tabText(0), "General");
    EXPECT_EQ(dialog.TabStrip1->tabText(1), "Version");
  }
  s.use({"Pages|/|index.htm=/s/index.htm,about.htm=/s/about.htm", "Images|images|logo.gif=/s/logo.gif"});
  ProjectProps dialog(*s.w);
  QStringList entries;
  for (int i = 0; i < dialog.comIndex->count(); ++i) entries << dialog.comIndex->itemText(i);
  // An entry joins the folder's path and the item: "/" gives /index.htm and images gives
  // images/logo.gif. The entries are sorted, as index.htm was added before about.htm.
  EXPECT_EQ(entries, (QStringList{"/about.htm", "/index.htm", "images/logo.gif"}));
  EXPECT_EQ(dialog.txtVersion->text(), "1.0");
  dialog.txtName->setText("Harbour");
  dialog.comIndex->setEditText("/index.htm");
  dialog.txtCreator->setText("me");
  dialog.txtNotes->setText("notes");
  dialog.cmdOK_Click();
  const ProjectHeader& h = s.w->project().Project;
  EXPECT_EQ(h.Name, "Harbour");
  EXPECT_EQ(h.IndexFile, "/index.htm");
  EXPECT_EQ(h.Creator, "me");
  EXPECT_EQ(h.Notes, "notes");
  // The tree's root shows the project's name, so OK has to update it too.
  EXPECT_EQ(s.w->TreeView1->rootNode()->text(0), "Harbour");
}

// Walks one search window through hits, misses and new searches. Each Find goes on from where the
// last one stopped, so the order of the clicks below matters.
TEST(frmFind, FindsWholeFieldsFromTheLastHitOn) {
  SiteWindow s;
  // The first folder mixes exact matches in different case with near misses; the others hold runs
  // of one title, and the last has the searched text as its folder name.
  s.use({"Site|/|index.htm=/s/INDEX.HTM,INDEX.HTM=/s/a.htm,index.html=/s/b.htm,old-index.htm=/s/c.htm",
         "Same|same|dup=/s/1,dup=/s/2,dup=/s/3", "Next|next|dup=/s/4,other=/s/5", "dup|dupfolder|dup=/s/6"});
  s.w->project().FolderAt(1)->ItemAt(2)->Comments = "has a comment";
  frmFind find(*s.w);
  const QString notFound = QStringLiteral("The item you specified was not found.");
  // A hit is read back from the window's selection as folder and row; row 0 means that the folder
  // itself was found.
  const auto hit = [&] { return std::make_pair(s.w->selectedFolder(), s.w->selectedRow()); };
  using Hit = std::pair<int, int>;

  // Nothing checked: nothing found.
  find.txtFind->setText("dup");
  s.ui.expectMsgBox(notFound);
  // The text is dup, which exists, but no field to look in is chosen yet, so there is nothing to
  // compare it with.
  find.cmdFind_Click();

  // Whole texts in any case, not parts.
  find.setLookIn(2, true);
  find.txtFind->setText("index.htm");
  find.cmdFind_Click();
  EXPECT_EQ(hit(), Hit(1, 1));
  find.cmdFind_Click();
  EXPECT_EQ(hit(), Hit(1, 2));
  s.ui.expectMsgBox(notFound);
  // The search goes on from row 3. index.html and old-index.htm only contain the text or resemble
  // it, so it ends without a hit.
  find.cmdFind_Click();

  // Three items of one name, one in the next folder, then the folder that
  // has the name itself (and an item of it): found in order, then over.
  find.cmdNewSearch_Click();
  EXPECT_EQ(find.txtFind->text(), "");
  find.txtFind->setText("DUP");
  // Number 0 adds the folder names, which makes the last hit below, folder 4 with row 0, possible.
  find.setLookIn(0, true);
  find.setLookIn(2, true);
  const Hit order[] = {{2, 1}, {2, 2}, {2, 3}, {3, 1}, {4, 0}};
  for (const Hit& h : order) {
    find.cmdFind_Click();
    EXPECT_EQ(hit(), h);
  }
  s.ui.expectMsgBox(notFound);
  find.cmdFind_Click();
  // A search that ran out starts over at folder 1, so the next Find gives the first hit, row 1 of
  // folder 2, again.
  EXPECT_EQ(find.resumeFolder(), 1);
  find.cmdFind_Click();
  EXPECT_EQ(hit(), Hit(2, 1));

  // After the last item of a folder, the next Find starts at the first item
  // of the following folder.
  find.cmdFind_Click();
  find.cmdFind_Click();
  EXPECT_EQ(hit(), Hit(2, 3));
  EXPECT_EQ(find.resumeFolder(), 3);
  EXPECT_EQ(find.resumeItem(), 1);

  // An empty text with Item Notes finds the items without comments.
  find.cmdNewSearch_Click();
  find.setLookIn(8, true);
  find.cmdFind_Click();
  EXPECT_EQ(hit(), Hit(1, 1));
  find.cmdFind_Click();
  // Item 2 was given a comment above, so the search passes from item 1 to item 3.
  EXPECT_EQ(hit(), Hit(1, 3));
  // Dates compare in the short form.
  find.cmdNewSearch_Click();
  find.setLookIn(5, true);
  // The items were made today, so today's date in the short form matches the very first one.
  find.txtFind->setText(ShortDateText(QDate::currentDate()));
  find.cmdFind_Click();
  EXPECT_EQ(hit(), Hit(1, 1));
  EXPECT_EQ(s.ui.pending(), 0);
  EXPECT_TRUE(find.windowFlags() & Qt::WindowStaysOnTopHint);
}

// The modifiers of the last key event decide: letting one of the three go before the double click
// hides the credits again.
TEST(frmAbout, ShowsTheVersionAndTheCreditsOnlyForAllThreeKeys) {
  ScriptedUi ui;
  constexpr int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
  const struct {
    const char* name;
    std::vector<int> keys;  // the modifiers of each key event, in turn
    bool credits;
  } cases[] = {{"Ctrl and Alt", {ctrl, ctrl | alt}, false},
               {"all three, then Shift let go", {shift | ctrl | alt, ctrl | alt}, false},
               {"all three", {ctrl, shift | ctrl | alt}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmAbout about;
    EXPECT_EQ(about.lblVersion->text(), "Version 1.0.3");
    for (int m : c.keys) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::KeyboardModifiers(m));
      // The event goes to the button, not to the form, so the form must also notice keys that
      // arrive at its children.
      QCoreApplication::sendEvent(about.cmdOK, &press);
    }
    if (c.credits) ui.expectMsgBox("Greetings");
    about.picIcon_DblClick();
    // The form is never shown, so isVisible() would always be false; isVisibleTo() tells whether
    // the text would show with the form.
    EXPECT_EQ(about.Text1->isVisibleTo(&about), c.credits);
    EXPECT_EQ(about.Timer1.isActive(), c.credits);
    EXPECT_EQ(ui.pending(), 0);
    if (c.credits) {
      // The ticks are called by hand, so the test need not wait for the timer; two of them bring
      // the cursor to position 20.
      about.Timer1_Timer();
      about.Timer1_Timer();
      EXPECT_EQ(about.Text1->textCursor().position(), 20);
    }
  }
}

namespace {

// A transfer manager that only listens: it records each Upload and answers
// as told.
struct FakeTransMan {
  platform::LocalServer server;
  std::vector<UploadArguments> uploads;
  // While this is empty uploads succeed; a text in it becomes the failure's message.
  std::optional<QString> refusal;
  explicit FakeTransMan(const QString& socket) : server(socket) {
    // The handler keeps this pointer, so the object must stay where it was built for as long as
    // the server can call it.
    server.setHandler([this](const platform::LocalRequest& r) {
      // Ready is answered before anything is recorded, so uploads holds only real hand-overs.
      if (r.method == "Ready") return platform::LocalResponse::success(true);
      if (auto a = UploadArguments::fromWire(r.arguments)) uploads.push_back(*a);
      // The upload has been recorded by now, so a refused one counts in uploads as well.
      return refusal ? platform::LocalResponse::failure(*refusal) : platform::LocalResponse::success();
    });
    // Listening starts last, so no request can arrive before the handler is set.
    server.listen();
  }
};

}  // namespace

// Follows a publish from the dialog's checks over the hand-over to the start of the commands, then
// repeats it with the default options, with a refusal and with Cancel.
TEST(PublishDlg, HandsTheSavedProjectOverThenStartsTheCommands) {
  SiteWindow s;
  RecordingStarter starter;
  // The folder must exist before the server can create its socket in it.
  QDir().mkpath(s.folders.runtimeDir());
  FakeTransMan fake(s.folders.runtimeDir() + "/fake.sock");
  // The window must look for the transfer manager at the fake's socket; this is set before a
  // dialog publishes.
  s.w->transManActivation.socketPath = fake.server.socketPath();
  s.w->setProjectPath("/home/me/site.tnp");
  {
    PublishDlg dialog(*s.w);
    EXPECT_TRUE(dialog.optPub[0]->isChecked());
    EXPECT_FALSE(dialog.optPub[1]->isEnabled());
    EXPECT_FALSE(dialog.txtURL->isEnabled());
    EXPECT_EQ(dialog.txtURL->text(), "http://");
    EXPECT_FALSE(dialog.cmdAdvanced->isEnabled());
    // No target, or one that is no full path: refused, the dialog stays.
    for (const char* target : {"", "web", "C:\\web\\"}) {
      // None of the three begins with "/": one is empty, one is relative and one has a drive
      // letter.
      dialog.txtFolder->setText(target);
      s.ui.expectMsgBox("Type a folder name, or push the three dot button to browse for one.");
      dialog.cmdPublish_Click();
      EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(fake.uploads.empty());
    dialog.txtFolder->setText("/srv/web/");
    dialog.chkCreateFolders->setChecked(false);
    dialog.chkOverwrite->setChecked(false);
    dialog.chkSiteinfo->setChecked(false);
    dialog.txtCommands->setPlainText("/bin/echo \"first one\"\n\n/opt/tools/tidy --all");
    dialog.cmdPublish_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The trailing separator is taken off, in the box as well as in the upload: /srv/web/ becomes
    // /srv/web.
    EXPECT_EQ(dialog.txtFolder->text(), "/srv/web");
  }
  ASSERT_EQ(fake.uploads.size(), 1u);
  const UploadArguments& a = fake.uploads[0];
  EXPECT_EQ(a.Filename, "/home/me/site.tnp");
  EXPECT_EQ(a.iType, 0);
  EXPECT_EQ(a.lpLocationData, "/srv/web");
  EXPECT_EQ(std::tuple(a.bCreateFolders, a.bOverwrite, a.bInfoFile), std::tuple(0, 0, 0));
  // The commands are not handed over although some were typed; the dialog's side starts them
  // itself, as the recorder shows.
  EXPECT_EQ(a.Commands, "");
  EXPECT_FALSE(a.Port || a.UserName || a.Password || a.Proxy);
  // Three lines were typed, and the empty one is skipped, which leaves two starts.
  ASSERT_EQ(starter.starts().size(), 2u);
  EXPECT_EQ(starter.describe(0), "/bin/echo first one");
  // The quotes hold the two words together as one argument and are not part of it.
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{"first one"});
  EXPECT_EQ(starter.describe(1), "/opt/tools/tidy --all");
  QFile commands(platform::programFolder() + "/~sitewrd.tmp");
  ASSERT_TRUE(commands.open(QIODevice::ReadOnly));
  // The file keeps the text as typed, empty line included, with one CR LF added at the end.
  EXPECT_EQ(commands.readAll(), QByteArray("/bin/echo \"first one\"\n\n/opt/tools/tidy --all\r\n"));

  // With the options left on and no commands: 1, 1, 1 and nothing started.
  starter.clear();
  {
    PublishDlg dialog(*s.w);
    dialog.txtFolder->setText("/");
    dialog.cmdPublish_Click();
    // The root is nothing but a separator; taking it off would leave an empty target.
    EXPECT_EQ(dialog.txtFolder->text(), "/");
  }
  ASSERT_EQ(fake.uploads.size(), 2u);
  EXPECT_EQ(std::tuple(fake.uploads[1].bCreateFolders, fake.uploads[1].bOverwrite, fake.uploads[1].bInfoFile),
            std::tuple(1, 1, 1));
  EXPECT_EQ(fake.uploads[1].lpLocationData, "/");
  EXPECT_TRUE(starter.starts().empty());

  // A refusal is said, and no command runs.
  fake.refusal = "Another project is being published.  Publish this project when it has finished.";
  {
    PublishDlg dialog(*s.w);
    dialog.txtFolder->setText("/srv/web");
    dialog.txtCommands->setPlainText("/bin/echo after");
    s.ui.expectMsgBox("Another project is being published.");
    dialog.cmdPublish_Click();
  }
  // The recorder was cleared before the second publish, so an empty list shows that the refusal
  // kept /bin/echo from starting.
  EXPECT_TRUE(starter.starts().empty());
  // Cancel publishes nothing.
  {
    PublishDlg dialog(*s.w);
    dialog.txtFolder->setText("/srv/web");
    dialog.cmdCancel->click();
  }
  // The refused upload reached the server and the cancelled one did not: 2 + 1 = 3.
  EXPECT_EQ(fake.uploads.size(), 3u);
  EXPECT_EQ(s.ui.pending(), 0);
}

TEST(BrowseDlg, PutsTheOpenFolderIntoTheFolderBox) {
  SiteWindow s;
  s.w->setProjectPath("/x.tnp");
  PublishDlg publish(*s.w);
  const QString folder = s.folders.root() + "/pub";
  // The folder is created first so that the browser has a real one to open.
  QDir().mkpath(folder);
  {
    BrowseDlg browse(publish);
    EXPECT_EQ(browse.Drive1->count(), 2);
    EXPECT_EQ(browse.Drive1->itemText(0), "/");
    browse.openFolder(folder);
    browse.cmdOK_Click();
    EXPECT_EQ(publish.txtFolder->text(), folder);
  }
  {
    // The root keeps its one separator.
    BrowseDlg browse(publish);
    // The home folder may be missing where the tests run, and it has to exist to be opened by the
    // choice below.
    QDir().mkpath(QDir::homePath());
    // A combo box reports only a change of its entry, so going by way of the home folder makes the
    // choice of "/" a real change.
    browse.Drive1->setCurrentText(QDir::homePath());
    browse.Drive1->setCurrentText("/");
    browse.cmdOK_Click();
    EXPECT_EQ(publish.txtFolder->text(), "/");
  }
  BrowseDlg browse(publish);
  browse.openFolder(folder);
  browse.cmdCancel->click();
  // The box still has the "/" of the block before, although another folder was open at Cancel.
  EXPECT_EQ(publish.txtFolder->text(), "/");
}
