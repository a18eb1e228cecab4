#pragma once
// One line of a running script as a command sees it: its words, their values,
// and the ways a command can end (a script error box, the failure path).
// The engine's own commands and the host's commands get the same view.

#include <QString>
#include <QStringList>
#include <memory>

#include "script/DataFile.h"
#include "script/ScriptText.h"

class QScriptMain;
struct ScriptContext;

enum class ScriptFlow { Next, End };

// The state of one run (one call of RunScript or one pass of a for loop).
struct ScriptRun {
  const ScriptText* text = nullptr;
  int pos = 0;         // the next line to read
  int lineNumber = 0;  // lines read so far
  const QStringList* words = nullptr;
  quint64 generation = 0;  // the runtime's close generation when the run began
  std::unique_ptr<DataFile> dataFile;
};

class ScriptCommand {
 public:
  ScriptCommand(QScriptMain& main, ScriptRun& run);

  const QString& commandWord() const { return (*run_.words)[0]; }
  // Words after the command word.
  int argumentCount() const { return static_cast<int>(run_.words->size()) - 1; }
  bool HasArguments(int n) const { return argumentCount() >= n; }
  // Word i as written (0 is the command word); "" past the end.
  QString word(int i) const;
  // Word i as a value: a word that names a variable or an event cell stands for its value.
  QString value(int i) const;
  // One blank and the value of each word from k to the last.
  QString joined(int k) const;
  int lineNumber() const { return run_.lineNumber; }

  // "Set or create" a variable.
  void setOrCreate(const QString& name, const QString& value);

  // The script error box with this line's number; the run ends.
  ScriptFlow error(const QString& message);
  // The same box, and the run goes on.
  void notice(const QString& message);
  // "Required parameter missing" (or "parameters") unless the line has n words after the command.
  bool require(int n, bool plural = false);
  // The failure path: the aborted box, every script file closed, the run ends.
  ScriptFlow fail(const QString& description);

  // Reads the block that follows this line.  nullopt when the text ended
  // first; the failure path has then been taken.
  std::optional<QString> readBlock();

  ScriptContext& context();
  QScriptMain& interpreter() { return main_; }
  ScriptRun& run() { return run_; }

 private:
  QScriptMain& main_;
  ScriptRun& run_;
};

// A command of the catalogue.
using ScriptHandler = ScriptFlow (*)(ScriptCommand&);
struct ScriptCommandEntry {
  const char* word;
  ScriptHandler handler;
};
