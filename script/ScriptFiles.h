#pragma once
// Running script files.

#include <QString>
#include <optional>

struct ScriptContext;

// Reads a script file and runs it with the variables cleared.  With an entry
// name only the lines after the label line "@" + entry + ":" run; a missing
// label says so in a box and runs nothing.  A file that cannot be read runs
// nothing and says nothing.  A line of the file ends at CR, CR LF or LF.
void RunScriptFile(ScriptContext& context, const QString& path,
                   const std::optional<QString>& entry = std::nullopt);

// Closes every file scripts hold open, then runs the file from its start.
void RunMacroFile(ScriptContext& context, const QString& path);

// The start-up script list: when the program folder's "autoexec.qs" is a
// file, each of its lines names a script file (a relative one in the program
// folder) that runs to its end, with the variables cleared, before the next
// line is read.  A line that names no readable file runs nothing.
void RunStartupScripts(ScriptContext& context);
