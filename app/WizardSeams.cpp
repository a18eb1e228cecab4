/*
 * Hooks the wizard and gallery dialogs into the editor's command table, an editor window's
 * document wizard callback and the application's Script Wizard callback. The document and insert
 * wizards go through a shared WizardWindows, so the menu item and the window's own callback reach
 * the same document wizard, while the others open straight from their static functions. The
 * callbacks run later and hold the application by reference, so it must outlive them.
 */
#include "app/WizardSeams.h"

#include "dialogs/DocumentWizard.h"
#include "dialogs/FormWizard.h"
#include "dialogs/FrameWizard.h"
#include "dialogs/InsertWizard.h"
#include "dialogs/ListWizard.h"
#include "dialogs/ObjGallery.h"
#include "dialogs/ScriptWizard.h"
#include "dialogs/StyleGallery.h"
#include "dialogs/TableWizard.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"

// The guarded pointer reads null once its window is destroyed, so showFor gets either the living
// window or null, and its result is kept for the next showing.
void WizardWindows::showDocumentWizard(TessarinApp& app) { document_ = DocumentWizard::showFor(app, document_); }

void WizardWindows::showInsertWizard(TessarinApp& app) { insert_ = InsertWizard::showFor(app, insert_); }

DocumentWizard* WizardWindows::documentWizard() const { return document_; }
InsertWizard* WizardWindows::insertWizard() const { return insert_; }

void AddWizardCommands(EditorCommands& c, TessarinApp& app, const std::shared_ptr<WizardWindows>& windows) {
  auto add = [&c, &app](const char* item, void (*show)(TessarinApp&)) {
    c.commands.insert(QLatin1String(item), [&app, show](editDlg&) { show(app); });
  };
  add("table_wizard", &TableWizard::showFor);
  add("list_wizard", &ListWizard::showFor);
  add("frame_wizard", &FrameWizard::showFor);
  add("form_wizard", &FormWizard::showFor);
  add("gallery_style", &StyleGallery::showFor);
  add("gallery_object", &ObjGallery::showFor);
  c.commands.insert(QStringLiteral("document_wizard"), [&app, windows](editDlg&) { windows->showDocumentWizard(app); });
  c.commands.insert(QStringLiteral("insert_wizard"), [&app, windows](editDlg&) { windows->showInsertWizard(app); });
}

void ConfigureEditorWizards(editDlg& window, TessarinApp& app, const std::shared_ptr<WizardWindows>& windows) {
  window.showDocumentWizard = [&app, windows] { windows->showDocumentWizard(app); };
}

void ConnectScriptWizard(Application& app) {
  app.runScriptWizard = [&app](QWidget* owner) { return ScriptWizard::run(app, owner); };
}
