/*
 * Checks the RTF reader against stored files and hand-written snippets, and the reader and writer
 * against each other. Formats are looked up by a piece of the text, through helpers that walk the
 * run lengths until they reach its position. The later tests build content by hand or through
 * RichTextModel, write it, read it back and write it again. Equal bytes after that second writing
 * show that no format was lost or moved, without comparing format lists directly. Fixed snippets
 * cover the single escapes, breaks and errors, while generated documents cover their mixtures.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <random>

#include "platform/richtext/RichTextModel.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

using namespace richtext;

namespace {

// Reports a file that does not open with EXPECT, since gtest's ASSERT cannot be used in a function
// that returns a value. The caller then goes on with empty bytes.
QByteArray readFixture(const QString& name) {
  QFile f(QStringLiteral(TESSARIN_TESTDATA) + "/" + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return f.readAll();
}

// The format of the first character of `needle` in a read document.
CharFormat formatOf(const RichContent& c, const QString& needle) {
  int at = static_cast<int>(c.text.indexOf(needle));
  EXPECT_GE(at, 0) << needle.toStdString();
  // Runs hold lengths, not positions, so `at` is made relative to each run in turn. With runs of 5
  // and 3 and a needle at 6, the first run is passed, `at` becomes 1, and 1 < 3 picks the second.
  for (const Span& s : c.chars) {
    if (at < s.length) return c.formats[static_cast<size_t>(s.value)];
    at -= s.length;
  }
  return {};
}

// Same walk over the paragraph runs. The needle has to occur in the text: a position of -1 would
// stop in the first run and give its format.
ParaFormat paraOf(const RichContent& c, const QString& needle) {
  int at = static_cast<int>(c.text.indexOf(needle));
  for (const Span& s : c.paras) {
    if (at < s.length) return c.paraFormats[static_cast<size_t>(s.value)];
    at -= s.length;
  }
  return {};
}

}  // namespace

TEST(RtfReader, GoldenFilesFromOtherProgramsGiveTheirText) {
  for (const char* name : {"processor", "control", "document"}) {
    SCOPED_TRACE(name);
    RtfReadResult r = readRtf(readFixture(QString(name) + ".rtf"));
    ASSERT_TRUE(r.content) << r.error.toStdString();
    QString want = QString::fromUtf8(readFixture(QString(name) + ".txt"));
    EXPECT_EQ(r.content->text, want);
    // What the reader yields is what the box then shows.
    RichTextModel m;
    // The model takes a string, so the file's bytes are widened one to one: Latin-1 gives each
    // byte the character of the same number.
    ASSERT_TRUE(m.setTextRTF(QString::fromLatin1(readFixture(QString(name) + ".rtf"))));
    EXPECT_EQ(m.Text(), want);
  }
}

TEST(RtfReader, GoldenFilesKeepTheirFormats) {
  RichContent wp = *readRtf(readFixture("processor.rtf")).content;
  CharFormat cafe = formatOf(wp, "Caf");
  // Colours keep red in the low byte, then green, then blue: 255 is pure red, 16711680 (0xFF0000)
  // pure blue and 12632256 (0xC0C0C0) a light grey.
  EXPECT_EQ(cafe.color, 255);
  EXPECT_TRUE(cafe.bold);
  EXPECT_EQ(cafe.fontName, "Calibri");
  // Sizes count half points, so this is 11 points.
  EXPECT_EQ(cafe.halfPoints, 22);
  EXPECT_EQ(formatOf(wp, "costs").color, 0);
  EXPECT_FALSE(formatOf(wp, "costs").bold);
  EXPECT_EQ(formatOf(wp, "blue").color, 16711680);
  EXPECT_EQ(formatOf(wp, " words").color, 0);  // the group ended
  EXPECT_TRUE(formatOf(wp, "Centred").italic);
  EXPECT_EQ(formatOf(wp, "Centred").fontName, "Arial");
  EXPECT_EQ(paraOf(wp, "Centred").alignment, rtfCenter);
  EXPECT_EQ(paraOf(wp, "under").alignment, rtfLeft);
  EXPECT_TRUE(formatOf(wp, "under").underline);
  EXPECT_TRUE(formatOf(wp, "struck").strikeThru);

  RichContent ctl = *readRtf(readFixture("control.rtf")).content;
  EXPECT_EQ(formatOf(ctl, "<HTML>").color, 255);
  EXPECT_EQ(formatOf(ctl, "<HTML>").fontName, "Courier New");
  EXPECT_EQ(formatOf(ctl, "<!--").color, 16711680);
  EXPECT_EQ(formatOf(ctl, "Hello").color, 0);

  RichContent word = *readRtf(readFixture("document.rtf")).content;
  EXPECT_FALSE(paraOf(word, "Plain").bullet);
  EXPECT_TRUE(paraOf(word, "First").bullet);
  EXPECT_TRUE(paraOf(word, "Second").bullet);
  EXPECT_TRUE(formatOf(word, "link").underline);
  EXPECT_EQ(formatOf(word, "link").color, 12632256);
  EXPECT_EQ(formatOf(word, "Plain").fontName, "Times New Roman");
  EXPECT_EQ(formatOf(word, "First").fontName, "Arial");
}

TEST(RtfReader, BreaksAndStrayMinusSignsInForeignFiles) {
  const struct {
    const char* rtf;
    const char* text;
  } cases[] = {
      {"{\\rtf1 one\\page two}", "one\r\ntwo"},
      {"{\\rtf1 one\\sect two}", "one\r\ntwo"},
      {"{\\rtf1 one\\line two}", "one\r\ntwo"},
      {"{\\rtf1 one\\sect\\sectd\\pard two\\par}", "one\r\ntwo"},
      {"{\\rtf1 a\\foo- b}", "a- b"},
      {"{\\rtf1 a\\b-\\b0 c}", "a-c"},
      {"{\\rtf1 a\\foo-}", "a-"},
      {"{\\rtf1 a\\fi-360 b}", "ab"},
  };
  // A minus belongs to a control word only when a digit follows. In `\foo- b` the word ends before
  // the minus, so both the minus and the space are text; in `\fi-360 b` the number is the
  // parameter and the space merely ends it. The closing `\par` in the fourth case adds no line
  // break to the text.
  for (const auto& c : cases) {
    RtfReadResult r = readRtf(QByteArray(c.rtf));
    ASSERT_TRUE(r.content) << c.rtf << ": " << r.error.toStdString();
    EXPECT_EQ(r.content->text, QString::fromLatin1(c.text)) << c.rtf;
  }
}

TEST(RtfReader, PlainTextEndsWhereverAnEscapeOrAByteAbovePrintableFalls) {
  // Plain text is read in blocks; whatever ends a run must end it at any
  // place in a block.
  const char* enders[] = {"\\'e9", "\\{", "\\}", "\\par ", "\x7f", "\xe9", "\t", "{\\b x}", "\r\n"};
  const char* meant[] = {"\u00e9", "{", "}", "\r\n", "\u007f", "\u00e9", "\t", "x", ""};
  for (size_t e = 0; e < std::size(enders); ++e) {
    for (int at = 0; at < 40; ++at) {
      // The filling is 40 characters in all, with `at` of them ahead of the ender. The b's are hex
      // digits as well, so `\'e9` must stop after two digits and leave the next b as text.
      const QByteArray before(at, 'a'), after(40 - at, 'b');
      const QByteArray rtf = "{\\rtf1 " + before + enders[e] + after + "}";
      RtfReadResult r = readRtf(rtf);
      ASSERT_TRUE(r.content) << rtf.constData() << ": " << r.error.toStdString();
      EXPECT_EQ(r.content->text, QString::fromLatin1(before) + QString::fromUtf8(meant[e]) + QString::fromLatin1(after))
          << rtf.constData();
    }
  }
}

TEST(RtfReader, MalformedInputIsAnErrorNeverACrash) {
  // One outer group and 205 inside it make 206 open at once, over the limit of 200. The readable
  // case at the end opens 199.
  const QByteArray deep = "{\\rtf1 " + QByteArray(kRtfMaxDepth + 5, '{') + "x" + QByteArray(kRtfMaxDepth + 5, '}') + "}";
  const QByteArray cases[] = {
      "",
      "plain words",
      "{\\rtf1 never closed",
      "{\\rtf1 closed twice}}",
      "{\\rtf1 bad \\'zz escape}",
      "{\\rtf1 cut \\'4",
      "{\\rtf1 \\bin999 short}",
      "{\\rtf1 \\bin-1 x}",
      "{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghij word}",
      "{\\rtf1 \\fs12345678901 number}",
      "{\\rtf1 a} trailing words",
      "{\\rtf1 \\",
      deep,
  };
  // A failed reading must give both signs: no content and a message. The input is cut to 60 bytes
  // in the report because the nested case is long.
  for (const QByteArray& c : cases) {
    RtfReadResult r = readRtf(c);
    EXPECT_FALSE(r.content) << c.left(60).toStdString();
    EXPECT_FALSE(r.error.isEmpty());
  }
  // Nesting up to the bound is fine.
  const QByteArray ok = "{\\rtf1 " + QByteArray(kRtfMaxDepth - 2, '{') + "x" + QByteArray(kRtfMaxDepth - 2, '}') + "}";
  ASSERT_TRUE(readRtf(ok).content);
  EXPECT_EQ(readRtf(ok).content->text, "x");
}

TEST(RtfReader, ALongDocumentReadInPiecesGivesWhatOneReadingGives) {
  // A few megabytes of varied paragraphs, which the writer marks now and then.
  RichTextModel m;
  QString text;
  for (int i = 0; text.size() < 2'600'000; ++i)
    text += QStringLiteral("<P CLASS=\"c%1\">text \u00e9 {b} \\ \u4f60 %1</P>\r\n").arg(i);
  m.setText(text);
  for (int line = 0; line < m.LineCount(); line += 7) {
    const int start = m.LineStart(line);
    m.colorRange(start, 3, 255);
    if (line % 21 == 0) {
      m.select(start + 4, 5);
      m.setSelBold(true);
      m.setSelAlignment(rtfCenter);
    }
    if (line % 49 == 0) {
      m.select(start, 2);
      m.setSelBullet(true);
      m.setSelFontName(QStringLiteral("Arial"));
    }
  }
  const QByteArray written = writeRtf(m.content(0, m.length()));
  // A mark comes after at least 1,048,576 bytes since the last one. The text has 2.6 million
  // characters and each costs at least a byte, which gives two marks or more.
  ASSERT_GE(written.count("\\par\r\n\\plain\\pard"), 2);
  const RtfReadResult whole = readRtf(written);
  ASSERT_TRUE(whole.content);
  ASSERT_EQ(whole.content->text, m.Text());
  for (int pieces : {2, 3, 4}) {
    std::optional<RtfReadResult> read = readRtfInPieces(written, CharFormat(), pieces);
    // An empty outer result means the document could not be read in pieces; an empty content
    // inside it means the reading failed.
    ASSERT_TRUE(read && read->content) << pieces;
    EXPECT_EQ(read->content->text, whole.content->text) << pieces;
    EXPECT_EQ(writeRtf(*read->content), written) << pieces << " pieces: every format where it was";
  }
  // Marks that are not what they seem, where the first piece would end: the
  // text "\\par" is passed over, a mark inside a group gives up the pieces.
  const qsizetype middle = written.indexOf("\\par\r\n", written.size() / 2 + 100) + 6;
  QByteArray escaped = written;
  // The doubled backslash is an escaped one, so "par" after it is text and no paragraph ends here,
  // though the bytes look like a mark. The `\plain` still resets formats, so the result is
  // compared with a whole reading of these same bytes, not with the original text.
  escaped.insert(middle, "a\\\\par\r\n\\plain\\pard b\\par\r\n");
  std::optional<RtfReadResult> read = readRtfInPieces(escaped, CharFormat(), 2);
  ASSERT_TRUE(read && read->content);
  EXPECT_EQ(read->content->text, readRtf(escaped).content->text);
  QByteArray grouped = written;
  // A piece starting at this mark would miss the group opened before it, and its closing brace
  // would have no partner. Read whole, the same bytes are valid.
  grouped.insert(middle, "{\\b a\\par\r\n\\plain\\pard b}\\par\r\n");
  EXPECT_FALSE(readRtfInPieces(grouped, CharFormat(), 2));
  ASSERT_TRUE(readRtf(grouped).content);
  EXPECT_TRUE(readRtf(grouped).content->text.contains(QStringLiteral("a\r\nb\r\n")));
}

TEST(RtfWriter, OutputDependsOnTheContentAlone) {
  RichTextModel a;
  a.setText("<B>x</B>\n{\\}\t\u00e9\u20ac");
  a.select(0, 3);
  a.setSelColor(255);
  a.select(4, 4);
  a.setSelColor(255);
  // The same content reached another way: other formats seen and dropped on the way.
  RichTextModel b;
  b.setText("<B>x</B>\n{\\}\t\u00e9\u20ac");
  b.select(0, 20);
  b.setSelColor(65280);
  b.setSelFontName("Arial");
  // Two steps back for the two changes, colour and font. Green and Arial must then be missing from
  // the tables, because the writer lists only what a run uses.
  b.Undo();
  b.Undo();
  b.select(0, 3);
  b.setSelColor(255);
  b.select(4, 4);
  b.setSelColor(255);
  EXPECT_EQ(a.TextRTF(), b.TextRTF());
  // Red is colour 1 because the first run has it, and black is 2; the lone semicolon is entry 0.
  // The line break is black, hence `\cf2` before the first `\par`. The second paragraph has the
  // same format and repeats no `\pard`. The last `\par` is the closing mark, not a line of the
  // text.
  EXPECT_EQ(a.TextRTF(),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil Courier New;}}\r\n"
            "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}\r\n"
            "\\pard \\f0\\fs20\\cf1 <B>\\cf2 x\\cf1 </B>\\cf2 \\par\r\n"
            "\\{\\\\\\}\\tab \\u233?\\u8364?\\par\r\n}");
}

TEST(RtfWriter, PlainTextEndsWhereverACharacterToEscapeFalls) {
  // Plain text is written in blocks; whatever must be escaped is escaped at
  // any place in a block, in text and in a font's name.
  const char16_t* specials[] = {u"\\", u"{", u"}", u";", u"\t", u"\u00e9", u"\u007f", u"\u001f", u"\u8000", u"\uffff"};
  for (const char16_t* special : specials) {
    for (int at = 0; at < 24; ++at) {
      const QString text = QString(at, u'a') + QString::fromUtf16(special) + QString(24 - at, u'b');
      RichContent content;
      content.text = text;
      CharFormat format;
      format.fontName = text;
      content.formats = {format};
      content.chars = {{static_cast<int>(text.size()), 0}};
      content.paraFormats = {ParaFormat()};
      content.paras = {{static_cast<int>(text.size()), 0}};
      const QByteArray rtf = writeRtf(content);
      // Where char is signed, bytes from 0x80 up are negative and fail this check too.
      for (char c : rtf) ASSERT_TRUE(c >= 0x20 || c == '\r' || c == '\n') << rtf.constData();
      RtfReadResult r = readRtf(rtf);
      ASSERT_TRUE(r.content) << rtf.constData();
      EXPECT_EQ(r.content->text, text) << rtf.constData();
      EXPECT_EQ(r.content->formats.at(static_cast<size_t>(r.content->chars.at(0).value)).fontName, text)
          << rtf.constData();
    }
  }
}

TEST(RtfWriter, RoundTripsGeneratedDocumentsExactly) {
  // The seed is fixed and the generator's sequence is set by the standard, so a document number in
  // a failure message leads back to the same document.
  std::mt19937 rng(42);
  const QString pieces[] = {"<P>", "text ", "\r\n", "{", "}", "\\", "\t", "\u00e9", "\u4f60", "&amp;", "-5", "1", " ", "\U0001F600"};
  const QString fonts[] = {"Courier New", "Arial", "Times New Roman", "Odd;Name", "Caf\u00e9"};
  for (int doc = 0; doc < 60; ++doc) {
    RichTextModel m;
    int edits = 1 + static_cast<int>(rng() % 40);
    for (int e = 0; e < edits; ++e) {
      int len = m.length();
      int op = static_cast<int>(rng() % 4);
      // The selection stays within the text: with a length of 5 and a start of 3, b is 0 to 2.
      int a = len ? static_cast<int>(rng() % (len + 1)) : 0;
      int b = len ? static_cast<int>(rng() % (len - a + 1)) : 0;
      m.select(a, b);
      // An empty document has nothing to format or delete, so it gets text whatever the draw.
      if (op == 0 || len == 0) {
        QString t;
        for (int i = static_cast<int>(rng() % 6); i >= 0; --i) t += pieces[rng() % std::size(pieces)];
        m.setSelText(t);
      } else if (op == 1) {
        FormatChange c;
        c.color = static_cast<int>(rng() % 3) * 0x7f0f;
        if (rng() % 2) c.bold = rng() % 2;
        if (rng() % 3 == 0) c.italic = rng() % 2;
        if (rng() % 4 == 0) c.underline = rng() % 2;
        if (rng() % 5 == 0) c.strikeThru = rng() % 2;
        if (rng() % 4 == 0) c.fontName = fonts[rng() % std::size(fonts)];
        // Sizes run from 6 to 20.5 in steps of a half, which `\fs` can hold exactly; finer steps
        // could not come back the same.
        if (rng() % 4 == 0) c.fontSize = 6 + static_cast<int>(rng() % 30) / 2.0;
        m.formatRange(a, b, c);
      } else if (op == 2) {
        m.setSelAlignment(static_cast<int>(rng() % 3));
        if (rng() % 2) m.setSelBullet(rng() % 2);
      } else {
        m.setSelText({});
      }
    }
    const QString written = m.TextRTF();
    RtfReadResult r = readRtf(written.toLatin1());
    ASSERT_TRUE(r.content) << r.error.toStdString();
    EXPECT_EQ(r.content->text, m.Text()) << doc;
    EXPECT_EQ(writeRtf(*r.content).toStdString(), written.toStdString()) << doc;
    RichTextModel back;
    ASSERT_TRUE(back.setTextRTF(written));
    EXPECT_EQ(back.TextRTF().toStdString(), written.toStdString()) << doc;
  }
}
