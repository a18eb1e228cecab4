/*
 * Picks a wizard by its position, connects its page opening and program close to the caller's
 * services, and runs it modally. The wizard lives only for the length of the call, which is why
 * the wiring may hold references to the arguments.
 */
#include "dialogs/SiteWizardLauncher.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "dialogs/CorpWizard.h"
#include "dialogs/CorpWizardLoading.h"
#include "dialogs/LinksWizard.h"
#include "dialogs/NormalDocWizard.h"
#include "dialogs/PersonalWizard.h"
#include "dialogs/SoftwareWizard.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/Ui.h"

void QueueFrameClose(TessarinApp& app) {
  // The frame may be gone before the timer fires, so it is held by a pointer that turns null with
  // it.
  QPointer<QWidget> frame(app.frameWindow());
  QTimer::singleShot(0, frame, [frame] {
    if (frame) frame->close();
  });
}

bool ShowSiteWizard(TessarinApp& app, int position, const SiteWizardServices& services, bool corporateLoading) {
  QWidget* parent = app.frameWindow();
  const auto wire = [&app, &services](SiteWizard& w) {
    w.openDocumentFile = services.openDocumentFile;
    // Without a service of its own, the close is queued, so the frame is not closed in the middle
    // of a wizard's step.
    w.closeProgram = services.closeProgram ? services.closeProgram : std::function<void()>([&app] { QueueFrameClose(app); });
  };
  std::unique_ptr<SiteWizard> wizard;
  switch (position) {
    case 0:
      wizard = std::make_unique<Wizard_NormalDoc>(app, parent);
      break;
    case 1:
      wizard = std::make_unique<Wizard_Personal>(app, parent);
      break;
    case 2:
      if (corporateLoading) {
        Wizard_Corp loading(app, parent);
        // The loading window supplies the CorpWizard through this callback. Wiring comes first
        // because showWizard returns only after the wizard has closed.
        loading.Form_Load([&wire](CorpWizard& corp) {
          wire(corp);
          corp.showWizard();
        });
        return true;
      }
      wizard = std::make_unique<CorpWizard>(app, parent);
      break;
    case 3:
      wizard = std::make_unique<Wizard_Software>(app, parent);
      break;
    case 4:
      wizard = std::make_unique<Wizard_Links>(app, parent);
      break;
    default:
      return false;
  }
  wire(*wizard);
  wizard->showWizard();
  return true;
}
