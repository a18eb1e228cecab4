/*
 * Registers the view_macros command, which opens the Macros dialog when run.
 */
#include "app/ScriptingSeams.h"

#include "frame/Application.h"
#include "script/MacroDlg.h"

void ConnectScripting(Application& app) {
  app.setCommand(QStringLiteral("view_macros"), [&app] { ShowMacroDlg(app); });
}
