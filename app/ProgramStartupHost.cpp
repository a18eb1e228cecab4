#include "app/ProgramStartupHost.h"

#include "frame/Application.h"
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

// The component installer arrives with the first-run set-up; until then
// there are no packages to install.
void ProgramStartupHost::showComponentInstaller() {}

// Without a first-run set-up every user counts as set up and starts with the
// defaults the settings readers give.
bool ProgramStartupHost::isSetUp() { return true; }

void ProgramStartupHost::showFirstRunSetup() {}

void ProgramStartupHost::showFrame() {
  if (frameLoaded_) {
    bringFrameToFront();
    return;
  }
  frameLoaded_ = true;
  app_.frame().Form_Load();
}
