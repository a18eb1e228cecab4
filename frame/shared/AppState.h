#pragma once
// The suite's program-wide state that the shared routines of the frame need:
// the debug flag, the status text, the INI selection and the document
// windows' module flags.  One lives in the application object; a test makes
// its own.

#include <QString>
#include <functional>

struct IniSelection {
  QString section;
  QString file;
  bool selected = false;
};

struct AppState {
  // Set once at start-up from General\DebugMode (on unless it reads "0").
  bool debugMode = false;

  // The frame's status-bar panel "Bar": the text it shows and who paints it.
  QString statusText;
  std::function<void(const QString&)> statusSink;

  IniSelection ini;

  // Module flags of the document windows.
  bool AltDown = false;
  bool CtrlDown = false;
  bool ShiftDown = false;
  bool SkipNextRefresh = false;
  bool RefreshCancelled = false;
  bool beginner = false;
  // The code editors' space-logging latch of the open-tag log.
  bool spaceLogLatch = false;
  // Arms the thanks screen: set from the Tip of the Day's hidden picture,
  // cleared by the mouse moving over a code editor's text.
  bool thanksSwitch = false;
  // Where the site wizards' folder slides start: the working folder until a
  // corporate or software archive site has been made, then its folder.
  QString siteWizardFolder;
};
