/*
 * Builds the table of tag commands once, on first use, and runs its rows. A caller's item name and
 * index are looked up in the table, and the row found decides the path: a window row goes straight
 * to the hooks, while the others need an active document with an edit box. For those, the row's
 * category and item select an override, which replaces the default steps when it is set; otherwise
 * the steps go to the box in order. A cue card may follow the insertion. The table never changes
 * after it is built, so rows can be handed out by pointer.
 */
#include "editor/TagCommands.h"

#include "editor/TagHooks.h"
#include "editor/TagInsertion.h"
#include "editor/TagOverrides.h"
#include "frame/shared/AppState.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"

namespace {

using Kind = TagCommand::Kind;

// The table builder uses these constants, so the first call for the table must come after this
// file's static initialization.
const QString kQ = QStringLiteral("\"");
const QString kSampleDate = QStringLiteral("Sun, 01 Jan 2000 00:00:00 PST");

// Gives the tag's inside without angle brackets: Expires and a date become META
// HTTP-EQUIV="Expires" CONTENT="the date". Neither value is escaped, so a quote mark in one would
// end its attribute early.
QString metaEquiv(const QString& name, const QString& content) {
  return QStringLiteral("META HTTP-EQUIV=") + kQ + name + kQ + QStringLiteral(" CONTENT=") + kQ + content + kQ;
}

// The line break stands inside the tag, before its ">".
QString scriptTag(const QString& language) {
  return QStringLiteral("SCRIPT LANGUAGE=") + kQ + language + kQ + QStringLiteral("\r\n");
}

std::vector<TagStep> paired(const QString& text) { return {{TagRoutine::Paired, text}}; }
// One step per text, kept in the order given, which is the order of insertion. An opening and a
// closing tag are two separate steps here, whereas a paired row hands over one name in one step.
std::vector<TagStep> shorts(std::initializer_list<QString> texts) {
  std::vector<TagStep> steps;
  for (const QString& t : texts) steps.push_back({TagRoutine::Short, t});
  return steps;
}
std::vector<TagStep> entity(const QString& name) { return {{TagRoutine::Entity, name}}; }

// Kind is left at Insert and window empty; rows that need something else change the result
// afterwards. The default card of -1 means no cue card, since 0 is a real card number.
TagCommand row(QString menuItem, int index, QString caption, QString menuPath, QString category, QString item,
               std::vector<TagStep> steps, int card = -1) {
  TagCommand c;
  c.menuItem = std::move(menuItem);
  c.index = index;
  c.caption = std::move(caption);
  c.menuPath = std::move(menuPath);
  c.category = std::move(category);
  c.item = std::move(item);
  c.steps = std::move(steps);
  c.card = card;
  return c;
}

TagCommand windowRow(QString menuItem, int index, QString caption, QString menuPath, QString window) {
  // Category, item and steps stay empty because a window row returns from RunTagCommand before any
  // of them is read.
  TagCommand c = row(std::move(menuItem), index, std::move(caption), std::move(menuPath), {}, {}, {});
  c.kind = Kind::OpenWindow;
  c.window = std::move(window);
  return c;
}

// Rows are appended in menu order: the literal list, the document type, the two numbered groups,
// then the rest. A new row belongs where its menu entry stands, not simply at the end.
std::vector<TagCommand> buildTable() {
  // These names serve both as menu paths and as override categories. The two can differ: the
  // definition rows sit in the List menu but read their overrides from "List\Definition". A
  // changed string therefore alters the menu, the override lookup, or both.
  const QString doc = QStringLiteral("Document");
  const QString head = QStringLiteral("Document\\Head");
  const QString meta = QStringLiteral("Document\\Head\\Meta Tags");
  const QString style = QStringLiteral("Style");
  const QString para = QStringLiteral("Paragraph");
  const QString list = QStringLiteral("List");
  const QString def = QStringLiteral("List\\Definition");
  const QString form = QStringLiteral("Form");
  const QString table = QStringLiteral("Table");
  const QString frame = QStringLiteral("Frame");
  const QString chars = QStringLiteral("Special Characters");
  const QString actx = QStringLiteral("ActiveX");

  // The first five rows have an empty category, so they have no override and insert their default
  // tag each time. Item names are lookup keys, compared exactly with case, so renaming one means
  // changing its callers too.
  std::vector<TagCommand> t = {
      row("tag_bold", -1, "&Bold", "", "", "", paired("b")),
      row("tag_italic", -1, "&Italic", "", "", "", paired("i")),
      row("tag_underline", -1, "&Underline", "", "", "", paired("u")),
      row("format_strike", -1, "&Strikethrough", "", "", "", paired("STRIKE")),
      row("tag_tt", -1, "&Typewriter", "", "", "", paired("tt")),

      windowRow("format_document", -1, "&Document...", doc, "DocDlg"),
      row("tag_html", -1, "&Html", doc, doc, "HTML", paired("html"), 0),
      row("tag_head", -1, "&Head", head, head, "Head", paired("head"), 0),
      row("tag_base", -1, "&Base", head, head, "Base", shorts({"BASE HREF="})),
      row("tag_isindex", -1, "&Is Index", head, head, "Is Index", shorts({"isindex"})),
      row("tag_link", -1, "&Link", head, head, "Link", shorts({"link"})),
      row("meta_tag", -1, "&Meta Tag", meta, meta, "Meta Tag", shorts({"meta name= http-equiv= content="})),
      row("meta_docexpire", -1, "&Document Expiration", meta, meta, "Document Expiration",
          shorts({metaEquiv("Expires", kSampleDate)})),
      row("meta_replyto", -1, "&Reply-To Address", meta, meta, "Reply-To Address",
          shorts({metaEquiv("Reply-To", "webmaster@example.com")})),
      row("meta_keywords", -1, "&Keywords", meta, meta, "Keywords",
          shorts({metaEquiv("Keywords", "Keywords, are, seperated, by, commas")})),
      row("meta_bulletins", -1, "&Bulletins", meta, meta, "Bulletins",
          shorts({metaEquiv("Bulletin-Text", "Tessarin Rocks!!!"), metaEquiv("Bulletin-Date", kSampleDate)})),
      row("meta_autorefresh", -1, "&Auto-Refresh", meta, meta, "Auto-Refresh",
          shorts({metaEquiv("Refresh", "0; http://www.example.com/")})),
      row("tag_title", -1, "&Title", doc, doc, "Title", paired("title"), 0),
      row("tag_body", -1, "&Body", doc, doc, "Body", paired("body"), 0),
      row("tag_basefont", -1, "B&asefont", doc, doc, "Basefont", shorts({"BASEFONT SIZE=3"}), 0),
  };

  // The text carries its own angle brackets and line break because it is put into the box raw. The
  // Short routine named in the step is not consulted on that path.
  TagCommand docType = row("doc_type", -1, "Document T&ype Declaration", doc, doc, "Document Type Declaration",
                           {{TagRoutine::Short, QStringLiteral("<!DOCTYPE HTML PUBLIC ") + kQ +
                                                    QStringLiteral("-//W3C//DTD HTML 3.2 FINAL//EN") + kQ +
                                                    QStringLiteral(">\r\n")}},
                           0);
  // Must be set before the row is copied into the table. Left as Insert, the finished declaration
  // would go through shortTag at the caret.
  docType.kind = Kind::DocumentStart;
  t.push_back(docType);

  // The index counts from 0 and the heading from 1. For i = 2 the caption is "&3", the tag is H3
  // and the override item is "2", so an override is stored under the index, not under the
  // heading's number.
  for (int i = 0; i < 6; ++i) {
    // Only the two ends get a description. The 0 and 5 here must follow the loop's limit if it
    // changes.
    const QString caption = i == 0   ? QStringLiteral("&1 (Largest)")
                            : i == 5 ? QStringLiteral("&6 (Smallest)")
                                     : QStringLiteral("&%1").arg(i + 1);
    t.push_back(row("heading_size", i, caption, "Heading", "Heading", QString::number(i),
                    paired(QStringLiteral("H%1").arg(i + 1)), 1));
  }
  // Same numbering as the headings, but the scale runs the other way: 1 is the smallest size and 7
  // the largest. For i = 6 the row inserts FONT SIZE=7 and reads item "6".
  for (int i = 0; i < 7; ++i) {
    const QString caption = i == 0   ? QStringLiteral("&1 (Smallest)")
                            : i == 6 ? QStringLiteral("&7 (Largest)")
                                     : QStringLiteral("&%1").arg(i + 1);
    t.push_back(row("font_size", i, caption, "Font Size", "Font Size", QString::number(i),
                    paired(QStringLiteral("FONT SIZE=%1").arg(i + 1)), 1));
  }

  // Indexes here are keys, not positions: the inserted and deleted text rows use 1 and 2, and
  // asking for 0 finds nothing. Most Form and Table rows leave the category empty and so have no
  // override. In the list rows the steps open the list, add a first item tag and close the list,
  // as in ul, li, /ul.
  const std::vector<TagCommand> rest = {
      row("tag_emphasis", -1, "&Emphasis", style, style, "Emphasis", paired("em")),
      row("tag_strong", -1, "&Strong", style, style, "Strong", paired("strong")),
      row("tag_sample", -1, "S&ample", style, style, "Sample", paired("samp")),
      row("tag_code", -1, "&Code", style, style, "Code", paired("code")),
      row("tag_kbd", -1, "&Keyboard", style, style, "Keyboard", paired("kbd")),
      row("tag_var", -1, "&Variable", style, style, "Variable", paired("var")),
      row("tag_dfn", -1, "&Definition", style, style, "Definition", paired("dfn")),
      row("tag_cite", -1, "C&itation", style, style, "Citation", paired("cite")),
      row("tag_address", -1, "&Address", style, style, "Address", paired("address")),
      row("tag_preform", -1, "&Preformatted", style, style, "Preformatted", paired("pre")),
      // Blockquote reads the item "Quoted" and Quoted the item "Q".
      row("tag_blockquote", 0, "Bloc&kquote", style, style, "Quoted", paired("blockquote")),
      row("tag_blockquote", 1, "&Quoted", style, style, "Q", paired("q")),
      row("tag_blockquote", 2, "Acrony&m", style, style, "Acronym", paired("acronym")),
      row("tag_listing", -1, "&Listing", style, style, "Listing", paired("listing")),
      row("tag_blink", -1, "&Blink", style, style, "Blink", paired("blink")),
      row("tag_marquee", -1, "&Marquee", style, style, "Marquee", paired("marquee")),
      row("tag_big", -1, "B&ig", style, style, "Big", paired("big")),
      row("tag_small", -1, "S&mall", style, style, "Small", paired("small")),
      row("tag_sub", -1, "S&ubscript", style, style, "Subscript", paired("sub")),
      row("tag_sup", -1, "Superscrip&t", style, style, "Superscript", paired("sup")),

      row("para_left", -1, "Le&ft", para, para, "Left", shorts({"DIV ALIGN=LEFT", "/DIV"})),
      row("tag_center", -1, "&Center", para, para, "Center", shorts({"DIV ALIGN=CENTER", "/DIV"})),
      row("para_right", -1, "&Right", para, para, "Right", shorts({"DIV ALIGN=RIGHT", "/DIV"})),
      row("tag_para", -1, "&Paragraph", para, para, "Paragraph", shorts({"P"})),
      row("tag_br", 0, "&Line Break", para, para, "Line Break", shorts({"br"})),
      row("tag_br", 1, "&Horizontal Line", para, para, "Horizontal Line", shorts({"hr"})),
      row("para_nobreak", -1, "N&o Break", para, para, "No Break", paired("nobr")),
      row("tag_nbsp", -1, "&Non-Breaking Space", para, para, "Non-Breaking Space", entity("nbsp")),
      row("tag_insdel", 1, "&Inserted Text", para, para, "Inserted Text", shorts({"INS CITE= DATETIME=", "/INS"})),
      row("tag_insdel", 2, "&Deleted Text", para, para, "Deleted Text", shorts({"DEL CITE= DATETIME=", "/DEL"})),

      row("tag_li", -1, "&List Item", list, list, "List Item", paired("li")),
      row("tag_ul", -1, "&Bulleted List", list, list, "Bulleted List", shorts({"ul", "li", "/ul"})),
      row("tag_ol", -1, "&Numbered List", list, list, "Numbered List", shorts({"ol", "li", "/ol"})),
      row("tag_menu", -1, "&Menu List", list, list, "Menu List", shorts({"menu", "li", "/menu"})),
      row("tag_dir", -1, "&Directory List", list, list, "Directory List", shorts({"dir", "li", "/dir"})),
      row("tag_dl", -1, "&Definition List", list, def, "Definition List", shorts({"dl", "dt", "dd", "/dl"})),
      row("tag_dt", -1, "&Term", list, def, "Term", shorts({"dt"})),
      row("tag_dd", -1, "&Definition", list, def, "Definition", shorts({"dd"})),

      windowRow("tag_moreforms", 0, "&Button...", form, "ButtonDlg"),
      row("tag_moreforms", 1, "&Non-Selected Listbox Item", form, "", "", paired("option")),
      row("tag_moreforms", 2, "S&elected Listbox Item", form, "", "", shorts({"option selected", "/option"})),
      row("tag_moreforms", 3, "Fi&eldset", form, "", "", paired("fieldset")),
      row("tag_moreforms", 4, "&Legend", form, "", "",
          shorts({QStringLiteral("legend align=") + kQ + QStringLiteral("LEFT") + kQ, "/legend"})),

      windowRow("format_table_table", -1, "T&able...", table, "TableDlg"),
      row("fomat_table_caption", -1, "Table &Caption", table, "", "", paired("CAPTION")),
      row("format_table_header", -1, "&Header", table, "", "", paired("TH")),
      row("format_table_row", -1, "&Row", table, "", "", paired("TR")),
      row("format_table_moretables", 0, "&Data Cell", table, "", "", paired("TD")),
      row("format_table_moretables", 1, "Column &Group", table, "", "", shorts({"colgroup span=1 width=1"})),

      windowRow("format_frame_set", -1, "Frame &Set...", frame, "FrameSet"),
      windowRow("format_frame_frame", -1, "Fra&me...", frame, "FrameDlg"),
      row("format_frame_noframes", -1, "&No Frames", frame, "", "", paired("NOFRAMES")),

      // "Ampresand" is the item's name as stored.
      row("char_and", -1, "&&", chars, chars, "Ampresand", entity("amp")),
      row("char_copy", -1, QStringLiteral("&\u00A9"), chars, chars, "Copyright", entity("copy")),
      row("char_great", -1, "&>", chars, chars, "Greater", entity("gt")),
      row("char_less", -1, "&<", chars, chars, "Less", entity("lt")),
      row("char_quote", -1, "&\"", chars, chars, "Quote", entity("quot")),
      row("char_reg", -1, QStringLiteral("&\u00AE"), chars, chars, "Registered", entity("reg")),

      row("actx_vb", -1, "&VBScript Script", actx, actx, "VBScript", shorts({scriptTag("VBScript"), "/SCRIPT"})),
      row("actx_java", -1, "&JavaScript Script", actx, actx, "JavaScript",
          shorts({scriptTag("JavaScript"), "/SCRIPT"})),
      // The Object command has an override item of its own; reading the
      // VBScript Script item made one override change both commands.
      row("actx_object", -1, "&Object", actx, actx, "Object",
          shorts({"OBJECT CLASSID= CODEBASE=", "PARAM NAME= VALUE=", "/OBJECT"})),
  };
  // Comes after both loops so that the headings and font sizes keep their place ahead of the Style
  // rows.
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

// Order matters, since each step works on the box as the step before left it. The bulleted list
// makes three shortTag calls, with "ul", "li" and "/ul". An empty list of steps changes nothing.
void runSteps(richtext::RichTextBox& box, const AppState& state, const std::vector<TagStep>& steps) {
  for (const TagStep& step : steps) {
    // There is no default case, so a routine added to the enum inserts nothing until it gets a
    // case here.
    switch (step.routine) {
      case TagRoutine::Paired: TagInsertion::pairedTag(box, state, step.text); break;
      case TagRoutine::Short: TagInsertion::shortTag(box, state, step.text); break;
      case TagRoutine::Entity: TagInsertion::entity(box, state, step.text); break;
    }
  }
}

}  // namespace

const std::vector<TagCommand>& TagCommandTable() {
  // The language guarantees a single build even if two threads make the first call together. The
  // reference stays good until the program's static objects are destroyed.
  static const std::vector<TagCommand> table = buildTable();
  return table;
}

// Both name and index must match. "heading_size" with the default index of -1 gives nullptr,
// because its rows are 0 to 5. On duplicates the first row wins, so a second row with the same
// pair could not be reached by name.
const TagCommand* FindTagCommand(const QString& menuItem, int index) {
  for (const TagCommand& c : TagCommandTable())
    if (c.menuItem == menuItem && c.index == index) return &c;
  // The pointer returned above is into the shared table, so the caller must not delete it.
  return nullptr;
}

bool RunTagCommand(TessarinApp& app, const TagHooks& hooks, const QString& menuItem, int index) {
  const TagCommand* command = FindTagCommand(menuItem, index);
  // The null test comes first, so an unknown command gives false and its row is never
  // dereferenced.
  return command && RunTagCommand(app, hooks, *command);
}

bool RunTagCommand(TessarinApp& app, const TagHooks& hooks, const TagCommand& command) {
  // Decided before the document is looked up, so a window command gets this far with no document
  // open. The hook's own result is returned, and no cue card follows.
  if (command.kind == Kind::OpenWindow) return hooks.open(command.window, app);

  DocumentWindow* doc = app.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  // Leaves before any override is read or card shown, so a failed call changes nothing in the
  // editor.
  if (!box) return false;

  // A row without a category gets "0" in place of a stored value, and ReadTagOverride is not
  // called for it. The override is asked for on each run rather than kept in the table.
  const QString override =
      command.category.isEmpty() ? QStringLiteral("0") : ReadTagOverride(command.category, command.item);
  const bool overridden = IsTagOverride(override);

  // Tested ahead of the plain override case because an override of the declaration must also go to
  // the start of the text, not to the caret.
  if (command.kind == Kind::DocumentStart) {
    // The caret goes back to the same offset, not along with the text it
    // was in: the declaration pushes that text on.
    const int caret = box->SelStart();
    // The old offset has to be saved before this call, which overwrites it.
    box->setSelStart(0);
    if (overridden)
      TagInsertion::customTag(*box, app.state(), override);
    else
      box->setSelText(command.steps.front().text);
    box->setSelStart(caret);
  } else if (overridden) {
    // The override replaces the whole list of steps, not just one: an overridden bulleted list
    // makes a single customTag call instead of three shortTag calls.
    TagInsertion::customTag(*box, app.state(), override);
  } else {
    runSteps(*box, app.state(), command.steps);
  }

  // Compares with 0 because card 0 is in use, for instance by the Html and Title rows. The hook
  // may be unset, and then the card is skipped.
  if (command.card >= 0 && app.state().beginner && hooks.showCueCard) hooks.showCueCard(app, command.card);
  // Reports that the insertion was carried out, whether or not a card was shown.
  return true;
}
