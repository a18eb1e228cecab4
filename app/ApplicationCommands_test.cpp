// The tessarin. script words on the real application and code editor.

#include "frame/ApplicationCommands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "app/EditorSeams.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/Tessarin.h"
#include "frame/shared/DocumentWindow.h"
#include "platform/Folders.h"
#include "platform/richtext/RichTextBox.h"
#include "script/QScriptMain.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// A document window that has StripLink and nothing of a code editor.
class LinkWindow : public DocumentWindow {
 public:
  // The list is held by reference, so the paths land in the fixture, where the test can read them
  // without reaching into the window.
  explicit LinkWindow(QStringList& stripped) : widget_(new QWidget), stripped_(stripped) {}
  QWidget* widget() override { return widget_; }
  QString Caption() const override { return QStringLiteral("/site/links.htm"); }
  void setCaption(const QString&) override {}
  // Only notes the path and reports success; no file is opened, so the tests can name pages that
  // do not exist.
  bool StripLink(const QString& path) override {
    stripped_ << path;
    return true;
  }

 private:
  QWidget* widget_;
  QStringList& stripped_;
};

// Gives each test its own application with a real code editor, scripted boxes and recorded program
// starts. Only two things are replaced: the end of the program and the style editor.
class Words : public ::testing::Test {
 protected:
  void SetUp() override {
    ConnectEditor(app);
    // Counts instead of ending, since a real end would take the test program with it.
    app.endProgramNow = [this] { ++ended; };
    app.styleEditorFactory = [this](TessarinApp&) -> DocumentWindow* { return new LinkWindow(stripped); };
    QDir().mkpath(folders.work());
  }
  // Opens a new code document and makes it the one the script words act on. The text goes in
  // before the selection, because a selection cannot reach past the text that is there.
  editDlg* editor(const QString& text = {}, int start = 0, int length = 0) {
    auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
    w->editBox()->setText(text);
    w->editBox()->setSelStart(start);
    w->editBox()->setSelLength(length);
    return w;
  }
  // Each call makes a new runner on the application's one script state, so variables set by one
  // run are still there in the next.
  void run(const QString& script) { QScriptMain(app.script()).RunScript(script); }
  QString var(const char* name) { return app.script().variables.GetVariable(QLatin1String(name)); }
  QString text() { return app.activeDocument()->editBox()->Text(); }

  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  Application app;
  QStringList stripped;
  int ended = 0;
};

// Script lines on an editor holding "abcdef" with "cd" selected: the text,
// the selection and the variables they leave.
TEST_F(Words, TheSelectionWordsReadAndWriteTheActiveEditor) {
  // To trace the first row: " Hello world" with its leading blank has 12 characters. The first
  // insert replaces "cd" and the second follows it, so the caret ends at 2 + 12 + 12 = 26.
  // Positions past the text are cut back, not refused: start 7 becomes 6, and length 99 from
  // position 2 becomes 4. File names lose the blanks at their ends but keep those inside.
  const struct {
    const char* script;
    const char* text;
    int selStart, selLength;
    const char* variables;  // "name=value;..."
  } rows[] = {
      {"tessarin.inserttext Hello world\r\ntessarin.inserttext Hello world", "ab Hello world Hello worldef", 26, 0, ""},
      {"tessarin.insertfilename my   file ", "ab\"my   file\"ef", 13, 0, ""},
      {"tessarin.inserttag b", "ab<B>cd</B>  ef", 5, 2, ""},
      {"tessarin.insertshorttag hr", "ab<HR>ef", 6, 0, ""},
      {"tessarin.insertcrlf\r\ntessarin.insertspace\r\ntessarin.insertquote", "ab\r\n \"ef", 6, 0, ""},
      {"tessarin.text.seltext s\r\ntessarin.text.selstart p\r\ntessarin.text.sellength n\r\ntessarin.text.length l",
       "abcdef", 2, 2, "s=cd;p=2;n=2;l=6"},
      {"let at = 1\r\nmov at 4\r\ntessarin.text.start.set at\r\ntessarin.text.length.set 1", "abcdef", 4, 1, ""},
      {"tessarin.text.start.set 7", "abcdef", 6, 0, ""},
      {"tessarin.text.length.set 99", "abcdef", 2, 4, ""},
      {"tessarin.text.clear", "abef", 2, 0, ""},
      {"tessarin.text.cut\r\ntessarin.text.start.set 0\r\ntessarin.text.paste", "cdabef", 2, 0, ""},
      {"tessarin.text.copy\r\ntessarin.text.start.set 6\r\ntessarin.text.paste", "abcdefcd", 8, 0, ""},
      {"tessarin.getdocname n\r\ntessarin.getdocpath p", "abcdef", 2, 2, "n=Untitled;p="},
  };
  for (const auto& r : rows) {
    // A new editor for each row, so that no row sees the text or selection left by another.
    editor(QStringLiteral("abcdef"), 2, 2);
    run(QLatin1String(r.script));
    richtext::RichTextBox* box = app.activeDocument()->editBox();
    EXPECT_EQ(box->Text(), QLatin1String(r.text)) << r.script;
    EXPECT_EQ(box->SelStart(), r.selStart) << r.script;
    EXPECT_EQ(box->SelLength(), r.selLength) << r.script;
    // An empty list checks no variables. In "n=Untitled;p=" the second pair expects an empty
    // value: a new document has a name but no path yet.
    for (const QString& pair : QString::fromLatin1(r.variables).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString name = pair.section(QLatin1Char('='), 0, 0);
      EXPECT_EQ(var(name.toLatin1().constData()), pair.section(QLatin1Char('='), 1)) << r.script;
    }
  }
  // A single stray box in any row would show here.
  EXPECT_TRUE(ui.shown().empty());
}

// What ends a run, and with which box; the line after the failing one never runs.
TEST_F(Words, FailuresEndTheRunWithTheirBox) {
  const struct {
    const char* setup;  // "none", "editor", "links", "focus-off"
    const char* script;
    const char* box;
  } rows[] = {
      {"none", "tessarin.getdocname n", "Object variable or With block variable not set"},
      {"none", "tessarin.inserttext x", "Object variable or With block variable not set"},
      {"none", "tessarin.dumplinks a.htm", "Object variable or With block variable not set"},
      {"links", "tessarin.text.seltext s", "Object doesn't support this property or method"},
      {"links", "tessarin.inserttag b", "Object doesn't support this property or method"},
      {"links", "tessarin.savefile /tmp/x.htm", "Object doesn't support this property or method"},
      {"focus-off", "tessarin.inserttext x", "Object doesn't support this property or method"},
      {"focus-off", "tessarin.text.copy", "Object doesn't support this property or method"},
      {"editor", "tessarin.text.start.set -1", "Invalid property value"},
      {"editor", "tessarin.text.length.set many", "Type mismatch"},
      {"editor", "tessarin.setfocus 99999", "Error on line 1:\r\n\r\nPID not found."},
      {"editor", "tessarin.getdocname", "Required parameter missing"},
      {"editor", "tessarin.fileexists x", "Required parameter missing"},
  };
  for (const auto& r : rows) {
    app.frame().mdiArea();
    // Closes what the row before left open. The dirty mark is taken off first, as a changed
    // document would ask about saving and that box is not in the queue.
    for (DocumentWindow* w : app.documents()) {
      w->setBoolDirty(false);
      w->widget()->parentWidget()->close();
    }
    const QString setup = QLatin1String(r.setup);
    if (setup == QLatin1String("links")) {
      // Through the factory this opens a LinkWindow, a document without an editor, so words that
      // need the editor's text fail on it.
      app.NewStyleDocument();
    } else if (setup != QLatin1String("none")) {
      editDlg* w = editor(QStringLiteral("abc"));
      // Moves the focus from the editor's text to a line edit inside the same window. The text
      // words need the focus on a text box, so they must fail here although an editor is active.
      if (setup == QLatin1String("focus-off")) (new QLineEdit(w))->setFocus();
    }
    // Takes away variables of earlier rows, so that "after" can only come from this run.
    app.script().variables.ClearVariables();
    ui.expectMsgBox(QLatin1String(r.box));
    run(QLatin1String(r.script) + QStringLiteral("\r\nlet after = 1"));
    EXPECT_EQ(ui.pending(), 0) << r.script;
    // A variable that was never set reads as "-1", which proves that the appended line did not
    // run.
    EXPECT_EQ(var("after"), QStringLiteral("-1")) << r.script;
  }
}

TEST_F(Words, DocumentsFilesAndTheProgram) {
  const QString page = folders.work() + QStringLiteral("/my site/a page.htm");
  QDir().mkpath(folders.work() + QStringLiteral("/my site"));
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<P>Hi</P>\r\n");
  f.close();

  // A path with blanks is written as several words.
  run(QStringLiteral("tessarin.openfile ") + page + QStringLiteral("  "));
  // The blank inside the path is kept and the two at the end of the line are dropped.
  ASSERT_EQ(app.documents().size(), 1);
  EXPECT_EQ(app.activeDocument()->Caption(), page);
  // fileexists takes a variable's value.
  const QString plain = folders.work() + QStringLiteral("/plain.htm");
  QFile::copy(page, plain);
  // The first fileexists is given the variable f and must look up the path it holds; the second
  // gets a path written out, with ".not" added so that no such file exists.
  run(QStringLiteral("tessarin.getdocpath p\r\ntessarin.path prog\r\nlet f = x\r\nmov f ") + plain +
      QStringLiteral("\r\ntessarin.fileexists f yes\r\ntessarin.fileexists ") + plain +
      QStringLiteral(".not no"));
  // Folders come back without a slash at the end.
  EXPECT_EQ(var("p"), folders.work() + QStringLiteral("/my site"));
  EXPECT_EQ(var("prog"), platform::programFolder());
  EXPECT_FALSE(var("prog").endsWith(QLatin1Char('/')));
  EXPECT_EQ(var("yes"), QStringLiteral("true"));
  EXPECT_EQ(var("no"), QStringLiteral("false"));

  // Saving the active code editor, and a save that cannot be written.
  const QString copy = folders.work() + QStringLiteral("/copy.htm");
  run(QStringLiteral("tessarin.savefile ") + copy);
  EXPECT_TRUE(QFile::exists(copy));
  // A failed save shows two boxes in this order, the editor's own and then the script's, and the
  // second one ends the run.
  ui.expectMsgBox(QStringLiteral("saving your file"));
  ui.expectMsgBox(QStringLiteral("Path not found"));
  run(QStringLiteral("tessarin.savefile ") + folders.work() + QStringLiteral("/none/x.htm\r\nlet after = 1"));
  EXPECT_EQ(var("after"), QStringLiteral("-1"));

  // Windows by PID.
  const QString first = app.activeDocument()->Tag();
  run(QStringLiteral("tessarin.codenew"));
  ASSERT_EQ(app.documents().size(), 2);
  run(QStringLiteral("tessarin.setfocus ") + first);
  EXPECT_EQ(app.activeDocument()->Tag(), first);
  run(QStringLiteral("tessarin.closeactive"));
  EXPECT_EQ(app.documents().size(), 1);

  // The three words of another version go on after their box.
  ui.expectMsgBox(QStringLiteral("Not available in this version"))
      .expectMsgBox(QStringLiteral("Not available in this version"))
      .expectMsgBox(QStringLiteral("Not available in this version"));
  run(QStringLiteral("tessarin.codenewex\r\ntessarin.activexnewex\r\ntessarin.flowchartnew\r\nlet after = 2"));
  // A positive number set with let reads back with a blank where a sign would stand, hence " 2".
  EXPECT_EQ(var("after"), QStringLiteral(" 2"));
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Words, DumpLinksTakesRelativeNamesInTheProgramFolder) {
  app.NewStyleDocument();
  // A relative name is placed under the program folder, not under the current one; a name that
  // starts with a slash is passed on as it is.
  run(QStringLiteral("tessarin.dumplinks pages/a.htm\r\ntessarin.dumplinks /site/b.htm"));
  EXPECT_EQ(stripped, (QStringList{platform::programFolder() + QStringLiteral("/pages/a.htm"), "/site/b.htm"}));
}

TEST_F(Words, TheEndOfTheProgram) {
  editor(QStringLiteral("changed"));
  ASSERT_TRUE(app.activeDocument()->boolDirty());
  // Cancel keeps the document and the program. That is not a failure, so the script goes on with
  // its next line.
  ui.expectMsgBox(QStringLiteral("has changed"), platform::vbCancel);
  run(QStringLiteral("tessarin.dienicely\r\nlet after = 1"));
  EXPECT_EQ(var("after"), QStringLiteral(" 1"));
  EXPECT_EQ(app.documents().size(), 1);
  EXPECT_FALSE(app.frame().unloaded());

  // No question, and nothing after it runs.
  run(QStringLiteral("tessarin.dienow\r\nlet after = 2"));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(var("after"), QStringLiteral(" 1"));
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
