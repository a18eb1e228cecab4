/*
 * Checks the document tools from their text functions up to the whole menu commands. The plain
 * tests run tables of cases through DerivedFileName, LinkTarget and the font functions. The others
 * use a fixture with a work folder, a scripted user interface and a starter that records what
 * would be launched. They queue the expected dialogs and answers first, run the command, and then
 * compare files, box text, colours and recorded starts. A pending count of 0 at the end shows that
 * no expected dialog was left out.
 */
#include "editor/DocumentTools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "editor/EditorTesting.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "script/ScriptContext.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

using namespace DocumentTools;

void set(const char* section, const char* key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), QLatin1String(key), value);
}

// The folder is a string literal from the build, joined to "/tools/" at compile time, so the macro
// must expand to a quoted text.
QString testdata(const char* name) { return QStringLiteral(TESSARIN_TESTDATA "/tools/") + QLatin1String(name); }

// Members are built in the order written and destroyed in reverse. The folders therefore exist
// before the application object and outlast it, and site can use them in its initialiser.
struct Tools : ::testing::Test {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  EditorApp app;
  // The dot in the folder's name is deliberate input: a derived name cut at the wrong dot would
  // land outside this folder and fail the file checks.
  QString site = folders.work() + QStringLiteral("/my.site");
  void SetUp() override { QDir().mkpath(site); }
  // Gives a window whose box and file hold the same text and which counts as unchanged. A test
  // that needs the two to differ sets the box again afterwards.
  editDlg* saved(const QString& name, const QString& text) {
    const QString path = site + QLatin1Char('/') + name;
    platform::writeTextFile(path, text);
    editDlg* w = app.newEditor();
    w->editBox()->setText(text);
    w->setCaption(path);
    w->setBoolDirty(false);
    return w;
  }
};

TEST(DerivedFileName, ReplacesTheFileNamesExtensionOnly) {
  const struct {
    const char* path;
    const char* derived;
  } cases[] = {{"/my.site/p.htm", "/my.site/p.STR"},
               {"/web/page.html", "/web/page.STR"},
               {"README", "README.STR"},
               {"/my.site/README", "/my.site/README.STR"},
               {"C:\\web.d\\page.htm", "C:\\web.d\\page.STR"},
               {"/a/b.c.htm", "/a/b.c.STR"}};
  for (const auto& c : cases)
    EXPECT_EQ(DerivedFileName(QLatin1String(c.path), QStringLiteral("STR")), QLatin1String(c.derived)) << c.path;
}

TEST_F(Tools, StripAndLinksGoldenFiles) {
  // The sources are copied because the results are written beside them; run in place, the commands
  // would write into the test data.
  for (const char* name : {"strip.htm", "links.htm"}) QFile::copy(testdata(name), site + "/" + name);
  ASSERT_TRUE(StripHTML(app, site + "/strip.htm"));
  // Compared as bytes, so line ends and encoding count as well as the text.
  EXPECT_EQ(fileBytes(site + "/strip.STR"), fileBytes(testdata("strip.STR")));
  ASSERT_TRUE(StripLink(app, site + "/links.htm"));
  EXPECT_EQ(fileBytes(site + "/links.TXT"), fileBytes(testdata("links.TXT")));
  // A file that is not there writes nothing and says so to the caller.
  EXPECT_FALSE(StripLink(app, site + "/missing.htm"));
  // A failed read must not leave an empty links file behind.
  EXPECT_FALSE(QFile::exists(site + "/missing.TXT"));
}

TEST(LinkTarget, WhichLinksNameAFileAndWhich) {
  const struct {
    const char* link;
    // The cases with a file run through each step of the cleanup: backslashes, a leading dot or
    // slash, "#" and "?" parts, and an encoded blank. "C:page.htm" is there because one letter
    // before a colon is not taken for a scheme.
    const char* file;  // nullptr: not checked
  } cases[] = {{"a.htm", "/w/a.htm"},
               {"images/a.gif", "/w/images/a.gif"},
               {"images\\a.gif", "/w/images/a.gif"},
               {"./x/y.htm", "/w/x/y.htm"},
               {"/top.htm", "/w/top.htm"},
               {"page.htm#part", "/w/page.htm"},
               {"find.htm?q=1", "/w/find.htm"},
               {"my%20page.htm", "/w/my page.htm"},
               {"../x.htm", nullptr},
               {"#top", nullptr},
               {"http://example.org/a.htm", nullptr},
               {"mailto:me@example.org", nullptr},
               {"javascript:go()", nullptr},
               {"//cdn.example.org/a.js", nullptr},
               {"C:page.htm", "/w/C:page.htm"}};
  for (const auto& c : cases) {
    const auto got = LinkTarget(QStringLiteral("/w"), QLatin1String(c.link));
    if (c.file)
      EXPECT_EQ(got.value_or(QStringLiteral("<none>")), QLatin1String(c.file)) << c.link;
    else
      EXPECT_FALSE(got.has_value()) << c.link;
  }
}

TEST_F(Tools, ValidateLinksReportsEachBrokenFileLinkOnce) {
  QDir().mkpath(site + "/images");
  platform::writeTextFile(site + "/images/a.gif", "GIF");
  // Four links on two lines: one to a file that exists, one to a missing file, a web address and
  // one with "..". Only "gone.htm" may be reported. Two links on one line also show that each is
  // cut out separately.
  editDlg* w = saved("page.html",
                     "<A HREF=\"images/a.gif\">ok</A> <A HREF=\"gone.htm\">x</A>\r\n"
                     "<A HREF=\"http://example.org/\">web</A><A HREF=\"../up.htm\">up</A>\r\n");
  ui.expectMsgBox("Invalid or broken link to file 'gone.htm'.");
  ValidateLinks(app, *w);
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].title, QStringLiteral("Validate"));
  // The links file made on the way stays in the folder after the check.
  EXPECT_TRUE(QFile::exists(site + "/page.TXT"));
  // Untitled: nothing is checked.
  editDlg* untitled = app.newEditor();
  ui.expectMsgBox("This document must be saved in order to validate links.");
  ValidateLinks(app, *untitled);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Tools, StripAndDumpSaveFirstAndNameTheFileWritten) {
  editDlg* w = saved("p.htm", "old");
  // The box now differs from the "old" on disk, so the results below can only come from a save
  // made by the command itself.
  w->editBox()->setText("a <B>b</B>\r\n<A HREF=\"x\">x</A>");
  ui.expectMsgBox("strip all HTML tags", platform::vbYes).expectMsgBox("stripped successully", platform::vbYes);
  StripHTMLTags(app, *w);
  EXPECT_EQ(fileBytes(site + "/p.htm"), QByteArray("a <B>b</B>\r\n<A HREF=\"x\">x</A>"));
  // The second line had no line end in the box but has one in the result, as every line read is
  // closed with one.
  EXPECT_EQ(fileBytes(site + "/p.STR"), QByteArray("a b\r\nx\r\n"));
  ASSERT_EQ(starter.starts().size(), 1u);
  // The viewer gets the derived file, not the page.
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{site + "/p.STR"});
  ui.expectMsgBox("get all links", platform::vbYes)
      .expectMsgBox("A text file with the name " + site + "/p.TXT has been created.", platform::vbNo);
  DumpLinks(app, *w);
  EXPECT_EQ(fileBytes(site + "/p.TXT"), QByteArray("<A HREF=\"x\">x</A>\r\n"));
  EXPECT_EQ(ui.pending(), 0);
  // An untitled document whose Save As is cancelled is not stripped.
  editDlg* untitled = app.newEditor();
  // The cancelled Save As leaves the caption untitled, so the command stops at this message and
  // the question about stripping never comes.
  ui.expectSave(std::nullopt).expectMsgBox("You must save this file before you can perform this action.");
  StripHTMLTags(app, *untitled);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Tools, TestPassesTheSavedFileOrTheUntitledCopyAsOneArgument) {
  const QString browser = folders.work() + "/My Browser/b";
  QDir().mkpath(folders.work() + "/My Browser");
  platform::writeTextFile(browser, "#!/bin/sh\n");
  set("HelperApps", "WebBrowser", browser);
  // Blank, quotes, semicolon, dollar sign and brackets in one name: if the path went through a
  // command line as text, it would be split or changed.
  editDlg* w = saved("it's a \"page\"; $(x).htm", "saved text");
  // The box text differs from the file, yet the argument stays the saved file's path; the command
  // makes no copy for a titled window.
  w->editBox()->setText("unsaved");
  TestDocument(app, *w);
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, browser);
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{w->Caption()});

  editDlg* untitled = app.newEditor();
  untitled->editBox()->setText("draft");
  TestDocument(app, *untitled);
  const QString copy = platform::programFolder() + "/~zt32data.htm";
  ASSERT_EQ(starter.starts().size(), 2u);
  EXPECT_EQ(starter.starts()[1].arguments, QStringList{copy});
  // The copy holds the box text with one line break added.
  EXPECT_EQ(fileBytes(copy), QByteArray("draft\r\n"));
}

TEST_F(Tools, TestWithoutABrowserAsksForOneOrSaysItCannot) {
  editDlg* w = saved("p.htm", "x");
  // Declining the choice leads to the second message and starts nothing, which the empty list of
  // starts confirms.
  ui.expectMsgBox("Would you like to choose a Browser now?", platform::vbNo)
      .expectMsgBox("You do not currently have a browser, therefore you cannot preview this document.");
  TestDocument(app, *w);
  EXPECT_TRUE(starter.starts().empty());
  // With "Yes" the chosen program is used in the same call, without running the command again.
  ui.expectMsgBox("Would you like to choose a Browser now?", platform::vbYes)
      .expectOpen(QStringLiteral("/opt/web/browser"), "Choose Browser");
  TestDocument(app, *w);
  EXPECT_EQ(ReadSetting(QString(), "General", "TestBrowser", QString()), QStringLiteral("/opt/web/browser"));
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.describe(0), "/opt/web/browser " + w->Caption());
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Tools, OpenSelectedDecisions) {
  QDir().mkpath(site + "/pics");
  // The extension is in capitals, so the image branch has to ignore case.
  platform::writeTextFile(site + "/pics/photo.JPG", "img");
  platform::writeTextFile(site + "/other.htm", "other page");
  platform::writeTextFile(site + "/gif.dir.htm", "not an image");
  set("HelperApps", "GraphicsEditor", "paint --new");
  app.watch("CE_OPENSEL");
  editDlg* w = saved("index.htm", "pics/photo.JPG other.htm missing.htm gif.dir.htm");
  // Selects the first place where the word occurs in the text, so a word must not also occur
  // earlier as part of another name.
  auto selectWord = [&](const QString& word) {
    w->editBox()->model().select(static_cast<int>(w->editBox()->Text().indexOf(word)), static_cast<int>(word.size()));
  };
  // Does nothing, because a graphics editor is set above and the Options dialog isn't needed.
  auto options = [] {};
  selectWord("pics/photo.JPG");
  OpenSel(app, *w, options);
  EXPECT_EQ(starter.describe(0), "paint --new " + site + "/pics/photo.JPG");
  // The script sees the full path, not just the selected text.
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), site + "/pics/photo.JPG");
  EXPECT_EQ(app.seenEvents(), QStringList{"CE_OPENSEL"});
  // ".gif" in a folder's name is no image.
  selectWord("gif.dir.htm");
  OpenSel(app, *w, options);
  EXPECT_EQ(app.activeEditor()->Caption(), site + "/gif.dir.htm");
  // Still the one start from the image, so this file was opened in a window and not in the
  // graphics editor.
  EXPECT_EQ(starter.starts().size(), 1u);
  // Missing: offered, then based on the original.
  app.activateDocument(w);
  selectWord("missing.htm");
  ui.expectMsgBox("Filename under cursor (" + site + "/missing.htm) was not found.  Create file?", platform::vbYes)
      .expectMsgBox("Base file off of original?", platform::vbYes);
  OpenSel(app, *w, options);
  editDlg* created = app.activeEditor();
  EXPECT_NE(created, w);
  EXPECT_EQ(created->Caption(), site + "/missing.htm");
  // Answering "Yes" to the second question copies the original's text into the new window.
  EXPECT_EQ(created->editBox()->Text(), w->editBox()->Text());
  EXPECT_TRUE(app.appState.SkipNextRefresh);
  // The new window has the path as its caption, but no file is written until it is saved.
  EXPECT_FALSE(QFile::exists(site + "/missing.htm"));
  EXPECT_EQ(ui.pending(), 0);

  editDlg* untitled = app.newEditor();
  ui.expectMsgBox("This document is untitled.  Save this document before proceeding.");
  OpenSel(app, *untitled, options);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Tools, OpenImgAsksForAnEditorAndReportsOneThatWillNotStart) {
  int optionsShown = 0;
  // Stands in for the Options dialog: it stores an editor, which OpenImg must pick up by reading
  // the setting again.
  auto options = [&] {
    ++optionsShown;
    set("HelperApps", "GraphicsEditor", "gimp");
  };
  ui.expectMsgBox("No graphic editor is currently selected.", platform::vbYes);
  // The start is made to fail after an editor has been found, which leads to the other message.
  // The attempt is recorded all the same, so its argument can be checked.
  starter.failFor("gimp");
  ui.expectMsgBox("The graphics editor could not be started.");
  EXPECT_FALSE(OpenImg(app, "/p/a b.gif", options));
  EXPECT_EQ(optionsShown, 1);
  ASSERT_EQ(starter.starts().size(), 1u);
  // The blank in "a b.gif" shows that the path is passed as one argument.
  EXPECT_EQ(starter.starts()[0].arguments, QStringList{"/p/a b.gif"});
  set("HelperApps", "GraphicsEditor", "0");
  ui.expectMsgBox("No graphic editor is currently selected.", platform::vbYes)
      .expectMsgBox("No graphic editor was selected.");
  // This dialog stores nothing, and the "0" set above counts as no editor, so the second reading
  // is empty too and nothing is started.
  EXPECT_FALSE(OpenImg(app, "/p/a.gif", [] {}));
  EXPECT_EQ(ui.pending(), 0);
}

TEST(FontTagText, SizesColourAndEffects) {
  const struct {
    double points;
    int size;
  } sizes[] = {{8.9, 1}, {9, 2}, {12.9, 2}, {13, 3}, {18.9, 3}, {19, 4}, {25, 5}, {48.9, 6}, {49, 7}};
  for (const auto& s : sizes) EXPECT_EQ(HtmlFontSize(s.points), s.size) << s.points;
  platform::FontChoice f;
  f.name = "Arial";
  f.size = 10;
  f.bold = f.italic = true;
  // 255 fills only the lowest byte, which is red, and so has to come out as FF0000.
  f.color = 255;
  FontTags t = FontTagText(f);
  EXPECT_EQ(t.opening, "<FONT FACE=\"Arial\" SIZE=2 COLOR=#FF0000><B><I>");
  EXPECT_EQ(t.closing, "</I></B></FONT>");
  // Resets the choice, so bold and italic from the first case don't carry over.
  f = {};
  f.name = "Times New Roman";
  f.size = 49;
  f.underline = f.strikethru = true;
  f.color = 0x102030;  // blue 0x10, green 0x20, red 0x30
  t = FontTagText(f);
  EXPECT_EQ(t.opening, "<FONT FACE=\"Times New Roman\" SIZE=7 COLOR=#302010><U><STRIKE>");
  EXPECT_EQ(t.closing, "</STRIKE></U></FONT>");
}

TEST_F(Tools, TheInsertsAroundTheSelection) {
  editDlg* w = app.newEditor();
  richtext::RichTextBox& box = *w->editBox();
  // Each step starts from a new text and selection, so a step's result doesn't depend on the
  // insert before it.
  auto fresh = [&](const QString& text, int selStart, int selLength) {
    box.setText(text);
    box.model().select(selStart, selLength);
  };
  platform::FontChoice arial;
  arial.name = "Arial";
  arial.size = 10;
  arial.bold = arial.italic = true;
  arial.color = 255;
  fresh("x word y", 2, 4);
  ui.expectFont(arial);
  DoFont(app, *w);
  EXPECT_EQ(box.Text(), "x <FONT FACE=\"Arial\" SIZE=2 COLOR=#FF0000><B><I>\r\nword\r\n\r\n</I></B></FONT> y");
  // The caret must end behind "word" and before the closing tag, although the closing tag was
  // written first.
  EXPECT_EQ(box.SelStart(), static_cast<int>(box.Text().indexOf("word") + 4));
  EXPECT_EQ(ui.fileRequests().size(), 0u);

  fresh("a note b", 2, 4);
  InsertComment(app, *w);
  // Two blanks follow the comment: the one the command adds and the one that was already there.
  EXPECT_EQ(box.Text(), "a <!-- note -->  b");
  // K stands for black and B for blue in the expected runs, each with its text in brackets. The
  // colour has to stop exactly at the end of the comment.
  EXPECT_EQ(colourRuns(box.model()), "K[a ]B[<!-- note -->]K[  b]");
  EXPECT_EQ(box.SelLength(), 1);

  fresh("", 0, 0);
  InsertCreditBanner(app, *w, "http://home.example/");
  EXPECT_EQ(box.Text(),
            "<CENTER><FONT FACE=\"Helvetica, Arial, Times New Roman\"SIZE=4>Created with</FONT><BR>\r\n"
            "<A HREF=\"http://home.example/\"><IMG BORDER=0 SRC=\"mtlogo.gif\" ALT=\"Tessarin 97\"></A></CENTER>");
  // UseCSH has not been set up to this point, so the default applies and the markup is coloured.
  EXPECT_TRUE(colourRuns(box.model()).startsWith("B[<CENTER>"));
  EXPECT_TRUE(colourRuns(box.model()).contains("K[Created with]B[</FONT><BR>"));

  // All 19 characters are selected, so the new tag replaces the old one instead of standing beside
  // it.
  fresh("<EMBED SRC=old.avi>", 0, 19);
  ui.expectOpen(QStringLiteral("/media/clips/new film.avi"));
  EmbeddedObject(app, *w);
  EXPECT_EQ(box.Text(), "<EMBED SRC=\"new film.avi\">");

  fresh("", 0, 0);
  // An empty answer must turn into LOOP=-1.
  ui.expectOpen(QStringLiteral("/media/ding.wav")).expectInputBox("How many times", "");
  Sound(app, *w);
  EXPECT_EQ(box.Text(), "<BGSOUND SRC=\"ding.wav\" LOOP=-1>");

  fresh("", 0, 0);
  ui.expectOpen(QStringLiteral("/styles/site.css"));
  StyleSheetLink(app, *w);
  // The full path is expected here, unlike in the embedded object and the sound, which keep just
  // the file name.
  EXPECT_EQ(box.Text(), "<LINK REL=STYLESHEET HREF=\"/styles/site.css\">");
  EXPECT_EQ(ui.fileRequests().back().defaultExt, ".css");

  // With colouring off the inserts are written all the same, uncoloured.
  set("CSH", "UseCSH", "0");
  fresh("", 0, 0);
  ui.expectOpen(QStringLiteral("/media/ding.wav")).expectInputBox("How many times", "3");
  Sound(app, *w);
  EXPECT_EQ(box.Text(), "<BGSOUND SRC=\"ding.wav\" LOOP=3>");
  // One single black run: with the switch off, the tag takes the colour already at the caret.
  EXPECT_EQ(colourRuns(box.model()), "K[<BGSOUND SRC=\"ding.wav\" LOOP=3>]");
  // A cancelled dialog writes nothing.
  ui.expectOpen(std::nullopt);
  EmbeddedObject(app, *w);
  EXPECT_EQ(box.Text(), "<BGSOUND SRC=\"ding.wav\" LOOP=3>");
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Tools, SecondViewSharesTheDocumentIdAndMirrorRow) {
  editDlg* w = saved("p.htm", "shared text");
  const QString id = w->Tag();
  // Counted after the first window has its row, so an equal count later means that the second
  // window's own row was removed.
  const int rows = app.mirror.count();
  HiddenList::Item* row = app.mirror.item(app.mirror.find(id));
  ASSERT_NE(row, nullptr);
  // Both cells get a value first; had they been empty from the start, the check that they are
  // cleared would prove nothing.
  row->setSubItem(2, "3");
  row->setSubItem(3, "4");
  editDlg* view = SecondView(app, *w);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view, w);
  EXPECT_EQ(view->Tag(), id);
  // The view takes over the id and the text but not the caption.
  EXPECT_EQ(view->Caption(), "Untitled");
  EXPECT_EQ(view->editBox()->Text(), "shared text");
  EXPECT_EQ(app.mirror.count(), rows);
  // Looked up again by id, since a row has been added and removed since the first search.
  row = app.mirror.item(app.mirror.find(id));
  EXPECT_EQ(row->subItem(2), QString());
  EXPECT_EQ(row->subItem(3), QString());
}

}  // namespace
