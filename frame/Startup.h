#pragma once
// The program's start-up routine and its command line.  `Main` runs once per
// process, before the frame exists: it keeps to one running copy, switches the
// debug log on or off, shows the splash, checks the data files the program
// needs, records where the program lives, runs the component installer and,
// on a first start, the set-up, registers the file types when asked to and
// shows the frame.  What belongs to others (the frame, the installer, the
// set-up, the running copy) it reaches through StartupHost.

#include <QPointer>
#include <QString>
#include <QStringList>

#include "frame/SplashScreen.h"

struct AppState;

// The command line as the frame's load acts on it.  Switches are whole
// arguments, so a Linux path, which is full of "/", never sets one.
struct CommandLine {
  bool AX = false;     // "/AX": the frame starts maximised
  bool AI = false;     // "/AI": the frame starts minimised
  bool C = false;      // "/C": a new code document
  bool O = false;      // "/O": the Open command
  bool SW = false;     // "/SW": the new-document dialog
  bool ASSOC = false;  // "/ASSOC" in any letter case: register the file types
  // Every other argument, joined with blanks, exactly as given (quotes that
  // reached us stay part of it).
  QString documentPath;
  // Nothing at all was given.
  bool empty = true;

  // `arguments` are the program's arguments without the program itself.
  static CommandLine parse(const QStringList& arguments);

  // Any of the five switches the frame acts on.
  bool anySwitch() const { return AX || AI || C || O || SW; }
  // The file the frame opens: the document path when none of the five
  // switches is given, else nothing.
  QString fileToOpen() const { return anySwitch() ? QString() : documentPath; }
};

// What start-up needs from the rest of the program.
class StartupHost {
 public:
  virtual ~StartupHost() = default;
  // True when another copy of the program already runs; it has then been
  // asked to bring its frame to the front.
  virtual bool activateRunningCopy() = 0;
  // The help file that the help key opens from any window.
  virtual void setHelpFile(const QString& path) = 0;
  // The component installer, shown modally.
  virtual void showComponentInstaller() = 0;
  // Whether first-run set-up has been done for this user.
  virtual bool isSetUp() = 0;
  // First-run set-up, shown modally (it shows the frame itself when it ends).
  virtual void showFirstRunSetup() = 0;
  // Shows the frame; its load acts on the command line.
  virtual void showFrame() = 0;
  // The credits screen, shown modally from the armed splash.
  virtual void showCredits() {}
};

enum class StartupOutcome {
  RunningCopyActivated,  // another copy runs; this one ends
  FatalError,            // a required clip is missing; the program ends
  FrameShown,            // the program runs
};

class Startup {
 public:
  Startup(AppState& state, StartupHost& host, CommandLine commandLine);
  ~Startup();
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;

  StartupOutcome Main();
  // Acts on "/ASSOC".
  void ProcessCommandLine();
  // Called at the end of the frame's load.
  void UnloadSplash();

  const CommandLine& commandLine() const { return commandLine_; }
  // The start-up splash while it is on screen.
  SplashScreen* splash() const { return splash_; }

 private:
  void reportProgramFolderFill();
  bool checkDataFiles();

  AppState& state_;
  StartupHost& host_;
  CommandLine commandLine_;
  QPointer<SplashScreen> splash_;
};
