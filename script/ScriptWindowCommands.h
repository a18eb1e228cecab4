#pragma once
// The script window's command words: the window words (show and close,
// caption, icon, position, size and colour, printing and drawing, the
// coordinate unit, loading a dialog information file) and the control words
// that read and fill the loaded controls.  They reach the window only through
// the host's ScriptWindow.

#include <span>

#include "script/ScriptCommand.h"

namespace ScriptWindowCommands {

std::span<const ScriptCommandEntry> entries();

}  // namespace ScriptWindowCommands
