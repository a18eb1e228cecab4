// Running script files: line ends, entry labels, macros and the failure path
// over many runs.
#include "script/ScriptFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "frame/shared/AppState.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "script/QScriptMain.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// The smallest host these tests need: there is no edit box to act on.
class NoHost : public ScriptHost {
 public:
  ScriptTextBox* activeEditBox() override { return nullptr; }
};

// Each test gets its own state, host and application state. The context holds references to those
// three, so it is declared after them.
class ScriptFilesTest : public ::testing::Test {
 protected:
  // Truncates, so a test can write the same name again, and returns the full path for use in a
  // run.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = platform::joinPath(platform::programFolder(), name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  }
  FreshFolders folders;
  ScriptState state;
  NoHost host;
  AppState app;
  ScriptContext context{state, host, app};
};

// "delete zz" is the third line under each kind of break. Were CR LF taken as two breaks, or a
// lone CR as none, the box would name another line.
TEST_F(ScriptFilesTest, LinesEndAlikeAtCrLfCrAndLf) {
  // The error names the line it is on, whichever break the file uses.
  for (const char* br : {"\r\n", "\r", "\n"}) {
    const QByteArray b(br);
    const QString path = write(QStringLiteral("s.qs"), "let a = 1" + b + "let b = 2" + b + "delete zz" + b);
    ScriptedUi ui;
    ui.expectMsgBox(QStringLiteral("Error on line 3:\r\n\r\nVariable does not exist"));
    RunScriptFile(context, path);
    // The value keeps a leading blank, in line with joined(), which puts one before each word.
    EXPECT_EQ(state.variables.GetVariable(QStringLiteral("b")), QStringLiteral(" 2")) << br;
  }
}

TEST_F(ScriptFilesTest, EntryLabelRunsTheRestOfTheFileAndAMissingFileDoesNothing) {
  const QString path = write(QStringLiteral("e.qs"), "let a = 1\r\n@go:\r\nlet b = 2\r\n@later:\r\nlet c = 3\r\n");
  state.variables.ClearVariables();
  state.variables.CreateVariable(QStringLiteral("old"), QStringLiteral("x"));
  ScriptedUi ui;
  RunScriptFile(context, platform::joinPath(platform::programFolder(), QStringLiteral("none.qs")));
  EXPECT_TRUE(state.variables.VariableExists(QStringLiteral("old")));  // nothing ran, nothing cleared

  RunScriptFile(context, path, QStringLiteral("go"));
  // The variable made before the run is gone, so a run from an entry clears the store as well.
  EXPECT_FALSE(state.variables.VariableExists(QStringLiteral("old")));
  EXPECT_FALSE(state.variables.VariableExists(QStringLiteral("a")));
  EXPECT_TRUE(state.variables.VariableExists(QStringLiteral("b")));
  EXPECT_TRUE(state.variables.VariableExists(QStringLiteral("c")));

  // Labels are matched exactly.
  ui.expectMsgBox(QStringLiteral("Invalid entry point or entry point not found."));
  RunScriptFile(context, path, QStringLiteral("Go"));
}

// A host on which the word "user.macro" stands for the user starting a macro
// from the Macros dialog while the script waits (in a box, say).
class MacroHost : public NoHost {
 public:
  // Set after construction, because the context itself needs the host first.
  ScriptContext* context = nullptr;
  QString macro;
  // -1 cannot be a file count, so it would show that the command never ran.
  int openBefore = -1, openAfter = -1;
  std::optional<ScriptFlow> runCommand(ScriptCommand& c) override {
    // Returning nullopt marks the word as not this host's, so the engine's own commands in the
    // script are left alone.
    if (c.commandWord() != QLatin1String("user.macro")) return std::nullopt;
    openBefore = context->runtime.openFileCount();
    // Runs inside the outer script's command, so that script is still active while the macro
    // closes its file.
    RunMacroFile(*context, macro);
    openAfter = context->runtime.openFileCount();
    return ScriptFlow::Next;
  }
};

// The outer script opens one file, and the count falls from 1 to 0 across the macro. Its next read
// then fails for want of an open file, so neither "y" nor "never" is set.
TEST_F(ScriptFilesTest, AMacroClosesTheFilesOfTheScriptsItInterrupts) {
  write(QStringLiteral("d.txt"), "one\r\ntwo\r\n");
  MacroHost macroHost;
  // The fixture's context is bound to the plain host, so this test builds another over the same
  // state.
  ScriptContext ctx(state, macroHost, app);
  macroHost.context = &ctx;
  macroHost.macro = write(QStringLiteral("m.qs"), "let fromMacro = 1\r\n");

  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("The script was aborted due to the following reason:\r\n\r\nBad file name or number"));
  QScriptMain(ctx).RunScript(QStringLiteral("open d.txt input\r\nuser.macro\r\naccess y input\r\nlet never = 1\r\n"),
                             QString(), QStringLiteral("clear"));
  EXPECT_EQ(macroHost.openBefore, 1);
  EXPECT_EQ(macroHost.openAfter, 0);
  // The outer run goes on without clearing again, so the macro's variable is still in the shared
  // store.
  EXPECT_TRUE(state.variables.VariableExists(QStringLiteral("fromMacro")));
  EXPECT_FALSE(state.variables.VariableExists(QStringLiteral("y")));
  EXPECT_FALSE(state.variables.VariableExists(QStringLiteral("never")));
}

// The file has one line: the first access reads it and the second takes the failure path. The 300
// rounds go well past the limit of 64 nested runs, so a run count that was not lowered on failure
// would change the box long before the end.
TEST_F(ScriptFilesTest, FailingRunsLeaveNothingOpenAndUseNothingUp) {
  write(QStringLiteral("d.txt"), "one\r\n");
  ScriptedUi ui;
  for (int i = 0; i < 300; ++i) {
    ui.expectMsgBox(QStringLiteral("Input past end of file"));
    QScriptMain(context).RunScript(QStringLiteral("open d.txt input\r\naccess a input\r\naccess a input\r\n"),
                                   QString(), QStringLiteral("clear"));
  }
  EXPECT_EQ(state.runtime.openFileCount(), 0);
  EXPECT_EQ(state.runtime.activeRuns(), 0);
  // After all those failures an ordinary run must still open and read the same file.
  QScriptMain(context).RunScript(QStringLiteral("open d.txt input\r\naccess a input\r\n"), QString(),
                                 QStringLiteral("clear"));
  EXPECT_EQ(state.variables.GetVariable(QStringLiteral("a")), QStringLiteral("one"));
}

// s1 runs s2, whose loop body runs s2 again, until the limit on nested runs is hit. The failure
// has to end each waiting loop and caller too, otherwise the remaining passes would start new
// chains and show more boxes.
TEST_F(ScriptFilesTest, AScriptThatRunsItselfInALoopEndsItsWholeChainWithOneBox) {
  // Each pass of the loop would start the chain again: 3^64 runs.
  write(QStringLiteral("s2.qs"), "for 1 -> 3 i\r\n{\r\n#shell s2.qs\r\n}\r\n");
  const QString first = write(QStringLiteral("s1.qs"), "#shell s2.qs\r\nlet never = 1\r\n");
  {
    ScriptedUi ui;
    ui.expectMsgBox(QStringLiteral("The script was aborted due to the following reason:\r\n\r\n"
                                   "Too many scripts are running inside one another (at most 64 at once)."));
    RunScriptFile(context, first);
    EXPECT_EQ(ui.shown().size(), 1u);
  }
  // The line after #shell in s1 must not run either: the abort reaches the outermost script.
  EXPECT_FALSE(state.variables.VariableExists(QStringLiteral("never")));
  EXPECT_EQ(state.runtime.activeRuns(), 0);
  EXPECT_EQ(state.runtime.openFileCount(), 0);

  // The next script runs whole, its own runs nested as usual.
  ScriptedUi ui;
  // Shows that the abort does not linger: both the loop body and the line after the loop have to
  // run.
  const QString next = write(QStringLiteral("next.qs"), "for 1 -> 2 j\r\n{\r\nlet seen = 1\r\n}\r\nlet done = 1\r\n");
  RunScriptFile(context, next);
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_TRUE(state.variables.VariableExists(QStringLiteral("seen")));
  EXPECT_TRUE(state.variables.VariableExists(QStringLiteral("done")));
}

}  // namespace

namespace {

// The list mixes names relative to the program folder with one full path. Two boxes are due, in
// order: the type mismatch that ends first.qs, then second.qs finding "mine" gone.
TEST_F(ScriptFilesTest, TheStartUpListRunsEachLineInTurnWithTheVariablesCleared) {
  // The first sets a variable and ends on the failure path; the second finds
  // the variable gone and still runs; a missing file and a folder run nothing.
  write(QStringLiteral("first.qs"), "let mine = 1\r\nlet seen1 = yes\r\nadd x 1 nothing\r\n");
  write(QStringLiteral("second.qs"), "validatevar mine string\r\n");
  write(QStringLiteral("third.qs"), "let third = mine\r\n");
  // The name looks like a script, but a folder cannot be read as a file, so the list moves on to
  // the next line.
  QDir().mkpath(platform::joinPath(platform::programFolder(), QStringLiteral("folder.qs")));
  write(QStringLiteral("autoexec.qs"),
        "first.qs\r\nmissing.qs\r\nfolder.qs\r\nsecond.qs\r\n" + platform::toSlashes(
            platform::joinPath(platform::programFolder(), QStringLiteral("third.qs"))).toUtf8() + "\r\n");
  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("Type mismatch"));
  ui.expectMsgBox(QStringLiteral("Expected:  variable"));
  RunStartupScripts(context);
  // Nothing pending means both boxes appeared, so second.qs ran although first.qs had failed.
  EXPECT_EQ(ui.pending(), 0);
  // With "mine" cleared, the word stands for itself, giving a blank and the word. Had the variable
  // survived, its value would appear here instead.
  EXPECT_EQ(state.variables.GetVariable(QStringLiteral("third")), QStringLiteral(" mine"));
  EXPECT_FALSE(state.variables.VariableExists(QStringLiteral("seen1")));
}

TEST_F(ScriptFilesTest, AStartUpListThatIsAFolderRunsNothing) {
  QDir().mkpath(platform::joinPath(platform::programFolder(), QStringLiteral("autoexec.qs")));
  state.variables.ClearVariables();
  state.variables.CreateVariable(QStringLiteral("kept"), QStringLiteral("1"));
  ScriptedUi ui;
  RunStartupScripts(context);
  // Running a script file would have cleared the store, so the surviving variable shows that none
  // ran.
  EXPECT_TRUE(state.variables.VariableExists(QStringLiteral("kept")));
}

}  // namespace
