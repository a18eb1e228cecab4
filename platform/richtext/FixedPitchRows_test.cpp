#include "platform/richtext/FixedPitchRows.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTextLayout>

#include <random>

#include "platform/richtext/LineLayouter.h"
#include "tests/support/GeneratedPage.h"

using namespace richtext;

namespace {

QFont fixedFont(const char* family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// The rows Qt's own layout gives the text.
std::vector<LineRow> qtRows(const QString& text, const QFont& font, qreal width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  return rowsOf(layout);
}

std::vector<LineRow> ownRows(const QString& text, const FixedPitchFont& font, qreal width) {
  std::vector<quint8> breaks;
  std::vector<LineRow> rows;
  rowBreaks(text, breaks);
  font.wrap(text, breaks, width, rows);
  return rows;
}

// Text drawn at random from the characters of a pool: words, all of
// printable ASCII, HTML with numbers and separators, digits and punctuation.
const std::vector<QString> kPools = {
    "abcdefgh    ",
    " !\"#$%&'()*+,-./0123456789:;<=>?@AZaz[\\]^_`{|}~",
    "<a href=\"x/y-1.htm\">p, q; (r) [s] {t} 1.5 2,000 -3 $4 5% a|b a/b ",
    "0123456789 .,:;/-|+$%()ab",
};
QString randomText(std::mt19937& rng, const QString& pool, int length) {
  QString text;
  for (int i = 0; i < length; ++i) text += pool[static_cast<qsizetype>(rng() % pool.size())];
  return text;
}

std::string describe(const std::vector<LineRow>& rows) {
  std::string s;
  for (const LineRow& r : rows) s += "[" + std::to_string(r.start) + "+" + std::to_string(r.length) + "]";
  return s;
}

}  // namespace

TEST(FixedPitchRows, OnlyFontsOfOneWidthAreTaken) {
  const QFont mono = fixedFont("Courier New", 10);
  ASSERT_TRUE(QFontInfo(mono).fixedPitch());
  const auto f = FixedPitchFont::probe(mono);
  ASSERT_TRUE(f);
  EXPECT_GT(f->advance(), 0);
  EXPECT_GT(f->rowHeight(), f->ascent());
  EXPECT_NE(f->glyph(u'a'), f->glyph(u'b'));
  QFont sans("Sans Serif");
  if (!QFontInfo(sans).fixedPitch()) {
    EXPECT_FALSE(FixedPitchFont::probe(sans));
  }
}

// Row for row what Qt makes of the same text: words, spaces that hang,
// words cut where a row cannot hold them, punctuation and numbers, in
// several sizes and widths, down to rows narrower than one character.
TEST(FixedPitchRows, WrapsAsQtsOwnLayout) {
  std::mt19937 rng(11);
  for (double points : {8.0, 10.0, 13.5}) {
    const QFont font = fixedFont("Courier New", points);
    const auto f = FixedPitchFont::probe(font);
    ASSERT_TRUE(f);
    for (int t = 0; t < 4000; ++t) {
      const QString text = randomText(rng, kPools[t % kPools.size()], static_cast<int>(rng() % 120));
      const qreal width = f->advance() * (0.5 + rng() % 40) + (rng() % 3) * 0.3;
      const auto want = qtRows(text, font, width);
      const auto got = ownRows(text, *f, width);
      if (got != want) {
        ADD_FAILURE() << "\"" << text.toStdString() << "\" at " << width << ": " << describe(got) << " not "
                      << describe(want);
        return;
      }
    }
  }
}

TEST(FixedPitchRows, WrapsAGeneratedPageAsQt) {
  const QFont font = fixedFont("Courier New", 10);
  const auto f = FixedPitchFont::probe(font);
  ASSERT_TRUE(f);
  const QStringList lines = GeneratedHtmlPage(200000, 40).split("\r\n");
  for (const QString& line : lines) {
    ASSERT_TRUE(plainAscii(line));
    EXPECT_EQ(ownRows(line, *f, 784), qtRows(line, font, 784)) << line.left(80).toStdString();
  }
}

// After edits anywhere (typing, deleting, pasting, one after another) the
// breaks read again around each edit are those of the whole text read anew,
// numbers and punctuation included.
TEST(FixedPitchRows, BreaksReadAroundAnEditAreThoseOfTheWholeText) {
  std::mt19937 rng(5);
  int readAgain = 0;
  for (int t = 0; t < 300; ++t) {
    const QString& pool = kPools[t % kPools.size()];
    auto piece = [&](int length) { return randomText(rng, pool, length); };
    QString text = piece(200 + static_cast<int>(rng() % 1500));
    std::vector<quint8> breaks;
    rowBreaks(text, breaks);
    for (int edit = 0; edit < 20; ++edit) {
      const qsizetype at = static_cast<qsizetype>(rng() % (text.size() + 1));
      const qsizetype removed = std::min<qsizetype>(rng() % 4, text.size() - at);
      const QString edited = text.left(at) + piece(static_cast<int>(rng() % 4)) + text.mid(at + removed);
      std::vector<quint8> incremental, whole;
      rowBreaks(edited, whole);
      if (rowBreaksAfterEdit(edited, text, breaks, incremental)) {
        ++readAgain;
        ASSERT_EQ(incremental, whole) << edited.toStdString();
      }
      text = edited;
      breaks = whole;
    }
  }
  EXPECT_GT(readAgain, 5000);  // most edits are read around, not as a whole
}

TEST(FixedPitchRows, PlainAsciiIsPrintableAsciiOnly) {
  EXPECT_TRUE(plainAscii(u"<p class=\"x\">~</p>"));
  EXPECT_TRUE(plainAscii(u""));
  EXPECT_FALSE(plainAscii(u"a\tb"));
  EXPECT_FALSE(plainAscii(u"caf\u00e9"));
  EXPECT_FALSE(plainAscii(u"a\u007f"));
}
