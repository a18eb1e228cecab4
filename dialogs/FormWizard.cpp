/*
 * Lists the form definitions of a folder, writes the chosen one at the caret and then shows its
 * instructions. showFor keeps the wizard on its stack through load, modal display and unload, so
 * the object is still alive while the instructions run inside cmdOK_Click. After such an OK
 * Form_Unload is reached twice, from the instructions and from showFor, so it has to bear a second
 * call.
 */
#include "dialogs/FormWizard.h"

#include <QDir>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DefinitionFileList.h"
#include "dialogs/FormInstructions.h"
#include "editor/TagInsertion.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "script/ScriptEvents.h"

FormWizard::FormWizard(TessarinApp& app, QWidget* parent)
    : InsertionDialog(app, "FormWizard", "FormWizard", "WZ_FORM", parent,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  auto* text = new QLabel(QStringLiteral("Welcome to the FormWizard.  This wizard will help you insert a standardized "
                                         "form quickly and easily.  Please choose a form from its description and "
                                         "click OK."),
                          this);
  text->setWordWrap(true);
  lstForms = DefinitionList(this, QStringLiteral("Form"));
  lstForms->setObjectName(QStringLiteral("lstForms"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(lstForms, 1);
  layout->addLayout(buttonRow());
  setMinimumSize(446, 239);
}

QString FormWizard::folder() { return QDir(platform::programFolder()).filePath(QStringLiteral("Form")); }

void FormWizard::showFor(TessarinApp& app) {
  FormWizard wizard(app);
  wizard.Form_Load();
  platform::ui().showModal(wizard);
  wizard.Form_Unload();
}

void FormWizard::Form_Load() {
  const QList<DefinitionEntry> forms = ListDefinitionFiles(folder(), QStringLiteral("*.for"));
  // With no form there is nothing to announce.
  if (forms.isEmpty()) return;
  FillDefinitionList(lstForms, forms);
  fire("_LOAD");
}

void FormWizard::cmdOK_Click() {
  if (unloaded()) return;
  const QString chosen = ChosenDefinition(lstForms);
  if (chosen.isEmpty()) return;
  // The 2 asks for two header lines, which makes header[1], the instructions, available; the body
  // is what gets inserted. A file that can't be read leaves the wizard open.
  const std::optional<Definition> form = ReadDefinitionFile(QDir(folder()).filePath(chosen), 2);
  if (!form) return;
  CurFormInstr = form->header[1];
  DocumentWindow* document = app().activeDocument();
  richtext::RichTextBox* box = document ? document->editBox() : nullptr;
  // Without an edit box the wizard ends with neither the OK event nor the instructions.
  if (!box) {
    hide();
    Form_Unload();
    return;
  }
  TagInsertion::textAtCaret(*box, app().state(), form->body);
  // The cell is filled before the event, so a script on WZ_FORM_OK can read the inserted form.
  SetEventValue(app().script(), QStringLiteral("hi"), form->body);
  fire("_OK");
  hide();
  // The instructions unload this wizard as they load; it is deleted once
  // its opener regains control.
  FormInstructions instructions(app(), CurFormInstr, [this] { Form_Unload(); });
  instructions.run();
}
