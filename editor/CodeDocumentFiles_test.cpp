/*
 * Checks opening, saving and printing by driving the real application object against files in a
 * fresh folder, with dialogs answered from a script and a recorder taking the printed output. A
 * typical case writes exact bytes, opens them, works on the window that has just become active,
 * saves, and compares bytes or colour runs. Opening changes the active window, so a window pointer
 * is fetched after the open it belongs to. Settings and expected dialogs have to be in place
 * before the call that uses them, and a pending count of zero afterwards shows that the expected
 * boxes really appeared.
 */
#include "editor/CodeDocumentFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/EditorTesting.h"
#include "editor/RefreshPass.h"
#include "frame/shared/Settings.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"
#include "tests/support/GeneratedPage.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Shares its first argument with get(), so both address the same store the code under test uses;
// get() yields an empty string for a key that was never written.
void set(const char* section, const QString& key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), key, value);
}
QString get(const char* section, const QString& key) {
  return ReadSetting(QString(), QLatin1String(section), key, QString());
}

// Members are built in declaration order and destroyed in reverse, so the folders are there before
// the scripted dialogs and the application, and outlast both. Each test gets its own instance.
class Files : public ::testing::Test {
 protected:
  void SetUp() override { QDir().mkpath(folders.work()); }
  QString path(const char* name) const { return folders.work() + "/" + QLatin1String(name); }
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
};

// Five opens give four events: the template shows up in templatesRun instead of opening a watched
// window. "b.QSH" shows that the extension's case does not matter, and "c.qss" that it must match
// whole, since it falls through to the code editor.
TEST_F(Files, OpenDocumentFileChoosesTheReaderByExtension) {
  writeBytes(path("t.htp"), "{{x\r\n");
  writeBytes(path("s.css"), "P {color: red}\r\n");
  writeBytes(path("a.qs"), "MSGBOX hi\r\n");
  writeBytes(path("b.QSH"), "x\r\n");
  writeBytes(path("c.qss"), "not a script\r\n");
  app.watch(QStringLiteral("TN_OPENSTYLE"));
  app.watch(QStringLiteral("TN_OPENACTIVEX"));
  app.watch(QStringLiteral("TN_OPENCODE"));
  OpenDocumentFile(app, path("t.htp"));
  EXPECT_EQ(app.templatesRun, QStringList{path("t.htp")});
  OpenDocumentFile(app, path("s.css"));
  EXPECT_EQ(app.activeDocument()->WindowType(), QStringLiteral("s"));
  OpenDocumentFile(app, path("a.qs"));
  EXPECT_EQ(app.activeDocument()->WindowType(), QStringLiteral("x"));
  OpenDocumentFile(app, path("b.QSH"));
  EXPECT_EQ(app.activeDocument()->RichTextBox1()->Text(), QStringLiteral("x\r\n"));
  OpenDocumentFile(app, path("c.qss"));
  ASSERT_NE(app.activeEditor(), nullptr);
  EXPECT_EQ(app.activeEditor()->Caption(), path("c.qss"));
  EXPECT_EQ(app.seenEvents(), (QStringList{"TN_OPENSTYLE", "TN_OPENACTIVEX", "TN_OPENACTIVEX", "TN_OPENCODE"}));
}

TEST_F(Files, OpeningAMissingPathReportsItAndCreatesNothing) {
  // Queued before the open, because the box is answered while OpenDocumentFile is still running.
  ui.expectMsgBox(QStringLiteral("An error occured while opening the file."));
  OpenDocumentFile(app, path("none.htm"));
  EXPECT_FALSE(QFile::exists(path("none.htm")));
  EXPECT_TRUE(app.windows.empty());
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Files, PlainOpenKeepsEncodingAndLineBreaksAndAddsNothingOnSave) {
  const QByteArray latin = "<P>caf\xe9</P>\n<B>x</B>";  // Windows-1252, LF, no final break
  writeBytes(path("l.htm"), latin);
  set("CSH", QStringLiteral("SpeedHilite"), QStringLiteral("0"));
  ASSERT_TRUE(OpenCodeDocument(app, path("l.htm")));
  editDlg* w = app.activeEditor();
  // The box holds CR LF although the file has a bare LF, so the saves below must turn the breaks
  // back as well as the encoding.
  EXPECT_EQ(w->editBox()->Text(), QString::fromUtf8("<P>caf\xc3\xa9</P>\r\n<B>x</B>"));
  EXPECT_FALSE(w->boolDirty());
  EXPECT_FALSE(app.appState.SkipNextRefresh);
  // The timed refresh colours it and leaves it clean.
  w->Timer1_Timer();
  EXPECT_FALSE(w->boolDirty());
  // Six characters are exactly the first run, "T[<P>]", so this looks at the opening tag alone.
  EXPECT_EQ(colourRuns(w->editBox()->model()).left(6), QStringLiteral("T[<P>]"));
  // The second save would expose a break or an encoding change that the first one let in.
  for (int save = 0; save < 2; ++save) ASSERT_TRUE(SaveCodeDocument(app, path("l.htm")));
  EXPECT_EQ(fileBytes(path("l.htm")), latin);
  EXPECT_FALSE(QFile::exists(path("l.hts")));
}

TEST_F(Files, ViewSettingsAreSavedPerFileAndAppliedOnOpen) {
  writeBytes(path("v.htm"), "x");
  ASSERT_TRUE(OpenCodeDocument(app, path("v.htm")));
  editDlg* w = app.activeEditor();
  // Never saved: tag bar and Format toolbar shown, no hyperlink bar, wrapped.
  EXPECT_TRUE(w->tagBarVisible());
  EXPECT_FALSE(app.Toolbar2()->isHidden());
  EXPECT_TRUE(app.ToolbarHyperlinks()->isHidden());
  EXPECT_EQ(w->editBox()->Tag(), QStringLiteral("1"));
  w->setTagBarVisible(false);
  app.ToolbarHyperlinks()->setVisible(true);
  // The box's Tag carries the word wrap state as text, "1" for wrapped; it comes back below as the
  // WordWrap setting.
  w->editBox()->setTag(QStringLiteral("0"));
  ASSERT_TRUE(SaveCodeDocument(app, path("v.htm")));
  // A setting's key is the document's full path with the setting's name straight after it, so
  // files do not share values.
  const QString key = path("v.htm");
  EXPECT_EQ(get("Files", key + "Document"), QStringLiteral("1"));
  EXPECT_EQ(get("Files", key + "Tags"), QStringLiteral("0"));
  EXPECT_EQ(get("Files", key + "Hyper"), QStringLiteral("1"));
  EXPECT_EQ(get("Files", key + "WordWrap"), QStringLiteral("0"));
  // This open makes another window, so the values it shows come from the stored settings and not
  // from the changes made to `w`.
  ASSERT_TRUE(OpenCodeDocument(app, path("v.htm")));
  editDlg* again = app.activeEditor();
  EXPECT_FALSE(again->tagBarVisible());
  EXPECT_EQ(again->editBox()->Tag(), QStringLiteral("0"));
}

TEST_F(Files, SaveWritesTheColourCacheAndAnOpenReusesItWhileTheTextMatches) {
  writeBytes(path("c.htm"), "<B>x</B>\r\n");
  ASSERT_TRUE(OpenCodeDocument(app, path("c.htm")));
  editDlg* w = app.activeEditor();
  // Colours the text before the save, so that the cache has colours to hold.
  w->RefreshDocument(QStringLiteral("doit"));
  app.watch(QStringLiteral("TN_SAVECODE"));
  ASSERT_TRUE(SaveCodeDocument(app, path("c.htm")));
  EXPECT_EQ(app.seenEvents(), QStringList{"TN_SAVECODE"});
  // The cache sits beside the page with .hts in place of .htm, and its path is both key and value
  // in the HTS settings.
  const QString cache = path("c.hts");
  EXPECT_TRUE(QFile::exists(cache));
  EXPECT_EQ(get("HTS", cache), cache);
  EXPECT_EQ(platform::SettingsMirror::read(QStringLiteral("Tessarin97"), QStringLiteral("HTS"), cache), cache);

  // Reused: the document opens coloured and clean, with no timed refresh needed.
  ASSERT_TRUE(OpenCodeDocument(app, path("c.htm")));
  // Nothing has asked for a refresh since this open, so the T runs around the tags can only have
  // come from the cache.
  EXPECT_EQ(colourRuns(app.activeEditor()->editBox()->model()), QStringLiteral("T[<B>]K[x]T[</B>]K[\\r\\n]"));
  EXPECT_FALSE(app.activeEditor()->boolDirty());
  EXPECT_FALSE(app.appState.SkipNextRefresh);

  // Empty lines do not count...
  writeBytes(path("c.htm"), "<B>x</B>\r\n\r\n\r\n");
  ASSERT_TRUE(OpenCodeDocument(app, path("c.htm")));
  EXPECT_TRUE(QFile::exists(cache));
  EXPECT_EQ(colourRuns(app.activeEditor()->editBox()->model()).left(6), QStringLiteral("T[<B>]"));
  // ... any other difference deletes the cache and opens the text uncoloured.
  writeBytes(path("c.htm"), "<B>y</B>\r\n");
  ASSERT_TRUE(OpenCodeDocument(app, path("c.htm")));
  EXPECT_FALSE(QFile::exists(cache));
  // One K run over the whole text means that no tag was coloured.
  EXPECT_EQ(colourRuns(app.activeEditor()->editBox()->model()), QStringLiteral("K[<B>y</B>\\r\\n]"));
}

// A big page's text is checked against its cache in pieces side by side: a
// difference in any piece, the last included, drops the cache.
TEST_F(Files, ABigPageDropsItsCacheForADifferenceInAnyPieceOfItsText) {
  const QByteArray page = GeneratedHtmlPage(5 * 1024 * 1024).toUtf8();
  for (const double where : {0.1, 0.6, 0.999}) {
    SCOPED_TRACE(where);
    // The page and its cache are built anew for each position, since the open at the end of the
    // previous round deleted the cache.
    writeBytes(path("big.htm"), page);
    ASSERT_TRUE(OpenCodeDocument(app, path("big.htm")));
    app.activeEditor()->RefreshDocument(QStringLiteral("doit"));
    ASSERT_TRUE(SaveCodeDocument(app, path("big.htm")));
    ASSERT_TRUE(QFile::exists(path("big.hts")));
    QByteArray changed = page;
    // The loop below steps back from a line break, whose change would alter the line structure,
    // and from an existing 'Q', whose overwriting would change nothing.
    qsizetype at = static_cast<qsizetype>(where * static_cast<double>(page.size()));
    while (changed[at] == '\r' || changed[at] == '\n' || changed[at] == 'Q') --at;
    changed[at] = 'Q';
    writeBytes(path("big.htm"), changed);
    ASSERT_TRUE(OpenCodeDocument(app, path("big.htm")));
    EXPECT_FALSE(QFile::exists(path("big.hts")));
    // The byte offset doubles as a character index, which needs a page of one byte per character
    // whose breaks are already CR LF.
    EXPECT_EQ(app.activeEditor()->editBox()->model().charAt(static_cast<int>(at)), u'Q');
  }
}

TEST(SameNonEmptyLines, IgnoresEmptyLinesAndLineBreakStyleOnly) {
  // In the second case both sides reduce to the lines "a" and "b", whatever their breaks. Text
  // without a non-empty line equals the empty text, while spaces count and "ab" is not the same as
  // "a" followed by "b".
  struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"a\r\nb", "a\nb\n", true},     {"a\r\n\r\nb\r\n", "\na\rb", true}, {"", "\r\n\r\n", true},
      {"a\r\nb", "a\r\nc", false},   {"a", "a b", false},                {"ab", "a\r\nb", false},
      {"a\r\nb", "a\r\nb\r\nc", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SameNonEmptyLines(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same) << c.a << " | " << c.b;
}

TEST_F(Files, AFailedSaveIsReportedKeepsTheOldFileAndTheChangedState) {
  writeBytes(path("f.htm"), "old");
  ASSERT_TRUE(OpenCodeDocument(app, path("f.htm")));
  editDlg* w = app.activeEditor();
  w->editBox()->setText(QStringLiteral("new"));
  // A folder where the file should be: nothing can replace it.
  QDir().mkpath(path("taken.htm"));
  // Saving shows its own message, unlike OpenCodeDocument, which leaves that to its caller.
  ui.expectMsgBox(QStringLiteral("An error has occured in saving your file."));
  EXPECT_FALSE(SaveCodeDocument(app, path("taken.htm")));
  EXPECT_TRUE(QFileInfo(path("taken.htm")).isDir());
  EXPECT_EQ(fileBytes(path("f.htm")), QByteArray("old"));
  EXPECT_TRUE(w->boolDirty());
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Files, SuperHighlightRebuildsEveryTagOnItsOwnLine) {
  set("CSH", QStringLiteral("SHMethod"), QStringLiteral("1"));
  set("CSH", QStringLiteral("SpeedHilite"), QStringLiteral("0"));
  writeBytes(path("s.htm"), "<b>x</b>\r\n<a href=x>y</a>\r\n");
  ASSERT_TRUE(OpenCodeDocument(app, path("s.htm")));
  editDlg* w = app.activeEditor();
  // The rebuild puts a break after <b> and after the <a> tag, and writes two spaces before href.
  // The text therefore differs from the file, yet the window must still count as unchanged.
  EXPECT_EQ(colourRuns(w->editBox()->model()).toStdString(),
            "B[<b>]K[\\r\\nx]B[</b>]K[\\r\\n]B[<a  href=x>]K[\\r\\ny]B[</a>]K[\\r\\n]");
  EXPECT_TRUE(app.appState.SkipNextRefresh) << "left set for the next refresh request";
  EXPECT_FALSE(w->Timer1()->isActive());
  EXPECT_FALSE(w->boolDirty());
  EXPECT_EQ(app.progressShown, 1);
  EXPECT_EQ(app.progressHidden, 1);
}

TEST_F(Files, StyleSheetsOpenAndSaveBackInTheirShape) {
  writeBytes(path("s.css"), "<STYLE>\r\n<!--\r\nP {color: red; }\r\nH1   {font-size: 2em}\r\n-->\r\n</STYLE>\r\n");
  ASSERT_TRUE(OpenStyleDocument(app, path("s.css")));
  HiddenList* rules = app.activeDocument()->ListView1();
  // The STYLE and comment lines yield no rules. Rows count from 1, the spaces before "{" are
  // dropped, and the declarations keep their trailing space.
  ASSERT_EQ(rules->count(), 2);
  EXPECT_EQ(rules->item(1)->text, QStringLiteral("P"));
  EXPECT_EQ(rules->item(1)->subItem(1), QStringLiteral("color: red; "));
  EXPECT_EQ(rules->item(2)->text, QStringLiteral("H1"));
  ASSERT_TRUE(SaveStyleDocument(app, path("out.css")));
  EXPECT_EQ(fileBytes(path("out.css")), QByteArray("P {color: red; }\r\nH1 {font-size: 2em}\r\n"));
  // Saved output must be a fixed point: reading and writing it again gives the same bytes.
  ASSERT_TRUE(OpenStyleDocument(app, path("out.css")));
  ASSERT_TRUE(SaveStyleDocument(app, path("again.css")));
  EXPECT_EQ(fileBytes(path("again.css")), fileBytes(path("out.css")));

  // The empty second line has no "{", so reading stops after P and never reaches Q.
  writeBytes(path("bad.css"), "P {a}\r\n\r\nQ {b}\r\n");
  ui.expectMsgBox(QStringLiteral("Error in loading document."))
      .expectMsgBox(QStringLiteral("A fatal error occured while loading your file."));
  EXPECT_FALSE(OpenStyleDocument(app, path("bad.css")));
  EXPECT_EQ(app.activeDocument()->ListView1()->count(), 1) << "the rows read so far stay";
  // ...in a window that does not take the path, so a Save cannot cut the file
  // down to them.
  EXPECT_EQ(app.activeDocument()->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(fileBytes(path("bad.css")), QByteArray("P {a}\r\n\r\nQ {b}\r\n"));
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Files, ScriptsUseTheirColourFileOnlyWhileItMatches) {
  writeBytes(path("m.atx"), "MSGBOX one\r\n");
  ASSERT_TRUE(OpenScriptDocument(app, path("m.atx")));
  richtext::RichTextBox* box = app.activeDocument()->RichTextBox1();
  // Characters 0 to 5 are "MSGBOX". The colour is set by hand so that the reopened window can show
  // whether the colour file was used.
  box->model().colorRange(0, 6, 0xFF0000);
  ASSERT_TRUE(SaveScriptDocument(app, path("m.atx")));
  EXPECT_EQ(fileBytes(path("m.atx")), QByteArray("MSGBOX one\r\n"));
  EXPECT_TRUE(QFile::exists(path("m.atx.color")));
  ASSERT_TRUE(OpenScriptDocument(app, path("m.atx")));
  EXPECT_EQ(colourRuns(app.activeDocument()->RichTextBox1()->model()), QStringLiteral("B[MSGBOX]K[ one\\r\\n]"));
  EXPECT_FALSE(app.activeDocument()->boolDirty());
  // Changed behind the editor's back: the script itself is read.
  writeBytes(path("m.atx"), "MSGBOX two\r\n");
  ASSERT_TRUE(OpenScriptDocument(app, path("m.atx")));
  EXPECT_EQ(app.activeDocument()->RichTextBox1()->Text(), QStringLiteral("MSGBOX two\r\n"));
}

TEST_F(Files, PrintDocumentPagesFiftyLinesWithFootersOnFullPages) {
  RecordingPrinter printer;
  editDlg* w = app.newEditor();
  QString text;
  for (int i = 1; i <= 120; ++i) text += QStringLiteral("line %1\r\n").arg(i);
  w->editBox()->setText(text);
  ASSERT_TRUE(PrintDocument(app));
  const auto lines = printer.lines();
  // 120 lines make two full pages, each with a four-line footer, and a last page of 20 lines
  // without one: 120 + 8 = 128.
  ASSERT_EQ(lines.size(), 120u + 2 * 4);
  // Indexes 0 to 49 are the page's text and 50 to 53 its footer, whose third line names the page.
  // The second page starts at 54, so its name is at 54 + 50 + 2 = 106.
  EXPECT_EQ(lines[50 + 2], QStringLiteral("Untitled: Page 1"));
  EXPECT_EQ(lines[50 + 3], QStringLiteral("Printed with Tessarin 97 Version 1.0"));
  EXPECT_EQ(lines[54 + 50 + 2], QStringLiteral("Untitled: Page 2"));
  EXPECT_EQ(lines.back(), QStringLiteral("line 120"));
  const auto kinds = printer.kinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), QStringLiteral("newPage")), 2);
}

TEST_F(Files, PrintCommandPrintsATitleAndTheTextPerCopy) {
  RecordingPrinter printer;
  editDlg* w = app.newEditor();
  w->editBox()->setText(QStringLiteral("<b>x</b>"));
  // An empty answer stands for a cancelled dialog, after which the printer must not have been
  // touched.
  ui.expectPrinter(std::nullopt);
  w->file_print();
  EXPECT_TRUE(printer.calls().empty());
  platform::PrintChoice two;
  two.copies = 2;
  ui.expectPrinter(two);
  w->file_print();
  // Each copy is a print job of its own, with its own title line, so two copies repeat the whole
  // sequence.
  EXPECT_EQ(printer.kinds(), (std::vector<QString>{"startDoc", "printLine", "printDocument", "endDoc", "startDoc",
                                                   "printLine", "printDocument", "endDoc"}));
  EXPECT_EQ(printer.lines()[0], QStringLiteral("Marlowen Tessarin 97"));
  EXPECT_EQ(ui.shown().back().style, 264);
}

TEST_F(Files, SaveAsNamesANewFileAndUntitledSaveAsks) {
  editDlg* w = app.newEditor();
  w->editBox()->setText(QStringLiteral("fresh"));
  ui.expectSave(path("new.htm"));
  w->file_save();
  EXPECT_EQ(w->Caption(), path("new.htm"));
  EXPECT_EQ(fileBytes(path("new.htm")), QByteArray("fresh"));
  EXPECT_FALSE(w->boolDirty());
  ASSERT_FALSE(ui.fileRequests().empty());
  // With this flag the dialog would refuse a name that does not exist yet, and a new document
  // could not be saved.
  EXPECT_FALSE(ui.fileRequests().back().flags & platform::cdlOFNFileMustExist);
}

}  // namespace
