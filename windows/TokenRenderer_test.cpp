/*
 * Feeds small token lists to the renderer and compares the box as one string from brief(). In
 * those strings a run is followed by what differs from the starting format, such as ":B,16" for
 * bold at 16 points, "¶" marks a paragraph's end, and "<C>" and "<*>" stand before centred and
 * bulleted paragraphs. Tables cover the drawing for both policies; the later tests cover colours,
 * the starting state, failures and the pause before drawing.
 */
#include "windows/TokenRenderer.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedUi.h"
#include "windows/RenderTesting.h"

namespace {

// What is left of a rendering once its target is gone, copied out so that tests can compare it
// afterwards.
struct Drawn {
  QString page;
  QString title;
  int background = -1;
  RenderResult result;
};

// Draws into a new target each time, so cases cannot affect one another. RenderTokens uses
// platform::ui(), so the callers keep a ScriptedUi alive around it.
Drawn render(const QStringList& lines, const RenderPolicy& policy = RenderPolicy::visualEditor()) {
  ModelTarget target;
  Drawn d;
  d.result = RenderTokens(tokenLines(lines), target, policy);
  d.page = brief(target.box);
  d.title = target.title;
  d.background = target.background;
  return d;
}

struct Case {
  const char* name;
  QStringList tokens;
  const char* page;  // as brief() gives it
};

// One ScriptedUi serves the whole table, and the last check shows that no case opened a dialog.
void expectPages(const std::vector<Case>& cases, const RenderPolicy& policy) {
  ScriptedUi ui;
  for (const Case& c : cases) {
    const Drawn d = render(c.tokens, policy);
    EXPECT_TRUE(d.result.ok) << c.name << ": " << d.result.error.toStdString();
    EXPECT_EQ(d.page, QString::fromUtf8(c.page)) << c.name;
  }
  EXPECT_EQ(ui.shown().size(), 0u);
}

// What both windows draw alike.
const std::vector<Case> kShared = {
    {"closers do not count nesting", {"{B", "x", "{B", "y", "}B", "z"}, "xy:B z"},
    {"heading size", {"{H1", "Title", "}H1", "Body"}, "Title:24 Body"},
    {"heading slot", {"{H1", "a", "{FONT [", "SIZE=1", "]", "b", "}FONT", "c", "}H1", "d"}, "a:24 b:8 cd"},
    {"heading sizes", {"{H2", "2", "}H2", "{H3", "3", "}H3", "{H5", "5", "}H5", "{H6", "6"}, "2:18 3:14 5:10 6:8"},
    {"big inside 48 points", {"{FONT [", "SIZE=7", "]", "{BIG", "x", "}BIG", "y"}, "x:52 y:48"},
    {"strong", {"{STRONG", "s", "}STRONG", "n"}, "s:B,16 n"},
    {"italic underline strike",
     {"{EM", "i", "}EM", "{U", "u", "}U", "{K", "k", "}K", "{STRIKE", "s", "}STRIKE", "{CITE", "c", "}CITE"},
     "i:I u:U ks:S c:I"},
    {"centre and its closer in one paragraph", {"{CENTER", "a", "}CENTER", "b"}, "ab"},
    {"a new paragraph keeps the centring", {"{CENTER", "a", "{BR", "b", "}CENTER"}, "<C>a ¶ b"},
    {"centre before any text", {"{CENTER", "a", "{P", "b"}, "<C>a ¶ <C> ¶ <C>b"},
    {"paragraph and line break", {"a", "{P", "b", "{BR", "c"}, "a ¶  ¶ b ¶ c"},
    {"a list", {"{UL", "{LI", "one", "}LI", "{LI", "two", "}LI", "}UL", "after"},
     " ¶ <*>one ¶ <*>two ¶  ¶ after"},
    {"a rule inside a list", {"{UL", "{LI", "a", "}LI", "{HR", "{LI", "b", "}LI", "}UL"},
     " ¶ <*>a ¶  ¶ -------------------- ¶ <*>b ¶  ¶ "},
    {"every list kind", {"{OL [", "TYPE=1", "]", "x", "}LI", "}OL", "{DL", "y", "}LI", "}DL"},
     " ¶ <*>x ¶  ¶  ¶ <*>y ¶  ¶ "},
    {"a list's closer takes the bullet of the paragraph it stands in", {"{UL", "x", "}UL"}, " ¶ x ¶ "},
    {"openers with attributes match nothing", {"{P [", "ALIGN=center", "NOWRAP", "]", "x", "{H1 [", "]", "y", "}H1"},
     "NOWRAPxy"},
    {"a text line with = is an attribute", {"a", "b=c", "d"}, "ad"},
    {"the empty tag", {"a", "\\n", "b"}, "a\\nb"},
    {"a comment shows its words", {"{!-- [", "a", "comment", "--", "]", "x"}, "acomment--x"},
    {"lines that look like tokens", {"{x", "a", "]y", "}Z", "b"}, "ab"},
    {"entities", {"a&lt;b&gt;c&amp;d", " &amp;lt; AT&T &nbsp; &LT;"}, "a<b>c&d &lt; AT&T &nbsp; &LT;"},
    {"sizes", {"{FONT [", "SIZE=5", "]", "a", "{FONT [", "SIZE=+1", "]", "b", "{FONT [", "SIZE=\"3\"", "]", "c",
              "{FONT [", "SIZE=8", "]", "d"},
     "a:24 bcd"},
    {"faces", {"{FONT [", "FACE=Arial,Helvetica", "]", "a", "{FONT [", "FACE=\"Arial\"", "]", "b"},
     "a:f=Arial b:f=\"Arial\""},
    {"a quoted face with blanks", {"{FONT [", "FACE=\"Times", "New", "Roman\",serif", "SIZE=4", "]", "x"},
     "x:20,f=\"Times New Roman\""},
    {"an empty face keeps the face", {"{FONT [", "FACE=Arial", "]", "{FONT [", "FACE=", "]", "x"}, "x:f=Arial"},
    {"the closer and attribute row of FONT reset it",
     {"{FONT [", "SIZE=6", "FACE=Arial", "COLOR=#FF0000", "]", "a", "}FONT", "b", "{FONT [", "SIZE=6", "]", "c",
      "}FONT [", "X=1"},
     "a:36,f=Arial,c=255 b c:36"},
    {"a link", {"{A [", "HREF=\"x.htm\"", "TARGET=\"main\"", "]", "link", "}A", "after"},
     "{x.htm}[main]link:U,c=16711680 after"},
    {"a link without attributes", {"{B", "{A", "x", "}A", "y"}, "xy:B"},
    {"an image", {"{IMG [", "SRC=\"a.gif\"", "ALT=\"a", "picture\"", "]", "{IMG", "x"}, "[Image:\"a.gif\"]x"},
};

// In "heading slot", H1 saves 12 and sets 24, SIZE=1 sets 8, the FONT closer goes back to 12, and
// the heading closer sets the saved 12 again, so "c" and "d" form one plain run.
TEST(RenderTokens, VisualEditorTables) {
  std::vector<Case> cases = kShared;
  expectPages(cases, RenderPolicy::visualEditor());
}

// The link keeps its colour and underline and loses only its values. IMG and FIG give a
// placeholder each, with and without attributes, and the SRC line adds nothing.
TEST(RenderTokens, PreviewDrawsImagesAndDropsLinkValues) {
  expectPages({{"a link", {"{A [", "HREF=x.htm", "TARGET=main", "]", "link", "}A"}, "link:U,c=16711680"},
               {"images", {"{IMG [", "SRC=a.gif", "]", "{IMG", "{FIG [", "]", "{FIG", "x"},
                "[Image][Image][Image][Image]x"},
               {"the rest as in the editor", {"{B", "x", "{B", "y", "}B", "z"}, "xy:B z"}},
              RenderPolicy::preview());
}

TEST(RenderTokens, Colours) {
  ScriptedUi ui;
  // A 0 stands for black, given or fallen back to. "blue" fails because only its first character
  // is skipped and "l" is no hexadecimal digit, "#FFFFFFF" because it has seven digits, while
  // "x00FF00" is read as pure green, 255 * 256.
  const struct {
    const char* value;
    int color;
  } rows[] = {{"#C0C0C0", 12632256}, {"#FF0000", 255},   {"#0000ff", 16711680}, {"\"#FF0000\"", 0},
              {"blue", 0},           {"#", 0},         {"", 0},               {"#FFF", 16715520},
              {"#FFFFFFF", 0},       {"x00FF00", 65280}};
  for (const auto& r : rows) {
    const Drawn d = render({"{FONT [", QStringLiteral("COLOR=") + QLatin1String(r.value), "]", "x"});
    // Black is the starting colour, so brief() does not mention it.
    const QString expected = r.color ? QStringLiteral("x:c=%1").arg(r.color) : QStringLiteral("x");
    EXPECT_EQ(d.page, expected) << r.value;
  }
  // Unreadable values turn white here, not black as for text; "#000080" is 128 * 65536. Both
  // policies must agree.
  const struct {
    const char* value;
    int background;
  } backgrounds[] = {{"#000080", 8388608}, {"", 16777215}, {"#", 16777215}, {"navy", 16777215}, {"#12345678", 16777215}};
  for (const RenderPolicy& policy : {RenderPolicy::visualEditor(), RenderPolicy::preview()})
    for (const auto& b : backgrounds) {
      const Drawn d = render({"{BODY [", QStringLiteral("BGCOLOR=") + QLatin1String(b.value), "]"}, policy);
      EXPECT_EQ(d.background, b.background) << b.value;
    }
}

TEST(RenderTokens, TitleEmptyFileAndTheStartingFormat) {
  ScriptedUi ui;
  const Drawn title = render({"{TITLE", "First", "Second", "}TITLE", "x"});
  // Each title line is passed on by itself and the target keeps the latest, so "Second" remains.
  EXPECT_EQ(title.title, QStringLiteral("Second"));
  EXPECT_EQ(title.page, QStringLiteral("x"));
  // Text a title line decodes too.
  EXPECT_EQ(render({"{TITLE", "A &amp; B"}).title, QStringLiteral("A & B"));

  // The target starts with old content, to show that even an empty token text empties the box and
  // sets the background and format, while the title is untouched without a TITLE tag.
  ModelTarget target;
  target.title = QStringLiteral("kept");
  target.box.setText(QStringLiteral("old text"));
  ASSERT_TRUE(RenderTokens(QString(), target, RenderPolicy::visualEditor()).ok);
  EXPECT_EQ(target.box.length(), 0);
  EXPECT_EQ(target.background, 12632256);
  EXPECT_EQ(target.title, QStringLiteral("kept"));
  const richtext::CharFormat f = target.box.insertionFormat();
  EXPECT_EQ(f.fontName, QStringLiteral("Times New Roman"));
  EXPECT_EQ(f.fontSize(), 12);
  EXPECT_FALSE(f.bold || f.italic || f.underline || f.strikeThru);
  EXPECT_EQ(f.color, 0);
}

TEST(RenderTokens, ARefusedSizeEndsTheRenderingAndKeepsWhatWasDrawn) {
  const QStringList tokens = {"a", "{SMALL", "b", "{SMALL", "c", "{SMALL", "d"};
  {
    ScriptedUi ui;
    ui.expectMsgBox(QStringLiteral("Errors occured while loading this document."));
    const Drawn d = render(tokens);
    EXPECT_FALSE(d.result.ok);
    EXPECT_EQ(d.result.line, 6);
    EXPECT_EQ(d.page, QStringLiteral("a b:8 c:4"));
    EXPECT_EQ(ui.pending(), 0);
  }
  {
    ScriptedUi ui;  // the preview says nothing
    EXPECT_FALSE(render(tokens, RenderPolicy::preview()).result.ok);
    EXPECT_EQ(ui.shown().size(), 0u);
  }
  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("Errors occured"));
  QStringList big = {"{FONT [", "SIZE=7", "]"};
  // From 48 points, 397 steps of 4 reach 1636 and the next would pass the limit of 1638, so 400
  // are sure to be refused.
  for (int i = 0; i < 400; ++i) big << QStringLiteral("{BIG");
  big << QStringLiteral("x");
  EXPECT_FALSE(render(big).result.ok);
}

TEST(RenderTokens, OnePassOneNotificationNoUndoAndTheTokensReadBeforeThePause) {
  ScriptedUi ui;
  ModelTarget target;
  QString tokens = tokenLines({"{B", "x", "}B", "{P", "y"});
  // Runs inside doEvents, before the box is emptied, so the text typed here must be gone from the
  // page.
  ui.onDoEvents = [&] {
    // Whatever happens in the pause, the tokens in hand are drawn.
    tokens = tokenLines({"changed"});
    target.box.setText(QStringLiteral("typed in the pause"));
  };
  // Set to zero just before the call, so that only changes from the pause and the rendering are
  // counted.
  target.changes = 0;
  // A separate QString value: the assignment in the hook changes tokens and leaves this one as it
  // was.
  const QString inHand = tokens;
  ASSERT_TRUE(RenderTokens(inHand, target, RenderPolicy::visualEditor()).ok);
  EXPECT_EQ(ui.doEventsCount(), 1);
  EXPECT_EQ(brief(target.box), QStringLiteral("x:B ¶  ¶ y"));
  EXPECT_EQ(target.changes, 2);  // one for the typing in the pause, one for the rendering
  EXPECT_FALSE(target.box.CanUndo());

  // A window that went away in the pause is a failure, not a crash.
  ui.onDoEvents = [&] { target.gone = true; };
  ui.expectMsgBox(QStringLiteral("Errors occured while loading this document."));
  EXPECT_FALSE(RenderTokens(inHand, target, RenderPolicy::visualEditor()).ok);
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
