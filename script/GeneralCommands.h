#pragma once
// The general command words: boxes and file dialogs, variables, arithmetic,
// registers, control flow, the run's data file, sorting lines and printing.

#include <QString>
#include <span>

#include "script/ScriptCommand.h"

namespace GeneralCommands {

std::span<const ScriptCommandEntry> entries();

// Enters the numeric service table after a register command changed cx: the
// value passed must equal cx's text, else "Fatal error:  cx register not
// valid." and nothing else happens.
void CallService(ScriptCommand& command, const QString& value);

// Sorts the lines of `text` (a line ends at CR or CR LF; the text is taken as
// if a line break followed it) and joins them, each followed by CR LF.
QString sortLines(const QString& text, bool backwards);

// A path a script names for a file: one without a drive or a leading "/" is
// taken inside the program folder.
QString scriptPath(const QString& path);

}  // namespace GeneralCommands
