/*
 * Lists the page templates of one folder, shows the description of the current one and, on
 * finishing, loads its text into a new code window. The constructor builds the slides, prepare()
 * fills the list, and createSite() does the work as a series of steps run by the shared step
 * runner. The list's current item is the link between them: the description and the final path are
 * both derived from it.
 */
#include "dialogs/NormalDocWizard.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "dialogs/LinksWizard.h"
#include "dialogs/SiteWizardFiles.h"
#include "dialogs/SiteWizardSteps.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "script/EventNames.h"

QString NormalDocDescription(const QString& templatePath) {
  platform::LineInput input;
  // The suffix is added to the full file name, extension included. A missing file and an empty one
  // both give an empty description.
  if (!input.open(templatePath + QStringLiteral(".dsc")) || input.atEnd()) return {};
  return input.readLine();
}

Wizard_NormalDoc::Wizard_NormalDoc(TessarinApp& app, QWidget* parent)
    : SiteWizard(app, QStringLiteral("Wizard_NormalDoc"), QStringLiteral("Normal Document Wizard"),
                 ScriptEvents::WZ_NORMAL_LOAD, ScriptEvents::WZ_NORMAL_UNLOAD, parent) {
  QVBoxLayout* box = nullptr;
  addSlide(QStringLiteral("Welcome"), &box);
  addText(box, QStringLiteral(
                   "Welcome to the Normal Document Wizard!  It starts a new document from one of the page "
                   "templates that come with Tessarin."));
  addText(box, QStringLiteral("Click Next to go on, Back to change an earlier answer, or Cancel to leave."));
  box->addStretch();

  addSlide(QStringLiteral("Document Type"), &box);
  addText(box, QStringLiteral("Please tell the wizard what type of document you'd like to create."));
  File1 = new QListWidget;
  File1->setObjectName(QStringLiteral("File1"));
  box->addWidget(File1, 1);
  auto* frame = new QGroupBox(QStringLiteral("Description"));
  auto* frameBox = new QVBoxLayout(frame);
  lblDescription = new QLabel;
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  frameBox->addWidget(lblDescription);
  box->addWidget(frame);
  connect(File1, &QListWidget::itemClicked, this, &Wizard_NormalDoc::File1_Click);
  // Clicks and keyboard moves both refresh the description. A click that changes the row may run
  // the slot twice, which just sets the same text again.
  connect(File1, &QListWidget::currentRowChanged, this, &Wizard_NormalDoc::File1_Click);

  addReadySlide();
  paintPicture(QStringLiteral("Normal Document"), QColor(0x40, 0x50, 0x60));
}

QString Wizard_NormalDoc::templateFolder() const {
  return platform::joinPath(programFolder, QStringLiteral("Wizards/NormalWizard"));
}

bool Wizard_NormalDoc::prepare() {
  templates_.setPattern(QStringLiteral("*.htm"));
  templates_.setPath(templateFolder());
  // Filling the list could change the current row and run File1_Click, so signals stay blocked
  // until the row is back at -1. The user thus starts with no template chosen.
  File1->blockSignals(true);
  File1->addItems(templates_.names());
  File1->setCurrentRow(-1);
  File1->blockSignals(false);
  return true;
}

void Wizard_NormalDoc::File1_Click() {
  QListWidgetItem* item = File1->currentItem();
  lblDescription->setText(item ? NormalDocDescription(platform::joinPath(templateFolder(), item->text())) : QString());
}

bool Wizard_NormalDoc::createSite() {
  platform::Ui& ui = platform::ui();
  QListWidgetItem* item = File1->currentItem();
  // A list can have a current item that is not selected, so both are checked. This is the one case
  // that returns false.
  if (!item || !item->isSelected()) {
    ui.msgBox(QStringLiteral("Please select a template before clicking Finish."));
    return false;
  }
  const QString path = platform::joinPath(templateFolder(), item->text());
  ui.setMousePointer(platform::vbHourglass);
  SiteWizardSteps steps = makeSteps();
  ProgressBar1->show();
  steps.setProgress(10);
  hide();
  DocumentWindow* window = nullptr;
  // The window pointer is captured by reference because it is needed after the step. A null window
  // is reported as a failure; nullopt means success.
  steps.run([&]() -> StepResult {
    window = app_.NewCodeDocument();
    if (!window) return StepFailure{75, QStringLiteral("Path/File access error: no code editor window could be opened")};
    return std::nullopt;
  });
  steps.setProgress(60);
  QString text;
  steps.run([&] { return ReadLinesCrLf(path, text); });
  // The text goes in just when a window exists and the run was not stopped, so a stopped run
  // leaves the new document without template text.
  if (window && !steps.stopped()) {
    if (richtext::RichTextBox* box = window->editBox()) box->setText(text);
  }
  steps.setProgress(100);
  ui.setMousePointer(platform::vbDefault);
  return true;
}
