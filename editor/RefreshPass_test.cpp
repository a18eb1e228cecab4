/*
 * Drives the refresh pass through an editor window: text goes into the edit box, RefreshDocument
 * runs, and the resulting colours are compared as one string of runs. Golden files cover whole
 * documents with tag upper-casing on and off; the other window tests cover a long text, the
 * conditions that end a refresh early, a cancel between slices and two editor commands that
 * recolour text. The scripted UI is declared before the app each time, so the app is destroyed
 * first.
 */
#include "editor/RefreshPass.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "editor/EditorTesting.h"
#include "frame/shared/Settings.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

void set(const char* section, const char* key, const char* value) {
  WriteSetting(QString(), QLatin1String(section), QLatin1String(key), QLatin1String(value));
}

// testdata/refresh/NAME.htm, refreshed with upper-case tags on or off, gives
// the colour runs in NAME.runs (or NAME.upper.runs).
struct Golden {
  const char* name;
  bool lowerToUpper;
};
const Golden kGoldens[] = {{"basic", false}, {"comment", false}, {"unclosed", false}, {"upper", true},
                           {"upper", false}, {"casemap", true}};

// The setting is written before the refresh because the pass reads its options anew on each run,
// and it is written for "off" as well since it outlasts the call. "doit" gets past the colour
// cache test.
QString refreshed(const QByteArray& html, bool lowerToUpper, QString* text = nullptr) {
  set("HTML", "LowerToUpper", lowerToUpper ? "1" : "0");
  ScriptedUi ui;
  EditorApp app;
  editDlg* w = app.newEditor();
  w->editBox()->setText(platform::decodeText(html));
  w->RefreshDocument(QStringLiteral("doit"));
  if (text) *text = w->editBox()->Text();
  return colourRuns(w->editBox()->model());
}

TEST(RefreshPass, GoldenFilesWholeAndWithLfLineEnds) {
  FreshFolders folders;
  for (const Golden& g : kGoldens) {
    const QString base = QStringLiteral(TESSARIN_TESTDATA "/refresh/") + QLatin1String(g.name);
    const QByteArray html = fileBytes(base + ".htm");
    // fileBytes reports an unreadable file as the text "<missing>", which would otherwise be
    // coloured as if it were a tag.
    ASSERT_NE(html, QByteArray("<missing>")) << g.name;
    const QString expectedPath = base + (g.lowerToUpper ? ".upper.runs" : ".runs");
    const QString expected = QString::fromUtf8(fileBytes(expectedPath)).trimmed();
    QString text;
    const QString whole = refreshed(html, g.lowerToUpper, &text);
    // Case changes one character for one: the text keeps its length.
    EXPECT_EQ(text.size(), platform::decodeText(html).size()) << g.name;
    // Setting TESSARIN_REGEN_GOLDEN rewrites the expected files from the output.
    if (qEnvironmentVariableIsSet("TESSARIN_REGEN_GOLDEN")) writeBytes(expectedPath, whole.toUtf8() + "\n");
    // The expected text was read before any regeneration, so a regenerating run still fails where
    // the output changed; the next run compares with the new file.
    EXPECT_EQ(whole.toStdString(), expected.toStdString()) << expectedPath.toStdString();
    QByteArray lf = html;
    lf.replace("\r\n", "\n");
    // The runs spell out CRLF visibly, so they match only if bare LFs have become CRLF by the time
    // the model is read.
    EXPECT_EQ(refreshed(lf, g.lowerToUpper).toStdString(), whole.toStdString()) << g.name << " with LF line ends";
  }
}

TEST(RefreshPass, ColoursTheWholeDocumentPastTheOldPositionLimit) {
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
  editDlg* w = app.newEditor();
  // 4000 lines of 10 characters put the first tag at position 40000. The whole text stays below
  // kSlice (65536), so the pass never yields here.
  const QString filler = QStringLiteral("xxxxxxxx\r\n").repeated(4000);
  w->editBox()->setText(filler + QStringLiteral("<b>y</b>"));
  w->RefreshDocument(QStringLiteral("doit"));
  EXPECT_EQ(colourRuns(w->editBox()->model()), QStringLiteral("K[%1]T[<b>]K[y]T[</b>]").arg(QString(filler).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"))));
}

TEST(RefreshPass, ShiftSkipAndTheColourCacheStopIt) {
  FreshFolders folders;
  QDir().mkpath(folders.work());
  ScriptedUi ui;
  EditorApp app;
  app.watch(QStringLiteral("CE_REFRESH"));
  editDlg* w = app.newEditor();
  w->editBox()->setText(QStringLiteral("<b>x</b>"));
  const QString plain = QStringLiteral("K[<b>x</b>]");

  // Both flags are set at once to show that the Shift branch clears the skip as well before it
  // returns.
  app.appState.ShiftDown = true;
  app.appState.SkipNextRefresh = true;
  w->RefreshDocument();
  EXPECT_FALSE(app.appState.SkipNextRefresh) << "holding Shift drops the skip too";
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::HI), QStringLiteral("True"));
  app.appState.ShiftDown = false;

  app.appState.SkipNextRefresh = true;
  w->RefreshDocument(QStringLiteral("other"));
  EXPECT_FALSE(app.appState.SkipNextRefresh);
  // The event values are set before the skip is looked at, so a skipped refresh still reports its
  // argument.
  EXPECT_EQ(app.scriptState.variables.eventCellText(EventCell::LO), QStringLiteral("other"));
  EXPECT_EQ(colourRuns(w->editBox()->model()), plain);

  // A cache beside the document stops the timed pass, not the forced one.
  const QString path = folders.work() + "/page.htm";
  w->setCaption(path);
  writeBytes(folders.work() + "/page.hts", "{\\rtf1 x}");
  w->RefreshDocument();
  EXPECT_EQ(colourRuns(w->editBox()->model()), plain);
  EXPECT_EQ(app.progressShown, 0);
  w->RefreshDocument(QStringLiteral("doit"));
  EXPECT_EQ(colourRuns(w->editBox()->model()), QStringLiteral("T[<b>]K[x]T[</b>]"));
  EXPECT_EQ(app.progressShown, 1);
  EXPECT_EQ(app.progressHidden, 1);
  // One event for each of the four calls: Shift, skip, cache and forced. The event fires ahead of
  // every early return.
  EXPECT_EQ(app.seenEvents().size(), 4);
  EXPECT_EQ(app.appState.statusText, QStringLiteral("Ready"));
}

TEST(RefreshPass, CancelInTheProgressWindowStopsBetweenSlices) {
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
  editDlg* w = app.newEditor();
  QString text;
  for (int i = 0; i < 40000; ++i) text += QStringLiteral("<p>x\r\n");
  w->editBox()->setText(text);
  int slices = 0;
  // The first call counted comes before colouring starts, the second after the first slice. The
  // text has 240000 characters, so most of it is still untouched then.
  ui.onDoEvents = [&] {
    if (app.progressShown && ++slices == 2) app.appState.RefreshCancelled = true;
  };
  w->RefreshDocument(QStringLiteral("doit"));
  const auto& m = w->editBox()->model();
  EXPECT_EQ(m.formatAt(0).color, 255);
  // Four from the end is the ">" of the last tag, which a finished pass would have coloured 255.
  EXPECT_EQ(m.formatAt(m.length() - 4).color, 0) << "the tail was left as it was";
  EXPECT_EQ(app.progressHidden, 1);
}

TEST(RefreshPass, ViewRefreshBlackensFirstAndPreserveCaseWrapsTheSelection) {
  FreshFolders folders;
  ScriptedUi ui;
  EditorApp app;
  editDlg* w = app.newEditor();
  w->editBox()->setText(QStringLiteral("ab <i>c</i>"));
  w->editBox()->model().colorRange(0, 2, 0xFF0000);
  w->editBox()->setSelStart(1);
  w->view_refresh();
  // The pass recolours tags only, so the blue "ab" turning black is the command's own doing.
  EXPECT_EQ(colourRuns(w->editBox()->model()), QStringLiteral("K[ab ]T[<i>]K[c]T[</i>]"));
  EXPECT_EQ(w->editBox()->SelStart(), 1);

  w->editBox()->setText(QStringLiteral("<a>"));
  w->editBox()->model().select(0, 3);
  w->format_preservecase();
  EXPECT_EQ(w->editBox()->Text(), QStringLiteral("<!-- PRESERVE CASE -->  <a>  <!-- /PRESERVE CASE --> "));
  // Comments and the spaces between tags carry the tag colour here, unlike after a pass, which
  // gives comments their own colour and leaves text between tags alone.
  EXPECT_EQ(colourRuns(w->editBox()->model()),
            QStringLiteral("T[<!-- PRESERVE CASE -->  <a>  <!-- /PRESERVE CASE -->]K[ ]"));
  EXPECT_EQ(w->editBox()->SelLength(), 1);
}

// The cut goes by count, not by the dot: ".html" keeps its "h", and a name without an extension
// loses letters.
TEST(ColourCachePath, ReplacesTheLastThreeCharacters) {
  EXPECT_EQ(ColourCachePath(QStringLiteral("/d/a.htm")), QStringLiteral("/d/a.hts"));
  EXPECT_EQ(ColourCachePath(QStringLiteral("/d/a.html")), QStringLiteral("/d/a.hhts"));
  EXPECT_EQ(ColourCachePath(QStringLiteral("Untitled")), QStringLiteral("Untithts"));
}

}  // namespace
