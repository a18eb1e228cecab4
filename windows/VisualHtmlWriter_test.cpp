#include "windows/VisualHtmlWriter.h"

#include <gtest/gtest.h>

#include "platform/richtext/RichTextModel.h"
#include "windows/RenderTesting.h"

namespace {

using richtext::FormatChange;

// A page in 12-point black Times New Roman.
void page(richtext::RichTextModel& m, const QString& text) {
  m.setText(text);
  FormatChange plain;
  plain.fontName = QStringLiteral("Times New Roman");
  plain.fontSize = 12;
  plain.color = 0;
  m.formatRange(0, m.length(), plain);
}

void change(richtext::RichTextModel& m, const QString& part, FormatChange c) {
  const int at = static_cast<int>(m.Text().indexOf(part));
  ASSERT_GE(at, 0);
  m.formatRange(at, static_cast<int>(part.size()), c);
}

const QString kHead = QStringLiteral("<FONT  FACE=\"Times New Roman\" SIZE=2>");

TEST(VisualHtml, TextAndItsFontTags) {
  richtext::RichTextModel m;
  EXPECT_EQ(VisualHtml(m), QStringLiteral("\r\n"));

  page(m, QStringLiteral("ab"));
  EXPECT_EQ(VisualHtml(m), kHead + QStringLiteral("ab\r\n"));

  page(m, QStringLiteral("a red b"));
  FormatChange red;
  red.color = 255;
  change(m, QStringLiteral("red"), red);
  EXPECT_EQ(VisualHtml(m), kHead + QStringLiteral("a <FONT  COLOR=#FF0000>red<FONT  COLOR=#000000> b\r\n"));

  // Bold, italic and the rest are not written.
  page(m, QStringLiteral("a bold b"));
  FormatChange bold;
  bold.bold = true;
  bold.underline = true;
  change(m, QStringLiteral("bold"), bold);
  EXPECT_EQ(VisualHtml(m), kHead + QStringLiteral("a bold b\r\n"));

  // Line breaks take no part, whatever their format.
  page(m, QStringLiteral("a\r\nb"));
  FormatChange big;
  big.fontSize = 48;
  big.color = 16711680;
  change(m, QStringLiteral("\r\n"), big);
  EXPECT_EQ(VisualHtml(m), kHead + QStringLiteral("a\r\nb\r\n"));

  // Each attribute that changed, in the order face, size, colour; hex digits
  // in upper case, red first.
  page(m, QStringLiteral("xy"));
  FormatChange all;
  all.fontName = QStringLiteral("\"Arial\"");
  all.fontSize = 20;
  all.color = 0xABCDEF;
  change(m, QStringLiteral("y"), all);
  EXPECT_EQ(VisualHtml(m), kHead + QStringLiteral("x<FONT  FACE=\"Arial\" SIZE=4 COLOR=#EFCDAB>y\r\n"));
}

TEST(VisualHtml, SizesAreTheNearestHtmlSize) {
  const struct {
    double points;
    int size;
  } rows[] = {{1, 1},  {8, 1},  {10, 1}, {11, 2}, {12, 2}, {13, 2}, {14, 3}, {17, 3},
              {18, 4}, {22, 4}, {24, 5}, {30, 5}, {36, 6}, {42, 6}, {48, 7}, {400, 7}};
  for (const auto& r : rows) EXPECT_EQ(HtmlFontSize(r.points), r.size) << r.points;
  // Sizes that write the same number open no tag.
  richtext::RichTextModel m;
  page(m, QStringLiteral("ab"));
  FormatChange thirteen;
  thirteen.fontSize = 13;
  change(m, QStringLiteral("b"), thirteen);
  EXPECT_EQ(VisualHtml(m), kHead + QStringLiteral("ab\r\n"));
}

TEST(VisualHtml, TextReadsBackAsItWas) {
  const struct {
    const char* text;
    const char* written;
  } rows[] = {{"a<b", "a&lt;b"},           {"AT&T", "AT&T"},           {"&lt;", "&amp;lt;"},
              {"&gt; &amp;", "&amp;gt; &amp;amp;"}, {"&nbsp;&copy;", "&nbsp;&copy;"}, {"a>b", "a>b"},
              {"&", "&"}};
  richtext::RichTextModel m;
  for (const auto& r : rows) {
    page(m, QLatin1String(r.text));
    const QString html = VisualHtml(m);
    EXPECT_EQ(html, kHead + QLatin1String(r.written) + QStringLiteral("\r\n")) << r.text;
    EXPECT_EQ(render::decodeEntities(QString::fromLatin1(r.written)), QLatin1String(r.text));
  }
  // Entities are read back within one stretch of text only, so the writer
  // looks no further than the next tag.
  page(m, QStringLiteral("&lt;"));
  FormatChange red;
  red.color = 255;
  m.formatRange(1, 3, red);
  EXPECT_EQ(VisualHtml(m), kHead + QStringLiteral("&<FONT  COLOR=#FF0000>lt;\r\n"));
}

}  // namespace
