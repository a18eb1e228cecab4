#pragma once
// What start-up reaches of the running program: the single-instance socket
// with the automation class on it, the help file, the installer and set-up,
// and the frame.

#include <QString>
#include <memory>

#include "frame/AutomationServer.h"
#include "frame/PublicTessarin.h"
#include "frame/Startup.h"

class Application;
class SingleInstance;

class ProgramStartupHost : public StartupHost {
 public:
  explicit ProgramStartupHost(Application& app);
  ~ProgramStartupHost() override;

  bool activateRunningCopy() override;
  void setHelpFile(const QString& path) override { helpFile_ = path; }
  void showComponentInstaller() override;
  bool isSetUp() override;
  void showFirstRunSetup() override;
  void showFrame() override;
  void showCredits() override;

  QString helpFile() const { return helpFile_; }
  // Brings the running frame to the front (what a second start asks for).
  void bringFrameToFront();

 private:
  Application& app_;
  PublicTessarin automation_;
  AutomationServer automationServer_;
  std::unique_ptr<SingleInstance> instance_;
  QString helpFile_;
  bool frameLoaded_ = false;
};
