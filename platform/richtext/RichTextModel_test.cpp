/*
 * Drives RichTextModel through its public calls and checks the resulting text, positions, formats,
 * files, signals and printed output. Many tests run a table of cases through one loop, so a new
 * edge case is usually one more row. Positions in the expectations count a line break as two,
 * whatever break the input used. Snapshot, undo and prepared-text tests compare against a second
 * model or an RTF string taken earlier, since those paths must end in the same content as the
 * plain one.
 */
#include "platform/richtext/RichTextModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/Services.h"
#include "platform/richtext/RtfWriter.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

using namespace richtext;

namespace {

// Colours are ints with red in the lowest byte: 255 is full red, and 16711680 is 255 * 65536,
// which puts the full value in the third byte, blue. The printing test relies on this when it
// expects QColor(255, 0, 0).
constexpr int kRed = 255;
constexpr int kBlue = 16711680;

// Only decodes the literal and converts no breaks, so an expected text must spell out each \r\n
// itself.
QString crlf(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// After conversion a is at 0, b at 3, c at 6 and d at 9, with a CR LF pair after each of the first
// three, which gives length 10 and line starts 0, 3, 6 and 9.
TEST(RichTextModel, LineBreaksAreCrLfAndCountTwiceEverywhere) {
  RichTextModel m;
  m.setText("a\nb\rc\r\nd");  // every kind of break comes in as CR LF
  EXPECT_EQ(m.Text(), crlf("a\r\nb\r\nc\r\nd"));
  EXPECT_EQ(m.length(), 10);
  struct Case { int position; int line; };
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{6, 2}, Case{9, 3}, Case{10, 3}})
    EXPECT_EQ(m.GetLineFromChar(c.position), c.line) << c.position;
  EXPECT_EQ(m.LineCount(), 4);
  EXPECT_EQ(m.LineStart(2), 6);
  EXPECT_EQ(m.LineStart(4), -1);
  m.select(1, 3);
  EXPECT_EQ(m.SelText(), crlf("\r\nb"));
  EXPECT_EQ(m.Find("c"), 6);
  // An edit edge inside a CR LF pair moves outside it, so no pair is split.
  m.setSelStart(2);
  // The caret at 2 stands between CR and LF, so the X goes in at 1, before the pair, and the caret
  // ends at 1 + 1 = 2.
  m.setSelText("X");
  EXPECT_EQ(m.Text(), crlf("aX\r\nb\r\nc\r\nd"));
  EXPECT_EQ(m.SelStart(), 2);
}

TEST(RichTextModel, SelectionIsClampedAndSelStartEmptiesIt) {
  RichTextModel m;
  m.setText("hello");
  struct Case { int start; int length; int wantStart; int wantLength; };
  // The start is clamped first and the length then fits what is left: 9 becomes 5, the end of
  // "hello", where no length remains; 3 with length 99 keeps 2; a negative length becomes 0.
  for (Case c : {Case{2, 2, 2, 2}, Case{-3, 1, 0, 1}, Case{9, 1, 5, 0}, Case{3, 99, 3, 2}, Case{1, -4, 1, 0}}) {
    m.setSelStart(c.start);
    m.setSelLength(c.length);
    EXPECT_EQ(m.SelStart(), c.wantStart) << c.start << "," << c.length;
    EXPECT_EQ(m.SelLength(), c.wantLength) << c.start << "," << c.length;
  }
  m.select(1, 3);
  // The new start lies inside the old selection, which must still be emptied rather than
  // shortened.
  m.setSelStart(2);
  EXPECT_EQ(m.SelLength(), 0);
}

TEST(RichTextModel, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt) {
  // The caret lands at start plus the inserted length after break conversion: 2 + 3 = 5 for "XYZ",
  // and 3 + 2 = 5 for the lone LF that becomes two characters.
  struct Case { const char* text; int start; int length; const char* with; const char* want; int caret; };
  const Case cases[] = {
      {"abcdef", 2, 2, "XYZ", "abXYZef", 5},
      {"abcdef", 0, 6, "", "", 0},
      {"abc", 3, 0, "\n", "abc\r\n", 5},  // a lone LF arrives as CR LF
      {"", 0, 0, "x", "x", 1},
  };
  for (const Case& c : cases) {
    RichTextModel m;
    m.setText(c.text);
    m.select(c.start, c.length);
    m.setSelText(c.with);
    EXPECT_EQ(m.Text(), crlf(c.want)) << c.text;
    EXPECT_EQ(m.SelStart(), c.caret) << c.text;
    EXPECT_EQ(m.SelLength(), 0) << c.text;
  }
}

TEST(RichTextModel, InsertionFormatRules) {
  // Pending format: set on an empty selection, taken by the next insertion.
  RichTextModel m;
  m.setText("ab");
  m.setSelStart(2);
  m.setSelColor(kRed);
  EXPECT_EQ(m.SelColor(), kRed);
  m.setSelText("<");
  EXPECT_EQ(m.formatAt(2).color, kRed);
  // Then text takes the format of the character before it.
  m.setSelText("p");
  EXPECT_EQ(m.formatAt(3).color, kRed);
  // A pending format is dropped when the caret moves.
  m.setSelColor(kBlue);
  // The caret leaves and returns to the same position, so the pending blue must be dropped by the
  // move itself and not by comparing positions. The ">" then takes red from the "p" at 3.
  m.setSelStart(0);
  m.setSelStart(4);
  m.setSelText(">");
  EXPECT_EQ(m.formatAt(4).color, kRed);
  // Text replacing a selection takes the format of its first character.
  m.select(2, 3);  // "<p>" in red
  m.setSelText("Z");
  EXPECT_EQ(m.formatAt(2).color, kRed);
  // At the very start the first character lends its format.
  m.setSelStart(0);
  m.select(0, 1);
  m.setSelBold(true);
  m.setSelStart(0);
  // No character stands before position 0, so the q takes its bold from the character that was
  // first until now.
  m.setSelText("q");
  EXPECT_TRUE(m.formatAt(0).bold);
  // A format on a selection formats the range and not the next typing.
  RichTextModel r;
  r.setText("abc");
  r.select(1, 1);
  r.setSelItalic(true);
  EXPECT_FALSE(r.formatAt(0).italic);
  EXPECT_TRUE(r.formatAt(1).italic);
  EXPECT_FALSE(r.formatAt(2).italic);
  // Setting the text resets every format.
  r.setText("xyz");
  EXPECT_FALSE(r.formatAt(1).italic);
}

TEST(RichTextModel, FindWithWholeWordAndMatchCase) {
  RichTextModel m;
  m.setText("a Tag here, tags and tag");
  // In this text "Tag" starts at 2, "tags" at 12 and the last "tag" at 21. A start of 3 therefore
  // skips the first, and 22 lies past the last match.
  struct Case { const char* what; int start; int options; int want; };
  const Case cases[] = {
      {"tag", 0, 0, 2},                              // letter case ignored, parts of words found
      {"tag", 0, rtfMatchCase, 12},                  // "tags"
      {"tag", 0, rtfWholeWord | rtfMatchCase, 21},   // not in "tags"
      {"tag", 0, rtfWholeWord, 2},
      {"tag", 3, rtfWholeWord, 21},
      {"tag", 22, 0, -1},                            // no wrap-around
      {"nothing", 0, 0, -1},
      {"", 0, 0, -1},
  };
  // Without highlighting, a match does not move the selection; each case also gives its own start,
  // so the rows stay independent of each other.
  for (const Case& c : cases) EXPECT_EQ(m.Find(c.what, c.start, -1, c.options | rtfNoHighlight), c.want) << c.what << " " << c.options;
  RichTextModel w;
  w.setText("a tag here");
  EXPECT_EQ(w.Find("tag", 0, -1, rtfWholeWord), 2);
  EXPECT_EQ(w.SelStart(), 2);  // a match is selected
  EXPECT_EQ(w.SelLength(), 3);
  // The s directly after the match rules it out as a whole word, even though the match begins the
  // text.
  w.setText("tags");
  EXPECT_EQ(w.Find("tag", 0, -1, rtfWholeWord), -1);
}

TEST(RichTextModel, FindCrossesTheSlicesItSearchesIn) {
  RichTextModel m;
  QString text(200000, u'x');
  // Four characters replace four, so the length stays 200000. The t sits at 65535 and the a at
  // 65536, while the character that decides the whole-word test, at 65534, is an x.
  text.replace(65535, 4, "tag ");
  m.setText(text);
  EXPECT_EQ(m.Find("tag", 0, -1, rtfWholeWord | rtfNoHighlight), -1);  // "xtag" is no word
  // A blank before the t turns the same stretch into a whole word, so the search must look back at
  // 65534 correctly.
  text[65534] = u' ';
  m.setText(text);
  EXPECT_EQ(m.Find("tag", 0, -1, rtfWholeWord | rtfNoHighlight), 65535);
}

TEST(RichTextModel, UndoAndRedo) {
  RichTextModel m;
  m.setText("abc");
  // Setting the text leaves nothing to undo, so the steps below start from "abc".
  EXPECT_FALSE(m.CanUndo());
  m.setSelStart(3);
  for (QChar c : QString("def")) m.typeText(QString(c));  // typing undoes as one
  m.select(0, 1);
  m.setSelColor(kRed);
  m.select(1, 2);
  m.setSelText("Q");
  EXPECT_EQ(m.Text(), "aQdef");
  // Each row gives the text and the colour of position 0 after one step. Undo takes back the Q,
  // then the red, then all of "def" at once; redo brings them back in the opposite order.
  struct Step { bool undo; const char* text; int redColor; };
  const Step steps[] = {
      {true, "abcdef", kRed}, {true, "abcdef", 0}, {true, "abc", 0},
      {false, "abcdef", 0}, {false, "abcdef", kRed}, {false, "aQdef", kRed},
  };
  for (const Step& s : steps) {
    s.undo ? m.Undo() : m.Redo();
    EXPECT_EQ(m.Text(), s.text);
    EXPECT_EQ(m.formatAt(0).color, s.redColor) << s.text;
  }
  EXPECT_TRUE(m.CanUndo());
  EXPECT_FALSE(m.CanRedo());
  m.Undo();
  m.typeText("z");  // a new change drops what could be redone
  EXPECT_FALSE(m.CanRedo());
}

TEST(RichTextModel, ClipboardIsPlainTextAndPasteTakesTheInsertionFormat) {
  FreshFolders folders;
  ScriptedUi ui;
  RichTextModel m;
  m.setText("<b>x</b>");
  m.select(0, 3);
  m.setSelColor(kRed);
  m.Copy();
  EXPECT_EQ(ui.clipboardText(), "<b>");
  // The pending blue is set at the end of the text, so the paste at 8 shows it winning over both
  // the preceding character's format and the red of the copied source.
  m.setSelStart(8);
  m.setSelColor(kBlue);
  m.Paste();
  EXPECT_EQ(m.Text(), "<b>x</b><b>");
  EXPECT_EQ(m.formatAt(8).color, kBlue);  // not the red it was copied in
  m.select(0, 3);
  m.Cut();
  EXPECT_EQ(m.Text(), "x</b><b>");
  m.select(0, 1);
  m.Clear();
  EXPECT_EQ(m.Text(), "</b><b>");
  ui.setClipboardText(QString());
  // The selection covers "</b>", so replacing it with nothing leaves just the last "<b>".
  m.select(0, 4);
  m.Paste();  // an empty clipboard deletes the selection
  EXPECT_EQ(m.Text(), "<b>");
}

TEST(RichTextModel, LoadFileAndSaveFile) {
  FreshFolders folders;
  const QString dir = QDir::homePath();
  RichTextModel m;
  m.setText("keep me");
  QFile plain(dir + "/plain.htm");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("<p>not rich\n");
  plain.close();
  // A file asked for as RTF must be RTF, unlike setTextRTF, which takes plain words. Failure
  // leaves the old text in place.
  EXPECT_FALSE(m.LoadFile(plain.fileName(), rtfRTF));
  EXPECT_EQ(m.Text(), "keep me");
  EXPECT_FALSE(m.LoadFile(dir + "/missing.rtf"));
  EXPECT_EQ(m.Text(), "keep me");
  ASSERT_TRUE(m.LoadFile(plain.fileName(), rtfText));
  EXPECT_EQ(m.Text(), crlf("<p>not rich\r\n"));
  m.select(0, 3);
  m.setSelColor(kRed);
  ASSERT_TRUE(m.SaveFile(dir + "/doc.rtf"));
  RichTextModel back;
  ASSERT_TRUE(back.LoadFile(dir + "/doc.rtf"));
  EXPECT_EQ(back.Text(), m.Text());
  // The red covers positions 0 to 2, so 1 and 3 check both sides of its edge after the round trip.
  // The RTF comparison also shows that writing, reading and writing again gives the same output.
  EXPECT_EQ(back.formatAt(1).color, kRed);
  EXPECT_EQ(back.formatAt(3).color, 0);
  EXPECT_EQ(back.TextRTF(), m.TextRTF());
}

TEST(RichTextModel, TextRtfSetAcceptsPlainTextAndRefusesBrokenRtf) {
  RichTextModel m;
  EXPECT_TRUE(m.setTextRTF("just words\n"));
  EXPECT_EQ(m.Text(), crlf("just words\r\n"));
  // The opening marks it as RTF, so the missing closing brace is an error and the string is not
  // put in as plain words.
  EXPECT_FALSE(m.setTextRTF("{\\rtf1 unclosed"));
  EXPECT_EQ(m.Text(), crlf("just words\r\n"));
}

TEST(RichTextModel, OneNotificationPerChangeAndOnePerBulkPass) {
  RichTextModel m;
  QSignalSpy spy(&m, &RichTextModel::changed);
  m.setText("<a><b><c>");
  ASSERT_EQ(spy.count(), 1);
  // takeFirst also empties the spy, so the next count starts from 0 again.
  EXPECT_TRUE(spy.takeFirst().at(0).toBool());
  m.colorRange(0, 3, kRed);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_FALSE(spy.takeFirst().at(0).toBool());  // colouring, not a text change
  {
    RichTextModel::BulkGuard bulk(m);
    m.colorRange(3, 3, kRed);
    m.colorRange(6, 3, kRed);
    // An inner pass inside the guard's pass: its endBulk must raise nothing, since only the
    // outermost end tells of the changes. As one of them was text, the single signal carries true
    // although the others were colouring.
    m.beginBulk();
    m.setSelStart(9);
    m.setSelText("x");
    m.endBulk();
    EXPECT_EQ(spy.count(), 0);
  }
  ASSERT_EQ(spy.count(), 1);
  EXPECT_TRUE(spy.takeFirst().at(0).toBool());
  m.colorRange(0, 3, kRed);  // no change, no notification
  EXPECT_EQ(spy.count(), 0);
}

TEST(RichTextModel, SnapshotsKeepWhatTheDocumentHeldAndCostNothingUnread) {
  RichTextModel m;
  m.setText("first");
  RichTextSnapshot early = m.snapshot();
  const QString rtfBefore = m.TextRTF();
  EXPECT_EQ(m.TextRTF().constData(), rtfBefore.constData());  // the same shared text, not made again
  EXPECT_EQ(m.snapshot().revision(), early.revision());
  m.setSelStart(5);
  m.setSelText(" second");
  m.select(0, 5);
  m.setSelColor(kRed);
  RichTextSnapshot late = m.snapshot();
  EXPECT_NE(late.revision(), early.revision());
  // The document has moved on two edits and nobody has read this snapshot yet, so its text has to
  // be worked back from the later state.
  EXPECT_EQ(early.text(), "first");  // rebuilt from the edits since
  EXPECT_EQ(early.textRTF(), rtfBefore);
  m.setText("third");
  // The document is deleted before its snapshot is first read, so the snapshot must already hold
  // what it needs by then.
  auto* gone = new RichTextModel;
  gone->setText("orphan");
  RichTextSnapshot orphan = gone->snapshot();
  gone->setText("changed");
  delete gone;
  EXPECT_EQ(late.text(), "first second");
  RichTextModel same;
  same.setText("first second");
  same.select(0, 5);
  same.setSelColor(kRed);
  EXPECT_EQ(late.textRTF(), same.TextRTF());
  EXPECT_EQ(orphan.text(), "orphan");
}

TEST(RichTextModel, ABulkPassUndoesAsOneAndSnapshotsTakenAcrossItReadBack) {
  RichTextModel m;
  m.setText("<a>x<b>y<c>z<d>w<e>");
  // This colouring is outside the pass and so forms its own undo entry, which the last two undos
  // below depend on.
  m.colorRange(4, 3, kBlue);  // a run the pass colours again
  // The RTF as it stands, made without the caches a snapshot could share.
  auto rtfNow = [&] { return QString::fromLatin1(writeRtf(m.content(0, m.length()))); };
  const QString before = rtfNow();
  RichTextSnapshot atStart = m.snapshot();
  RichTextSnapshot midway;
  QString atMidway;
  {
    RichTextModel::BulkGuard bulk(m);
    m.colorRange(0, 3, kRed);
    m.colorRange(4, 3, kRed);
    // Taken while the pass is still open, so it must hold the first two colourings and none of the
    // later ones, although all of them share one undo entry.
    midway = m.snapshot();
    atMidway = rtfNow();
    m.colorRange(8, 3, kRed);
    // Starts before the stretches already coloured and overlaps the first, so the pass cannot be
    // recorded as ranges that only move forward.
    m.colorRange(1, 1, kBlue);  // behind the others
    m.colorRange(12, 3, kRed);
    m.colorRange(16, 3, kRed);
  }
  const QString after = rtfNow();
  EXPECT_EQ(atStart.textRTF(), before);
  EXPECT_EQ(midway.textRTF(), atMidway);
  m.Undo();
  EXPECT_EQ(rtfNow(), before) << "the whole pass undoes at once";
  m.Redo();
  EXPECT_EQ(rtfNow(), after);
  // The first undo takes back the pass and leaves the blue at 4; the second takes back that blue,
  // and no entry is left.
  m.Undo();
  m.Undo();
  EXPECT_EQ(m.formatAt(4).color, 0);
  EXPECT_FALSE(m.CanUndo());
}

TEST(RichTextModel, TextPreparedElsewhereGoesInAsSetTextPutsIt) {
  // Long texts are made ready in pieces: breaks that are not CR LF in a late
  // piece, and a CR LF cut by a piece's end, are seen as in a short text.
  QString big;
  while (big.size() < (3 << 20)) big += QStringLiteral("<p>a line\r\n");
  QString loneLfLate = big, loneCrAtEnd = big + u'\r', cutAtAPiece = big;
  loneLfLate.insert(loneLfLate.size() - 20, u'\n');
  // Puts a CR as the last character before each quarter mark and its LF just after it; two
  // characters replace two, so the marks stay put.
  for (qsizetype k = 1; k < 4; ++k) cutAtAPiece.replace(cutAtAPiece.size() * k / 4 - 1, 2, QStringLiteral("\r\n"));
  const QString texts[] = {QStringLiteral("<a>\nline two\r\n\r\nlast <b>x</b>\r\n"), big, loneLfLate, loneCrAtEnd,
                           cutAtAPiece};
  for (const QString& text : texts) {
    RichTextModel plain, ready;
    plain.setText(text);
    ready.setText(PreparedText(text));
    ASSERT_EQ(ready.Text(), plain.Text());
    ASSERT_EQ(ready.LineCount(), plain.LineCount());
    for (int line = 0; line < plain.LineCount(); ++line) ASSERT_EQ(ready.LineStart(line), plain.LineStart(line));
  }
  const QString text = texts[0];
  RichTextModel plain, prepared;
  plain.setText(text);
  prepared.setText(PreparedText(text));
  // And it edits as any text does.
  for (RichTextModel* m : {&plain, &prepared}) {
    m->setSelStart(5);
    m->typeText("\r\nnew");
    m->select(0, 3);
    m->setSelColor(kRed);
  }
  EXPECT_EQ(prepared.Text(), plain.Text());
  EXPECT_EQ(prepared.TextRTF(), plain.TextRTF());
  EXPECT_EQ(prepared.GetLineFromChar(9), plain.GetLineFromChar(9));
}

TEST(RichTextModel, ParagraphFormatCoversWholeParagraphs) {
  RichTextModel m;
  m.setText("one\ntwo\nthree");
  // The text is laid out as "one" at 0, "two" at 5 and "three" at 10, so one selected character at
  // 6 must centre the whole of 5 to 9, break included.
  m.select(6, 1);  // inside "two"
  m.setSelAlignment(rtfCenter);
  EXPECT_EQ(m.paraFormatAt(0).alignment, rtfLeft);
  EXPECT_EQ(m.paraFormatAt(5).alignment, rtfCenter);
  EXPECT_EQ(m.paraFormatAt(9).alignment, rtfCenter);  // its CR LF
  EXPECT_EQ(m.paraFormatAt(10).alignment, rtfLeft);
  // The selection ends at 12, two characters into "three", yet the bullet must reach position 12
  // as well because a paragraph is formatted whole.
  m.select(0, 12);
  m.setSelBullet(true);
  EXPECT_TRUE(m.paraFormatAt(12).bullet);
  RichTextModel back;
  back.setTextRTF(m.TextRTF());
  EXPECT_EQ(back.paraFormatAt(6).alignment, rtfCenter);
  EXPECT_TRUE(back.paraFormatAt(12).bullet);
}

namespace {

// Stands in for the platform printer and keeps what printDocument is handed. `printed` holds the
// latest document only, while `colors` grows by one entry per text fragment across calls.
class RecordingPrinter : public platform::Printer {
 public:
  QString printed;
  QList<QColor> colors;
  QString deviceName() const override { return "test"; }
  bool startDoc(const QString&) override { return true; }
  void printLine(const QString&) override {}
  void printDocument(const QTextDocument& d) override {
    printed = d.toPlainText();
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) colors << it.fragment().charFormat().foreground().color();
  }
  void newPage() override {}
  bool endDoc() override { return true; }
  void killDoc() override {}
  int copies() const override { return 1; }
  void setCopies(int) override {}
  void setFontName(const QString&) override {}
  void setFontSize(double) override {}
};

}  // namespace

TEST(RichTextModel, SelPrintPrintsTheSelectionOrEverythingWithFormats) {
  RecordingPrinter printer;
  // The platform is handed the address of a local object, so it is set back to null at the end,
  // before that object goes out of scope.
  platform::setPrinter(&printer);
  RichTextModel m;
  m.setText("ab\ncd");
  m.select(0, 1);
  m.setSelColor(kRed);
  m.setSelStart(0);
  m.SelPrint();
  EXPECT_EQ(printer.printed, "ab\ncd");
  ASSERT_FALSE(printer.colors.isEmpty());
  EXPECT_EQ(printer.colors.first(), QColor(255, 0, 0));
  m.select(1, 3);
  m.SelPrint();
  // Positions 1 to 3 are b, CR and LF; toPlainText gives the paragraph break as a single "\n".
  EXPECT_EQ(printer.printed, "b\n");
  platform::setPrinter(nullptr);
}
