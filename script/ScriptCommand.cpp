/*
 * Gives command code its view of one script line and the ways that line can end. Words come from
 * the run's current word list and are swapped for variable values on lookup, while errors go to
 * the interpreter's box with the run's line number. Reading a block moves the shared run on, so
 * its position and line number have to advance together.
 */
#include "script/ScriptCommand.h"

#include "script/QScriptMain.h"
#include "script/ScriptMessages.h"

ScriptCommand::ScriptCommand(QScriptMain& main, ScriptRun& run) : main_(main), run_(run) {}

ScriptContext& ScriptCommand::context() { return main_.context(); }

QString ScriptCommand::word(int i) const {
  return i >= 0 && i < run_.words->size() ? (*run_.words)[i] : QString();
}

QString ScriptCommand::value(int i) const {
  const QString w = word(i);
  return main_.context().variables.valueOf(w).value_or(w);
}

QString ScriptCommand::joined(int k) const {
  QString text;
  for (int i = k; i < run_.words->size(); ++i) {
    text += QLatin1Char(' ');
    text += value(i);
  }
  return text;
}

void ScriptCommand::setOrCreate(const QString& name, const QString& value) {
  main_.context().variables.SetOrCreate(name, value);
}

ScriptFlow ScriptCommand::error(const QString& message) {
  main_.ShowScriptError(message, run_.lineNumber);
  return ScriptFlow::End;
}

void ScriptCommand::notice(const QString& message) { main_.ShowScriptError(message, run_.lineNumber); }

bool ScriptCommand::require(int n, bool plural) {
  if (HasArguments(n)) return true;
  error(plural ? QStringLiteral("Required parameters missing") : QStringLiteral("Required parameter missing"));
  return false;
}

ScriptFlow ScriptCommand::fail(const QString& description) {
  main_.abortRun(description);
  return ScriptFlow::End;
}

std::optional<QString> ScriptCommand::readBlock() {
  const int before = run_.pos;
  ScriptText::Block block = run_.text->readBlock(run_.pos);
  // The number moves in two steps so that the box names the line where "{" was due. With before 4,
  // braceLine 4 and pos 8, it grows by 1, the box shows, then it grows by 3: pos - before in all,
  // as in the other branch.
  if (block.braceMissing) {
    // The line that should have been "{" is used up all the same, and the block read goes on.
    run_.lineNumber += block.braceLine - before + 1;
    notice(QStringLiteral("Expected: {"));
    run_.lineNumber += run_.pos - block.braceLine - 1;
  } else {
    run_.lineNumber += run_.pos - before;
  }
  if (!block.complete) {
    fail(ScriptMessages::inputPastEnd());
    return std::nullopt;
  }
  return block.text;
}
