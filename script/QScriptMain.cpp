#include "script/QScriptMain.h"

#include <QHash>

#include "platform/Services.h"
#include "script/EventCommands.h"
#include "script/GeneralCommands.h"
#include "script/ScriptMessages.h"
#include "script/ScriptWindowCommands.h"

namespace {

// Command words are matched exactly: a word written with a capital letter is
// not in the catalogue.
const QHash<QString, ScriptHandler>& catalogue() {
  static const QHash<QString, ScriptHandler> table = [] {
    QHash<QString, ScriptHandler> t;
    for (const auto& e : GeneralCommands::entries()) t.insert(QString::fromLatin1(e.word), e.handler);
    for (const auto& e : EventCommands::entries()) t.insert(QString::fromLatin1(e.word), e.handler);
    for (const auto& e : ScriptWindowCommands::entries()) t.insert(QString::fromLatin1(e.word), e.handler);
    return t;
  }();
  return table;
}

// Counts a run as active for its whole life, whichever way it ends.
class ActiveRun {
 public:
  explicit ActiveRun(ScriptRuntime& r) : r_(r) { r_.enterRun(); }
  ~ActiveRun() { r_.leaveRun(); }
  ActiveRun(const ActiveRun&) = delete;
  ActiveRun& operator=(const ActiveRun&) = delete;

 private:
  ScriptRuntime& r_;
};

}  // namespace

qint32 QScriptMain::RunScript(const QString& script, const QString& filename,
                              const std::optional<QString>& clearS) {
  Q_UNUSED(filename);
  if (context_.runtime.chainEnding()) return 0;
  if (clearS) context_.variables.ClearVariables();
  const ScriptText text = ScriptText::forRun(script);
  runText(text);
  return 0;
}

void QScriptMain::runText(const ScriptText& text) {
  ActiveRun active(context_.runtime);
  if (context_.runtime.chainEnding()) return;
  if (context_.runtime.activeRuns() > ScriptRuntime::kMaxNestedRuns) {
    abortRun(ScriptMessages::tooDeep());
    context_.runtime.endChain();
    return;
  }
  ScriptRun run;
  run.text = &text;
  run.generation = context_.runtime.closeGeneration();
  for (;;) {
    // Every script file was closed while this run waited (a failure further
    // in, or a macro started meanwhile): its own text is gone.
    if (run.generation != context_.runtime.closeGeneration()) {
      if (!context_.runtime.chainEnding()) abortRun(ScriptMessages::badFileNumber());
      break;
    }
    if (run.pos >= text.lineCount()) break;
    const int at = run.pos++;
    ++run.lineNumber;
    if (context_.runtime.lineRead()) platform::ui().doEvents();
    run.words = text.words(at);
    if (!run.words) {
      ShowScriptError(QStringLiteral("Mismatched quotes during tokenenizing."), run.lineNumber);
      break;
    }
    if (dispatch(run) == ScriptFlow::End) break;
  }
  if (run.dataFile) run.dataFile->close();
}

ScriptFlow QScriptMain::dispatch(ScriptRun& run) {
  const QString& word = run.words->front();
  // A line that begins with a blank has an empty command word; "//" is a comment.
  if (word.isEmpty() || word == QLatin1String("//")) return ScriptFlow::Next;
  ScriptCommand command(*this, run);
  const auto& table = catalogue();
  auto it = table.constFind(word);
  if (it != table.constEnd()) return (*it)(command);
  if (auto flow = context_.host.runCommand(command)) return *flow;
  return ScriptFlow::Next;
}

void QScriptMain::ShowScriptError(const QString& text, int line) {
  platform::ui().msgBox(QStringLiteral("Error on line ") + QString::number(line) + QStringLiteral(":\r\n\r\n") + text,
                        platform::vbOKOnly, QStringLiteral("QScript"));
}

void QScriptMain::abortRun(const QString& description) {
  platform::ui().msgBox(ScriptMessages::abortedPrefix() + description, platform::vbOKOnly, QString());
  context_.runtime.closeAllScriptFiles();
}
