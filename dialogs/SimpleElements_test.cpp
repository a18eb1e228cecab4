// The simple dialogs' fields: what they build, and what a selected element
// fills them with (through the tokenizer and the token reader, as the load
// does).
#include <gtest/gtest.h>

#include "dialogs/SimpleElements.h"
#include "editor/TokenizeTags.h"

// gtest finds this through the argument's type, so it has to stand in QString's own namespace, the
// global one, and not in the unnamed one below. A failed EXPECT_EQ then prints readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// Goes from plain text to attributes in the order the steps need: join the lines, tokenize, read.
// The reader gets the dialog's own row, so a tag has to be read for the dialog it belongs to. The
// added CR LF ends the selection's last line.
TokenAttributes attributesOf(SimpleDialog dialog, const char* selection) {
  return ReadTokenAttributes(TokenizeText(JoinInputLines(QString::fromUtf8(selection) + QStringLiteral("\r\n"))).text,
                             SimpleDialogSpec(dialog).attributes);
}

// Compares whole(), which is opening tag, content and closing tag in one string, so every blank
// and break counts. The structs filled with braces go by member order; reordering members in the
// header changes what these cases mean.
TEST(SimpleElements, BuildsExactly) {
  InputFields text;
  text.name = QStringLiteral("a b");
  InputFields radio;
  radio.type = InputFields::Radio;
  radio.name = QStringLiteral("r");
  radio.value = QStringLiteral("1");
  radio.checked = true;
  InputFields hidden;
  hidden.type = InputFields::Hidden;
  hidden.checked = true;  // ticked but not written for a hidden field
  SelectFields select{QStringLiteral("s"), QStringLiteral("v"), QStringLiteral("3"), true, QStringLiteral("Middle")};
  TextAreaFields area{QStringLiteral("t"), QStringLiteral("4"), QStringLiteral("40"), QStringLiteral("one\r\ntwo")};
  ButtonFields button{QStringLiteral("b"), QStringLiteral("Go"), QStringLiteral("Reset"), true};
  // Four empty texts, unlike TableFields{}, which brings the defaults 1, 2 and 1: here no
  // attribute may be written.
  TableFields emptyTable{QString(), QString(), QString(), QString()};
  TableFields table;
  table.width = QStringLiteral("100%");
  FrameFields frame;
  frame.source = QStringLiteral("main.htm");
  FrameFields frame2 = frame;
  frame2.name = QStringLiteral("m");
  // 0 is a margin and not the lack of one, so it has to show up in the tag.
  frame2.marginWidth = QStringLiteral("0");
  frame2.marginHeight = QStringLiteral("10");
  frame2.scrolling = QStringLiteral("No");
  frame2.border = false;
  frame2.resize = false;
  FrameSetFields rows;
  // cols still holds its default 20%,* and must not reach the tag once columns is false.
  rows.columns = false;
  rows.rows = QStringLiteral("50%,50%");
  // The break between the two options has to come out inside the tag just as it stands here.
  rows.other = QStringLiteral("BORDER=0\r\nFRAMESPACING=2");

  const std::pair<ElementText, const char*> cases[] = {
      // Empty dimensions are still written.
      {BuildInput(text), "<INPUT TYPE=\"TEXT\" NAME=\"a b\" VALUE=\"\" SIZE=, MAXLENGTH=>"},
      {BuildInput(radio), "<INPUT TYPE=\"RADIO\" NAME=\"r\" VALUE=\"1\" CHECKED>"},
      {BuildInput(hidden), "<INPUT TYPE=\"HIDDEN\" NAME=\"\" VALUE=\"\" SIZE=, MAXLENGTH=>"},
      {BuildSelect({}), "<SELECT NAME=\"\" VALUE=\"\" SIZE= ALIGN=Top>\r\n\r\n</SELECT>"},
      {BuildSelect(select), "<SELECT MULTIPLE NAME=\"s\" VALUE=\"v\" SIZE=3 ALIGN=Middle>\r\n\r\n</SELECT>"},
      {BuildTextArea(area), "<TEXTAREA NAME=\"t\" ROWS=4 COLS=40>\r\none\r\ntwo\r\n</TEXTAREA>"},
      {BuildForm({QStringLiteral("/cgi-bin/x"), true}), "<FORM METHOD=POST ACTION=\"/cgi-bin/x\"></FORM>"},
      {BuildForm({QString(), false}), "<FORM METHOD=GET ACTION=\"\"></FORM>"},
      {BuildButton({}), "<BUTTON NAME=\"\" VALUE=\"\" TYPE=Submit></BUTTON>"},
      {BuildButton(button), "<BUTTON NAME=\"b\" VALUE=\"Go\" TYPE=Reset DISABLED></BUTTON>"},
      {BuildTable({}), "<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=1>\r\n\r\n</TABLE>"},
      {BuildTable(emptyTable), "<TABLE>\r\n\r\n</TABLE>"},
      {BuildTable(table), "<TABLE BORDER=1 CELLSPACING=2 CELLPADDING=1 WIDTH=100%>\r\n\r\n</TABLE>"},
      // The default margins write nothing; scrolling is always written.
      {BuildFrame(frame), "<FRAME SRC=\"main.htm\" SCROLLING=Auto>"},
      {BuildFrame(frame2),
       "<FRAME SRC=\"main.htm\" NAME=\"m\" MARGINWIDTH=0 MARGINHEIGHT=10 SCROLLING=No NORESIZE FRAMEBORDER=NO>"},
      {BuildFrameSet({}), "<FRAMESET COLS=\"20%,*\">\r\n\r\n</FRAMESET>"},
      {BuildFrameSet(rows), "<FRAMESET ROWS=\"50%,50%\" BORDER=0\r\nFRAMESPACING=2>\r\n\r\n</FRAMESET>"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built.whole(), QString::fromUtf8(expected));
}

// Runs all eight types, each on fresh fields with the value "kept", so nothing is left over from
// the type before. Text alone keeps that value. Hidden allows neither dimensions nor a tick.
TEST(SimpleElements, ChoosingAnInputType) {
  const struct {
    int type;
    const char* value;
    bool dimensions, checked;
  } cases[] = {
      {InputFields::Text, "kept", true, false},     {InputFields::Password, "", true, false},
      {InputFields::Hidden, "", false, false},      {InputFields::CheckBox, "", false, true},
      {InputFields::Radio, "", false, true},        {InputFields::Submit, "Submit", false, false},
      {InputFields::Reset, "Reset", false, false},  {InputFields::File, "", false, false},
  };
  for (const auto& c : cases) {
    InputFields f;
    f.value = QStringLiteral("kept");
    f.chooseType(c.type);
    EXPECT_EQ(f.value, QLatin1String(c.value)) << c.type;
    EXPECT_EQ(InputFields::dimensionsEnabled(c.type), c.dimensions) << c.type;
    EXPECT_EQ(InputFields::checkedEnabled(c.type), c.checked) << c.type;
  }
}

TEST(SimpleElements, InputFillsFromTheSelectedElement) {
  // The type in small letters has to match the word CHECKBOX. VALUE stands after TYPE here, so it
  // fills the value that chooseType has just cleared.
  InputFields f = FillInput(attributesOf(
      SimpleDialog::Input, "<INPUT TYPE=\"checkbox\" NAME=\"two words\" VALUE=\"on\" SIZE=10,2 MAXLENGTH=5 CHECKED>"));
  EXPECT_EQ(f.type, InputFields::CheckBox);
  EXPECT_EQ(f.name, QStringLiteral("two words"));
  EXPECT_EQ(f.value, QStringLiteral("on"));
  EXPECT_EQ(f.length, QStringLiteral("10"));
  EXPECT_EQ(f.width, QStringLiteral("2"));
  EXPECT_EQ(f.maxLength, QStringLiteral("5"));
  EXPECT_TRUE(f.checked);

  // A VALUE before TYPE is kept; without one, the type gives its value.
  EXPECT_EQ(FillInput(attributesOf(SimpleDialog::Input, "<INPUT VALUE=\"Go on\" TYPE=SUBMIT>")).value,
            QStringLiteral("Go on"));
  // No VALUE was read, so the caption from chooseType stays.
  EXPECT_EQ(FillInput(attributesOf(SimpleDialog::Input, "<INPUT TYPE=SUBMIT NAME=s>")).value, QStringLiteral("Submit"));
  // SIZE without a comma fills nothing; an unknown type is passed over.
  f = FillInput(attributesOf(SimpleDialog::Input, "<INPUT TYPE=image SIZE=10 CHECKED=x>"));
  // IMAGE is not among the eight words, so type keeps its default.
  EXPECT_EQ(f.type, InputFields::Text);
  EXPECT_EQ(f.length, QString());
  EXPECT_TRUE(f.checked);
  // A bare word ends the reading: what follows keeps its default.
  f = FillInput(attributesOf(SimpleDialog::Input, "<INPUT NAME=a readonly VALUE=b>"));
  // NAME stands before the bare word and has been read by then; VALUE=b stands behind it and is
  // lost.
  EXPECT_EQ(f.name, QStringLiteral("a"));
  EXPECT_EQ(f.value, QString());
}

TEST(SimpleElements, OtherDialogsFillFromTheSelectedElement) {
  // Names in small letters have to fill as well, although FillSelect compares with capitals.
  // multiple is a bare word like readonly above, but it is the flag word of the Select row, and
  // the attributes after it are still read.
  const SelectFields s = FillSelect(attributesOf(SimpleDialog::Select, "<select multiple name=\"s\" size=4 align=Bottom>"));
  EXPECT_TRUE(s.multiple);
  EXPECT_EQ(s.name, QStringLiteral("s"));
  EXPECT_EQ(s.rows, QStringLiteral("4"));
  EXPECT_EQ(s.align, QStringLiteral("Bottom"));

  const TextAreaFields t =
      FillTextArea(attributesOf(SimpleDialog::TextArea, "<TEXTAREA NAME=\"n\" ROWS=2 COLS=9>\r\na\r\nb\r\n</TEXTAREA>"));
  EXPECT_EQ(t.name, QStringLiteral("n"));
  EXPECT_EQ(t.cols, QStringLiteral("9"));
  EXPECT_EQ(t.defaultValue, QStringLiteral("a\r\nb"));  // no break after the last line

  // METHOD compares without its quotes; any other method is Get.
  for (const auto& [tag, post] : {std::pair{"<FORM METHOD=\"POST\" ACTION=\"a b\">", true},
                                  std::pair{"<FORM METHOD=post>", true}, std::pair{"<FORM METHOD=GET>", false},
                                  std::pair{"<FORM METHOD=PUT>", false}}) {
    const FormFields f = FillForm(attributesOf(SimpleDialog::Form, tag));
    EXPECT_EQ(f.post, post) << tag;
  }
  EXPECT_EQ(FillForm(attributesOf(SimpleDialog::Form, "<FORM METHOD=\"POST\" ACTION=\"a b\">")).address,
            QStringLiteral("a b"));

  // The type comes back in the dialog's spelling whatever the case in the tag, with quotes or
  // without; other is no known type and falls to Submit.
  for (const auto& [tag, type] : {std::pair{"<BUTTON TYPE=button>", "Button"}, std::pair{"<BUTTON TYPE=\"RESET\">", "Reset"},
                                  std::pair{"<BUTTON TYPE=other DISABLED>", "Submit"}}) {
    EXPECT_EQ(FillButton(attributesOf(SimpleDialog::Button, tag)).type, QLatin1String(type)) << tag;
  }
  EXPECT_TRUE(FillButton(attributesOf(SimpleDialog::Button, "<BUTTON TYPE=other DISABLED>")).disabled);

  FrameFields fr = FillFrame(
      attributesOf(SimpleDialog::Frame, "<FRAME SRC=\"a.htm\" MARGINWIDTH=3 SCROLLING=\"Yes\" NORESIZE FRAMEBORDER=no>"));
  EXPECT_EQ(fr.source, QStringLiteral("a.htm"));
  EXPECT_EQ(fr.marginWidth, QStringLiteral("3"));
  // The tag has no MARGINHEIGHT, so the placeholder stays, and BuildFrame would leave the
  // attribute out again.
  EXPECT_EQ(fr.marginHeight, QLatin1String(FrameFields::kDefault));
  EXPECT_EQ(fr.scrolling, QStringLiteral("Yes"));
  EXPECT_FALSE(fr.resize);
  EXPECT_FALSE(fr.border);
  // NO is the one value that takes the border away; 1 leaves the default true.
  EXPECT_TRUE(FillFrame(attributesOf(SimpleDialog::Frame, "<FRAME SRC=a FRAMEBORDER=1>")).border);

  // Other options keep their values as written, quotes and blanks included.
  const FrameSetFields fs =
      FillFrameSet(attributesOf(SimpleDialog::FrameSet, "<FRAMESET ROWS=\"*,2*\" border=0 onload=\"go(1, 2)\">"));
  // ROWS in the tag switches the direction, while cols keeps its default text.
  EXPECT_FALSE(fs.columns);
  EXPECT_EQ(fs.rows, QStringLiteral("*,2*"));
  EXPECT_EQ(fs.cols, QStringLiteral("20%,*"));
  // The names come back in capitals, the values in their own case. Neither the comma nor the blank
  // in go(1, 2) may split the value.
  EXPECT_EQ(fs.other, QStringLiteral("BORDER=0\r\nONLOAD=\"go(1, 2)\""));
}

}  // namespace
