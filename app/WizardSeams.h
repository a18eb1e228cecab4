#pragma once
// The insertion wizards and galleries in the code editor's menus, the
// beginner's document wizard at every editor load, and the user button
// dialog's Script Wizard.

#include <QPointer>
#include <memory>

class Application;
class DocumentWizard;
class InsertWizard;
class TessarinApp;
class editDlg;
struct EditorCommands;

// The program's one document wizard and one insert wizard, while they are
// open.  Showing one again brings it forward.
class WizardWindows {
 public:
  void showDocumentWizard(TessarinApp& app);
  void showInsertWizard(TessarinApp& app);
  DocumentWizard* documentWizard() const;
  InsertWizard* insertWizard() const;

 private:
  QPointer<DocumentWizard> document_;
  QPointer<InsertWizard> insert_;
};

// The editor's items document_wizard, table_wizard, list_wizard,
// frame_wizard, form_wizard, insert_wizard, gallery_style and
// gallery_object.
void AddWizardCommands(EditorCommands& commands, TessarinApp& app, const std::shared_ptr<WizardWindows>& windows);

// Before the window loads: its beginner check shows the document wizard.
void ConfigureEditorWizards(editDlg& window, TessarinApp& app, const std::shared_ptr<WizardWindows>& windows);

// The user button dialog's Script Wizard.
void ConnectScriptWizard(Application& app);
