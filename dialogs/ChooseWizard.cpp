/*
 * Shows the wizard list and stores the position picked in it. The constructor fills in only the
 * built-in names, so Form_Load has to be called afterwards to add the external wizards and select
 * the stored one. Script events are raised on loading, on OK, on Cancel and from the destructor,
 * which means the app passed in must outlive the dialog.
 */
#include "dialogs/ChooseWizard.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/ChooseWizardList.h"
#include "dialogs/DialogWidgets.h"
#include "frame/CentreOnScreen.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");
}

int StoredStartWizard() {
  // Text that is not a whole number turns into 0, the same as the default, and so means the first
  // wizard. A stored -1 stays -1.
  return ReadSetting(kApp, QStringLiteral("StartWizard"), QStringLiteral("StartWizardID"), QStringLiteral("0"))
      .trimmed()
      .toInt();
}

ChooseWizard::ChooseWizard(TessarinApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName(QStringLiteral("ChooseWizard"));
  setWindowTitle(QStringLiteral("Choose Wizard"));
  // The size is given in twips: at 15 twips a pixel it comes to 296 by 137 pixels.
  setFixedSize(4440 / platform::ui().twipsPerPixelX(), 2055 / platform::ui().twipsPerPixelY());
  auto* row = new QHBoxLayout(this);
  listWizards = new QListWidget;
  listWizards->setObjectName(QStringLiteral("listWizards"));
  listWizards->addItems(BuiltInWizardNames());
  row->addWidget(listWizards, 1);
  auto* buttons = new QVBoxLayout;
  // This sets both button pointers, so it must come before they are used below.
  DialogWidgets::okCancel(cmdOk, cmdCancel);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  row->addLayout(buttons);
  connect(cmdOk, &QPushButton::clicked, this, &ChooseWizard::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &ChooseWizard::cmdCancel_Click);
}

ChooseWizard::~ChooseWizard() {
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_CHOOSEWIZ_UNLOAD));
}

void ChooseWizard::Form_Load() {
  CentreOnScreen(*this);
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_CHOOSEWIZ_LOAD));
  // The external names must be in the list before the stored position is looked at, since
  // positions from 5 up belong to them. Each call appends, so a second one would list them twice.
  CheckWizards();
  const int stored = StoredStartWizard();
  // A stored position past the end, for example after a wizard file was removed, selects nothing
  // here.
  if (stored >= 0 && stored < listWizards->count()) listWizards->setCurrentRow(stored);
}

void ChooseWizard::CheckWizards() { AppendExternalWizards(*listWizards); }

int ChooseWizard::selectedWizard() const {
  const QListWidgetItem* item = listWizards->currentItem();
  // A list can have a current row that is not selected; that counts as no choice.
  return item && item->isSelected() ? listWizards->currentRow() : -1;
}

void ChooseWizard::cmdOk_Click() {
  const int position = selectedWizard();
  // With nothing selected this stores -1, and the next Form_Load then selects no row.
  WriteSetting(kApp, QStringLiteral("StartWizard"), QStringLiteral("StartWizardID"), QString::number(position));
  // The value is set before the event is fired, so that a handler can already read the chosen
  // name.
  SetEventValue(app_.script(), QStringLiteral("HI"), position >= 0 ? listWizards->item(position)->text() : QString());
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_CHOOSEWIZ_OK));
  accept();
}

void ChooseWizard::cmdCancel_Click() {
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_CHOOSEWIZ_CANCEL));
  // The base class is named on purpose: a plain reject() would come back here through the override
  // and never end.
  QDialog::reject();
}

// Escape and the title bar's close button arrive here, so they raise the cancel event just as the
// button does.
void ChooseWizard::reject() { cmdCancel_Click(); }
