/*
 * Tests the checker's rules on plain strings and stored samples, then whole checks through a real
 * SyntaxChecker with an editor. The outside validator is played by a helper program whose options
 * set its delay and result, by tidy where it is installed, or by a starter with a prepared answer.
 * Message boxes are announced to ScriptedUi beforehand, and pending then shows whether they came.
 */
#include "editor/SyntaxChecker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include "editor/EditorMenus.h"
#include "editor/EditorTesting.h"
#include "editor/SyntaxCheckerResults.h"
#include "editor/SyntaxCheckerWait.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

QString testdata(const QString& name) { return QStringLiteral(TESSARIN_TESTDATA "/syntax/") + name; }
QString golden(const QString& name) { return QString::fromUtf8(fileBytes(testdata(name))); }

// Puts rows into one string, kind|line|explanation with a line break after each, so that a whole
// list can be compared at once. A row without a line leaves the middle empty, as in
// "Comment||text".
QString shown(const QList<SyntaxRow>& rows) {
  QString out;
  for (const SyntaxRow& r : rows)
    out += r.kind + "|" + (r.line ? QString::number(*r.line) : QString()) + "|" + r.explanation + "\n";
  return out;
}

void set(const char* key, const QString& value) {
  WriteSetting(QString(), QStringLiteral("Programs"), QLatin1String(key), value);
}

TEST(SyntaxRules, TokenRulesGolden) {
  const QStringList log = CheckTokenLines(platform::splitLines(golden("rules.tokens")));
  EXPECT_EQ(log, platform::splitLines(golden("rules.log")));
}

TEST(SyntaxRules, ValidatorResultGoldens) {
  for (const char* name : {"result", "early", "noequals"}) {
    const ValidatorResult r = ReadValidatorResult(golden(QLatin1String(name) + QStringLiteral(".val")));
    EXPECT_EQ(shown(r.rows), golden(QLatin1String(name) + QStringLiteral(".rows"))) << name;
    EXPECT_EQ(r.stoppedEarly, QLatin1String(name) == QLatin1String("early")) << name;
  }
}

TEST(SyntaxRules, MarkersInEachLetterCase) {
  const QString capitals = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY BGCOLOR=white></BODY></HTML>";
  EXPECT_TRUE(MarkerRows(capitals).isEmpty());
  EXPECT_EQ(shown(MarkerRows("<html><Head><TITLE></TITLE></HEAD><body></BODY></HTML>")),
            "Style Warning||<HTML> tag found but not capitalized.\n"
            "Style Warning||<HEAD> tag found but not capitalized.\n"
            "Style Warning||<BODY> tag found but not capitalized.\n");
  EXPECT_EQ(MarkerRows("plain").size(), 8);
  EXPECT_EQ(MarkerRows("plain")[6].explanation, "<BODY> tag not found.");
  EXPECT_EQ(MarkerRows("plain")[0].kind, "Missing Tag");
}

// The line number is taken from the text of the row, 12 in the second one; the blank line gives no
// row, and a line without a position has no number.
TEST(SyntaxRules, ValidatorOutputRowsByKind) {
  const QString out =
      "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
      "line 12 column 3 - Error: <foo> is not recognized!\n\n"
      "Info: Document content looks like HTML5\n";
  EXPECT_EQ(shown(ValidatorOutputRows(out)),
            "Warning|1|line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
            "Syntax Error|12|line 12 column 3 - Error: <foo> is not recognized!\n"
            "Comment||Info: Document content looks like HTML5\n");
}

// Members are built in this order and destroyed in reverse: checker holds a reference to app, so
// app must be declared before it.
struct Syntax : ::testing::Test {
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
  SyntaxChecker checker{app};
  editDlg* doc = nullptr;

  void SetUp() override {
    doc = app.newEditor();
    doc->editBox()->setText("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><B CLASS=x>b</B></BODY></HTML>");
  }
  // Asks hasResultsWindow first, because resultsWindow would create the window just by being
  // called.
  QList<SyntaxRow> rows() { return checker.hasResultsWindow() ? checker.resultsWindow()->rows() : QList<SyntaxRow>{}; }
  QString htmlval(const QString& options) {
    return QStringLiteral("\"" TESSARIN_HTMLVAL "\" ") + options;
  }
};

TEST_F(Syntax, BuiltInChecksAccumulateWhileTheResultsStayOpen) {
  app.watch("DL_SYNTAX_LOAD");
  app.watch("DL_SYNTAX_UNLOAD");
  checker.check(*doc);
  EXPECT_EQ(shown(rows()), "Syntax Error||B tag has extra attributes.\n");
  EXPECT_TRUE(checker.resultsWindow()->isVisible());
  EXPECT_FALSE(checker.waitWindow()->isVisible());
  EXPECT_EQ(fileBytes(SyntaxLogPath()), QByteArray("B tag has extra attributes.\r\n"));
  doc->editBox()->setText("<html><A TARGET=x>a</A>");
  checker.check(*doc);
  EXPECT_EQ(rows().size(), 10);  // one, then a warning, seven missing markers and the anchor
  EXPECT_EQ(rows().back().explanation, "Anchor tag missing required HREF attribute.");
  EXPECT_EQ(rows()[1].explanation, "<HTML> tag found but not capitalized.");
  // The log holds only the second check's messages.
  EXPECT_EQ(fileBytes(SyntaxLogPath()), QByteArray("Anchor tag missing required HREF attribute.\r\n"));
  checker.resultsWindow()->close();
  // The close above only posts the deletion; with no event loop running in the test it has to be
  // delivered here, and only then does the checker's pointer turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(checker.hasResultsWindow());
  checker.check(*doc);
  EXPECT_EQ(rows().size(), 9);
  // Three checks give one load event, because the wait window is only hidden between them.
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_SYNTAX_LOAD", "DL_SYNTAX_UNLOAD"}));
}

TEST_F(Syntax, ARowClickSelectsItsHardLineUnderWordWrap) {
  doc->editBox()->setText(QString(300, 'x') + "\r\nsecond\r\nlast");
  doc->menus().edit_wordwrap_Click();
  doc->resize(200, 200);
  doc->editBox()->model().select(1, 2);
  SyntaxCheckerResults* results = checker.resultsWindow();
  results->addRows({{"Warning", "two", 2}, {"Missing Tag", "none", std::nullopt}, {"Comment", "far", 99},
                    {"Comment", "last", 3}});
  results->ListView1_Click(0);
  EXPECT_EQ(doc->editBox()->SelText(), "second\r\n");
  results->ListView1_Click(1);
  results->ListView1_Click(2);
  EXPECT_EQ(doc->editBox()->SelText(), "second\r\n");
  results->ListView1_Click(3);
  EXPECT_EQ(doc->editBox()->SelText(), "last");
}

TEST_F(Syntax, HtmlvalResultFileReplacesAStaleOneAndMayComeLate) {
  set("ExtVal", "1");
  const QString args = folders.work() + "/args.txt";
  // If this file were not removed before the run, the wait would end at once with the stale
  // message; the 300 ms delay makes the real result appear later.
  platform::writeTextFile(ValidatorResultPath(), "MESSAGE=stale\r\n");
  set("ExtValPath", htmlval("--delay 300 --args \"" + args + "\" --result \"" + testdata("result.val") + "\""));
  app.watch("DL_SYNTAX_EXT");
  checker.check(*doc);
  EXPECT_EQ(shown(rows()), golden("result.rows"));
  const QStringList given = platform::splitLines(QString::fromUtf8(fileBytes(args)));
  ASSERT_GE(given.size(), 2);
  // The class word must come just before the page, after the options of the stored command.
  EXPECT_EQ(given[given.size() - 2], "-e,TessarinFrame,43");
  EXPECT_EQ(given.last(), platform::programFolder() + "/~zt32data.htm");
  EXPECT_EQ(fileBytes(given.last()), doc->editBox()->Text().toUtf8() + "\r\n");
  EXPECT_EQ(app.seenEvents(), QStringList{"DL_SYNTAX_EXT"});
  EXPECT_FALSE(checker.waitWindow()->isVisible());
}

TEST_F(Syntax, HtmlvalStoppedEarlyListsItsRowsThenSaysSo) {
  set("ExtVal", "1");
  set("ExtValPath", htmlval("--result \"" + testdata("early.val") + "\""));
  ui.expectMsgBox("Too many errors occurred during syntax checking.");
  checker.check(*doc);
  EXPECT_EQ(shown(rows()), golden("early.rows"));
  EXPECT_EQ(ui.shown().back().title, "Errors");
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Syntax, ValidatorFailuresEachGiveABoxAndHideTheWaitWindow) {
  set("ExtVal", "1");
  // Left for the first case: --silent writes no result, so a file that survived would be taken for
  // one. It must be gone at the end.
  platform::writeTextFile(ValidatorResultPath(), "MESSAGE=stale\r\n");
  const struct {
    QString command;
    const char* message;
  } cases[] = {
      {htmlval("--silent"), "wrote no result file"},
      {QStringLiteral("/nonexistent/validator -x"), "could not be started"},
      {QStringLiteral("   "), "No outside validator is set"},
      {htmlval("--delay 20000"), "did not finish within 1 seconds"},
  };
  // The limit is one second against a validator told to delay 20000 ms; the 8000 ms bound below
  // shows that the check does not wait for it to finish.
  checker.timeoutMs = 1000;
  for (const auto& c : cases) {
    set("ExtValPath", c.command);
    ui.expectMsgBox(QLatin1String(c.message));
    QElapsedTimer clock;
    clock.start();
    checker.check(*doc);
    EXPECT_LT(clock.elapsed(), 8000) << c.message;
    EXPECT_EQ(ui.pending(), 0) << c.message;
    EXPECT_EQ(ui.shown().back().title, "Syntax Checker");
    EXPECT_FALSE(checker.waitWindow()->isVisible()) << c.message;
    EXPECT_TRUE(rows().isEmpty());
  }
  EXPECT_FALSE(QFile::exists(ValidatorResultPath()));
}

TEST_F(Syntax, CancelOnTheWaitWindowEndsTheValidator) {
  set("ExtVal", "1");
  set("ExtValPath", htmlval("--delay 20000"));
  // Events are first handled while the wait window loads, after showWaiting has cleared the flag,
  // so the cancel is already set when the validator is started.
  ui.onDoEvents = [this] { checker.waitWindow()->cmdCancel()->click(); };
  ui.expectMsgBox("The syntax check was cancelled.");
  QElapsedTimer clock;
  clock.start();
  checker.check(*doc);
  EXPECT_LT(clock.elapsed(), 8000);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Syntax, TidyRowsFromItsMergedOutput) {
  if (!QFile::exists("/usr/bin/tidy")) GTEST_SKIP() << "tidy is not installed";
  set("ExtVal", "1");
  set("ExtValPath", "tidy -q -e");
  doc->editBox()->setText("<html><head><title>t</title></head><body>\r\n<p>x</q>\r\n<foo>\r\n</body></html>");
  checker.check(*doc);
  const QList<SyntaxRow> got = rows();
  ASSERT_FALSE(got.isEmpty());
  bool error = false, warning = false;
  for (const SyntaxRow& r : got) {
    if (r.kind == "Syntax Error" && r.line == 3) error = true;
    if (r.kind == "Warning" && r.line) warning = true;
  }
  EXPECT_TRUE(error) << shown(got).toStdString();
  EXPECT_TRUE(warning) << shown(got).toStdString();
}

TEST_F(Syntax, TheBoundedRunGetsTheCommandsWordsThenThePage) {
  RecordingStarter starter;
  set("ExtVal", "1");
  set("ExtValPath", "/opt/check/validate --strict \"a b\"");
  starter.answerBounded("/opt/check/validate", {platform::BoundedResult::Status::Finished, 1,
                                                "line 2 column 1 - Error: x\n", {}});
  checker.check(*doc);
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].kind, "bounded");
  // The quoted "a b" stays one argument, the page comes last, and no class word is added since the
  // program's name does not begin with HTMLVAL.
  EXPECT_EQ(starter.starts()[0].arguments,
            (QStringList{"--strict", "a b", platform::programFolder() + "/~zt32data.htm"}));
  EXPECT_EQ(shown(rows()), "Syntax Error|2|line 2 column 1 - Error: x\n");
}

}  // namespace
