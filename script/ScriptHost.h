#pragma once
// How the script engine reaches the program around it.  The engine knows no
// window: the application gives it a host that answers for the active document
// window, the frame's common dialog and the script window, and that is offered
// every command word the engine does not know itself (the application
// commands, the script window's commands) before the word is skipped.

#include <QString>
#include <optional>

#include "platform/Ui.h"

class ScriptCommand;
enum class ScriptFlow;

// A text box the commands edit: the active document window's editBox.
// Positions and lengths count characters, a line break (CR LF) as two.
class ScriptTextBox {
 public:
  virtual ~ScriptTextBox() = default;
  virtual QString text() const = 0;
  virtual QString selText() const = 0;
  // Puts `text` in place of the selection; the caret ends after it.
  virtual void setSelText(const QString& text) = 0;
  virtual int selStart() const = 0;
  virtual void setSelStart(int start) = 0;
  virtual int selLength() const = 0;
  virtual void setSelLength(int length) = 0;
};

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // The active document window's editBox; nullptr when there is no active
  // document window or it has no editBox.
  virtual ScriptTextBox* activeEditBox() = 0;

  // The frame's common file dialog (`cdlTemplate`): its settings persist from
  // one use to the next.  The engine shows it through platform::ui().
  virtual platform::FileDialogRequest& cdlTemplate() { return cdlTemplate_; }

  // Shows the script window (modeless), creating it when needed.
  virtual void showScriptWindow() {}

  // A command word that is not the engine's own.  nullopt: not the host's
  // either, and the line is skipped as every unknown word is.  Otherwise the
  // host has handled the line and says whether the run goes on.
  virtual std::optional<ScriptFlow> runCommand(ScriptCommand& command);

 private:
  platform::FileDialogRequest cdlTemplate_;
};
