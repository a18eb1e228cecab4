/*
 * Checks the debug log, the status text, the path helpers and the default document, mostly through
 * tables of inputs and expected results. The tests that touch the disk create a FreshFolders
 * first, because the routines find the log, the settings and default.dat by fixed places and not
 * by an argument. The log is both a thing tested and the trace that shows which way
 * CheckFileExists went.
 */
#include "frame/shared/CorvaneFunctions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "frame/shared/AppState.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {
// A log that was never created and an empty one both come back as empty text.
QString logText() {
  auto c = platform::readTextFile(platform::programFolder() + "/Tessarin.log");
  return c ? c->text : QString();
}
}  // namespace

// An unset flag leaves the log off, as "0" does. The empty case turns it on because WriteSetting
// stores empty text as a single blank, and a blank is not "0".
TEST(DebugLog, OnlyWhenDebugModeIsNotZero) {
  struct Case {
    const char* stored;  // nullptr: never written
    bool on;
  } cases[] = {{nullptr, false}, {"0", false}, {"1", true}, {"", true}};
  for (const auto& c : cases) {
    // New folders for each case keep the log at two lines; in a shared one the last case would
    // also find the lines of the case before, and the anchored pattern below would fail.
    FreshFolders folders;
    if (c.stored) WriteSetting("Tessarin97", "General", "DebugMode", QString::fromUtf8(c.stored));
    AppState state;
    ReadDebugFlag(state);
    EXPECT_EQ(state.debugMode, c.on) << (c.stored ? c.stored : "(unset)");
    WriteLog(state, "Showing splash screen");
    WriteLog(state, "Ready");
    QString log = logText();
    if (!c.on) {
      EXPECT_TRUE(log.isEmpty());
      continue;
    }
    QRegularExpression line(R"(^\d\d-\d\d-\d{4} \d\d:\d\d:\d\d:  Showing splash screen\r\n)"
                            R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d:  Ready\r\n$)");
    EXPECT_TRUE(line.match(log).hasMatch()) << log.toStdString();
  }
}

// The second call repeats the text, so it neither paints nor pumps events: three calls give two
// paints and two event rounds.
TEST(StatusText, RepaintsOnlyWhenTheTextChanges) {
  ScriptedUi ui;
  AppState state;
  QStringList painted;
  state.statusSink = [&](const QString& t) { painted << t; };
  SetStatusText(state, "Loading toolbars...");
  SetStatusText(state, "Loading toolbars...");
  SetStatusText(state, "Ready");
  EXPECT_EQ(painted, (QStringList{"Loading toolbars...", "Ready"}));
  EXPECT_EQ(state.statusText, "Ready");
  EXPECT_EQ(ui.doEventsCount(), 2);
}

// Wildcards are not expanded: *.htm and index.ht? would both match the index.htm written here, yet
// both count as missing.
TEST(FileRoutines, CheckFileExists) {
  FreshFolders folders;
  AppState state;
  state.debugMode = true;
  const QString file = folders.work() + "/index.htm";
  ASSERT_TRUE(platform::writeTextFile(file, "x"));
  struct Case {
    QString path;
    bool exists;
    const char* lastLog;
  } cases[] = {
      {"", false, "File does not exist"},
      {folders.work() + "/*.htm", false, "File does not exist"},
      {folders.work() + "/index.ht?", false, "File does not exist"},
      {folders.work() + "/none.htm", false, "File does not exist"},
      {file, true, "File exists"},
      {folders.work(), false, "File exists"},  // a folder is no file, though it exists
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckFileExists(state, c.path), c.exists) << c.path.toStdString();
    // The log grows from case to case, so the last two lines are the ones of this call: the
    // question, then the outcome.
    QStringList lines = platform::splitLines(logText());
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(c.lastLog)) << lines.last().toStdString();
    EXPECT_TRUE(lines[lines.size() - 2].endsWith("Checking for existence of file " + c.path));
  }
}

// The split is at the last backslash or slash, which goes to neither part. Without a separator the
// whole text is the name and the folder is empty.
TEST(FileRoutines, StripPathAndPathOfFile) {
  AppState state;
  struct Case {
    const char* path;
    const char* file;
    const char* folder;
  } cases[] = {
      {"C:\\web\\index.htm", "index.htm", "C:\\web"},
      {"index.htm", "index.htm", ""},
      {"C:\\web\\", "", "C:\\web"},
      {"/home/ann/web/index.htm", "index.htm", "/home/ann/web"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripPath(state, c.path), c.file) << c.path;
    EXPECT_EQ(PathOfFile(c.path), c.folder) << c.path;
  }
}

// The link climbs one ../ for each document folder below the common one, then adds the rest of the
// target with forward slashes. From C:\Web\a\b to C:\Web\c\Logo.GIF the common folder is C:\Web,
// so a and b give ../../ and c/Logo.GIF follows. Drive paths are matched without regard to case,
// but the link keeps the target's spelling.
TEST(FileRoutines, MakeRelativeURL) {
  struct Case {
    const char* document;
    const char* target;
    const char* link;
  } cases[] = {
      {"C:\\Web\\index.htm", "c:\\web\\Logo.GIF", "Logo.GIF"},
      {"C:\\Web\\index.htm", "C:\\Web\\images\\Logo.GIF", "images/Logo.GIF"},
      {"C:\\Web\\sub\\index.htm", "C:\\Web\\Logo.GIF", "../Logo.GIF"},
      {"C:\\Web\\a\\b\\index.htm", "C:\\Web\\c\\Logo.GIF", "../../c/Logo.GIF"},
      {"/home/ann/web/index.htm", "/home/ann/web/pics/Sun.png", "pics/Sun.png"},
      {"/home/ann/web/news/index.htm", "/home/ann/web/Sun.png", "../Sun.png"},
      // Linux folders differ by case.
      {"/home/ann/Web/index.htm", "/home/ann/web/Sun.png", "../web/Sun.png"},
      {"", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeRelativeURL(c.document, c.target), c.link) << c.target;
}

// The last line has no line break in the file and still gets CR LF. A missing file gives empty
// text.
TEST(FileRoutines, ReadDefaultDocument) {
  FreshFolders folders;
  AppState state;
  ASSERT_TRUE(platform::writeTextFile(platform::programFolder() + "/default.dat", "a\nb"));
  EXPECT_EQ(ReadDefaultDocument(state), "a\r\nb\r\n");
  EXPECT_TRUE(state.SkipNextRefresh);
  QFile::remove(platform::programFolder() + "/default.dat");
  EXPECT_EQ(ReadDefaultDocument(state), "");
}
