/*
 * Takes the program from launch to its main frame. Main first hands over to a copy that already
 * runs; otherwise it shows the splash, checks the data files, stores the program's paths, runs the
 * component installer and, where needed, the first-run set-up, then handles the command line and
 * shows the frame. Windows and checks that belong to the rest of the program are reached through
 * host_. Main ends early in two cases, a running copy and a missing file it cannot do without, and
 * on success it leaves the splash up for UnloadSplash or the user to close.
 */
#include "frame/Startup.h"

#include <QFile>

#include "frame/RegisterFileTypes.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/ProgramFolderFill.h"
#include "platform/Services.h"

namespace {

// The splash reads its edition under this same name, so the two must stay alike.
const QString kApp = QStringLiteral("Tessarin97");

void log(const AppState& state, const char* text) { WriteLog(state, QString::fromLatin1(text)); }

// The installer and the set-up report nothing to start-up: whatever goes wrong
// inside them, start-up goes on.
template <typename F>
void ignoringErrors(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

// Sorts the arguments into switches and a document path. An argument that matches no switch, "/ax"
// included, becomes part of the path, so the program's own name must not be in the list.
CommandLine CommandLine::parse(const QStringList& arguments) {
  CommandLine line;
  QStringList rest;
  for (const QString& argument : arguments) {
    // An empty argument is passed over before empty is cleared, so a line made up of such
    // arguments still counts as empty.
    if (argument.isEmpty()) continue;
    line.empty = false;
    // The five are case-sensitive ("/ax" is not "/AX"); "/ASSOC" is not.
    if (argument == QLatin1String("/AX"))
      line.AX = true;
    else if (argument == QLatin1String("/AI"))
      line.AI = true;
    else if (argument == QLatin1String("/C"))
      line.C = true;
    else if (argument == QLatin1String("/O"))
      line.O = true;
    else if (argument == QLatin1String("/SW"))
      line.SW = true;
    else if (argument.compare(QLatin1String("/ASSOC"), Qt::CaseInsensitive) == 0)
      line.ASSOC = true;
    else
      rest.append(argument);
  }
  // Puts a path with spaces together again: "/home/me/my" and "page.htm" become "/home/me/my
  // page.htm". Switches standing between the pieces are left out.
  line.documentPath = rest.join(QLatin1Char(' '));
  return line;
}

Startup::Startup(AppState& state, StartupHost& host, CommandLine commandLine)
    : state_(state), host_(host), commandLine_(std::move(commandLine)) {}

Startup::~Startup() {
  // splash_ is null if the user clicked the window away and Qt has deleted it. One still there
  // must go now, since its showCredits holds a pointer to this object.
  if (splash_) delete splash_.data();
}

StartupOutcome Startup::Main() {
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(platform::vbHourglass);

  // Asked before all else, so a second copy ends without Main showing a splash or writing a
  // setting.
  if (host_.activateRunningCopy()) {
    ui.setMousePointer(platform::vbDefault);
    return StartupOutcome::RunningCopyActivated;
  }

  // Must come before the splash is built, whose caption depends on state_.debugMode.
  ReadDebugFlag(state_);
  log(state_, "Beginning Tessarin startup process");
  log(state_, "Showing splash screen");
  splash_ = new SplashScreen(state_);
  // A splash the user clicks away is deleted by Qt, and splash_ then turns null by itself.
  splash_->setAttribute(Qt::WA_DeleteOnClose);
  splash_->showCredits = [this] { host_.showCredits(); };
  splash_->show();
  // Gives the splash a chance to paint now; the steps below run on without going back to the main
  // event loop.
  ui.doEvents();

  reportProgramFolderFill();
  // Stands before the settings below, so a fatal miss ends the start with no path stored.
  if (!checkDataFiles()) return StartupOutcome::FatalError;

  const QString folder = platform::programFolder();
  // Written on each start that gets this far, so the stored paths follow a program folder that has
  // moved.
  WriteSetting(kApp, QStringLiteral("General"), QStringLiteral("TessarinPath"), folder);
  log(state_, "Saving Tessarin path to registry");
  WriteSetting(kApp, QStringLiteral("General"), QStringLiteral("TessarinXTDir"),
               platform::joinPath(folder, QStringLiteral("System")));
  log(state_, "Saving Tessarin system path to registry");

  host_.setHelpFile(platform::joinPath(platform::joinPath(folder, QStringLiteral("Help")),
                                       QStringLiteral("Tessarin.hlp")));

  log(state_, "Checking for Plug and Play components");
  ignoringErrors([this] { host_.showComponentInstaller(); });

  log(state_, "Determining if Tessarin is properly set up");
  // Starts as false, so an isSetUp that throws counts as not set up and leads to the set-up.
  bool setUp = false;
  ignoringErrors([&] { setUp = host_.isSetUp(); });
  if (setUp) {
    log(state_, "Tessarin is correctly set up");
    log(state_, "Processing command line");
    ProcessCommandLine();
    log(state_, "Showing main window");
    log(state_, "Finished startup");
  } else {
    log(state_, "Tessarin needs setup");
    log(state_, "Loading setup dialog to finalize setup");
    // isSetUp is not asked again afterwards: whether the set-up was finished, left or failed, the
    // command line and the frame follow.
    ignoringErrors([this] { host_.showFirstRunSetup(); });
    log(state_, "Processing command line");
    ProcessCommandLine();
    log(state_, "Showing main window");
  }
  host_.showFrame();
  return StartupOutcome::FrameShown;
}

// Why the data files are missing, when the program folder could not be filled:
// the missing-file boxes that follow would otherwise send the user hunting.
void Startup::reportProgramFolderFill() {
  const platform::ProgramFolderFill& fill = platform::programFolderFill();
  // A shipped folder that was not found comes before a copying error, so at most one box appears;
  // a fill without trouble shows none.
  if (fill.shippedFolder.isEmpty()) {
    platform::ui().msgBox(QStringLiteral("Tessarin could not find the data files it comes with, so its program "
                                         "folder could not be filled.  It looked in:\n\n") +
                          fill.foldersLookedIn.join(QLatin1Char('\n')) +
                          QStringLiteral("\n\nReinstall Tessarin, or set TESSARIN_DATA_DIR to the folder that "
                                         "holds its data files."));
  } else if (!fill.error.isEmpty()) {
    // Both texts go in through one arg call, so a "%2" inside the folder's name is not taken for a
    // place to fill.
    platform::ui().msgBox(QStringLiteral("Tessarin could not copy all of its data files into %1: %2.")
                              .arg(fill.folder, fill.error));
  }
}

// The six data files, in their order.  False when the program must end.
bool Startup::checkDataFiles() {
  platform::Ui& ui = platform::ui();
  const QString folder = platform::programFolder();
  auto missing = [&](const char* name) {
    // On a case-sensitive file system the file must be spelt as in the calls below, not in the
    // capitals the boxes show.
    return !CheckFileExists(state_, platform::joinPath(folder, QString::fromLatin1(name)));
  };
  const int errorBox = platform::vbOKOnly | platform::vbCritical;
  const QString missingFile = QStringLiteral("Missing File");
  // Set by each miss the program can live with, and read once at the end to show the closing box.
  bool errors = false;

  if (missing("zt32data.tip")) {
    ui.msgBox(QStringLiteral("Missing file ZT32DATA.TIP.  This file is required to display the Tip of the "
                             "Day.  Tessarin will now disable the tip of the day in order to avoid a "
                             "potential crash."),
              errorBox, missingFile);
    // ShowTips is stored as "0" or "1" but the two checkers as "true" or "false", the same forms
    // the set-up values use.
    WriteSetting(kApp, QStringLiteral("General"), QStringLiteral("ShowTips"), QStringLiteral("0"));
    errors = true;
  }
  if (missing("zt32data.syn")) {
    ui.msgBox(QStringLiteral("Missing file ZT32DATA.SYN.  This file is required to run the syntax checker.  "
                             "Tessarin will now disable the syntax checker to avoid any crashes."),
              errorBox, missingFile);
    WriteSetting(kApp, QStringLiteral("Program"), QStringLiteral("SyntaxChecker"), QStringLiteral("false"));
    errors = true;
  }
  if (missing("zt32data.dic")) {
    ui.msgBox(QStringLiteral("Missing file ZT32DATA.DIC.  This file is required to run the spell checker.  "
                             "Tessarin will now disable the spell checker to avoid any further problems."),
              errorBox, missingFile);
    WriteSetting(kApp, QStringLiteral("Program"), QStringLiteral("SpellChecker"), QStringLiteral("false"));
    errors = true;
  }
  if (missing("Update.tva")) {
    ui.msgBox(QStringLiteral("Fatal error:  Missing required Color Syntax Highlighting file.  You need to "
                             "reinstall Tessarin."),
              platform::vbOKOnly, QStringLiteral("Fatal Error"));
    // Returns at once, so the closing box is not shown, but settings already switched off above
    // stay off.
    return false;
  }
  if (missing("default.dat")) {
    ui.msgBox(QStringLiteral("Missing file DEFAULT.DAT.  This file is required in order to load a new "
                             "document.  Tessarin will now create an empty document.  You should reinstall "
                             "Tessarin in order to use the program successfully."),
              errorBox, missingFile);
    QFile empty(platform::joinPath(folder, QStringLiteral("default.dat")));
    // Opening for writing is enough to create the file with no content. If that fails, the start
    // goes on all the same.
    if (empty.open(QIODevice::WriteOnly)) empty.close();
    errors = true;
  }
  if (missing("Pnp.tva")) {
    ui.msgBox(QStringLiteral("Fatal error:  Missing required Plug and Play file.  You need to reinstall "
                             "Tessarin."),
              platform::vbOKOnly, QStringLiteral("Fatal Error"));
    return false;
  }

  // Gathers up to four lesser misses (tips, syntax, spelling, new document) in one last box.
  if (errors) {
    ui.msgBox(QStringLiteral("One or more errors occurred that will degrade the performance of Tessarin.  "
                             "You need to reinstall Tessarin in order to recover from these errors."),
              errorBox, QStringLiteral("Errors"));
    log(state_, "Critical errors occurred.");
  }
  // Also true after lesser errors: only the two fatal files end the program.
  return true;
}

// Main calls this once in either branch, and after a set-up only when the set-up window has
// returned.
void Startup::ProcessCommandLine() {
  log(state_, "Processing command line");
  log(state_, "Checking for file to open");
  if (commandLine_.ASSOC) RegisterFileTypes();
  log(state_, "Done with command line parameters");
}

// The leading :: picks the free function, as the bare name would find this method, which takes no
// arguments. The call also empties splash_, so the destructor has nothing left to delete.
void Startup::UnloadSplash() { ::UnloadSplash(state_, splash_); }
