/*
 * Fills the application's hooks and named commands with lambdas that build or reuse the windows
 * when they run. The new-document dialog and the drop-down are kept in one record shared by the
 * lambdas that show them, while ChooseWizard is built afresh for each use. The lambdas hold the
 * application by reference, so it must outlive their last call.
 */
#include "app/DialogSeams.h"

#include <QPointer>
#include <memory>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "dialogs/ChooseWizard.h"
#include "dialogs/ChooseWizardList.h"
#include "dialogs/NewDlg.h"
#include "dialogs/NewPopup.h"
#include "dialogs/SiteWizardLauncher.h"
#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/Tessarin.h"
#include "platform/Services.h"
#include "platform/Ui.h"

namespace {

// The windows that live on between showings.
struct NewWindows {
  // Each pointer turns null when its window is deleted, and the next showing then builds a new
  // one.
  QPointer<NewDlg> dialog;
  QPointer<NewPopup> popup;
};

SiteWizardServices wizardServices(Application& app) {
  SiteWizardServices services;
  services.openDocumentFile = [&app](const QString& path) {
    if (app.openDocumentFile) app.openDocumentFile(path);
  };
  return services;
}

void showNewDialog(Application& app, NewWindows& windows) {
  if (!windows.dialog) {
    auto* dialog = new NewDlg(app, app.frameWindow());
    dialog->openDlg = [&app] { app.frame().OpenDlg(); };
    dialog->openDocumentFile = [&app](const QString& path) {
      if (app.openDocumentFile) app.openDocumentFile(path);
    };
    dialog->showWizard = [&app](int position) { ShowSiteWizard(app, position, wizardServices(app), true); };
    windows.dialog = dialog;
    dialog->Form_Load();
  }
  platform::ui().showModal(*windows.dialog);
}

// Under the File toolbar's pick-list button, which raised the click.
void showNewPopup(Application& app, NewWindows& windows) {
  if (!windows.popup) {
    windows.popup = new NewPopup(app, app.frameWindow());
    windows.popup->Form_Load();
  }
  if (kestova::Toolbar3d* bar = app.Toolbar1()) {
    const int tppX = platform::ui().twipsPerPixelX();
    // LastButtonLeft is in twips and Qt wants pixels: at 15 twips to the pixel, 450 becomes 30.
    const QPoint at = bar->mapToGlobal(QPoint(static_cast<int>(bar->LastButtonLeft) / tppX, bar->height()));
    windows.popup->move(at);
  }
  windows.popup->show();
  windows.popup->raise();
}

void runStartupWizard(Application& app) {
  ChooseWizard choose(app, app.frameWindow());
  choose.Form_Load();
  platform::ui().setMousePointer(platform::vbDefault);
  // The chooser is loaded but not shown here; it only yields the stored choice. A negative
  // position runs nothing, one from kBuiltInWizards up is an external wizard, and those between
  // open a built-in window.
  const int position = choose.selectedWizard();
  if (position >= kBuiltInWizards)
    RunExternalWizard(position);
  else if (position >= 0)
    ShowSiteWizard(app, position, wizardServices(app), false);
}

}  // namespace

void ConnectNewDocument(Application& app) {
  auto windows = std::make_shared<NewWindows>();
  app.showNewDialog = [&app, windows] { showNewDialog(app, *windows); };
  app.setCommand(QStringLiteral("file_new"), [&app] { ShowStartupWizard(app); });
  app.setCommand(QStringLiteral("newpick"), [&app, windows] { showNewPopup(app, *windows); });
  app.runStartupWizard = [&app](TessarinApp&) { runStartupWizard(app); };
  app.setCommand(QStringLiteral("choose_wizard"), [&app] {
    ChooseWizard choose(app, app.frameWindow());
    choose.Form_Load();
    platform::ui().showModal(choose);
  });
}
