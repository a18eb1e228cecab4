/*
 * Drives templates end to end against a scripted user interface: a test queues the boxes it
 * expects with their answers, runs a template written to disk, then compares the text left in the
 * active editor. A count of zero pending boxes shows that the queued ones really came up. The
 * tests cover line commands, runs that end early, script blocks, the question asked before scripts
 * run, and the import and export dialogs.
 */
#include "editor/Templates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "editor/CodeDocumentFiles.h"
#include "editor/EditorTesting.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Runs templates for real, as the program does.
struct TemplateApp : EditorApp {
  // The leading :: reaches the free function; without it the lookup stops at this one-argument
  // member and the call does not compile.
  bool RunTemplate(const QString& path) override { return ::RunTemplate(*this, path); }
};

// Members are built in this order and destroyed in reverse, so the folders exist before the app
// and outlive it.
struct Templates : ::testing::Test {
  FreshFolders folders;
  ScriptedUi ui;
  TemplateApp app;
  // An empty `folder` means the work folder, which counts as outside the program folder when a
  // script template is run.
  QString write(const QString& name, const QByteArray& bytes, const QString& folder = {}) {
    const QString dir = folder.isEmpty() ? folders.work() : folder;
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    writeBytes(path, bytes);
    return path;
  }
  // The marker tells a run that opened no editor from one that opened an empty editor, which the
  // cancelled file case expects.
  QString result() { return app.activeEditor() ? app.activeEditor()->editBox()->Text() : QStringLiteral("<none>"); }
};

TEST_F(Templates, LineCommands) {
  using Answer = std::function<void(ScriptedUi&)>;
  // In the second case "{{a" writes "a" without a break, "{!" writes the break, "{{ b" writes " b"
  // with its blank kept, and the line without a command writes nothing, which gives "a\r\n b".
  const struct {
    const char* name;
    QByteArray lines;
    Answer answers;
    const char* text;
  } cases[] = {
      {"literal without a break", "{{<TITLE>x</TITLE>", {}, "<TITLE>x</TITLE>"},
      {"literal and break", "{{a\r\n{!\r\n{{ b\r\nignored line\r\n", {}, "a\r\n b"},
      {"input answered", "{[\r\nName?\r\n<B>\r\n</B>",
       [](ScriptedUi& u) { u.expectInputBox("Name?", "Kim"); }, "<B>Kim</B>"},
      {"input cancelled", "{{kept\r\n{[\r\nName?\r\n<\r\n>\r\n{{never",
       [](ScriptedUi& u) { u.expectInputBox("Name?", "").expectMsgBox("Template action aborted."); }, "kept"},
      {"integer 12.6 as typed", "{I\r\nN?\r\n[\r\n]", [](ScriptedUi& u) { u.expectInputBox("N?", "12.6"); },
       "[12.6]"},
      {"integer refused until one fits", "{I\r\nN?\r\n\r\n\r\n",
       [](ScriptedUi& u) {
         // The box returns after a refusal: 40000 is above the 16-bit maximum of 32767 and "abc"
         // is no number, while -32768 is the lowest 16-bit value and is accepted.
         u.expectInputBox("N?", "40000").expectMsgBox("An integer is required.");
         u.expectInputBox("N?", "abc").expectMsgBox("An integer is required.");
         u.expectInputBox("N?", "-32768");
       },
       "-32768"},
      {"yes", "{Y\r\nSure?\r\nyes text\r\nno text", [](ScriptedUi& u) { u.expectMsgBox("Sure?", platform::vbYes); },
       "yes text"},
      {"no", "{Y\r\nSure?\r\nyes text\r\nno text", [](ScriptedUi& u) { u.expectMsgBox("Sure?", platform::vbNo); },
       "no text"},
      {"file name only", "{|\r\nPick a picture\r\nImages|*.gif|\r\n<IMG SRC=\"\r\n\">",
       [](ScriptedUi& u) { u.expectMsgBox("Pick a picture").expectOpen(QStringLiteral("/pics/sub dir/a.gif")); },
       "<IMG SRC=\"a.gif\">"},
      {"file cancelled", "{|\r\nPick\r\n*.*\r\n<\r\n>",
       [](ScriptedUi& u) { u.expectMsgBox("Pick").expectOpen(std::nullopt).expectMsgBox("Template action aborted."); },
       ""},
  };
  for (const auto& c : cases) {
    const QString path = write("t.htp", c.lines);
    // Cases without boxes leave this empty, and calling an empty std::function throws.
    if (c.answers) c.answers(ui);
    EXPECT_TRUE(RunTemplate(app, path)) << c.name;
    EXPECT_EQ(result(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(ui.pending(), 0) << c.name;
    EXPECT_EQ(app.activeEditor()->Caption(), "Untitled") << c.name;
  }
  // The boxes carry the template's path as their title, the Yes/No box the program's.
  EXPECT_EQ(ui.shown()[0].title, folders.work() + "/t.htp");
  EXPECT_EQ(ui.fileRequests().back().flags, 6150);
  EXPECT_EQ(ui.fileRequests().back().filter, "*.*");
}

TEST_F(Templates, FailuresAndTheirReports) {
  // Watching starts before the run, because the event is expected even when the template file is
  // missing.
  app.watch("TN_OPENTEMPLATE");
  // Missing file.
  ui.expectMsgBox("File for this template not found.");
  // True although nothing opened: false is kept for a template that ends inside a command.
  EXPECT_TRUE(RunTemplate(app, folders.work() + "/none.htp"));
  EXPECT_EQ(app.seenEvents(), QStringList{"TN_OPENTEMPLATE"});
  EXPECT_EQ(app.activeEditor(), nullptr);
  // Ending in the middle of a command reaches the opener's own box.
  const QString broken = write("broken.htp", "{{start\r\n{Y\r\nQuestion?\r\n");
  ui.expectMsgBox("An error occured while opening the file.");
  // Goes through the opener rather than RunTemplate, since the runner only returns false and the
  // opener shows the box. The text written before the broken command stays in the editor.
  OpenDocumentFile(app, broken);
  EXPECT_EQ(result(), "start");
  EXPECT_EQ(ui.pending(), 0);
  // Once an integer box was answered, that ending is not reported.
  const QString after = write("after.htp", "{I\r\nN?\r\n\r\n\r\n{Y\r\nQ?\r\n");
  // The {Y command lacks its two answer lines as in the template above, yet neither its question
  // nor an error box is queued.
  ui.expectInputBox("N?", "5");
  OpenDocumentFile(app, after);
  EXPECT_EQ(result(), "5");
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Templates, ScriptBlocksShareVariablesAndGoOnAfterWhatTheyWrote) {
  // A cell no editor event writes stands for a longer output holding a block.
  SetEventValue(app.script(), "WPARAM", "<{sort v unused}> and more");
  const QString path = write(
      "s.htp", "<{let v = one}>[<{sort v unused}><{sort v unused}>]\r\n<{sort wparam unused}>|<{sort v unused}>",
      platform::programFolder());
  EXPECT_TRUE(RunTemplate(app, path));
  // The let block writes nothing and stays in the page, while each sort block gives way to " one"
  // and a break. The block that arrives through wparam is left as text, because the search goes on
  // behind what was written.
  EXPECT_EQ(result(), "<{let v = one}>[ one\r\n one\r\n]\r\n<{sort v unused}> and more\r\n| one\r\n\r\n");
  EXPECT_EQ(app.scriptState.variables.GetVariable("v"), " one");
  // A blank first line makes a script template of line commands.
  const QString blank = write("b.htp", " \r\n{{not a command", platform::programFolder());
  EXPECT_TRUE(RunTemplate(app, blank));
  EXPECT_EQ(result(), " \r\n{{not a command\r\n");
}

TEST_F(Templates, ScriptTemplatesFromOutsideTheProgramFolderAsk) {
  const QByteArray script = "<{let v = x}>";
  const QString inside = write("in.htp", script, platform::programFolder() + "/templates");
  const QString outside = write("out.htp", script);
  // The link lies inside the program folder but its target does not; the question is still
  // expected, so the link's own location is not enough.
  const QString link = platform::programFolder() + "/link.htp";
  ASSERT_TRUE(QFile::link(outside, link));
  // Starts with "{", so it is a list of line commands and its block is plain text to write: no
  // question is due.
  const QString lines = write("lines.htp", "{{<{let v = x}>");
  const QString noBlocks = write("plain.htp", "<P>no blocks</P>");
  const QString ask = "runs scripts, which can change files and start programs.  It is not in the Tessarin folder.";
  int windows = 0;
  // Tells whether the latest run added a window. It stores the new count, so it must be called
  // once after each run that may open one.
  auto ran = [&] { return app.windows.size() > static_cast<size_t>(windows) ? (windows = app.windows.size(), true) : false; };

  RunTemplate(app, inside);
  EXPECT_TRUE(ran());
  ui.expectMsgBox("The template " + outside + " " + ask, platform::vbNo);
  RunTemplate(app, outside);
  EXPECT_FALSE(ran());
  EXPECT_EQ(ui.shown().back().title, "Tessarin");
  // The mask keeps only the default-button bits of the style; the second button is No, so a bare
  // Enter does not run the scripts.
  EXPECT_EQ(ui.shown().back().style & 0xF00, platform::vbDefaultButton2);
  ui.expectMsgBox(ask, platform::vbNo);
  RunTemplate(app, link);
  EXPECT_FALSE(ran());
  ui.expectMsgBox(ask, platform::vbYes);
  RunTemplate(app, outside);
  EXPECT_TRUE(ran());
  RunTemplate(app, lines);
  EXPECT_TRUE(ran());
  RunTemplate(app, noBlocks);
  EXPECT_TRUE(ran());
  // Naming the same outside file as the start-up template lets it run with no box queued.
  WriteSetting(QString(), "Startup", "StartupTemplate", outside);
  RunTemplate(app, outside);
  EXPECT_TRUE(ran());
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Templates, TheDialogsOfImportAndExport) {
  const QString htp = write("form.htp", "{{from the dialog");
  ui.expectOpen(htp);
  OpenTemplateDialog(app);
  EXPECT_EQ(result(), "from the dialog");
  EXPECT_EQ(ui.fileRequests().back().filter, "Templates|*.htp|All Files|*.*|");

  const QString tpl = write("old.tpl", "<HTML>%%TITLE%%</HTML>");
  ui.expectOpen(tpl, "Import HotDog Template");
  ImportHotDogTemplate(app);
  EXPECT_EQ(result(), "<HTML>%%TITLE%%</HTML>");
  // An imported template is opened as the file itself and shows its path, unlike a template run,
  // which leaves "Untitled".
  EXPECT_EQ(app.activeEditor()->Caption(), tpl);

  const QString source = write("page.htm", "caf\xe9\nline two");
  const QString target = folders.work() + "/new.tpl";
  ui.expectMsgBox("Please choose a file to convert to a HotDog template.")
      .expectOpen(source, "Export HotDog Template")
      .expectMsgBox("Please choose a file for the new HotDog template.")
      .expectSave(target, "Export HotDog Template")
      .expectMsgBox("Conversion complete and successful.");
  ExportHotDogTemplate(app);
  // The lone LF becomes CR LF, the last line gains a break and an empty line follows; the byte E9
  // comes through unchanged rather than as UTF-8.
  EXPECT_EQ(fileBytes(target), QByteArray("caf\xe9\r\nline two\r\n\r\n"));
  EXPECT_TRUE(ui.fileRequests().back().flags & platform::cdlOFNOverwritePrompt);
  // The target's folder does not exist, so the write fails after both files were chosen, and the
  // message must name the path.
  ui.expectMsgBox("Please choose").expectOpen(source).expectMsgBox("Please choose")
      .expectSave(folders.work() + "/no such folder/x.tpl")
      .expectMsgBox("The HotDog template could not be written to " + folders.work() + "/no such folder/x.tpl");
  ExportHotDogTemplate(app);
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
