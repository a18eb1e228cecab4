/*
 * Runs a syntax check by one of two routes and lists the findings in the results window. check
 * clears the log, shows the wait window and picks the route from the settings: the built-in one
 * turns the text into tag tokens and applies the rules to them, the outside one writes the page to
 * disk and runs a validator with limits on time and output. A route ends in showResults or fail,
 * and both of these hide the wait window. Events are handled during a validator's run, which is
 * how Cancel reaches it.
 */
#include "editor/SyntaxChecker.h"

#include <QFile>
#include <QFileInfo>

#include "editor/SyntaxCheckerResults.h"
#include "editor/SyntaxCheckerWait.h"
#include "editor/TokenizeTags.h"
#include "editor/editDlg.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

const QString kTitle = QStringLiteral("Syntax Checker");
const QString kCrLf = QStringLiteral("\r\n");
// The frame's class word that the HTMLVAL validators expect before the file.
const QString kClassWord = QStringLiteral("-e,TessarinFrame,43");
constexpr qint64 kMaxResultBytes = 64LL * 1024 * 1024;

QString inProgramFolder(const char* name) {
  return platform::joinPath(platform::programFolder(), QLatin1String(name));
}

// The program a stored command line starts: the whole text when it names an
// existing file, otherwise its first word.
QString programOf(const QString& command) {
  const QString whole = command.trimmed();
  // An unquoted path with blanks would be split, so the whole text is tried as a file first:
  // "/opt/my tools/check" counts as one program if it exists, otherwise "/opt/my" is taken.
  if (whole.contains(QLatin1Char(' ')) && QFileInfo(whole).isFile()) return whole;
  const QStringList words = platform::splitCommandLine(command);
  return words.isEmpty() ? QString() : words.front();
}

}  // namespace

QString ValidatorResultPath() { return inProgramFolder("~zt32data.val"); }
QString SyntaxLogPath() { return inProgramFolder("zt32syn.log"); }

SyntaxChecker::SyntaxChecker(TessarinApp& app) : app_(app) {}

SyntaxChecker::~SyntaxChecker() {
  // Both windows are created with the frame window as parent; if it has destroyed them already,
  // the pointers are null and the deletes do nothing.
  delete wait_.data();
  delete results_.data();
}

SyntaxCheckerWait* SyntaxChecker::waitWindow() {
  if (!wait_) wait_ = new SyntaxCheckerWait(app_, app_.frameWindow());
  return wait_;
}

SyntaxCheckerResults* SyntaxChecker::resultsWindow() {
  if (!results_) {
    results_ = new SyntaxCheckerResults(app_, app_.frameWindow());
    // The results window arranges its own deletion in closeEvent; results_ then turns null and the
    // next call makes a new window.
    results_->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  return results_;
}

void SyntaxChecker::LogErr(const QStringList& messages) {
  if (messages.isEmpty()) return;
  platform::appendTextFile(SyntaxLogPath(), messages.join(kCrLf) + kCrLf);
}

void SyntaxChecker::showResults() {
  if (wait_) wait_->hide();
  SyntaxCheckerResults* r = resultsWindow();
  r->show();
  r->raise();
}

void SyntaxChecker::fail(const QString& message) {
  if (wait_) wait_->hide();
  platform::ui().msgBox(message, platform::vbExclamation, kTitle);
}

void SyntaxChecker::check(editDlg& window) {
  WriteLog(app_.state(), QStringLiteral("Checking document syntax"));
  const QString external = ReadSetting(QString(), QStringLiteral("Programs"), QStringLiteral("ExtVal"), "0");
  const QString command = ReadSetting(QString(), QStringLiteral("Programs"), QStringLiteral("ExtValPath"), QString());
  // Removed first because LogErr appends; the log then holds this check's messages alone.
  QFile::remove(SyntaxLogPath());
  waitWindow()->showWaiting();
  if (external == QLatin1String("1"))
    outside(window, command);
  else
    builtIn(window);
}

void SyntaxChecker::builtIn(editDlg& window) {
  const QString text = window.editBox()->Text();
  QList<SyntaxRow> rows = MarkerRows(text);
  QStringList messages;
  // A step that fails is passed over and the check goes on.
  if (platform::writeTextFile(SelectionCopyPath(), text + kCrLf)) {
    const TokenizeResult tokenized = TokenizeTags(SelectionCopyPath());
    // The unclosed tag outcome is let through as well, so the rules still run on the tokens of
    // such a document; after another failure messages stays empty.
    if (tokenized.ok() || tokenized.outcome == TokenizeOutcome::UnclosedTag) {
      if (const auto tokens = platform::readTextFile(TagTokenFilePath()))
        messages = CheckTokenLines(platform::splitLines(tokens->text));
    }
  }
  LogErr(messages);
  // These rows carry no line, so a click on one selects nothing.
  for (const QString& m : messages) rows << SyntaxRow{QStringLiteral("Syntax Error"), m, std::nullopt};
  resultsWindow()->addRows(rows);
  showResults();
}

platform::BoundedRun SyntaxChecker::bounds() {
  platform::BoundedRun b;
  b.timeoutMs = timeoutMs;
  b.outputLimit = outputLimit;
  // Without this the Cancel button would get no click while the validator runs.
  b.whileWaiting = [] { platform::ui().doEvents(); };
  return b;
}

void SyntaxChecker::outside(editDlg& window, const QString& command) {
  const QString program = programOf(command);
  if (program.isEmpty()) {
    fail(QStringLiteral("No outside validator is set.  Name one in Options, or switch the outside validator off."));
    return;
  }
  const QString page = inProgramFolder("~zt32data.htm");
  if (!platform::writeTextFile(page, window.editBox()->Text() + kCrLf)) {
    fail(QStringLiteral("The document could not be written to ") + page + QLatin1Char('.'));
    return;
  }
  SyntaxCheckerWait* wait = waitWindow();
  platform::BoundedRun b = bounds();
  // The file name alone decides, in any letter case, whether the findings are read from a result
  // file or from the program's output.
  const bool resultFile = platform::fileNamePart(program).startsWith(QLatin1String("HTMLVAL"), Qt::CaseInsensitive);
  QStringList extra;
  if (resultFile) {
    // A result left by an earlier run would end the wait at once.
    QFile::remove(ValidatorResultPath());
    extra << kClassWord;
    b.graceMs = 1000;  // it may still be closing its result file
    b.stopWaiting = [wait] { return wait->cancelled() || QFileInfo::exists(ValidatorResultPath()); };
  } else {
    b.stopWaiting = [wait] { return wait->cancelled(); };
  }
  extra << page;
  // The command's own words come first, then the class word where there is one, then the page.
  const platform::BoundedResult run = platform::runCommandLineBounded(platform::starter(), command, extra, b);
  using Status = platform::BoundedResult::Status;
  if (run.status == Status::NotStarted) {
    fail(QStringLiteral("The validator ") + program + QStringLiteral(" could not be started: ") + run.error);
    return;
  }
  // Tested before any findings are read, so a cancelled run adds no rows even if a result file was
  // written.
  if (wait->cancelled()) {
    fail(QStringLiteral("The syntax check was cancelled."));
    return;
  }
  if (resultFile) {
    // The file is looked for before the status, so a validator that wrote it but ran past the time
    // limit still gets its rows listed.
    if (QFileInfo::exists(ValidatorResultPath())) {
      ProcessHTMLVal(ValidatorResultPath());
      return;
    }
    fail(run.status == Status::TimedOut
             ? QStringLiteral("The validator did not finish within %1 seconds.").arg(timeoutMs / 1000)
             : QStringLiteral("The validator wrote no result file (") + ValidatorResultPath() + QStringLiteral(")."));
    return;
  }
  if (run.status == Status::TimedOut) {
    fail(QStringLiteral("The validator did not finish within %1 seconds.").arg(timeoutMs / 1000));
    return;
  }
  FireScriptEvent(app_.script(), QStringLiteral("DL_SYNTAX_EXT"));
  resultsWindow()->addRows(ValidatorOutputRows(platform::decodeText(run.output)));
  showResults();
}

void SyntaxChecker::ProcessHTMLVal(const QString& resultPath) {
  // Called directly, so the window is centred and shown again without clearing the cancel flag or
  // firing DL_SYNTAX_LOAD.
  waitWindow()->Form_Load();
  FireScriptEvent(app_.script(), QStringLiteral("DL_SYNTAX_EXT"));
  QFile::remove(SyntaxLogPath());
  SyntaxCheckerResults* results = resultsWindow();
  QFile file(resultPath);
  // The size is checked before readAll, so a file above 64 MiB is refused without being taken into
  // memory.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxResultBytes) {
    fail(QStringLiteral("The validator's result file ") + resultPath + QStringLiteral(" could not be read."));
    return;
  }
  const ValidatorResult result = ReadValidatorResult(platform::decodeText(file.readAll()));
  results->addRows(result.rows);
  showResults();
  if (result.stoppedEarly)
    platform::ui().msgBox(
        QStringLiteral("Too many errors occurred during syntax checking.  Correct the problems mentioned and try again."),
        platform::vbCritical, QStringLiteral("Errors"));
}
