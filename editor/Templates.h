#pragma once
// Document templates (".htp") and another editor's templates (".tpl").  A
// template whose first line begins with "{" is a list of line commands that
// write text, ask for input and pick files; any other is an HTML page whose
// "<{ ... }>" blocks are scripts, each replaced by what it writes.  A run
// makes one new, unsaved code editor.

#include <QString>

class TessarinApp;

// Runs a template into a new code editor.  False when it ended in the middle
// of a command (the caller reports that); every other ending is the run's
// own and true.
bool RunTemplate(TessarinApp& app, const QString& path);
// Runs a script template.  A template outside the program folder that holds
// script blocks asks first, unless it is the start-up template the user
// chose in Options.
void RunScriptTemplate(TessarinApp& app, const QString& path);

// File > Import > Tessarin Template...
void OpenTemplateDialog(TessarinApp& app);
// File > Import and Export > HotDog Template...
void ImportHotDogTemplate(TessarinApp& app);
void ExportHotDogTemplate(TessarinApp& app);

// Whether a template at `path` runs its scripts without asking.
bool TrustedTemplate(const QString& path);
