#include "dialogs/FormWizard.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

FormWizard::FormWizard(TessarinApp& app, QWidget* parent) : QDialog(parent ? parent : app.frameWindow()), app_(app) {
  setObjectName(QStringLiteral("FormWizard"));
  setWindowTitle(QStringLiteral("FormWizard"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* text = new QLabel(QStringLiteral("Welcome to the FormWizard.  This wizard will help you insert a standardized "
                                         "form quickly and easily.  Please choose a form from its description and "
                                         "click OK."),
                          this);
  text->setWordWrap(true);
  lstForms = DefinitionList(this, QStringLiteral("Form"));
  lstForms->setObjectName(QStringLiteral("lstForms"));
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(lstForms, 1);
  layout->addLayout(buttons);
  setMinimumSize(446, 239);
}

QString FormWizard::folder() { return QDir(platform::programFolder()).filePath(QStringLiteral("Form")); }

void FormWizard::showFor(TessarinApp& app) {
  FormWizard wizard(app);
  wizard.Form_Load();
  platform::ui().showModal(wizard);
  wizard.Form_Unload();
}

void FormWizard::fire(const char* event) { FireScriptEvent(app_.script(), QLatin1String(event)); }

void FormWizard::Form_Load() {
  const QList<DefinitionEntry> forms = ListDefinitionFiles(folder(), QStringLiteral("*.for"));
  // With no form there is nothing to announce.
  if (forms.isEmpty()) return;
  FillDefinitionList(lstForms, forms);
  fire("WZ_FORM_LOAD");
}

void FormWizard::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  fire("WZ_FORM_UNLOAD");
}

void FormWizard::cmdOK_Click() {
  if (unloaded_) return;
  const QString chosen = ChosenDefinition(lstForms);
  if (chosen.isEmpty()) return;
  const std::optional<Definition> form = ReadDefinitionFile(QDir(folder()).filePath(chosen), 2);
  if (!form) return;
  CurFormInstr = form->header[1];
  DocumentWindow* document = app_.activeDocument();
  richtext::RichTextBox* box = document ? document->editBox() : nullptr;
  if (!box) {
    hide();
    Form_Unload();
    return;
  }
  TagInsertion::textAtCaret(*box, app_.state(), form->body);
  SetEventValue(app_.script(), QStringLiteral("hi"), form->body);
  fire("WZ_FORM_OK");
  hide();
  // The instructions unload this wizard as they load; it is deleted once
  // its opener regains control.
  FormInstructions instructions(app_, CurFormInstr, [this] { Form_Unload(); });
  instructions.run();
}

void FormWizard::cmdCancel_Click() {
  if (unloaded_) return;
  fire("WZ_FORM_CANCEL");
  hide();
  Form_Unload();
}

void FormWizard::reject() { cmdCancel_Click(); }

void FormWizard::closeEvent(QCloseEvent* event) {
  event->accept();
  hide();
  Form_Unload();
}
