#include "app/EditorSeams.h"

#include "editor/CodeDocumentFiles.h"
#include "editor/TagInsertion.h"
#include "editor/editDlg.h"
#include "frame/Application.h"

void ConnectEditor(Application& app) {
  app.codeEditorFactory = [](TessarinApp& a) -> DocumentWindow* { return editDlg::create(a); };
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
