#pragma once
// The script interpreter.  Callers create one object per use and run a script
// text with RunScript; runs nest (a for pass, a file run by if or #shell, the
// scripts of an event raised meanwhile), each with its own lines and words,
// all sharing the program's variable store.

#include <QString>
#include <optional>

#include "script/ScriptCommand.h"
#include "script/ScriptContext.h"

class QScriptMain {
 public:
  explicit QScriptMain(ScriptContext& context) : context_(context) {}

  // Runs `script`.  When `clearS` is given at all the variables are cleared
  // first; `filename` is accepted and not used.  Always 0.
  qint32 RunScript(const QString& script, const QString& filename = {},
                   const std::optional<QString>& clearS = std::nullopt);

  // Runs lines already split, without clearing (a for loop splits its block once).
  void runText(const ScriptText& text);

  // A document template's script blocks run with this set: there the
  // selection is the template's own block, which an aborted input box removes.
  void setTemplateRun(bool on) { templateRun_ = on; }
  bool templateRun() const { return templateRun_; }

  ScriptContext& context() { return context_; }

  // The script error box: "Error on line N:" and the message, titled "QScript".
  void ShowScriptError(const QString& text, int line);
  // The failure path's box, then every script file is closed.
  void abortRun(const QString& description);

 private:
  ScriptFlow dispatch(ScriptRun& run);

  ScriptContext& context_;
  bool templateRun_ = false;
};
