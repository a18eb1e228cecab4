/*
 * Checks how the command line is parsed and how start-up behaves on full, damaged and first-time
 * installs. The start-up tests follow one pattern: fresh folders first, then files removed or
 * settings written, the expected boxes queued on the scripted UI, and only then Startup built and
 * Main run. FakeHost notes each request it receives in order, so a test can compare the whole
 * sequence and not just the outcome. Results are then read back from the registry, the settings,
 * the program folder and the log.
 */
#include "frame/Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>

#include "common/RegistryValue.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

// Start-up checks the shipped data files; point at them even when the runner
// did not pass their folder on.
const bool kShippedData = [] {
  // A folder handed in by the runner wins; only an unset or empty variable is filled. The path is
  // glued together from adjacent string literals, so TESSARIN_TESTDATA has to be a string literal
  // macro, and cleanPath then resolves the two steps up.
  if (qEnvironmentVariableIsEmpty("TESSARIN_DATA_DIR"))
    qputenv("TESSARIN_DATA_DIR", QFile::encodeName(QDir::cleanPath(TESSARIN_TESTDATA "/../../data")));
  return true;
}();

// Records what start-up asked of the rest of the program, in order.
class FakeHost : public StartupHost {
 public:
  // The defaults describe an ordinary start: no other copy, a user already set up, an installer
  // that works. A test changes only the field it is about, and has to do so before Main.
  bool runningCopy = false;
  bool setUp = true;
  bool installerThrows = false;
  QStringList calls;
  QString helpFile;

  bool activateRunningCopy() override {
    calls << "activateRunningCopy";
    return runningCopy;
  }
  void setHelpFile(const QString& path) override {
    calls << "setHelpFile";
    helpFile = path;
  }
  void showComponentInstaller() override {
    calls << "showComponentInstaller";
    // The throw comes after the call is noted, so a failing installer still appears in `calls` and
    // the order can be compared as usual.
    if (installerThrows) throw std::runtime_error("broken package");
  }
  bool isSetUp() override {
    calls << "isSetUp";
    return setUp;
  }
  void showFirstRunSetup() override { calls << "showFirstRunSetup"; }
  // showCredits is not overridden, so a call to it would run the empty base version and leave no
  // trace in `calls`.
  void showFrame() override { calls << "showFrame"; }
};

// The folder is asked for on each call rather than kept in a constant, because the data folder can
// differ from test to test.
QString dataFile(const QString& name) { return platform::programFolder() + "/" + name; }

// Tells a value that was never written from one that is stored but empty. ReadSetting cannot do
// that here, since it answers with an empty string when nothing is stored.
bool stored(const QString& section, const QString& key) {
  return platform::Registry::queryValue(platform::HKEY_CURRENT_USER, kSettingsKey + "\\" + section, key)
      .has_value();
}

// The missing-file test compares these prompts in full with EXPECT_EQ, so the double blanks
// between sentences count as much as the words.
const QString kTipBox = "Missing file ZT32DATA.TIP.  This file is required to display the Tip of the Day.  "
                        "Tessarin will now disable the tip of the day in order to avoid a potential crash.";
const QString kSynBox = "Missing file ZT32DATA.SYN.  This file is required to run the syntax checker.  "
                        "Tessarin will now disable the syntax checker to avoid any crashes.";
const QString kDicBox = "Missing file ZT32DATA.DIC.  This file is required to run the spell checker.  "
                        "Tessarin will now disable the spell checker to avoid any further problems.";
const QString kUpdateBox =
    "Fatal error:  Missing required Color Syntax Highlighting file.  You need to reinstall Tessarin.";
const QString kDefaultBox = "Missing file DEFAULT.DAT.  This file is required in order to load a new document.  "
                            "Tessarin will now create an empty document.  You should reinstall Tessarin in "
                            "order to use the program successfully.";
const QString kPnpBox = "Fatal error:  Missing required Plug and Play file.  You need to reinstall Tessarin.";
// This box closes a run in which something was missing but nothing fatal. The missing-file test
// also compares against it to choose the expected title "Errors".
const QString kErrorsBox = "One or more errors occurred that will degrade the performance of Tessarin.  You "
                           "need to reinstall Tessarin in order to recover from these errors.";

}  // namespace

TEST(CommandLine, SwitchesAreWholeArgumentsAndTheRestIsThePath) {
  const struct {
    QStringList arguments;
    const char* flags;  // the switches set, in the order AX AI C O SW ASSOC
    QString path;
    QString fileToOpen;
  } cases[] = {
      {{}, "", "", ""},
      {{"/AX", "/C"}, "AX C", "", ""},
      {{"/SW", "/AI", "/O"}, "AI O SW", "", ""},
      {{"/ax"}, "", "/ax", "/ax"},  // the five are case-sensitive
      {{"/assoc"}, "ASSOC", "", ""},
      {{"/AsSoC", "/AX"}, "AX ASSOC", "", ""},
      {{"/home/me/My Pages/index.htm"}, "", "/home/me/My Pages/index.htm", "/home/me/My Pages/index.htm"},
      // Linux paths are full of what the switches look like.
      {{"/home/me/ASSOC/AX/C.htm"}, "", "/home/me/ASSOC/AX/C.htm", "/home/me/ASSOC/AX/C.htm"},
      {{"/C/O"}, "", "/C/O", "/C/O"},
      {{"C:\\My", "Pages\\index.htm"}, "", "C:\\My Pages\\index.htm", "C:\\My Pages\\index.htm"},
      {{"\"C:\\My Pages\\index.htm\""}, "", "\"C:\\My Pages\\index.htm\"", "\"C:\\My Pages\\index.htm\""},
      // A switch wins over a path: the frame then opens nothing.
      {{"/home/me/a.htm", "/AX"}, "AX", "/home/me/a.htm", ""},
      {{"/ASSOC", "/home/me/a.htm"}, "ASSOC", "/home/me/a.htm", "/home/me/a.htm"},
  };
  for (const auto& c : cases) {
    const CommandLine line = CommandLine::parse(c.arguments);
    // Flags are gathered in a fixed order, not in the order given: "/SW", "/AI", "/O" comes out as
    // "AI O SW". A new switch needs a line here and a place in that order.
    QStringList flags;
    if (line.AX) flags << "AX";
    if (line.AI) flags << "AI";
    if (line.C) flags << "C";
    if (line.O) flags << "O";
    if (line.SW) flags << "SW";
    if (line.ASSOC) flags << "ASSOC";
    // The bar between arguments keeps a path split over two arguments distinguishable from one
    // argument with a blank in it when a case fails.
    const std::string what = c.arguments.join(" | ").toStdString();
    EXPECT_EQ(flags.join(' '), QString::fromLatin1(c.flags)) << what;
    EXPECT_EQ(line.documentPath, c.path) << what;
    EXPECT_EQ(line.fileToOpen(), c.fileToOpen) << what;
    // `empty` depends on the arguments, not on the path: "/AX" alone leaves documentPath empty,
    // yet the line is not empty.
    EXPECT_EQ(line.empty, c.arguments.isEmpty()) << what;
  }
}

TEST(Startup, AFullInstallStartsWithoutABoxAndRecordsWhereItLives) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  FakeHost host;
  Startup startup(state, host, CommandLine::parse({}));

  EXPECT_EQ(startup.Main(), StartupOutcome::FrameShown);
  EXPECT_TRUE(ui.shown().empty());
  // The whole list is compared, so an extra or a swapped call fails too. The running copy has to
  // be asked first, and showFirstRunSetup is absent because isSetUp answered true.
  EXPECT_EQ(host.calls, (QStringList{"activateRunningCopy", "setHelpFile", "showComponentInstaller", "isSetUp",
                                     "showFrame"}));
  const QString folder = platform::programFolder();
  EXPECT_EQ(ReadSetting(kApp, "General", "TessarinPath"), folder);
  EXPECT_EQ(ReadSetting(kApp, "General", "TessarinXTDir"), folder + "/System");
  // The same value is read through the settings mirror as well, so writing it to only one of the
  // two places would fail here.
  EXPECT_EQ(platform::SettingsMirror::read(kApp, "General", "TessarinPath"), folder);
  EXPECT_EQ(host.helpFile, folder + "/Help/Tessarin.hlp");
  // With the tip file present nothing may be written for ShowTips; the switch-off value belongs to
  // a missing file only.
  EXPECT_FALSE(stored("General", "ShowTips"));

  // The splash stays up, with the hourglass, until the frame's load is done.
  ASSERT_TRUE(startup.splash());
  EXPECT_TRUE(startup.splash()->isVisible());
  EXPECT_EQ(ui.mousePointer(), platform::vbHourglass);
  startup.UnloadSplash();
  EXPECT_FALSE(startup.splash());
  EXPECT_EQ(ui.mousePointer(), platform::vbDefault);
}

TEST(Startup, MissingDataFilesGiveTheirBoxesInOrderAndSwitchFeaturesOff) {
  const struct {
    QStringList missing;
    QStringList boxes;  // prompts, in order
    StartupOutcome outcome;
  } cases[] = {
      {{"zt32data.tip", "zt32data.dic"}, {kTipBox, kDicBox, kErrorsBox}, StartupOutcome::FrameShown},
      {{"zt32data.syn"}, {kSynBox, kErrorsBox}, StartupOutcome::FrameShown},
      {{"default.dat"}, {kDefaultBox, kErrorsBox}, StartupOutcome::FrameShown},
      {{"Pnp.tva"}, {kPnpBox}, StartupOutcome::FatalError},
      {{"Update.tva"}, {kUpdateBox}, StartupOutcome::FatalError},
      // The checks before the fatal one have run and stay written.
      {{"Pnp.tva", "zt32data.tip", "default.dat"}, {kTipBox, kDefaultBox, kPnpBox}, StartupOutcome::FatalError},
  };
  for (const auto& c : cases) {
    const std::string what = c.missing.join(", ").toStdString();
    FreshFolders folders;
    // The files have to go after FreshFolders is in place and before Main looks for them.
    // Asserting the removal catches a misspelt name here, where it would otherwise look like a
    // start-up that overlooked a missing file.
    for (const QString& name : c.missing) ASSERT_TRUE(QFile::remove(dataFile(name))) << what;
    ScriptedUi ui;
    for (const QString& box : c.boxes) ui.expectMsgBox(box);
    AppState state;
    FakeHost host;
    Startup startup(state, host, CommandLine::parse({}));

    EXPECT_EQ(startup.Main(), c.outcome) << what;
    // This has to be an ASSERT: the loop below uses the index of a shown box to look into c.boxes,
    // and a surplus box would run past the end of that list.
    ASSERT_EQ(ui.shown().size(), size_t(c.boxes.size())) << what;
    for (std::size_t i = 0; i < ui.shown().size(); ++i) {
      const auto& box = ui.shown()[i];
      EXPECT_EQ(box.prompt, c.boxes[qsizetype(i)]) << what;
      const bool fatal = box.prompt.startsWith("Fatal error");
      // Title and style both follow from the prompt. For the case without the tip and spelling
      // files the titles are "Missing File", "Missing File", "Errors", all with vbCritical; a
      // fatal box has the title "Fatal Error" and vbOKOnly.
      EXPECT_EQ(box.title, fatal ? "Fatal Error" : box.prompt == kErrorsBox ? "Errors" : "Missing File") << what;
      EXPECT_EQ(box.style, fatal ? platform::vbOKOnly : platform::vbCritical) << what;
    }

    const struct {
      const char* file;
      const char* section;
      const char* key;
      const char* value;
    } switchedOff[] = {{"zt32data.tip", "General", "ShowTips", "0"},
                       {"zt32data.syn", "Program", "SyntaxChecker", "false"},
                       {"zt32data.dic", "Program", "SpellChecker", "false"}};
    for (const auto& s : switchedOff) {
      // Each feature is checked in both directions: a missing file must store its off value, a
      // present one must store nothing. The off value is "0" for the tips but "false" for the two
      // checkers. This holds for fatal cases too, as their earlier checks have already written.
      const bool gone = c.missing.contains(s.file);
      EXPECT_EQ(stored(s.section, s.key), gone) << what << " " << s.key;
      EXPECT_EQ(ReadSetting(kApp, s.section, s.key), gone ? s.value : "") << what << " " << s.key;
    }
    if (c.missing.contains("default.dat")) {
      QFileInfo created(dataFile("default.dat"));
      EXPECT_TRUE(created.isFile()) << what;
      EXPECT_EQ(created.size(), 0) << what;
      EXPECT_EQ(ReadDefaultDocument(state), "") << what;  // a new document starts empty
    }
    // Recording the path, the installer and the frame all come after the file checks, so a fatal
    // box must leave all three undone.
    const bool fatal = c.outcome == StartupOutcome::FatalError;
    EXPECT_EQ(stored("General", "TessarinPath"), !fatal) << what;
    EXPECT_EQ(host.calls.contains("showComponentInstaller"), !fatal) << what;
    EXPECT_EQ(host.calls.contains("showFrame"), !fatal) << what;
  }
}

TEST(Startup, NoShippedDataSaysWhereItLookedOnceAndLeavesNoEmptyFolder) {
  FreshFolders folders;
  // The environment belongs to the whole process, so the old value is kept here and put back in
  // the last line for the tests that follow.
  const QByteArray saved = qgetenv("TESSARIN_DATA_DIR");
  const QString nowhere = folders.root() + "/no data here";
  qputenv("TESSARIN_DATA_DIR", QFile::encodeName(nowhere));
  ScriptedUi ui;
  ui.expectMsgBox("It looked in:\n\n" + nowhere + "\n\nReinstall Tessarin");
  // With no data at all, the missing Update.tva ends the run. default.dat and Pnp.tva are checked
  // later than that, so neither of their boxes is expected: one box for the location and four for
  // files make five.
  for (const QString& box : {kTipBox, kSynBox, kDicBox, kUpdateBox}) ui.expectMsgBox(box);
  AppState state;
  FakeHost host;
  Startup startup(state, host, CommandLine::parse({}));

  EXPECT_EQ(startup.Main(), StartupOutcome::FatalError);
  ASSERT_EQ(ui.shown().size(), 5u);
  EXPECT_EQ(ui.shown()[0].style, platform::vbOKOnly);
  EXPECT_FALSE(QFileInfo::exists(folders.dataHome() + "/Tessarin 97"));
  qputenv("TESSARIN_DATA_DIR", saved);
}

TEST(Startup, ASecondCopyOnlyActivatesTheFirst) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  FakeHost host;
  host.runningCopy = true;
  // A switch and a path are both given so that there is something to ignore: had "/ASSOC" been
  // acted on, the .htm key checked at the end would exist.
  Startup startup(state, host, CommandLine::parse({"/ASSOC", "/home/me/index.htm"}));

  EXPECT_EQ(startup.Main(), StartupOutcome::RunningCopyActivated);
  EXPECT_EQ(host.calls, QStringList{"activateRunningCopy"});
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_FALSE(startup.splash());
  EXPECT_EQ(ui.mousePointer(), platform::vbDefault);
  EXPECT_FALSE(stored("General", "TessarinPath"));
  EXPECT_FALSE(platform::Registry::keyExists(platform::HKEY_CLASSES_ROOT, ".htm"));
}

TEST(Startup, AFreshUserGetsTheSetUpAndABrokenInstallerDoesNotStopStartUp) {
  FreshFolders folders;
  ScriptedUi ui;
  AppState state;
  FakeHost host;
  host.setUp = false;
  host.installerThrows = true;
  Startup startup(state, host, CommandLine::parse({}));

  EXPECT_EQ(startup.Main(), StartupOutcome::FrameShown);
  // showFrame is expected after showFirstRunSetup as well, so Main calls it whether or not set-up
  // ran. The installer's exception has to be caught inside Main, or the later calls would be
  // missing.
  EXPECT_EQ(host.calls, (QStringList{"activateRunningCopy", "setHelpFile", "showComponentInstaller", "isSetUp",
                                     "showFirstRunSetup", "showFrame"}));
}

TEST(Startup, TheDebugLogTellsTheStartUpInOrder) {
  FreshFolders folders;
  // The setting has to be stored before Main runs, because that is where the log is switched on.
  WriteSetting(kApp, "General", "DebugMode", "1");
  ScriptedUi ui;
  ui.expectMsgBox(kSynBox).expectMsgBox(kErrorsBox);
  ASSERT_TRUE(QFile::remove(dataFile("zt32data.syn")));
  AppState state;
  FakeHost host;
  host.setUp = false;
  Startup startup(state, host, CommandLine::parse({}));
  ASSERT_EQ(startup.Main(), StartupOutcome::FrameShown);
  EXPECT_TRUE(state.debugMode);
  startup.UnloadSplash();

  auto log = platform::readTextFile(dataFile("Tessarin.log"));
  ASSERT_TRUE(log);
  QStringList texts;
  // Everything up to the first colon with two blanks is cut off, which leaves the message alone. A
  // line without that separator would turn into an empty text and show up in the comparison.
  for (const QString& line : platform::splitLines(log->text)) {
    const QString text = line.section(":  ", 1);
    // The file checks have their own lines; the order of start-up is the rest.
    if (!text.startsWith("Checking for existence") && !text.startsWith("File ")) texts << text;
  }
  // The repeated "Processing command line" is expected twice in a row. The last entry comes from
  // the test's own UnloadSplash call, since FakeHost's showFrame loads no frame that would make
  // it; the log therefore has to be read after that call.
  EXPECT_EQ(texts, (QStringList{"Beginning Tessarin startup process", "Showing splash screen",
                                "Critical errors occurred.", "Saving Tessarin path to registry",
                                "Saving Tessarin system path to registry", "Checking for Plug and Play components",
                                "Determining if Tessarin is properly set up", "Tessarin needs setup",
                                "Loading setup dialog to finalize setup", "Processing command line",
                                "Processing command line", "Checking for file to open",
                                "Done with command line parameters", "Showing main window",
                                "Deleting splash screen"}));
}

TEST(Startup, OnlyTheAssocSwitchRegistersTheFileTypes) {
  const struct {
    QStringList arguments;
    bool registers;
  } cases[] = {
      {{"/assoc"}, true},
      {{"/AX", "/ASSOC"}, true},
      {{"/home/me/ASSOC"}, false},
      {{"/ASSOCIATE"}, false},
      {{}, false},
  };
  // Folders are renewed for each case, so a registration made by "/assoc" cannot be seen by the
  // cases after it that expect none. "/ASSOCIATE" and "/home/me/ASSOC" guard against matching the
  // switch as a part of an argument.
  for (const auto& c : cases) {
    FreshFolders folders;
    ScriptedUi ui;
    RecordingStarter starter;
    AppState state;
    FakeHost host;
    Startup startup(state, host, CommandLine::parse(c.arguments));
    ASSERT_EQ(startup.Main(), StartupOutcome::FrameShown);
    EXPECT_EQ(ReadRegValue(platform::HKEY_CLASSES_ROOT, ".htm", ""), c.registers ? "htmlfile" : "")
        << c.arguments.join(' ').toStdString();
  }
}
