/*
 * Turns an HTML tag name into an entry number and an entry number into its description, in two
 * separate steps. Both read one constant table built on first use: entryOf goes through a hash
 * made from the table's names, while text indexes the table by number less one. The two agree as
 * long as the rows stand in number order without gaps, since no code compares a row's number with
 * its place. Zero means "no entry" on both sides: entryOf returns it for an unknown name and text
 * answers it with an empty string, so the calls can be chained without a test between them.
 */
#include "editor/TagTipTexts.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace {

// One row of the table: a description and the tag names that lead to it. A row may carry several
// names, as the heading row does with six, so there are more names than rows.
struct Entry {
  // One more than the row's position in the table. entryOf hands out this value but text finds the
  // row by position, so a row put in the middle means renumbering those after it; otherwise a tag
  // would get its neighbour's description.
  int number;
  // Spelled in upper case, because entryOf upper-cases its argument and then looks for an exact
  // match; a lower-case name here could not be found. The angle brackets are left out, but the
  // exclamation mark of "!--" and "!DOCTYPE" belongs to the name.
  QStringList names;
  // Points at a string literal, which lasts as long as the program, so the row owns nothing and
  // has nothing to free.
  const char* text;
};

// The label wraps the texts; they hold no line breaks of their own.
const std::vector<Entry>& entries() {
  // Built when entries() is first called and initialized once even if two threads arrive together.
  // Being local, it does not depend on the order in which global objects of different source files
  // are constructed. Number 1 sits at position 0 and number 81 at position 80; a new tag is
  // easiest added at the end with the next number, which leaves the existing numbers valid.
  static const std::vector<Entry> table = {
    {1, {"!--"}, "<!-- Insert a comment between these braces. -->"},
    {2, {"!DOCTYPE"}, "<!DOCTYPE> is used to define what the document is.  The current HTML DOCTYPE is:  <!DOCTYPE HTML PUBLIC "},
    {3, {"A"}, "<A HREF=reference NAME=name TARGET=window> defines a Hyperlink."},
    {4, {"ADDRESS"}, "<ADDRESS> The marked text between ADDRESS tags defines someone's address."},
    {5, {"APPLET"}, "For more information on the <APPLET> tag, see Tessarin Help."},
    {6, {"AREA"}, "<AREA ALT=text COORDS=coords HREF=url SHAPE=shape-type TARGET=window> defines an image map area."},
    {7, {"B"}, "<B> Renders marked text in bold."},
    {8, {"BASE"}, "<BASE HREF=url TARGET=window> allows you to define a default target for hyperlinks."},
    {9, {"BASEFONT"}, "<BASEFONT COLOR=color NAME=fontname SIZE=value> defines the default font used in the document."},
    {10, {"BGSOUND"}, "<BGSOUND LOOP=n URL=url> plays sound url n times.  Works with Wave, .AU, and MIDI Formats."},
    {11, {"BIG"}, "<BIG> makes text one size larger."},
    {12, {"BLOCKQUOTE"}, "<BLOCKQUOTE> adds a gutter on either side of the marked text."},
    {13, {"BODY"}, "<BODY ALINK=color BACKGROUND=url BGCOLOR=color BGPROPERTIES=FIXED LEFTMARGIN=n LINK=color TEXT=color TOPMARGIN=n VLINK=color> defines the body of your document."},
    {14, {"BR"}, "<BR CLEAR=NONE|LEFT|RIGHT|ALL> effectively is the same as the ENTER key.  It adds a carriage return/line feed to your document."},
    {15, {"CAPTION"}, "<CAPTION ALIGN=CENTER|LEFT|RIGHT VALIGN=TOP|MIDDLE|BOTTOM> defines the marked text as a caption for a table."},
    {16, {"CENTER"}, "<CENTER> displays the marked text centered on the screen."},
    {17, {"CITE"}, "<CITE> causes the marked text to be displayed in book citation form, usually a fixed width font."},
    {18, {"CODE"}, "<CODE> displays the marked text as a code sample."},
    {19, {"COL"}, "<COL ALIGN=LEFT|CENTER|RIGHT SPAN=n> creates a column in a table."},
    {20, {"COLGROUP"}, "<COLGROUP HALIGN=LEFT|CENTER|RIGHT SPAN=n VALIGN=TOP|MIDDLE|BOTTOM WIDTH=n> sets the properties of one or more columns in a table."},
    {21, {"COMMENT"}, "<COMMENT> comments text.  This in an Obsolete tag.  Please use <!-- Comment --> instead."},
    {22, {"DD"}, "<DD> defines a new definition in a definition list."},
    {23, {"DFN"}, "<DFN> displays marked text as a definition, suitable for first appearence in the document"},
    {24, {"DIR"}, "<DIR> defines a new list displayed in the directory listing style.  Typically rendered similarily to the <UL> style."},
    {25, {"DIV"}, "<DIV> defines a new document division.  See Tessarin Help for more information."},
    {26, {"DL"}, "<DL> creates a new definition list."},
    {27, {"DT"}, "<DT> defines a definition list term."},
    {28, {"EM"}, "<EM> emphasizes the marked text, usually in italics."},
    {29, {"EMBED"}, "<EMBED HEIGHT=n SRC=url WIDTH=n> embeds an object into your document.  The end user must have a program to display and/or execute this object in order to see it."},
    {30, {"FONT"}, "<FONT COLOR=color FACE=name SIZE=n> displays the marked text in a new font."},
    {31, {"FORM"}, "<FORM ACTION=url METHOD=GET|POST TARGET=window> marks the beginning and end of a new form. "},
    {32, {"FRAME"}, "<FRAME SRC=url ALIGN=LEFT|CENTER|RIGHT|TOP|BOTTOM FRAMEBORDER=1|0 MARGINHEIGHT=height MARGINWIDTH=width NAME=name NORESIZE SCROLLING=YES|NO|AUTO> creates a new frame in a document."},
    {33, {"FRAMESET"}, "<FRAMESET COLS=colwidths FRAMEBORDER=1|0 FRAMESPACING=spacing ROWS=rowheights> creates a new frameset.  All FRAMEs must be enclosed in a FRAMESET."},
    {34, {"HEAD"}, "<HEAD> marks an HTML document heading."},
    {35, {"H1", "H2", "H3", "H4", "H5", "H6"}, "<Hn ALIGN=LEFT|CENTER|RIGHT> marks text with a heading of style n.  n can be a number from 1 to 6."},
    {36, {"HR"}, "<HR> defines a horizontal line rule.  More details are available in Tessarin Help."},
    {37, {"HTML"}, "<HTML> and </HTML> tags define where an HTML document exists and must begin and end any HTML document."},
    {38, {"I"}, "<I> causes text to be rendered in italic format."},
    {39, {"IFRAME"}, "<IFRAME ALIGN=LEFT|CENTER|RIGHT|TOP|BOTTOM FRAMEBORDER=1|0 HEIGHT=height MARGINHEIGHT=height MARGINWIDTH=width NAME=name SCROLLING=YES|NO|AUTO SRC=url WIDTH=width> creates a new floating frame.  Internet Explorer 3.0 only."},
    {40, {"IMG"}, "<IMG SRC=url ALT=text ALIGN=TOP|MIDDLE|BOTTOM> inserts an image into a document.  Many options are available for this tag.  See Tessarin Help."},
    {41, {"INPUT"}, "<INPUT TYPE=TEXT|TEXTAREA|PASSWORD|CHECKBOX|RADIO|SUBMIT|RESET|FILE|HIDDEN|IMAGE|BUTTON NAME=name SIZE=size CHECKED MAXLENGTH=length VALUE=value> adds an input item to a form."},
    {42, {"ISINDEX"}, "<ISINDEX ACTION=url PROMPT=prompt> defines the current document as a search page.  Not available on all servers, and is server dependant."},
    {43, {"KBD"}, "<KBD> marks text to be entered into the keyboard.  Rendered bold and fixed width."},
    {44, {"LI"}, "<LI TYPE=type> defines a list item in any type of list."},
    {45, {"LINK"}, "<LINK HREF=url TYPE=type> establishes a hierarchical organization for navigating between documents."},
    {46, {"LISTING"}, "<LISTING> renders text in fixed width type.  This tag is obsolete.  Please use <PRE> or <CODE> instead."},
    {47, {"MAP"}, "<MAP NAME=name> defines a client side image map."},
    {48, {"MARQUEE"}, "<MARQUEE LOOP=n TYPE=type> marquees text across the screen."},
    {49, {"MENU"}, "<MENU> defines a list to be displayed in the menu style."},
    {50, {"META"}, "<META NAME=name CONTENT=content HTTP-EQUIV=httpequiv URL=url> provides extra information to the browser."},
    {51, {"NOBR"}, "<NOBR> renders text without line breaks."},
    {52, {"NOFRAMES"}, "<NOFRAMES> alerts browsers that don't support frames to display the text contained within these tags.  Browsers that support frames ignore the text between these tags."},
    {53, {"OBJECT"}, "For more information on the <OBJECT> tag, see Tessarin Help"},
    {54, {"OL"}, "<OL> defines an ordered list.  List items are listed with a number beside them"},
    {55, {"OPTION"}, "<OPTION SELECTED VALUE=value> defines an option item needed by some types of INPUT tags."},
    {56, {"P"}, "<P ALIGN=LEFT|CENTER|RIGHT> defines a new paragraph."},
    {57, {"PARAM"}, "For more information on the <PARAM> tag, see Tessarin Help."},
    {58, {"PLAINTEXT"}, "<PLAINTEXT> marks text as plain.  This tag is obsolete.  Instead of using PLAINTEXT, close your tags."},
    {59, {"PRE"}, "<PRE> renders text and spaces exactly how they appear."},
    {60, {"S"}, "<S> strikes text through."},
    {61, {"SAMP"}, "<SAMP> renders text as a sample, typically in a small font."},
    {62, {"SCRIPT"}, "<SCRIPT> defines an ActiveX script within a document."},
    {63, {"SELECT"}, "<SELECT NAME=name SIZE=size> defines an listbox or dropdown listbox."},
    {64, {"SMALL"}, "<SMALL> renders text in one size smaller."},
    {65, {"SPAN"}, "<SPAN STYLE=style> displays text according to the style sheet specifacation in style."},
    {66, {"STRIKE"}, "<STRIKE> renders text in strikethrough."},
    {67, {"STRONG"}, "<STRONG> renders text usually in bold."},
    {68, {"SUB"}, "<SUB> renders text in subscript."},
    {69, {"SUP"}, "<SUP> renders text in superscript."},
    {70, {"TABLE"}, "<TABLE> defines a table.  See Tessarin Help for all the options this tag has."},
    {71, {"TD"}, "<TD> defines a table cell.  See Tessarin Help for all this tag's options."},
    {72, {"TEXTAREA"}, "<TEXTAREA COLS=n NAME=name ROWS=n> creates a box of text for the user to type in."},
    {73, {"TH"}, "<TH> creates a table row acting as a header."},
    {74, {"TITLE"}, "<TITLE> defines a title for the document."},
    {75, {"TR"}, "<TR> creates a table row.  See Tessarin Help for more information."},
    {76, {"TT"}, "<TT> defines text as teletype."},
    {77, {"U"}, "<U> underlines marked text."},
    {78, {"UL"}, "<UL> creates an unordered, bulleted list."},
    {79, {"VAR"}, "<VAR> defines a placeholder for a variable.  Usually italic."},
    {80, {"WBR"}, "<WBR> defines a soft line break."},
    {81, {"XMP"}, "<XMP> defines text as an example.  This tag is obsolete.  Use <SAMP> instead."},
  };
  // Callers share the one table by reference; it stays valid until the program's static objects
  // are destroyed.
  return table;
}

}  // namespace

namespace TagTipTexts {

// Expects the bare name, without brackets or attributes: "h2" is found as "H2" and gives 35, while
// "<B>", "/B" and an empty name give 0.
int entryOf(const QString& name) {
  // Filled once by the lambda on the first call and constant from then on, so later calls just
  // read it and the table is not searched again.
  static const QHash<QString, int> byName = [] {
    QHash<QString, int> h;
    // Gives each name a key of its own, so the heading row adds six keys that share the value 35.
    // QHash::insert replaces the value of an existing key: were a name listed in two rows, the
    // later row would win.
    for (const Entry& e : entries())
      for (const QString& n : e.names) h.insert(n, e.number);
    return h;
  }();
  // The default of 0 cannot be mistaken for a row, because the numbering starts at 1.
  return byName.value(name.toUpper(), 0);
}

// Finds the row by position, without a search: entry 7 reads position 6, the B row, and entry 35
// reads position 34, the heading row.
QString text(int entry) {
  // Has to come before the subtraction below: entry 0 would become -1, which turns into a huge
  // index as a size_t, and the vector's operator[] does not check its range. The upper bound is
  // the table's own size, so a row added at the end is reachable without a change here.
  if (entry < 1 || entry > static_cast<int>(entries().size())) return {};
  return QString::fromUtf8(entries()[static_cast<size_t>(entry - 1)].text);
}

}  // namespace TagTipTexts
