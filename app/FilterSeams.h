#pragma once
// Plugs the filter plug-ins into the application's commands.

#include <QString>

class Application;

// Registers "import_text", "export_text" and "export_template".  Each run
// makes one object of the plug-in's class for the one call and releases it;
// a plug-in that is not installed makes the command do nothing.  The modules
// are looked for beside the running program, or in `moduleFolder`.
void ConnectFilters(Application& app, const QString& moduleFolder = {});
