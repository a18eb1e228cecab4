/*
 * Carries out the steps start-up asks for: finding a running copy, set-up, and showing the frame.
 * The local socket feeds two paths, one that brings the frame forward and one that passes requests
 * to the automation server built with this object.
 */
#include "app/ProgramStartupHost.h"

#include <QCoreApplication>

#include "common/PublicTessarinMembers.h"
#include "frame/Application.h"
#include "frame/EasterEgg.h"
#include "frame/Pnp.h"
#include "frame/SetupDlg.h"
#include "frame/SingleInstance.h"
#include "frame/Tessarin.h"
#include "platform/ServerActivation.h"

ProgramStartupHost::ProgramStartupHost(Application& app)
    : app_(app), automation_(app), automationServer_(automation_) {
  // The member is looked up on each call, so the project part may be connected after this object
  // is built; until then clients get a refusal.
  automationServer_.setProjectFileClass([&app](ProjectFileMembers::Member member, const QStringList& arguments) {
    if (!app.projectFileMember)
      return MemberResult::failed(MemberResult::Failure::Refused,
                                  QStringLiteral("The class %1 is not available.").arg(ProjectFileMembers::kProgId));
    return app.projectFileMember(member, arguments);
  });
}

// Defined here because the header only forward-declares SingleInstance, and unique_ptr needs the
// complete type to delete it.
ProgramStartupHost::~ProgramStartupHost() = default;

bool ProgramStartupHost::activateRunningCopy() {
  instance_ = std::make_unique<SingleInstance>([this] { bringFrameToFront(); });
  // Set before the next call, which may make this copy the one that receives requests.
  instance_->setOtherRequests(
      [this](const platform::LocalRequest& request) { return automationServer_.handle(request); });
  if (instance_->activateRunningCopy()) return true;
  // Clients start the program that is registered for the class; this one
  // runs, so it is the one (written only when it differs).
  if (instance_->isRunningCopy()) {
    platform::registerLocalServer({PublicTessarinMembers::kProgId, PublicTessarinMembers::kClassId},
                                  QCoreApplication::applicationFilePath());
    platform::registerLocalServer({ProjectFileMembers::kProgId, ProjectFileMembers::kClassId},
                                  QCoreApplication::applicationFilePath());
  }
  return false;
}

void ProgramStartupHost::bringFrameToFront() {
  // A second start can ask before there is a frame; the request is then dropped.
  if (!app_.hasFrame()) return;
  Tessarin& frame = app_.frame();
  if (frame.isMinimized()) frame.showNormal();
  frame.show();
  frame.raise();
  frame.activateWindow();
}

void ProgramStartupHost::showComponentInstaller() { ShowComponentInstaller(app_.state()); }

bool ProgramStartupHost::isSetUp() { return IsSetUp(); }

// The set-up shows the frame itself when it ends; start-up's own showing of
// it afterwards then only brings it forward.
void ProgramStartupHost::showFirstRunSetup() { ShowFirstRunSetup([this] { showFrame(); }); }

void ProgramStartupHost::showCredits() { ShowCreditsScreen(); }

void ProgramStartupHost::showFrame() {
  if (frameLoaded_) {
    bringFrameToFront();
    return;
  }
  // Set before Form_Load, so a call that arrives during loading only brings the frame forward
  // instead of loading it twice.
  frameLoaded_ = true;
  app_.frame().Form_Load();
}
