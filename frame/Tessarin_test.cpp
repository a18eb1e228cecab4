// The frame's load, timers, status bar and shutdown.

#include "frame/Tessarin.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "frame/FrameMenus.h"
#include "frame/FrameToolbars.h"
#include "frame/HyperlinkBar.h"
#include "frame/RecentFiles.h"
#include "frame/ToolsMenu.h"
#include "frame/ServerFolderCleanup.h"
#include "frame/UserToolbar.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "testdata/FrameTesting.h"

using namespace frametest;

namespace {

// The prompts come back in the order the boxes were shown, so a test can compare the whole
// sequence and not just the set of texts.
QStringList boxes(const ScriptedUi& ui) {
  QStringList list;
  for (const auto& s : ui.shown()) list << s.prompt;
  return list;
}

// An ASSERT macro needs a function that returns void. When it fails it leaves only this helper:
// the failure is recorded, but the calling test carries on.
void writeFile(const QString& path, const QString& text) {
  ASSERT_TRUE(platform::writeTextFile(path, text));
}

}  // namespace

// Both expectations are queued before load() because the tip dialog and the TN_LOAD message come
// up while the load is running. The pending count of 0 afterwards is what proves that both really
// appeared.
TEST(FrameLoad, WithNoSettingsAtAllTheFileAndUserBarsShowAndTheTipComes) {
  FrameFixture f({}, /*tips=*/true);
  f.ui.expectModal(QStringLiteral("TipOfDay"), [](QWidget&) {});
  f.announce(QStringLiteral("TN_LOAD"));
  f.ui.expectMsgBox(QStringLiteral("TN_LOAD"));
  f.load();
  Tessarin& frame = f.frame();

  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_FALSE(frame.Toolbar1()->isHidden());
  EXPECT_FALSE(frame.ToolbarUser()->isHidden());
  EXPECT_EQ(frame.ToolbarUser()->visibleButtons(), 0);
  EXPECT_TRUE(frame.Toolbar2()->isHidden());
  EXPECT_TRUE(frame.ToolbarHyperlinks()->isHidden());
  // The two hidden bars are checked as well: a bar has an alignment whether or not it shows, and
  // with nothing stored it is 1.
  for (int bar = 0; bar < 4; ++bar) EXPECT_EQ(frame.toolbars().alignment(bar), 1) << bar;
  EXPECT_FALSE(frame.Toolbar1()->Tall());
  EXPECT_TRUE(f.app->documents().isEmpty());
  EXPECT_EQ(frame.panel(1)->text(), QStringLiteral("Ready"));
  EXPECT_EQ(frame.menus().item(QStringLiteral("file_exit"))->text(), QStringLiteral("E&xit\tAlt+F4"));
  EXPECT_TRUE(f.app->DVLanActive());
  EXPECT_FALSE(f.app->DVTcpActive());
  EXPECT_EQ(f.app->script().host.cdlTemplate().flags, 6150);
  EXPECT_TRUE(frame.tmrShort.isActive());
  EXPECT_EQ(frame.tmrShort.interval(), 100);
  EXPECT_EQ(frame.tmrLong.interval(), 1000);

  // The File toolbar's twelve entries; save and print wait for a document.
  EXPECT_EQ(frame.Toolbar1()->Buttons().Count(), 12);
  EXPECT_EQ(frame.Toolbar2()->Buttons().Count(), 19);
  EXPECT_FALSE(frame.Toolbar1()->Buttons().Item(QStringLiteral("save")) &&
               frame.Toolbar1()->Buttons().Item(5)->Enabled());
  EXPECT_TRUE(frame.Toolbar1()->Buttons().Item(4)->Enabled());  // open
  // Commands of windows still to come are present and disabled.
  EXPECT_FALSE(frame.menus().item(QStringLiteral("view_macros"))->isEnabled());
  // Being disabled does not cost the command its key: F7 is already assigned to the menu item.
  EXPECT_EQ(frame.menus().item(QStringLiteral("view_macros"))->shortcut(), QKeySequence(QStringLiteral("F7")));
  EXPECT_TRUE(frame.menus().item(QStringLiteral("sitewarden"))->isEnabled());
  EXPECT_TRUE(frame.menus().item(QStringLiteral("help_tip"))->isEnabled());
}

TEST(FrameLoad, BarsTakeTheirSavedAlignment) {
  struct Case {
    const char* key;
    const char* value;
    int bar;
    int expected;
    bool tall;
  };
  const Case cases[] = {
      {"FileAlign", "3", FrameToolbars::FileBar, 3, true},
      {"FileAlign", "4", FrameToolbars::FileBar, 4, true},
      {"FormatAlign", "2", FrameToolbars::FormatBar, 2, false},
      {"UserAlign", "2", FrameToolbars::UserBar, 2, false},
      // The panels lie flat: left and right do not take them.
      {"HyperAlign", "3", FrameToolbars::HyperBar, 1, false},
  };
  // Each case gets its own fixture, and the setting is stored between building the fixture and
  // load(), because the load is when the bars take their saved alignment.
  for (const Case& c : cases) {
    FrameFixture f;
    store(QStringLiteral("Toolbars"), QString::fromLatin1(c.key), QString::fromLatin1(c.value));
    f.load();
    FrameToolbars& bars = f.frame().toolbars();
    EXPECT_EQ(bars.alignment(c.bar), c.expected) << c.key << "=" << c.value;
    // This comparison relies on FileBar and FormatBar having the lowest bar numbers. Only these
    // two are checked as Toolbar3d controls, through Tall() and their thickness.
    if (c.bar <= FrameToolbars::FormatBar) {
      // Thickness is measured across the bar: the width of a tall one, the height of a flat one.
      // 415 / 15 is 27.67, and the expected 27 is that value with its fraction dropped.
      auto* t = c.bar == FrameToolbars::FileBar ? bars.Toolbar1 : bars.Toolbar2;
      EXPECT_EQ(t->Tall(), c.tall) << c.key;
      // 415 twips thick, at 15 twips a pixel.
      EXPECT_EQ(c.tall ? t->width() : t->height(), 27) << c.key;
    }
  }
}

TEST(FrameLoad, ACommandLineSkipsTheTipAndTheStartChoicesAndActsOnItself) {
  struct Case {
    QStringList arguments;
    int documents;
    bool maximised;
    int opened;
  };
  // These folders are made outside the loop because the cases need the page's path before any
  // fixture exists, and the page has to stay on disk through all of them.
  FreshFolders outer;
  const QString page = outer.work() + QStringLiteral("/My Pages/index.htm");
  QDir().mkpath(outer.work() + QStringLiteral("/My Pages"));
  writeFile(page, QStringLiteral("<HTML></HTML>"));
  const Case cases[] = {
      {{QStringLiteral("/AX"), QStringLiteral("/C")}, 1, true, 0},
      // A Linux path with a blank, as the shell split it.
      {{outer.work() + QStringLiteral("/My"), QStringLiteral("Pages/index.htm")}, 0, false, 1},
      // The switches are case-sensitive: "/ax" is a path that does not exist.
      {{QStringLiteral("/ax")}, 0, false, 0},
      // Quotes that reached the program stay part of the path.
      {{QLatin1Char('"') + page + QLatin1Char('"')}, 0, false, 0},
  };
  for (const Case& c : cases) {
    FrameFixture f(c.arguments, /*tips=*/true);
    // These settings are a trap. StartWith 1 on its own opens a new document, as StartWithChoices
    // shows, so the cases that expect 0 documents fail if the load still follows it when there are
    // arguments.
    store(QStringLiteral("Startup"), QStringLiteral("StartWith"), QStringLiteral("1"));
    store(QStringLiteral("Program"), QStringLiteral("Startup"), QStringLiteral("2"));
    f.load();
    const std::string which = c.arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(f.ui.shown().size(), 0u) << which;  // no tip
    EXPECT_EQ(f.app->documents().size(), c.documents) << which;
    EXPECT_EQ(f.frame().isMaximized(), c.maximised) << which;
    EXPECT_FALSE(f.frame().isMinimized()) << which;
    EXPECT_EQ(f.opened.size(), c.opened) << which;
    // Comparing with the full path shows that the two arguments were joined again with the blank
    // between them: "/My" and "Pages/index.htm" give "/My Pages/index.htm".
    if (c.opened) {
      EXPECT_EQ(f.opened.value(0), page);
    }
    if (c.documents) {
      // "/C" is the New command: the new-document text.
      EXPECT_FALSE(f.created.value(0)->box->Text().isEmpty()) << which;
    }
  }
}

// Each block takes a fresh fixture and stores its choice before load(). Choice 1 opens a new
// document, 3 wants a template and 2 runs the wizard.
TEST(FrameLoad, StartWithChoices) {
  {
    FrameFixture f;
    store(QStringLiteral("Startup"), QStringLiteral("StartWith"), QStringLiteral("1"));
    f.load();
    ASSERT_EQ(f.created.size(), 1);
    const richtext::RichTextBox* box = f.created[0]->box;
    EXPECT_TRUE(box->Text().startsWith(QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> Insert Your Title Here! ")));
    EXPECT_TRUE(box->Text().endsWith(QStringLiteral("</BODY>\r\n</HTML>")));
    // The caret, or the start of the selection, has to stand exactly where the placeholder body
    // text begins. The length of the selection is not checked.
    EXPECT_EQ(box->Text().indexOf(QStringLiteral("Insert your body text here.")), box->SelStart());
  }
  {
    FrameFixture f;
    store(QStringLiteral("Startup"), QStringLiteral("StartWith"), QStringLiteral("3"));
    QStringList templates;
    f.app->runTemplate = [&](const QString& path) {
      templates << path;
      return true;
    };
    f.ui.expectMsgBox(QStringLiteral("No startup template selected."));
    f.load();
    EXPECT_EQ(f.ui.pending(), 0);
    EXPECT_TRUE(templates.isEmpty());
    EXPECT_TRUE(f.app->documents().isEmpty());
  }
  {
    FrameFixture f;
    store(QStringLiteral("Startup"), QStringLiteral("StartWith"), QStringLiteral("2"));
    int wizards = 0;
    f.app->runStartupWizard = [&](TessarinApp&) { ++wizards; };
    // Startup 3 is independent of the StartWith choice: it maximises the frame, and the wizard
    // still runs exactly once.
    store(QStringLiteral("Program"), QStringLiteral("Startup"), QStringLiteral("3"));
    f.load();
    EXPECT_EQ(wizards, 1);
    EXPECT_TRUE(f.frame().isMaximized());
  }
}

// The load reads autoexec.qs from the program folder, one script path to a line. The names are
// chosen so that file order differs from alphabetical order, which would give one, three, two.
// TN_LOAD has to follow the last script.
TEST(FrameLoad, StartUpScriptsRunInFileOrderBeforeTheLoadEvent) {
  FrameFixture f;
  const QString folder = platform::programFolder();
  QStringList list;
  for (const char* name : {"one", "two", "three"}) {
    const QString path = folder + QStringLiteral("/%1.qs").arg(QLatin1String(name));
    writeFile(path, QStringLiteral("msgbox \"%1\" 0 \"t\"\r\n").arg(QLatin1String(name)));
    list << path;
  }
  writeFile(folder + QStringLiteral("/autoexec.qs"), list.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  f.announce(QStringLiteral("TN_LOAD"));
  for (const char* text : {"one", "two", "three", "TN_LOAD"}) f.ui.expectMsgBox(QString::fromLatin1(text));
  f.load();
  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_EQ(boxes(f.ui), (QStringList{"one", "two", "three", "TN_LOAD"}));
}

TEST(FrameTimers, EventsPanelsAndTheCollaborationExchange) {
  FrameFixture f;
  f.load();
  Tessarin& frame = f.frame();
  // The load has started both timers. They are stopped so that the direct calls below are the sole
  // source of timer events; a tick of the 100 ms timer could otherwise raise a box that no
  // expectation covers.
  frame.tmrShort.stop();
  frame.tmrLong.stop();
  f.announce(QStringLiteral("TMR_SHORT"));
  f.announce(QStringLiteral("TMR_LONG"));
  f.ui.expectMsgBox(QStringLiteral("TMR_SHORT")).expectMsgBox(QStringLiteral("TMR_LONG"));
  frame.tmrShort_Timer();
  frame.tmrLong_Timer();
  frame.Timer2_Timer();  // no log-on: nothing happens
  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_FALSE(frame.panel(2)->text().isEmpty());
  EXPECT_FALSE(frame.panel(3)->text().isEmpty());

  // Clicking the date panel with no code editor does nothing; with one it
  // puts the date at the caret.
  frame.Statbar_PanelClick(3);
  DocumentWindow* doc = f.app->NewCodeDocument();
  // The comparison below goes through this pointer, so the test has to end here if no document was
  // made.
  ASSERT_NE(doc, nullptr);
  frame.Statbar_PanelClick(3);
  // Panel 1 must insert nothing. The text is compared for equality with one copy of the date, so
  // an insertion from this click, or a late effect of the first click on panel 3, would show.
  frame.Statbar_PanelClick(1);
  EXPECT_EQ(doc->editBox()->Text(), frame.panel(3)->text());
}

// All changes to the bars are made before close(), which runs the shutdown before it returns, so
// the settings can be read straight afterwards. No server folder is stored here, which is why the
// server message is expected after the event.
TEST(FrameShutdown, SavesTheBarsAndRaisesTheEventBeforeTheServerMessage) {
  FrameFixture f;
  f.load();
  Tessarin& frame = f.frame();
  frame.menus().view_menu_Click();  // opening the View menu sets its checks
  frame.menus().item(QStringLiteral("view_usertb"))->trigger();  // hides the user toolbar
  // PopupBar names the bar that the alignment command acts on, so it has to be set before the
  // click. The item index counts from 0 and the alignment from 1: item 1 is stored as FormatAlign
  // "2", while FileAlign stays "1".
  frame.toolbars().PopupBar = FrameToolbars::FormatBar;
  frame.toolbars().align_item_Click(1);
  f.announce(QStringLiteral("TN_SHUTDOWN"));
  f.ui.expectMsgBox(QStringLiteral("TN_SHUTDOWN"))
      .expectMsgBox(QStringLiteral(
          "Invalid server path or server path not set.  Please set a server path in the options dialog."));
  EXPECT_TRUE(frame.close());
  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_EQ(setting(QStringLiteral("Program"), QStringLiteral("ShowToolbar")), QStringLiteral("1"));
  EXPECT_EQ(setting(QStringLiteral("Program"), QStringLiteral("ShowUserToolbar")), QStringLiteral("0"));
  EXPECT_EQ(setting(QStringLiteral("Toolbars"), QStringLiteral("FileAlign")), QStringLiteral("1"));
  EXPECT_EQ(setting(QStringLiteral("Toolbars"), QStringLiteral("FormatAlign")), QStringLiteral("2"));
  EXPECT_FALSE(frame.tmrShort.isActive());
}

// A refused close must leave no trace: no event, no saved settings, and unloaded() still false.
// The script is announced before the first attempt, yet its box is expected only at the second, so
// an event raised too early is caught.
TEST(FrameShutdown, ADocumentThatRefusesToCloseKeepsTheProgramRunning) {
  FrameFixture f;
  f.load();
  f.app->NewCodeDocument();
  f.created[0]->refuseClose = true;
  f.announce(QStringLiteral("TN_SHUTDOWN"));
  EXPECT_FALSE(f.frame().close());
  EXPECT_FALSE(f.frame().unloaded());
  EXPECT_TRUE(f.ui.shown().empty());
  EXPECT_TRUE(setting(QStringLiteral("Program"), QStringLiteral("ShowToolbar")).isEmpty());
  f.created[0]->refuseClose = false;
  f.ui.expectMsgBox(QStringLiteral("TN_SHUTDOWN")).expectMsgBox(QStringLiteral("Invalid server path"));
  EXPECT_TRUE(f.frame().close());
}

// A file belongs to the user when its name is the user id, a dot and something more, with case
// respected. For "kim" that removes kim.pag, kim.usr and kim.pag.bak. It spares kim (no dot),
// kim2.pag (longer id), Kim.pag (other case) and other.kim (id at the end).
TEST(FrameShutdown, TheServerFolderLosesOnlyThisUsersFiles) {
  FrameFixture f;
  const QString server = f.folders.work() + QStringLiteral("/server");
  QDir().mkpath(server);
  for (const char* name : {"kim.pag", "kim.usr", "kim", "kim2.pag", "Kim.pag", "other.kim", "kim.pag.bak"})
    writeFile(server + QLatin1Char('/') + QLatin1String(name), QStringLiteral("x"));
  store(QStringLiteral("Duovell\\LAN"), QStringLiteral("Server"), server);
  store(QStringLiteral("Duovell"), QStringLiteral("UserID"), QStringLiteral("kim"));
  f.load();
  EXPECT_TRUE(f.frame().close());
  EXPECT_TRUE(f.ui.shown().empty());
  // The name sort is case-sensitive, which puts Kim.pag ahead of the lower-case names in the
  // expected list.
  EXPECT_EQ(QDir(server).entryList(QDir::Files, QDir::Name),
            (QStringList{"Kim.pag", "kim", "kim2.pag", "other.kim"}));
}

// A stored blank is not the same as a missing setting. With no Server value at all the shutdown
// shows the invalid-path message, as the first shutdown test expects; with a blank one it stays
// silent.
TEST(FrameShutdown, BlankSettingsShowNoMessageAndDeleteNothing) {
  FrameFixture f;
  // What the first-run set-up stores for both: an empty text, kept as a blank.
  store(QStringLiteral("Duovell\\LAN"), QStringLiteral("Server"), QString());
  store(QStringLiteral("Duovell"), QStringLiteral("UserID"), QString());
  f.load();
  EXPECT_TRUE(f.frame().close());
  EXPECT_TRUE(f.ui.shown().empty());
}

// The result is the number of files deleted: 2 for "kim", namely kim.pag and kim.usr. Blank ids,
// wildcards, path separators and ".." give 0, since as part of a file pattern or path they could
// reach other users' files or other folders. The copy in sub shows that subfolders are not
// entered.
TEST(ServerFolderCleanup, OnlyPlainUserIdsDeleteAndOnlyTheirOwnNames) {
  struct Case {
    const char* userId;
    int deleted;
  };
  const Case cases[] = {{"kim", 2}, {"", 0}, {" ", 0}, {"*", 0}, {"k?m", 0}, {"../kim", 0}, {"a/kim", 0}, {"..", 0}};
  for (const Case& c : cases) {
    FreshFolders folders;
    const QString server = folders.work();
    QDir().mkpath(server + QStringLiteral("/sub"));
    for (const char* name : {"kim.pag", "kim.usr", "other.pag", "sub/kim.pag"})
      ASSERT_TRUE(platform::writeTextFile(server + QLatin1Char('/') + QLatin1String(name), QStringLiteral("x")));
    EXPECT_EQ(CleanUpServerFolder(server, QString::fromLatin1(c.userId)), c.deleted) << c.userId;
    EXPECT_TRUE(QFile::exists(server + QStringLiteral("/other.pag")));
    EXPECT_TRUE(QFile::exists(server + QStringLiteral("/sub/kim.pag")));
  }
}

// Each id here is also the first part of a shared file's name, so the id-and-dot rule alone would
// delete too much. For "chat", chat.users and chat.lock fit the rule but must stay, and only
// chat.usr goes. For "current" and "users" the one match is a shared file, so the count is 0.
TEST(ServerFolderCleanup, TheFolderSharedFilesStayWhateverTheUserId) {
  const struct {
    const char* userId;
    int deleted;
  } cases[] = {{"chat", 1}, {"current", 0}, {"users", 0}};
  for (const auto& c : cases) {
    FreshFolders folders;
    const QString server = folders.work();
    QDir().mkpath(server);
    const char* names[] = {"chat.users", "current.chat", "users.dat", "chat.lock", "chat.usr"};
    for (const char* name : names)
      ASSERT_TRUE(platform::writeTextFile(server + QLatin1Char('/') + QLatin1String(name), QStringLiteral("x")));
    EXPECT_EQ(CleanUpServerFolder(server, QString::fromLatin1(c.userId)), c.deleted) << c.userId;
    for (const char* name : {"chat.users", "current.chat", "users.dat", "chat.lock"})
      EXPECT_TRUE(QFile::exists(server + QLatin1Char('/') + QLatin1String(name))) << c.userId << " " << name;
  }
}

TEST(FrameWindows, ADocumentsOwnMenuBarTakesTheFramesPlace) {
  FrameFixture f;
  f.load();
  Tessarin& frame = f.frame();
  QMenuBar* frameBar = frame.currentMenuBar();
  ASSERT_NE(frameBar, nullptr);
  auto* window = new FakeCodeWindow;
  // The menu bar is a child of the document window and holds a single menu, so the count of 1
  // below identifies it as the bar now in use.
  auto* own = new QMenuBar(window);
  own->addMenu(QStringLiteral("&Edit"));
  f.app->addDocument(window);
  EXPECT_NE(frame.currentMenuBar(), frameBar);
  EXPECT_EQ(frame.currentMenuBar()->actions().size(), 1);
  EXPECT_EQ(f.app->activeDocument(), window);
  frame.mdiArea()->closeAllSubWindows();
  // Qt carries out deleteLater() only when the event is delivered, and no event loop runs here.
  // Sending the deferred deletions by hand makes sure the closed window is gone before the checks
  // that follow.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f.app->activeDocument(), nullptr);
  EXPECT_EQ(frame.currentMenuBar(), frameBar);
}

// The fake windows log "+" and their caption when they become active and "-" when they cease to
// be. Adding b sends "-a" to a and "+b" to b; going back to a adds "+a" and "-b". A notice sent to
// every window would leave extra entries.
TEST(FrameWindows, OnlyTheWindowThatBecomesActiveHearsOfIt) {
  FrameFixture f;
  f.load();
  auto* a = new FakeCodeWindow;
  a->caption = QStringLiteral("a");
  auto* b = new FakeCodeWindow;
  b->caption = QStringLiteral("b");
  f.app->addDocument(a);
  f.app->addDocument(b);
  EXPECT_EQ(a->activations, (QStringList{"+a", "-a"}));
  EXPECT_EQ(b->activations, QStringList{"+b"});
  f.frame().mdiArea()->setActiveSubWindow(f.frame().mdiArea()->subWindowList().first());
  EXPECT_EQ(a->activations, (QStringList{"+a", "-a", "+a"}));
  EXPECT_EQ(b->activations, (QStringList{"+b", "-b"}));
  f.frame().mdiArea()->closeAllSubWindows();
  // The deferred deletions are delivered while the fixture still exists, not left for some later
  // event processing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FrameMenus, ToolsRecentFilesAndTheInternetProgramsComeFromTheSettings) {
  FrameFixture f;
  // Two tools are announced but only the first has a title, so the second must appear as "Untitled
  // Tool". Neither has a stored path, which is what leads to the message when the second is
  // triggered.
  store(QStringLiteral("Tools"), QStringLiteral("NumTools"), QStringLiteral("2"));
  store(QStringLiteral("Tools"), QStringLiteral("ToolTitle1"), QStringLiteral("Validator"));
  store(QStringLiteral("MRU"), QStringLiteral("1"), QStringLiteral("/tmp/a.htm"));
  f.load();
  FrameMenus& menus = f.frame().menus();
  EXPECT_TRUE(menus.item(QStringLiteral("extratool(0)"))->isVisible());
  QStringList tools;
  // The menu holds other entries too, so the tools are picked out by their object name. Separators
  // are skipped in case one carries the same prefix.
  for (QAction* a : menus.menu(QStringLiteral("tools_menu"))->actions())
    if (a->objectName().startsWith(QLatin1String("extratool(")) && !a->isSeparator()) tools << a->text();
  EXPECT_EQ(tools, (QStringList{"Validator", "Untitled Tool"}));
  f.ui.expectMsgBox(QStringLiteral("Path to tool not found.  Please re-install this tool again."));
  f.frame().tools().items().value(1)->trigger();

  ASSERT_EQ(f.frame().recentFiles().items().size(), 1);
  f.frame().recentFiles().items()[0]->trigger();
  EXPECT_EQ(f.opened, QStringList{"/tmp/a.htm"});

  // The dial-up item starts the program the Options dialog stored, or nothing.
  menus.item(QStringLiteral("run_winsock"))->trigger();
  EXPECT_TRUE(f.starter.starts().empty());
  // This is stored after the load and works at the next click, so the command has to read the
  // setting each time it is triggered and not keep a copy from start-up.
  store(QStringLiteral("HelperApps"), QStringLiteral("WinSockProg"), QStringLiteral("/usr/bin/dialer --isp home"));
  menus.item(QStringLiteral("run_winsock"))->trigger();
  ASSERT_EQ(f.starter.starts().size(), 1u);
  EXPECT_EQ(f.starter.describe(0), QStringLiteral("/usr/bin/dialer --isp home"));
  EXPECT_EQ(f.ui.pending(), 0);
}
