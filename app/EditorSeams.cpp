#include "app/EditorSeams.h"

#include <memory>

#include "editor/CodeDocumentFiles.h"
#include "editor/TagInsertion.h"
#include "editor/TagTips.h"
#include "editor/editDlg.h"
#include "frame/Application.h"

void ConnectEditor(Application& app) {
  // One tag tip window serves every code editor.
  auto tips = std::make_shared<TagTips>(app);
  app.codeEditorFactory = [tips](TessarinApp& a) -> DocumentWindow* {
    editDlg* window = editDlg::create(a);
    if (window) {
      window->showTagTip = [tips](const QString& name) { tips->ShowTagTip(name); };
      // The tip goes to the caret's place on the screen, whatever the window
      // computed from its own corner.
      window->moveTagTip = [tips](const QPoint&) { tips->moveToCaret(); };
      window->hideTagTip = [tips] { tips->hide(); };
    }
    return window;
  };
  app.openDocumentFile = [&app](const QString& path) { OpenDocumentFile(app, path); };
  app.saveCodeDocument = [&app](DocumentWindow& window, const QString& path) {
    auto* editor = dynamic_cast<editDlg*>(&window);
    return editor && SaveCodeDocument(app, *editor, path);
  };
  // These two save the active window, which is the one the frame saves.
  app.saveStyleDocument = [&app](DocumentWindow&, const QString& path) { return SaveStyleDocument(app, path); };
  app.saveScriptDocument = [&app](DocumentWindow&, const QString& path) { return SaveScriptDocument(app, path); };
  app.insertShortTag = [&app](const QString& tag) { InsertShortTag(app, tag); };
  app.insertPairedTag = [&app](const QString& tag) { InsertPairedTag(app, tag); };
}
