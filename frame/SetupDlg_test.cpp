/*
 * Runs the whole set-up through Form_Load and checks the settings it leaves, the accessories it
 * lists and the order of its steps. SetupRun supplies the window with a lookup that finds nothing
 * and a callback that counts frames; a test replaces either before Form_Load. Since Form_Load
 * returns only when everything is done, results are read straight after it, and what happens on
 * the way is watched from the doEvents hook.
 */
#include "frame/SetupDlg.h"

#include <gtest/gtest.h>

#include "frame/testdata/QtPrint.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "frame/ToolsMenu.h"
#include "frame/shared/Settings.h"
#include "frame/testdata/SettingsDump.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

QString tools(const QString& key) { return ReadSetting(kApp, QStringLiteral("Tools"), key); }

// Runs the set-up with no accessory installed unless told otherwise.
struct SetupRun {
  // `ui` and `starter` must stay ahead of `window`: the SetupDlg constructor already asks
  // platform::ui() for the twips per pixel.
  ScriptedUi ui;
  RecordingStarter starter;
  SetupDlg window;
  int framesShown = 0;
  SetupRun() {
    // Keeps programs installed on the test machine out of the results.
    window.findProgram = [](const QString&) { return QString(); };
    window.showFrame = [this] { ++framesShown; };
  }
};

}  // namespace

TEST(SetupDlg, WritesItsValuesToTheStoreAndTheMirrorAndShowsTheFrameOnce) {
  SetupRun run;
  run.window.Form_Load();

  const QStringList golden = settingsdump::goldenLines(TESSARIN_TESTDATA "/setup-settings.txt", platform::programFolder());
  QStringList sections;
  // This call fills `sections`, which the mirror check below needs, so it has to come first.
  EXPECT_EQ(settingsdump::storeLines(&sections), settingsdump::asStored(golden));
  EXPECT_EQ(settingsdump::mirrorLines(sections), golden);
  // Set-up's own colours, not the readers' defaults.
  EXPECT_EQ(ReadSetting(kApp, "CSH", "ColorTag", "255"), "16711680");

  EXPECT_TRUE(IsSetUp());
  EXPECT_EQ(run.framesShown, 1);
  EXPECT_FALSE(run.window.isVisible());
  // The file types were registered with the settings' HKEY_CLASSES_ROOT.
  EXPECT_TRUE(platform::Registry::keyExists(platform::HKEY_CLASSES_ROOT, "htmlfile\\Shell\\Edit\\Command"));
  EXPECT_TRUE(platform::Registry::keyExists(platform::HKEY_CLASSES_ROOT, "TessarinTNP"));
}

TEST(SetupDlg, ListsOnlyTheAccessoriesItFinds) {
  SetupRun run;
  // An earlier, longer list leaves keys behind.
  WriteSetting(kApp, "Tools", "NumTools", "4");
  // Set-up doesn't remove these keys; the count of 2 is what keeps the third tool out of the menu.
  WriteSetting(kApp, "Tools", "ToolTitle3", "Old tool");
  WriteSetting(kApp, "Tools", "ToolPath3", "/old/tool");
  const QString programs = QStringLiteral("/opt/tessarin/bin/");
  run.window.findProgram = [&](const QString& name) {
    if (name == QLatin1String("Pellaton32.exe")) return programs + "pellaton32";
    if (name == QLatin1String("Sweepkin.exe")) return programs + "sweepkin";
    return QString();
  };
  run.window.Form_Load();

  EXPECT_EQ(tools("NumTools"), "2");
  EXPECT_EQ(tools("ToolTitle1"), "Template Builder");
  EXPECT_EQ(tools("ToolPath1"), programs + "pellaton32");
  EXPECT_EQ(tools("ToolTitle2"), "Purge Speed Highlight Files");
  EXPECT_EQ(tools("ToolPath2"), programs + "sweepkin");

  // The Tools menu shows the two and nothing of the stale third.
  QMenu menu;
  QAction* separator = menu.addSeparator();
  ToolsMenu list(&menu, separator);
  list.CheckTools();
  ASSERT_EQ(list.items().size(), 2);
  EXPECT_EQ(list.items().at(0)->text(), "Template Builder");
  EXPECT_EQ(list.items().at(1)->text(), "Purge Speed Highlight Files");
}

TEST(SetupDlg, BoldensOneStepAtATimeAndMarksTheUserSetUpOnlyAtTheEnd) {
  SetupRun run;
  QList<int> boldSteps;
  bool markedEarly = false;
  // Form_Load calls doEvents once before the steps, when no label is bold, and once in each step
  // after its label turns bold.
  run.ui.onDoEvents = [&] {
    QList<int> bold;
    for (int i = 0; i < kSetupSteps; ++i)
      if (run.window.lblStep[static_cast<size_t>(i)]->font().bold()) bold << i;
    EXPECT_LE(bold.size(), 1) << "only the running step is bold";
    // A step is noted only when it differs from the last one, so further doEvents calls within a
    // step wouldn't change the list.
    if (!bold.isEmpty() && (boldSteps.isEmpty() || boldSteps.last() != bold.first())) boldSteps << bold.first();
    markedEarly = markedEarly || IsSetUp();
  };
  // Starts as true so that the check below also fails if the callback never runs.
  bool visibleAtFrame = true;
  run.window.showFrame = [&] {
    ++run.framesShown;
    visibleAtFrame = run.window.isVisible();
    EXPECT_TRUE(IsSetUp()) << "the marker is written before the frame shows";
  };
  run.window.Form_Load();

  EXPECT_EQ(boldSteps, QList<int>({0, 1, 2, 3, 4}));
  EXPECT_FALSE(markedEarly) << "a set-up cut short must run again";
  EXPECT_FALSE(visibleAtFrame);
  for (QLabel* label : run.window.lblStep) EXPECT_FALSE(label->font().bold());
  // The window is hidden by now, so isVisible() would be false for every label. isVisibleTo()
  // tells whether this label would show if the window did.
  EXPECT_FALSE(run.window.lblStep[kStepExtensions]->isVisibleTo(&run.window));
}
