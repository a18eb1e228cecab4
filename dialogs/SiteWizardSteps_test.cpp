/*
 * Checks the step runner and the file functions its steps use. The runner is driven by a scripted
 * user interface that answers the message boxes, and the order of the steps is read back as a
 * string of letters. The file tests work on real files in fresh folders and look at failure
 * numbers, at what is left on disk and at how text is normalised.
 */
#include "dialogs/SiteWizardSteps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "dialogs/SiteWizardFiles.h"
#include "dialogs/SiteWizardTesting.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

using platform::vbAbort;
using platform::vbCancel;
using platform::vbIgnore;
using platform::vbOK;
using platform::vbRetry;

// Three steps; the middle one fails `failures` times.  Returns what ran, in
// order, as letters ("a", "b!" for a failed run of b, "c").
struct StepsRun {
  QString ran;
  bool stopped = false;
  // How often closeProgram was called.
  int closes = 0;
  int boxes = 0;
};

// Runs a, b and c with `answers` given to the boxes in order. OK and Cancel belong to the closing
// box, the other answers to the error box, so the expected text follows from the answer.
StepsRun runSteps(int failures, const std::vector<int>& answers, bool quietMiddle = false) {
  ScriptedUi ui;
  for (int a : answers) {
    if (a == vbOK || a == vbCancel)
      ui.expectMsgBox(QStringLiteral("Tessarin will now close."), a);
    else
      ui.expectMsgBox(QStringLiteral("An error occurred while creating your site."), a);
  }
  StepsRun r;
  SiteWizardSteps steps(QStringLiteral("CorpWizard"));
  steps.closeProgram = [&r] { ++r.closes; };
  int left = failures;
  const Step a = [&]() -> StepResult {
    r.ran += QStringLiteral("a");
    return std::nullopt;
  };
  const Step b = [&]() -> StepResult {
    // Each failed run uses up one failure, so with failures = 1 a single retry succeeds.
    if (left > 0) {
      --left;
      r.ran += QStringLiteral("b!");
      return StepFailure{53, QStringLiteral("File not found: /x")};
    }
    r.ran += QStringLiteral("b");
    return std::nullopt;
  };
  const Step c = [&]() -> StepResult {
    r.ran += QStringLiteral("c");
    return std::nullopt;
  };
  // The results are ignored and c is issued whatever happened to b, so after a stop it is the
  // runner itself that must hold c back.
  steps.run(a);
  if (quietMiddle)
    steps.quiet(b);
  else
    steps.run(b);
  steps.run(c);
  r.stopped = steps.stopped();
  r.boxes = static_cast<int>(ui.shown().size());
  // A scripted answer left over would mean that a box did not appear.
  EXPECT_EQ(ui.pending(), 0);
  return r;
}

TEST(SiteWizardSteps, TheBoxsAnswersDecideHowGenerationGoesOn) {
  // Five failures are more than the answers use up, so b would fail again if it were run again. In
  // "ab!c" it ran once and was left behind; in "ab!" the stop kept c from running as well.
  const struct {
    const char* name;
    int failures;
    std::vector<int> answers;
    bool quiet;
    const char* ran;
    bool stopped;
    int closes;
  } cases[] = {
      {"no failure, no box", 0, {}, false, "abc", false, 0},
      {"retry runs only the failed step again", 1, {vbRetry}, false, "ab!bc", false, 0},
      {"a second failure shows the box again", 2, {vbRetry, vbRetry}, false, "ab!b!bc", false, 0},
      {"ignore goes on with the next step", 5, {vbIgnore}, false, "ab!c", false, 0},
      {"abort then cancel goes on as ignore", 5, {vbAbort, vbCancel}, false, "ab!c", false, 0},
      {"abort then OK stops and closes the program", 5, {vbAbort, vbOK}, false, "ab!", true, 1},
      {"a quiet step never asks", 5, {}, true, "ab!c", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StepsRun r = runSteps(c.failures, c.answers, c.quiet);
    EXPECT_EQ(r.ran, QLatin1String(c.ran));
    EXPECT_EQ(r.stopped, c.stopped);
    EXPECT_EQ(r.closes, c.closes);
    // One box for each answer; the quiet case has no answers and so must show none.
    EXPECT_EQ(r.boxes, static_cast<int>(c.answers.size()));
  }
}

TEST(SiteWizardSteps, TheErrorBoxHasItsStyleTitleAndText) {
  ScriptedUi ui;
  ui.expectMsgBox(QString(), vbIgnore);
  SiteWizardSteps steps(QStringLiteral("Wizard_Software"));
  // A fixed address keeps the stored text independent of the menu entry.
  steps.webAddress = QStringLiteral("http://www.marlowen.example/tessarin/support/");
  steps.run([] { return StepResult(StepFailure{76, QStringLiteral("Path not found: /gone/index.htm")}); });
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].style, platform::vbAbortRetryIgnore + platform::vbCritical);
  EXPECT_EQ(ui.shown()[0].title, QStringLiteral("Error"));
  QString text = ui.shown()[0].prompt;
  // Makes each CR LF visible as \r\n followed by a real line break, so a lone LF in the box text
  // would show up as a difference.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n\n"));
  ExpectGolden(QStringLiteral("error_box.txt"), text);
}

TEST(SiteWizardSteps, FileFailuresCarryTheClassicNumberAndThePath) {
  FreshFolders folders;
  const QString work = folders.work();
  // Mode 0500 lets the folder be entered but not written to, so making the temporary file in it is
  // refused.
  QDir().mkpath(work + QStringLiteral("/locked"));
  ::chmod((work + QStringLiteral("/locked")).toLocal8Bit().constData(), 0500);
  // Permission bits do not hold root back, so the denied case is left out for it.
  const bool root = ::geteuid() == 0;

  QString text;
  // The folder exists and only the file is missing, which gives 53 and not 76.
  auto missingFile = ReadLinesCrLf(work + QStringLiteral("/none.htm"), text);
  ASSERT_TRUE(missingFile);
  EXPECT_EQ(missingFile->code, 53);
  EXPECT_EQ(missingFile->description, QStringLiteral("File not found: ") + work + QStringLiteral("/none.htm"));

  // Here the folder is missing too, so the temporary file cannot be made. The description must
  // name the page, not the temporary file.
  auto missingFolder = WriteSitePage(work + QStringLiteral("/no/such/index.htm"), QStringLiteral("x"));
  ASSERT_TRUE(missingFolder);
  EXPECT_EQ(missingFolder->code, 76);
  EXPECT_TRUE(missingFolder->description.endsWith(QStringLiteral("/no/such/index.htm")));

  auto notAFolder = CheckFolder(work + QStringLiteral("/none"));
  ASSERT_TRUE(notAFolder);
  EXPECT_EQ(notAFolder->code, 76);

  if (!root) {
    auto denied = WriteSitePage(work + QStringLiteral("/locked/index.htm"), QStringLiteral("x"));
    ASSERT_TRUE(denied);
    EXPECT_EQ(denied->code, 70);
  }
  // A full disk and a device error are hard to bring about, so the mapping is called directly. EIO
  // has no case of its own and takes the default, 75.
  EXPECT_EQ(FileFailure(ENOSPC, QStringLiteral("/d/f")).code, 61);
  EXPECT_EQ(FileFailure(EIO, QStringLiteral("/d/f")).code, 75);
  ::chmod((work + QStringLiteral("/locked")).toLocal8Bit().constData(), 0700);
}

// The sizes differ so that a partly replaced file would show. 70000 bytes are more than the 65536
// of the copy buffer, so the loop needs more than one read. The closing count includes hidden
// files because the temporary name starts with a dot; the two expected are old.jpg and new.jpg.
TEST(SiteWizardSteps, ACopyReplacesThePictureWholeAndAFailedOneKeepsIt) {
  FreshFolders folders;
  const QString work = folders.work();
  WriteFixture(work + QStringLiteral("/old.jpg"), QByteArray(5000, 'o'));
  WriteFixture(work + QStringLiteral("/new.jpg"), QByteArray(70000, 'n'));
  // Fails on opening the source, so old.jpg must keep its 5000 bytes.
  EXPECT_TRUE(CopySiteFile(work + QStringLiteral("/missing.jpg"), work + QStringLiteral("/old.jpg")).has_value());
  QFile kept(work + QStringLiteral("/old.jpg"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray(5000, 'o'));
  kept.close();
  EXPECT_FALSE(CopySiteFile(work + QStringLiteral("/new.jpg"), work + QStringLiteral("/old.jpg")).has_value());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray(70000, 'n'));
  // No temporary file is left behind.
  EXPECT_EQ(QDir(work).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(SiteWizardSteps, TextIsReadWhateverItsLineBreaksAndEncoding) {
  FreshFolders folders;
  const QString work = folders.work();
  // All three must give the same text, though the last one has no break after "two".
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {{"crlf", "one\r\ntwo\r\n"}, {"lf", "one\ntwo\n"}, {"cr", "one\rtwo"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const QString path = work + QLatin1Char('/') + QLatin1String(f.name);
    WriteFixture(path, f.bytes);
    QString text;
    EXPECT_FALSE(ReadLinesCrLf(path, text).has_value());
    EXPECT_EQ(text, QStringLiteral("one\r\ntwo\r\n"));
  }
  // The byte E9 followed by a line break is not valid UTF-8, so it must be read as Windows-1252,
  // where it is é.
  WriteFixture(work + QStringLiteral("/cp1252"), QByteArray("caf\xe9\n"));
  QString text;
  EXPECT_FALSE(ReadLinesCrLf(work + QStringLiteral("/cp1252"), text).has_value());
  EXPECT_EQ(text, QStringLiteral("caf\u00e9\r\n"));
}

}  // namespace
