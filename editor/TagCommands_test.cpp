// The tag commands over their whole table: for each command, with and without
// an override, with and without a selection, with colouring on and off, the
// text written, where the caret ends and the colours of every character.
#include <gtest/gtest.h>

#include <QFile>
#include <optional>

#include "editor/TagCommands.h"
#include "editor/TagHooks.h"
#include "editor/TagInsertion.h"
#include "editor/TagTestWindow.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"

namespace {

// These match the tag and entity colours that readColours falls back on, so the colour checks rely
// on no setting naming other colours.
constexpr int kTag = 255, kEntity = 32768, kBlack = 0;

// Expected results are written in a small notation: "<...>" is a tag, "&...;"
// an entity, "{S}" the place the former selection ends up (selected
// afterwards), "~" a black blank, "_" a blank in the text's own colour; any
// other character is plain text in the text's own colour.  Without "{S}" the
// caret ends after the insertion.  Uncoloured, a run of single tags takes the
// caret's colour for its first tag only: each one leaves black for typing,
// and the next is typed there.
struct Expected {
  QString text;
  QString colours;  // one letter per character: T tag, E entity, k black, g the text's colour
  int selStart = 0;
  int selLength = 0;
};

// Walks the notation once, building text and colour letters side by side between a leading "A" and
// a trailing "Z", the document the table test starts from. For "<B>{S}</B>~_" with selection and
// colouring the text is "A<B>sel</B>  Z", the colours are "gTTTkkkTTTTkgg" and the selection
// starts at 4 with length 3.
Expected expand(const QString& notation, bool withSelection, bool colouring) {
  Expected e;
  e.text = QStringLiteral("A");
  e.colours = QStringLiteral("g");
  int selAt = -1;
  enum { Plain, InTag, InEntity } mode = Plain;
  // No {S} means the text comes from single tags, entities or plain text. Only there does a
  // finished element leave black for the next one; both tags of a pair keep the text's colour when
  // uncoloured.
  const bool singles = !notation.contains(QLatin1String("{S}"));
  int elementsDone = 0;
  for (qsizetype i = 0; i < notation.size(); ++i) {
    if (notation.mid(i, 3) == QLatin1String("{S}")) {
      // The place of {S} is noted even with nothing selected, since the caret then still ends
      // between the tags.
      selAt = static_cast<int>(e.text.size());
      if (withSelection) {
        e.text += QStringLiteral("sel");
        e.colours += QStringLiteral("kkk");
      }
      i += 2;
      continue;
    }
    const QChar c = notation[i];
    // The mode changes before the colour is chosen, so the opening "<" or "&" already counts as
    // part of the element; it changes back only after the closing character has been coloured. An
    // "&" inside a tag starts nothing.
    if (mode == Plain && c == QLatin1Char('<')) mode = InTag;
    if (mode == Plain && c == QLatin1Char('&')) mode = InEntity;
    if (c == QLatin1Char('~')) {
      e.text += QLatin1Char(' ');
      e.colours += QLatin1Char('k');
    } else if (c == QLatin1Char('_')) {
      e.text += QLatin1Char(' ');
      e.colours += QLatin1Char('g');
    } else {
      e.text += c;
      // Example without colouring: in "<DL><DT><DD></DL>" the first tag is "g" and the other three
      // are "k".
      const QChar plain = singles && elementsDone > 0 ? QLatin1Char('k') : QLatin1Char('g');
      e.colours += mode == InTag      ? (colouring ? QLatin1Char('T') : plain)
                   : mode == InEntity ? (colouring ? QLatin1Char('E') : plain)
                                      : QLatin1Char('g');
    }
    if ((mode == InTag && c == QLatin1Char('>')) || (mode == InEntity && c == QLatin1Char(';'))) {
      mode = Plain;
      ++elementsDone;
    }
  }
  e.text += QLatin1Char('Z');
  e.colours += QLatin1Char('g');
  // Without {S} the caret stands just before the final "Z", hence the size less one: "<HR>" gives
  // "A<HR>Z" and 5.
  e.selStart = selAt >= 0 ? selAt : static_cast<int>(e.text.size()) - 1;
  e.selLength = selAt >= 0 && withSelection ? 3 : 0;
  return e;
}

// Reads the colours back in the letters expand uses, so that a failure shows two strings that can
// be laid side by side. A colour outside the four becomes "?", which expand never produces, so it
// cannot pass unnoticed.
QString coloursOf(richtext::RichTextBox& box) {
  QString letters;
  for (int i = 0; i < box.model().length(); ++i) {
    const int c = box.model().formatAt(i).color;
    letters += c == kTag      ? QLatin1Char('T')
               : c == kEntity ? QLatin1Char('E')
               : c == kBlack  ? QLatin1Char('k')
               : c == TagTestWindow::kTextColour ? QLatin1Char('g')
                                                 : QLatin1Char('?');
  }
  return letters;
}

// One command and its default result. menuItem and index together name the command; category and
// item name its override value, and an empty category means the table test stores none for it.
struct Row {
  const char* menuItem;
  // -1 for a command that is not one of a numbered group.
  int index;
  const char* category;
  const char* item;
  const char* inserts;  // in the notation above
  // Cue card shown in beginner mode, or -1 for none.
  int card;
};

const QString q = QStringLiteral("\"");

// Every command that inserts at the caret.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"tag_bold", -1, "", "", "<B>{S}</B>~_", -1},
      {"tag_italic", -1, "", "", "<I>{S}</I>~_", -1},
      {"tag_underline", -1, "", "", "<U>{S}</U>~_", -1},
      {"format_strike", -1, "", "", "<STRIKE>{S}</STRIKE>~_", -1},
      {"tag_tt", -1, "", "", "<TT>{S}</TT>~_", -1},
      {"tag_html", -1, "Document", "HTML", "<HTML>{S}</HTML>~_", 0},
      {"tag_head", -1, "Document\\Head", "Head", "<HEAD>{S}</HEAD>~_", 0},
      {"tag_base", -1, "Document\\Head", "Base", "<BASE HREF=>", -1},
      {"tag_isindex", -1, "Document\\Head", "Is Index", "<ISINDEX>", -1},
      {"tag_link", -1, "Document\\Head", "Link", "<LINK>", -1},
      {"meta_tag", -1, "Document\\Head\\Meta Tags", "Meta Tag", "<META NAME= HTTP-EQUIV= CONTENT=>", -1},
      {"meta_docexpire", -1, "Document\\Head\\Meta Tags", "Document Expiration",
       "<META HTTP-EQUIV=\"EXPIRES\" CONTENT=\"SUN, 01 JAN 2000 00:00:00 PST\">", -1},
      {"meta_replyto", -1, "Document\\Head\\Meta Tags", "Reply-To Address",
       "<META HTTP-EQUIV=\"REPLY-TO\" CONTENT=\"WEBMASTER@EXAMPLE.COM\">", -1},
      {"meta_keywords", -1, "Document\\Head\\Meta Tags", "Keywords",
       "<META HTTP-EQUIV=\"KEYWORDS\" CONTENT=\"KEYWORDS, ARE, SEPERATED, BY, COMMAS\">", -1},
      {"meta_bulletins", -1, "Document\\Head\\Meta Tags", "Bulletins",
       "<META HTTP-EQUIV=\"BULLETIN-TEXT\" CONTENT=\"TESSARIN ROCKS!!!\">"
       "<META HTTP-EQUIV=\"BULLETIN-DATE\" CONTENT=\"SUN, 01 JAN 2000 00:00:00 PST\">",
       -1},
      {"meta_autorefresh", -1, "Document\\Head\\Meta Tags", "Auto-Refresh",
       "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"0; HTTP://WWW.EXAMPLE.COM/\">", -1},
      {"tag_title", -1, "Document", "Title", "<TITLE>{S}</TITLE>~_", 0},
      {"tag_body", -1, "Document", "Body", "<BODY>{S}</BODY>~_", 0},
      {"tag_basefont", -1, "Document", "Basefont", "<BASEFONT SIZE=3>", 0},
      {"heading_size", 0, "Heading", "0", "<H1>{S}</H1>~_", 1},
      {"heading_size", 1, "Heading", "1", "<H2>{S}</H2>~_", 1},
      {"heading_size", 2, "Heading", "2", "<H3>{S}</H3>~_", 1},
      {"heading_size", 3, "Heading", "3", "<H4>{S}</H4>~_", 1},
      {"heading_size", 4, "Heading", "4", "<H5>{S}</H5>~_", 1},
      {"heading_size", 5, "Heading", "5", "<H6>{S}</H6>~_", 1},
      {"font_size", 0, "Font Size", "0", "<FONT SIZE=1>{S}</FONT>~_", 1},
      {"font_size", 1, "Font Size", "1", "<FONT SIZE=2>{S}</FONT>~_", 1},
      {"font_size", 2, "Font Size", "2", "<FONT SIZE=3>{S}</FONT>~_", 1},
      {"font_size", 3, "Font Size", "3", "<FONT SIZE=4>{S}</FONT>~_", 1},
      {"font_size", 4, "Font Size", "4", "<FONT SIZE=5>{S}</FONT>~_", 1},
      {"font_size", 5, "Font Size", "5", "<FONT SIZE=6>{S}</FONT>~_", 1},
      {"font_size", 6, "Font Size", "6", "<FONT SIZE=7>{S}</FONT>~_", 1},
      {"tag_emphasis", -1, "Style", "Emphasis", "<EM>{S}</EM>~_", -1},
      {"tag_strong", -1, "Style", "Strong", "<STRONG>{S}</STRONG>~_", -1},
      {"tag_sample", -1, "Style", "Sample", "<SAMP>{S}</SAMP>~_", -1},
      {"tag_code", -1, "Style", "Code", "<CODE>{S}</CODE>~_", -1},
      {"tag_kbd", -1, "Style", "Keyboard", "<KBD>{S}</KBD>~_", -1},
      {"tag_var", -1, "Style", "Variable", "<VAR>{S}</VAR>~_", -1},
      {"tag_dfn", -1, "Style", "Definition", "<DFN>{S}</DFN>~_", -1},
      {"tag_cite", -1, "Style", "Citation", "<CITE>{S}</CITE>~_", -1},
      {"tag_address", -1, "Style", "Address", "<ADDRESS>{S}</ADDRESS>~_", -1},
      {"tag_preform", -1, "Style", "Preformatted", "<PRE>{S}</PRE>~_", -1},
      {"tag_blockquote", 0, "Style", "Quoted", "<BLOCKQUOTE>{S}</BLOCKQUOTE>~_", -1},
      {"tag_blockquote", 1, "Style", "Q", "<Q>{S}</Q>~_", -1},
      {"tag_blockquote", 2, "Style", "Acronym", "<ACRONYM>{S}</ACRONYM>~_", -1},
      {"tag_listing", -1, "Style", "Listing", "<LISTING>{S}</LISTING>~_", -1},
      {"tag_blink", -1, "Style", "Blink", "<BLINK>{S}</BLINK>~_", -1},
      {"tag_marquee", -1, "Style", "Marquee", "<MARQUEE>{S}</MARQUEE>~_", -1},
      {"tag_big", -1, "Style", "Big", "<BIG>{S}</BIG>~_", -1},
      {"tag_small", -1, "Style", "Small", "<SMALL>{S}</SMALL>~_", -1},
      {"tag_sub", -1, "Style", "Subscript", "<SUB>{S}</SUB>~_", -1},
      {"tag_sup", -1, "Style", "Superscript", "<SUP>{S}</SUP>~_", -1},
      {"para_left", -1, "Paragraph", "Left", "<DIV ALIGN=LEFT></DIV>", -1},
      {"tag_center", -1, "Paragraph", "Center", "<DIV ALIGN=CENTER></DIV>", -1},
      {"para_right", -1, "Paragraph", "Right", "<DIV ALIGN=RIGHT></DIV>", -1},
      {"tag_para", -1, "Paragraph", "Paragraph", "<P>", -1},
      {"tag_br", 0, "Paragraph", "Line Break", "<BR>", -1},
      {"tag_br", 1, "Paragraph", "Horizontal Line", "<HR>", -1},
      {"para_nobreak", -1, "Paragraph", "No Break", "<NOBR>{S}</NOBR>~_", -1},
      {"tag_nbsp", -1, "Paragraph", "Non-Breaking Space", "&nbsp;", -1},
      {"tag_insdel", 1, "Paragraph", "Inserted Text", "<INS CITE= DATETIME=></INS>", -1},
      {"tag_insdel", 2, "Paragraph", "Deleted Text", "<DEL CITE= DATETIME=></DEL>", -1},
      {"tag_li", -1, "List", "List Item", "<LI>{S}</LI>~_", -1},
      {"tag_ul", -1, "List", "Bulleted List", "<UL><LI></UL>", -1},
      {"tag_ol", -1, "List", "Numbered List", "<OL><LI></OL>", -1},
      {"tag_menu", -1, "List", "Menu List", "<MENU><LI></MENU>", -1},
      {"tag_dir", -1, "List", "Directory List", "<DIR><LI></DIR>", -1},
      {"tag_dl", -1, "List\\Definition", "Definition List", "<DL><DT><DD></DL>", -1},
      {"tag_dt", -1, "List\\Definition", "Term", "<DT>", -1},
      {"tag_dd", -1, "List\\Definition", "Definition", "<DD>", -1},
      {"tag_moreforms", 1, "", "", "<OPTION>{S}</OPTION>~_", -1},
      {"tag_moreforms", 2, "", "", "<OPTION SELECTED></OPTION>", -1},
      {"tag_moreforms", 3, "", "", "<FIELDSET>{S}</FIELDSET>~_", -1},
      {"tag_moreforms", 4, "", "", "<LEGEND ALIGN=\"LEFT\"></LEGEND>", -1},
      {"fomat_table_caption", -1, "", "", "<CAPTION>{S}</CAPTION>~_", -1},
      {"format_table_header", -1, "", "", "<TH>{S}</TH>~_", -1},
      {"format_table_row", -1, "", "", "<TR>{S}</TR>~_", -1},
      {"format_table_moretables", 0, "", "", "<TD>{S}</TD>~_", -1},
      {"format_table_moretables", 1, "", "", "<COLGROUP SPAN=1 WIDTH=1>", -1},
      {"format_frame_noframes", -1, "", "", "<NOFRAMES>{S}</NOFRAMES>~_", -1},
      {"char_and", -1, "Special Characters", "Ampresand", "&amp;", -1},
      {"char_copy", -1, "Special Characters", "Copyright", "&copy;", -1},
      {"char_great", -1, "Special Characters", "Greater", "&gt;", -1},
      {"char_less", -1, "Special Characters", "Less", "&lt;", -1},
      {"char_quote", -1, "Special Characters", "Quote", "&quot;", -1},
      {"char_reg", -1, "Special Characters", "Registered", "&reg;", -1},
      {"actx_vb", -1, "ActiveX", "VBScript", "<SCRIPT LANGUAGE=\"VBSCRIPT\"\r\n></SCRIPT>", -1},
      {"actx_java", -1, "ActiveX", "JavaScript", "<SCRIPT LANGUAGE=\"JAVASCRIPT\"\r\n></SCRIPT>", -1},
      {"actx_object", -1, "ActiveX", "Object", "<OBJECT CLASSID= CODEBASE=><PARAM NAME= VALUE=></OBJECT>", -1},
  };
  return table;
}

// The overrides, in turn over the rows: the text stored, what it inserts,
// and whether typing after it is black.
struct Override {
  const char* stored;
  const char* inserts;  // empty: the default
  // False for the raw and error texts, which go through textAtCaret and leave the caret's colour
  // alone.
  bool blackAfter;
};
// Row i gets entry i % 7. Row 5, tag_html, gets "0" and keeps its default; row 7, tag_base, gets
// "%font color=red", so a single tag becomes a pair and the caret is expected between the tags.
// The last two entries both count as no override.
const Override kOverrides[] = {
    {"%font color=red", "<FONT COLOR=RED>{S}</FONT>~_", true},
    {"#hr", "<HR>", true},
    {"!raw", "raw", false},
    {"+NBSP", "&nbsp;", true},
    {"?x", "ERROR:  Invalid custom tag ?x.  ERROR.", false},
    {"0", "", true},
    {"", "", true},
};

// Gives each test a fresh app with one document and hooks that record cue cards instead of opening
// them. No dialog openers are registered, so a test that needs one adds it.
class TagCommandsTest : public ::testing::Test {
 protected:
  TagCommandsTest() {
    window = new TagTestWindow;
    app.addDocument(window);
    hooks.showCueCard = [this](TessarinApp&, int card) { cards.push_back(card); };
  }

  // The category is appended to the key as it stands, so its backslashes name nested keys. A
  // failed assertion here ends only this helper, not the test that called it.
  void setOverride(const QString& category, const QString& item, const QString& text) {
    ASSERT_TRUE(platform::Registry::setValue(platform::HKEY_CURRENT_USER, kTagOverridesKey + category, item,
                                             platform::RegValue::text(text)));
  }

  // Declared first, so it is built before the app and destroyed after it.
  FreshFolders folders;
  FakeTessarinApp app;
  TagTestWindow* window;
  TagHooks hooks;
  // Card numbers in the order shown; the table test clears them before each command.
  std::vector<int> cards;
};

// Runs every row eight times and compares the box with what expand predicts from the notation.
TEST_F(TagCommandsTest, EveryCommandWithAndWithoutOverrideSelectionAndColouring) {
  // The test table and the command table name the same commands, overrides
  // and cue cards.
  int atCaret = 0;
  for (const TagCommand& c : TagCommandTable())
    if (c.kind == TagCommand::Kind::Insert) ++atCaret;
  // Counting the inserting commands catches a command added to the table without a row here; the
  // loop below catches the reverse, a row without a command.
  ASSERT_EQ(atCaret, static_cast<int>(rows().size()));
  for (const Row& r : rows()) {
    const TagCommand* c = FindTagCommand(QLatin1String(r.menuItem), r.index);
    ASSERT_NE(c, nullptr) << r.menuItem << " " << r.index;
    EXPECT_EQ(c->category, QLatin1String(r.category)) << r.menuItem << " " << r.index;
    EXPECT_EQ(c->item, QLatin1String(r.item)) << r.menuItem << " " << r.index;
    EXPECT_EQ(c->card, r.card) << r.menuItem << " " << r.index;
  }

  // The order matters: overrides are stored at the start of the second pass and nothing here
  // removes them, so the pass without them has to come first.
  for (const bool overridden : {false, true}) {
    if (overridden) {
      for (size_t i = 0; i < rows().size(); ++i)
        if (*rows()[i].category)
          setOverride(QLatin1String(rows()[i].category), QLatin1String(rows()[i].item),
                      QLatin1String(kOverrides[i % std::size(kOverrides)].stored));
    }
    // Beginner mode in the override pass: the card shows either way.
    app.appState.beginner = overridden;
    for (const bool colouring : {true, false}) {
      // Takes effect at the next command, as the colour settings are read on every insertion.
      WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), colouring ? "1" : "0");
      for (size_t i = 0; i < rows().size(); ++i) {
        const Row& r = rows()[i];
        const Override& o = kOverrides[i % std::size(kOverrides)];
        // An override counts only in the second pass, for a row with a category, and when the
        // entry has a result of its own; "0" and the empty text leave the default expected.
        const bool useOverride = overridden && *r.category && *o.inserts;
        const QString notation = QString::fromUtf8(useOverride ? o.inserts : r.inserts);
        for (const bool withSelection : {false, true}) {
          SCOPED_TRACE(::testing::Message() << r.menuItem << " " << r.index << (overridden ? " override" : "")
                                            << (colouring ? " colouring" : " plain")
                                            << (withSelection ? " selection" : " caret"));
          // The document is set up anew for each run, so no text carries over from the command
          // before. Both forms match the "A", "sel" and "Z" that expand puts into its result.
          if (withSelection)
            window->setDocument(QStringLiteral("AselZ"), 1, 3);
          else
            window->setDocument(QStringLiteral("AZ"), 1);
          cards.clear();

          ASSERT_TRUE(RunTagCommand(app, hooks, QLatin1String(r.menuItem), r.index));

          const Expected e = expand(notation, withSelection, colouring);
          EXPECT_EQ(window->box->Text().toStdString(), e.text.toStdString());
          EXPECT_EQ(coloursOf(*window->box).toStdString(), e.colours.toStdString());
          EXPECT_EQ(window->box->SelStart(), e.selStart);
          EXPECT_EQ(window->box->SelLength(), e.selLength);
          // The typing colour is compared only where a bare caret is left; a kept selection had
          // its black characters checked through the colours above.
          if (e.selLength == 0) {
            // Each default is made of tags or entities, and the routines for these end in black.
            const bool blackAfter = useOverride ? o.blackAfter : true;
            EXPECT_EQ(window->box->model().insertionFormat().color == kBlack, blackAfter);
          }
          // In the override pass beginner mode is on, so exactly one card is due; in the first
          // pass it is off and even a row with a card shows none.
          if (overridden && r.card >= 0)
            EXPECT_EQ(cards, std::vector<int>{r.card});
          else
            EXPECT_TRUE(cards.empty());
        }
      }
    }
  }
}

TEST_F(TagCommandsTest, BoldItalicUnderlineStrikeSwitchTheStyleOnlyWhenColouring) {
  const std::vector<std::pair<const char*, std::function<bool(richtext::RichTextBox&)>>> cases = {
      {"tag_bold", [](richtext::RichTextBox& b) { return b.SelBold(); }},
      {"tag_italic", [](richtext::RichTextBox& b) { return b.SelItalic(); }},
      {"tag_underline", [](richtext::RichTextBox& b) { return b.SelUnderline(); }},
      {"format_strike", [](richtext::RichTextBox& b) { return b.SelStrikeThru(); }},
  };
  for (const bool colouring : {true, false}) {
    WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), colouring ? "1" : "0");
    for (const auto& [item, styled] : cases) {
      for (const bool withSelection : {false, true}) {
        SCOPED_TRACE(::testing::Message() << item << (colouring ? " colouring" : " plain")
                                          << (withSelection ? " selection" : " caret"));
        window->setDocument(withSelection ? QStringLiteral("AselZ") : QStringLiteral("AZ"), 1, withSelection ? 3 : 0);
        ASSERT_TRUE(RunTagCommand(app, hooks, QLatin1String(item)));
        // pairedTag leaves the former selection selected, or the caret between the tags, so the
        // style is asked without moving first.
        EXPECT_EQ(styled(*window->box), colouring);
        // The tags themselves stay plain.
        window->box->model().select(0, 2);
        // The two characters are the "A" and the "<" of the opening tag.
        EXPECT_FALSE(styled(*window->box));
      }
    }
  }
  // An override that inserts B tags switches bold on as well.
  WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), "1");
  // The text is upper-cased before it is compared with "B", so a lower-case override gets the
  // style too.
  setOverride(QStringLiteral("Style"), QStringLiteral("Strong"), QStringLiteral("%b"));
  window->setDocument(QStringLiteral("AselZ"), 1, 3);
  ASSERT_TRUE(RunTagCommand(app, hooks, QStringLiteral("tag_strong")));
  EXPECT_EQ(window->box->Text(), QStringLiteral("A<B>sel</B>  Z"));
  EXPECT_TRUE(window->box->SelBold());
}

// Two steps: with only the VBScript value stored the default object tag must come out, and once
// Object has a value of its own that one is used.
TEST_F(TagCommandsTest, ObjectReadsItsOwnOverrideNotTheVBScriptOne) {
  setOverride(QStringLiteral("ActiveX"), QStringLiteral("VBScript"), QStringLiteral("!vb"));
  window->setDocument(QStringLiteral("AZ"), 1);
  ASSERT_TRUE(RunTagCommand(app, hooks, QStringLiteral("actx_object")));
  EXPECT_EQ(window->box->Text(), QStringLiteral("A<OBJECT CLASSID= CODEBASE=><PARAM NAME= VALUE=></OBJECT>Z"));
  setOverride(QStringLiteral("ActiveX"), QStringLiteral("Object"), QStringLiteral("!obj"));
  window->setDocument(QStringLiteral("AZ"), 1);
  ASSERT_TRUE(RunTagCommand(app, hooks, QStringLiteral("actx_object")));
  EXPECT_EQ(window->box->Text(), QStringLiteral("AobjZ"));
}

TEST_F(TagCommandsTest, DocumentTypeGoesToTheStartAndTheCaretKeepsItsOffset) {
  const QString declaration = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 FINAL//EN\">\r\n");
  const QString body = QString(120, QLatin1Char('x'));
  app.appState.beginner = true;
  window->setDocument(body, 100, 5);
  ASSERT_TRUE(RunTagCommand(app, hooks, QStringLiteral("doc_type")));
  EXPECT_EQ(window->box->Text(), declaration + body);
  // The offset is kept as a number and does not move with the text. The declaration is 57
  // characters with its line break, so the caret now stands 43 characters into the body, and the
  // selection of 5 is gone.
  EXPECT_EQ(window->box->SelStart(), 100);
  EXPECT_EQ(window->box->SelLength(), 0);
  // Written uncoloured: it takes the text's own colour.
  EXPECT_EQ(window->box->model().formatAt(0).color, TagTestWindow::kTextColour);
  EXPECT_EQ(cards, std::vector<int>{0});

  setOverride(QStringLiteral("Document"), QStringLiteral("Document Type Declaration"), QStringLiteral("#!doctype html"));
  window->setDocument(QStringLiteral("abc"), 2);
  ASSERT_TRUE(RunTagCommand(app, hooks, QStringLiteral("doc_type")));
  // An override brings no line break with it: its 15 characters are followed directly by the body,
  // and offset 2 now falls inside the tag.
  EXPECT_EQ(window->box->Text(), QStringLiteral("<!DOCTYPE HTML>abc"));
  EXPECT_EQ(window->box->SelStart(), 2);
}

TEST_F(TagCommandsTest, DialogCommandsOpenTheirWindowThroughTheHooks) {
  const std::vector<std::pair<std::pair<const char*, int>, const char*>> cases = {
      {{"format_document", -1}, "DocDlg"},     {{"tag_moreforms", 0}, "ButtonDlg"},
      {{"format_table_table", -1}, "TableDlg"}, {{"format_frame_set", -1}, "FrameSet"},
      {{"format_frame_frame", -1}, "FrameDlg"},
  };
  QStringList opened;
  for (const auto& [command, window] : cases) {
    // Without an opener nothing happens.
    EXPECT_FALSE(RunTagCommand(app, hooks, QLatin1String(command.first), command.second));
    const QString name = QLatin1String(window);
    // name is copied into the opener because the hooks outlive this turn of the loop; opened is
    // shared by reference to collect the names across all turns.
    hooks.windows.insert(name, [&opened, name](TessarinApp&) { opened << name; });
    EXPECT_TRUE(RunTagCommand(app, hooks, QLatin1String(command.first), command.second));
  }
  // Proves that each opener ran once, in the order of the cases, and that the calls without an
  // opener ran none.
  EXPECT_EQ(opened, (QStringList{"DocDlg", "ButtonDlg", "TableDlg", "FrameSet", "FrameDlg"}));
}

TEST_F(TagCommandsTest, TagAsTypedKeepsItsLetterCase) {
  window->setDocument(QStringLiteral("AselZ"), 1, 3);
  const QString tag = QStringLiteral("<a href=\"Pics/Me.html\">");
  ASSERT_TRUE(InsertTagAsTyped(app, tag.mid(1, tag.size() - 2)));
  EXPECT_EQ(window->box->Text(), QStringLiteral("A") + tag + QStringLiteral("Z"));
  // No colour setting is written here: the expected colour comes from the defaults, colouring on
  // and tag colour 255.
  EXPECT_EQ(coloursOf(*window->box), QStringLiteral("g") + QString(tag.size(), QLatin1Char('T')) + QStringLiteral("g"));
  EXPECT_EQ(window->box->model().insertionFormat().color, kBlack);
}

TEST_F(TagCommandsTest, EachRoutineWritesItsLogLine) {
  app.appState.debugMode = true;
  window->setDocument(QStringLiteral("AZ"), 1);
  InsertPairedTag(app, QStringLiteral("b"));
  InsertShortTag(app, QStringLiteral("br"));
  InsertTagAsTyped(app, QStringLiteral("br"));
  InsertEntity(app, QStringLiteral("amp"));
  InsertTextAtCaret(app, QStringLiteral("x"));
  InsertCustomTag(app, QStringLiteral("?"));  // no line of its own: the error text's
  QFile log(platform::programFolder() + QStringLiteral("/Tessarin.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  QStringList texts;
  // Keeps what follows the first colon and two blanks of each line, so the part before it does not
  // matter to the comparison.
  for (const QString& line : QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    texts << line.section(QStringLiteral(":  "), 1);
  // Six calls, six lines: the last "Inserting text" comes from the custom tag "?", whose error
  // text goes through textAtCaret.
  EXPECT_EQ(texts, (QStringList{"Inserting HTML tag", "Inserting HTML short/singleton tag",
                                "Inserting HTML short/singleton tag", "Inserting HTML entity", "Inserting text",
                                "Inserting text"}));
}

TEST_F(TagCommandsTest, NothingHappensWithoutAnEditBoxOrForAnUnknownItem) {
  // Tried while a document is still active, so the false comes from the name or the index;
  // heading_size goes from 0 to 5.
  EXPECT_FALSE(RunTagCommand(app, hooks, QStringLiteral("tag_nothing")));
  EXPECT_FALSE(RunTagCommand(app, hooks, QStringLiteral("heading_size"), 6));
  // From here on the names and texts are ones that work elsewhere, so each false is due to the
  // absent document.
  app.active = nullptr;
  EXPECT_FALSE(RunTagCommand(app, hooks, QStringLiteral("tag_bold")));
  EXPECT_FALSE(InsertPairedTag(app, QStringLiteral("b")));
  EXPECT_FALSE(InsertShortTag(app, QStringLiteral("br")));
  EXPECT_FALSE(InsertTagAsTyped(app, QStringLiteral("br")));
  EXPECT_FALSE(InsertEntity(app, QStringLiteral("amp")));
  EXPECT_FALSE(InsertTextAtCaret(app, QStringLiteral("x")));
  EXPECT_FALSE(InsertCustomTag(app, QStringLiteral("#br")));
}

}  // namespace
