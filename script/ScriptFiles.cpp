/*
 * Loads script files and hands their text to a new interpreter object, which clears the variables
 * first. Macros and the start-up list both go through RunScriptFile(); a macro first closes the
 * files that scripts hold open.
 */
#include "script/ScriptFiles.h"

#include "frame/shared/CorvaneFunctions.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/GeneralCommands.h"
#include "script/QScriptMain.h"

void RunScriptFile(ScriptContext& context, const QString& path, const std::optional<QString>& entry) {
  auto content = platform::readTextFile(path);
  if (!content) return;
  const QStringList lines = platform::splitLines(content->text);
  qsizetype from = 0;
  if (entry) {
    const QString label = QLatin1Char('@') + *entry + QLatin1Char(':');
    // Compares whole lines, letter case included: entry "go" needs a line that is exactly "@go:",
    // and the first such line counts.
    from = lines.indexOf(label);
    if (from < 0) {
      platform::ui().msgBox(QStringLiteral("Invalid entry point or entry point not found."), platform::vbOKOnly,
                            QString());
      return;
    }
    ++from;
  }
  // With an entry the run gets only the lines after the label, so its line numbers start there.
  QString text;
  for (qsizetype i = from; i < lines.size(); ++i) {
    text += lines[i];
    text += QLatin1String("\r\n");
  }
  QScriptMain(context).RunScript(text, path, QStringLiteral("clear"));
}

void RunMacroFile(ScriptContext& context, const QString& path) {
  context.runtime.closeAllScriptFiles();
  RunScriptFile(context, path);
}

void RunStartupScripts(ScriptContext& context) {
  const QString list = platform::joinPath(platform::programFolder(), QStringLiteral("autoexec.qs"));
  if (!CheckFileExists(context.app, list)) return;
  platform::LineInput lines;
  if (!lines.open(list)) return;
  while (!lines.atEnd()) RunScriptFile(context, GeneralCommands::scriptPath(lines.readLine()));
}
