#pragma once
// The script words of the tessarin. family: they drive the program itself
// (documents and windows, the active editor's selection and text, files, the
// end of the program) through the automation class in process.  Each word
// looks at the active document window afresh and keeps nothing.

#include <optional>

#include "script/ScriptCommand.h"

class Application;

namespace ApplicationCommands {

// Runs the line when its word is one of ours; nullopt for any other word.
std::optional<ScriptFlow> run(Application& app, ScriptCommand& command);

}  // namespace ApplicationCommands
