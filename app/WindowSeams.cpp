#include "app/WindowSeams.h"

#include <memory>

#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "windows/RTFMan.h"
#include "windows/RTPV.h"
#include "windows/guiEditor.h"

namespace {

// The visual page editor's items that run the frame's routines, and the
// Options dialog when the program has one.
std::shared_ptr<GuiEditorCommands> guiEditorCommands(Application& app) {
  auto c = std::make_shared<GuiEditorCommands>();
  auto add = [&c](const char* item, std::function<void()> run) { c->commands.insert(QLatin1String(item), std::move(run)); };
  if (app.hasCommand(QStringLiteral("file_new"))) add("file_new", [&app] { ShowStartupWizard(app); });
  if (app.hasCommand(QStringLiteral("tools_options")))
    add("view_options", [&app] { app.runCommand(QStringLiteral("tools_options")); });
  add("window_cascade", [&app] { CascadeWindows(app); });
  add("window_tile", [&app] { TileWindows(app); });
  add("window_arrangeicons", [&app] { ArrangeWindowIcons(app); });
  add("help_contents", [&app] { ShowHelpContents(app); });
  add("help_search", [&app] { SearchHelp(app); });
  add("help_about", [&app] { ShowAboutBox(app); });
  return c;
}

}  // namespace

void ConnectWindows(Application& app) {
  app.graphicalEditorFactory = [&app](TessarinApp& a) -> DocumentWindow* {
    return guiEditor::create(a, guiEditorCommands(app));
  };
  app.openVisualDocument = [&app](const QString& path) { OpenVisualDocument(app, path); };
  // The preview: shown by the code editor's Preview items, restored and
  // minimised as editor windows become active.
  app.setCommand(QStringLiteral("view_preview"), [&app] { RTPV::showPreview(app); });
  app.previewWindowState = [&app](bool restore) { RTPV::previewWindowState(app, restore); };
}
