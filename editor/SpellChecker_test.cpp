/*
 * Tests the word splitting and the dictionary file on their own first, then the whole checker on a
 * real editor document. The Spell fixture supplies a small dictionary, expected message boxes and
 * a recorder for started programs, and its check() sets the text and runs the command. Because the
 * dictionary file is read on each load, a test can replace it just before calling check().
 */
#include "editor/SpellChecker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "editor/EditorTesting.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

QString dictionaryPath() { return platform::programFolder() + QStringLiteral("/zt32data.dic"); }

TEST(SpellWords, SplittingAndCleaning) {
  FreshFolders folders;
  // The third entry shows that a word must match as a whole: "(hello)" is still wrong although
  // "(hello)x" begins with it.
  writeBytes(dictionaryPath(), "hello\r\nWorld\r\n(hello)x\r\n");
  const auto d = SpellDictionary::load(dictionaryPath());
  ASSERT_TRUE(d);
  const struct {
    const char* text;
    QStringList wrong;
  } cases[] = {
      {"Hello, hello. world!", {}},
      {"(hello)", {"(HELLO)"}},
      {"<B>Helo</B>", {"B>HELO</B"}},
      {"</b> <world>", {"B"}},
      {"a\tb\r\nc", {"A", "B", "C"}},
      {"hello   helo", {"HELO"}},
      {"helo", {"HELO"}},  // the end of the text ends the last word
      {"x x", {"X", "X"}},
      {"., !", {"."}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrongWords(QString::fromUtf8(c.text), *d), c.wrong) << c.text;
  EXPECT_EQ(CleanWord(u"<./"), QStringLiteral("./"));
  EXPECT_EQ(CleanWord(u"</x>"), QStringLiteral("X"));
}

TEST(SpellDictionaryFile, SortedSuggestionsNearestEntryAndAppend) {
  FreshFolders folders;
  writeBytes(dictionaryPath(), "cat\r\nApple\r\nbanana\r\napple\r\nCatalog");
  auto d = SpellDictionary::load(dictionaryPath());
  ASSERT_TRUE(d);
  // The order ignores case, which puts "Catalog" after "cat". The rows that nearest() returns
  // below count in this order, so 3 is "cat" and 4 is "Catalog".
  EXPECT_EQ(d->suggestions(), (QStringList{"Apple", "apple", "banana", "cat", "Catalog"}));
  EXPECT_EQ(d->nearest("CATX"), 3);
  EXPECT_EQ(d->nearest("cata"), 4);
  EXPECT_EQ(d->nearest("zebra"), -1);
  EXPECT_TRUE(d->contains("CATALOG"));
  ASSERT_TRUE(d->append(dictionaryPath(), "Teh"));
  // The file ended without a line break, so one is added before the new word; otherwise it would
  // run into "Catalog".
  EXPECT_EQ(fileBytes(dictionaryPath()), QByteArray("cat\r\nApple\r\nbanana\r\napple\r\nCatalog\r\nTeh\r\n"));
  // A Windows-1252 list gets its new word in that encoding.
  writeBytes(dictionaryPath(), "caf\xe9\r\n");
  d = SpellDictionary::load(dictionaryPath());
  ASSERT_TRUE(d && d->contains(QString::fromUtf8("CAFÉ")));
  ASSERT_TRUE(d->append(dictionaryPath(), QString::fromUtf8("naïve")));
  EXPECT_EQ(fileBytes(dictionaryPath()), QByteArray("caf\xe9\r\nna\xefve\r\n"));
  // Something that is no word list is refused with a message.
  writeBytes(dictionaryPath(), QByteArray("\x7f" "ELF\0\0\1", 7));
  QString error;
  EXPECT_FALSE(SpellDictionary::load(dictionaryPath(), &error));
  EXPECT_TRUE(error.contains("is not a word list")) << error.toStdString();
}

struct Spell : ::testing::Test {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  EditorApp app;
  QPointer<SpellChecker> checker;
  editDlg* doc = nullptr;
  QString sorter = QStringLiteral("/opt/tessarin/bin/wordrake");

  void SetUp() override { writeBytes(dictionaryPath(), "the\r\ncat\r\nsat\r\nCENTR\r\n"); }
  void check(const QString& text) {
    if (!doc) doc = app.newEditor();
    doc->editBox()->setText(text);
    // The lambda reads sorter when the checker unloads, so a test decides by its current value
    // whether a sorter is installed.
    RunSpellChecker(app, *doc, checker, [this] { return sorter; });
  }
  QString selected() const { return doc->editBox()->SelText(); }
  int selStart() const { return doc->editBox()->SelStart(); }
};

TEST_F(Spell, NoErrorsHidesTheWindowAndTheNextCommandChecksAnew) {
  ui.expectMsgBox("This document contains no spelling errors!");
  check("The cat sat.");
  ASSERT_TRUE(checker);
  EXPECT_FALSE(checker->isVisible());
  EXPECT_EQ(ui.shown().back().title, "Spell Checker");
  // The loaded, hidden checker is unloaded and the changed text checked.
  QPointer<SpellChecker> first = checker;
  check("The cat sta.");
  EXPECT_NE(checker.data(), first.data());
  // deleteLater needs the event loop, so the old checker may still exist at this point, but it has
  // to be unloaded.
  EXPECT_TRUE(first.isNull() || first->unloaded());
  ASSERT_TRUE(checker->isVisible());
  // The label shows the upper-case list entry while the selection shows the document's own
  // spelling.
  EXPECT_EQ(checker->lblNotIn()->text(), "STA");
  EXPECT_EQ(selected(), "sta");
  // A visible one only comes forward.
  QPointer<SpellChecker> visible = checker;
  // No message box is expected here, so a fresh check ending in one would not go unnoticed.
  check("The cat sta.");
  EXPECT_EQ(checker.data(), visible.data());
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Spell, WholeWordsOutsideTagsAndEachOccurrenceInTurn) {
  check("cat at <P CLASS=centr>centr x x");
  ASSERT_TRUE(checker->isVisible());
  // The tag is removed and CENTR is in the dictionary; "AT" is found as a
  // word of its own, not inside "cat".
  EXPECT_EQ(checker->wrongWords(), (QStringList{"AT", "X", "X"}));
  EXPECT_EQ(selStart(), 4);
  EXPECT_EQ(selected(), "at");
}

TEST_F(Spell, ATagsAttributeIsPassedOverWhileTagsAreRemoved) {
  // Replaces the fixture's dictionary, which knows CENTR, so that the word is wrong and has to be
  // located.
  writeBytes(dictionaryPath(), "p\r\nclass\r\n");
  check("<P CLASS=centr>centr");
  EXPECT_EQ(checker->wrongWords(), QStringList{"CENTR"});
  EXPECT_EQ(selStart(), 15);
  EXPECT_EQ(selected(), "centr");
}

TEST_F(Spell, IgnoreAllSkipsLaterOccurrencesAndAOneLetterWordIsFoundTwice) {
  check("x the x cat x");
  EXPECT_EQ(selStart(), 0);
  checker->cmdIgnore_Click();
  // The "x" at 0 was passed, and the search from 1 finds the next one at 6.
  EXPECT_EQ(selStart(), 6);
  EXPECT_EQ(selected(), "x");
  ui.expectMsgBox("Finished checking this document.");
  // The third "x" is now ignored and no other word is left, so present() ends the walk itself and
  // hides the window.
  checker->cmdIgnoreAll_Click();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_FALSE(checker->isVisible());
}

TEST_F(Spell, ChangeShorterAndLongerGoesOnAfterTheNewText) {
  check("Teh cat Teh sat wrd");
  checker->txtChangeTo()->setText("The");
  checker->cmdChange_Click();
  EXPECT_EQ(doc->editBox()->Text(), "The cat Teh sat wrd");
  // After the change at 0 the search continues at 3 and finds the second "Teh" at 8.
  EXPECT_EQ(selected(), "Teh");
  checker->txtChangeTo()->setText("Th");
  checker->cmdChange_Click();
  EXPECT_EQ(doc->editBox()->Text(), "The cat Th sat wrd");
  EXPECT_EQ(selected(), "wrd");
  checker->txtChangeTo()->setText("wordy");
  ui.expectMsgBox("Finished checking this document.");
  checker->cmdChange_Click();
  EXPECT_EQ(doc->editBox()->Text(), "The cat Th sat wordy");
  EXPECT_TRUE(checker->isVisible());  // the window stays open after the last word
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Spell, SuggestionsFollowTheWordAndFillChangeTo) {
  writeBytes(dictionaryPath(), "cat\r\ncatalog\r\ndog\r\n");
  check("catalgo");
  // present() fills the field directly, so this holds without running the event loop that moves
  // the list.
  EXPECT_EQ(checker->txtChangeTo()->text(), "catalog");
}

TEST_F(Spell, AddAppendsTheWordAsItStandsAndClosingStartsTheSorterOnce) {
  app.watch("DL_SPELL_SORT");
  app.watch("DL_SPELL_UNLOAD");
  check("Teh cat");
  ui.expectMsgBox("Finished checking this document.");
  // "Teh" is the only wrong word, so adding it also ends the walk; the window stays open and can
  // then be closed.
  checker->cmdAdd_Click();
  EXPECT_TRUE(fileBytes(dictionaryPath()).endsWith("CENTR\r\nTeh\r\n"));
  checker->cmdClose_Click();
  ASSERT_EQ(starter.starts().size(), 1u);
  EXPECT_EQ(starter.starts()[0].program, sorter);
  EXPECT_TRUE(starter.starts()[0].arguments.isEmpty());
  EXPECT_EQ(starter.starts()[0].windowState, platform::vbMinimizedFocus);
  // The sort event comes before the unload event, and only watched events are recorded.
  EXPECT_EQ(app.seenEvents(), (QStringList{"DL_SPELL_SORT", "DL_SPELL_UNLOAD"}));
  EXPECT_EQ(app.appState.statusText, "Ready");
}

TEST_F(Spell, WithoutTheSorterClosingSaysSoAndWithoutAnAddStartsNothing) {
  sorter.clear();
  app.watch("DL_SPELL_UNLOAD");
  check("Teh cat");
  ui.expectMsgBox("Finished checking this document.");
  checker->cmdAdd_Click();
  ui.expectMsgBox("Unable to sort dictionary.  Please place WORDRAKE.EXE into your Tessarin directory");
  checker->cmdClose_Click();
  // The missing sorter ends the unload before its event is raised.
  EXPECT_TRUE(app.seenEvents().isEmpty());
  EXPECT_TRUE(starter.starts().empty());
  checker = nullptr;
  // "Teh" is in the dictionary file after the Add above, so another misspelling is needed to open
  // the window.
  check("Tehh cat");
  checker->cmdClose_Click();
  EXPECT_EQ(app.seenEvents(), QStringList{"DL_SPELL_UNLOAD"});
  EXPECT_TRUE(starter.starts().empty());
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Spell, TagsKeptMakeATagPartOfTheWord) {
  WriteSetting(QString(), "Program", "HTMLAsWord", "false");
  check("<B>Helo</B> cat");
  EXPECT_EQ(checker->wrongWords(), QStringList{"B>HELO</B"});
  // The match at 1 stands right after a "<", which would be passed over with tags removed; with
  // tags kept, findWord returns the first match untested.
  EXPECT_EQ(selected(), "B>Helo</B");
}

TEST_F(Spell, TheCheckerClosesWithItsDocument) {
  check("Teh cat");
  ASSERT_TRUE(checker);
  doc->setBoolDirty(false);
  app.close(doc);
  doc = nullptr;
  // The checker removes itself with deleteLater, so its deferred deletion has to be delivered
  // before the pointer can be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(checker.isNull());
}

TEST_F(Spell, ABinaryDictionaryIsReportedAndNothingIsChecked) {
  // The size is given because the data starts with a zero byte, which would end a plain C string
  // at once.
  writeBytes(dictionaryPath(), QByteArray("\0\1\2\3", 4));
  ui.expectMsgBox("is not a word list");
  check("Teh");
  EXPECT_FALSE(checker->isVisible());
  // The refused file must come through unchanged.
  EXPECT_EQ(fileBytes(dictionaryPath()), QByteArray("\0\1\2\3", 4));
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
