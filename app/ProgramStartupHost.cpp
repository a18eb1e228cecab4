#include "app/ProgramStartupHost.h"

#include "frame/Application.h"
#include "frame/EasterEgg.h"
#include "frame/Pnp.h"
#include "frame/SetupDlg.h"
#include "frame/SingleInstance.h"
#include "frame/Tessarin.h"

ProgramStartupHost::ProgramStartupHost(Application& app) : app_(app) {}

ProgramStartupHost::~ProgramStartupHost() = default;

bool ProgramStartupHost::activateRunningCopy() {
  instance_ = std::make_unique<SingleInstance>([this] { bringFrameToFront(); });
  return instance_->activateRunningCopy();
}

void ProgramStartupHost::bringFrameToFront() {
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
  frameLoaded_ = true;
  app_.frame().Form_Load();
}
