/*
 * Turns eight kinds of HTML element into dialog fields and back again. The row from
 * SimpleDialogSpec says how a selected element is read; its token attributes go through a Fill
 * function into a plain field struct, and the matching Build function makes the ElementText:
 * opening tag, content, closing tag. Table has no Fill function and starts from its defaults. An
 * attribute missing from the tag leaves the struct's default standing.
 */
#include "dialogs/SimpleElements.h"

#include <QStringList>
#include <vector>

namespace {

const QString kBreak = QStringLiteral("\r\n");

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// An empty head gives Source::None instead of Source::Selection; among the eight rows that is
// Table.
ElementDialogSpec spec(const char* name, const char* caption, const char* events, const char* head,
                       const char* flagWord, InsertMode mode, const char* element) {
  using Source = ElementDialogSpec::Source;
  ElementDialogSpec s = ElementDialogSpec::make(name, caption, events, *head ? Source::Selection : Source::None, mode,
                                                element);
  s.attributes.head = QLatin1String(head);
  s.attributes.flagWord = QLatin1String(flagWord);
  return s;
}

// The table of the eight, in the order of SimpleDialog.
std::vector<ElementDialogSpec> makeSpecs() {
  // SimpleDialog values index this list, here and in SimpleDialogSpec, so a row moved without its
  // enum value would hand a dialog its neighbour's data.
  std::vector<ElementDialogSpec> specs = {
      spec("DlgInput", "Input", "DL_INPUT", "{INPUT [", "CHECKED", InsertMode::Coloured, ""),
      spec("DlgSelect", "Listbox", "DL_SELECT", "{SELECT [", "MULTIPLE", InsertMode::Coloured, "SELECT"),
      spec("DlgTextArea", "Text Area", "DL_TEXTAREA", "{TEXTAREA [", "", InsertMode::Coloured, "TEXTAREA"),
      spec("DlgForm", "Form", "DL_FORM", "{FORM [", "", InsertMode::Coloured, "FORM"),
      spec("ButtonDlg", "Button", "DL_BUTTON", "{BUTTON [", "DISABLED", InsertMode::TagRoutines, "BUTTON"),
      spec("TableDlg", "Table", "DL_TABLE", "", "", InsertMode::Coloured, "TABLE"),
      spec("FrameDlg", "Frame", "DL_FRAME", "{FRAME [", "NORESIZE", InsertMode::TagRoutines, ""),
      spec("FrameSet", "Frame Set", "DL_FRAMESET", "{FRAMESET [", "", InsertMode::Uncoloured, "FRAMESET"),
  };
  // Set by index, as spec() has no parameter for it. FillTextArea is the one Fill function that
  // reads the element's content as well as its attributes.
  specs[static_cast<int>(SimpleDialog::TextArea)].attributes.textArea = true;
  for (SimpleDialog d : {SimpleDialog::Button, SimpleDialog::Frame})
    specs[static_cast<int>(d)].placement = ElementDialogSpec::Placement::WindowSystem;
  specs[static_cast<int>(SimpleDialog::Frame)].loadEventAfterCopy = true;
  return specs;
}

// The attribute's value without its quotes.
QString value(const TokenAttribute& a) { return Unquote(a.value); }

}  // namespace

const ElementDialogSpec& SimpleDialogSpec(SimpleDialog dialog) {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // dialog has to be one of the enum's values, as operator[] does no range check.
  static const std::vector<ElementDialogSpec> specs = makeSpecs();
  return specs[static_cast<size_t>(dialog)];
}

// --- Input field --------------------------------------------------------------------

QString InputFields::typeWord(int type) {
  // Indexed by the Type enum, so both have to keep the same order. FillInput searches the same
  // words to get from a word back to its type.
  static const char* const words[kTypes] = {"TEXT", "PASSWORD", "HIDDEN", "CHECKBOX",
                                            "RADIO", "SUBMIT", "RESET", "FILE"};
  return type >= 0 && type < kTypes ? QLatin1String(words[type]) : QString();
}

// Text keeps the value it finds, Submit and Reset put in their caption, and the other types clear
// it. FillInput therefore has to put back a value it read before the type.
void InputFields::chooseType(int newType) {
  type = newType;
  switch (newType) {
    case Text:
      break;
    case Submit:
      value = QStringLiteral("Submit");
      break;
    case Reset:
      value = QStringLiteral("Reset");
      break;
    default:
      value.clear();
  }
}

InputFields FillInput(const TokenAttributes& attributes) {
  InputFields f;
  bool valueRead = false;
  for (const TokenAttribute& a : attributes.list) {
    // The name alone ticks the box, so CHECKED and CHECKED=x do the same.
    if (a.name == QLatin1String("CHECKED")) {
      f.checked = true;
      continue;
    }
    const QString v = value(a);
    if (a.name == QLatin1String("TYPE")) {
      const QString word = v.toUpper();
      for (int t = 0; t < InputFields::kTypes; ++t) {
        // Compared in capitals, so checkbox matches CHECKBOX. A word that matches none of the
        // eight leaves type and value untouched.
        if (InputFields::typeWord(t) != word) continue;
        // A VALUE written before TYPE stays what it was.
        const QString kept = f.value;
        f.chooseType(t);
        // For VALUE="Go on" TYPE=SUBMIT, chooseType writes Submit and this puts Go on back. With
        // TYPE first, valueRead is still false here, and the VALUE branch replaces the caption
        // later.
        if (valueRead) f.value = kept;
      }
    } else if (a.name == QLatin1String("NAME")) {
      f.name = v;
    } else if (a.name == QLatin1String("VALUE")) {
      f.value = v;
      valueRead = true;
    } else if (a.name == QLatin1String("MAXLENGTH")) {
      f.maxLength = v;
    } else if (a.name == QLatin1String("SIZE")) {
      const qsizetype comma = v.indexOf(QLatin1Char(','));
      // Without a comma both fields stay as they were. The first comma splits: 10,2 gives length
      // 10 and width 2, and 10,2,3 would give width 2,3.
      if (comma >= 0) {
        f.length = v.left(comma);
        f.width = v.mid(comma + 1);
      }
    }
  }
  return f;
}

ElementText BuildInput(const InputFields& f) {
  QString tag = QStringLiteral("<INPUT TYPE=") + quoted(InputFields::typeWord(f.type)) + QStringLiteral(" NAME=") +
                quoted(f.name) + QStringLiteral(" VALUE=") + quoted(f.value);
  // Hidden writes its dimensions too, although dimensionsEnabled is false for it. Empty fields
  // leave the bare names, as in SIZE=, MAXLENGTH=.
  if (f.type == InputFields::Text || f.type == InputFields::Hidden || f.type == InputFields::Password)
    tag += QStringLiteral(" SIZE=") + f.length + QLatin1Char(',') + f.width + QStringLiteral(" MAXLENGTH=") +
           f.maxLength;
  // A tick can outlast a change of type, as chooseType does not clear it, so the type is asked
  // again before it is written.
  if (InputFields::checkedEnabled(f.type) && f.checked) tag += QStringLiteral(" CHECKED");
  return {tag + QLatin1Char('>'), {}, {}};
}

// --- List box -----------------------------------------------------------------------

SelectFields FillSelect(const TokenAttributes& attributes) {
  SelectFields f;
  for (const TokenAttribute& a : attributes.list) {
    if (a.name == QLatin1String("MULTIPLE"))
      f.multiple = true;
    else if (a.name == QLatin1String("NAME"))
      f.name = value(a);
    else if (a.name == QLatin1String("VALUE"))
      f.value = value(a);
    else if (a.name == QLatin1String("SIZE"))
      f.rows = value(a);
    else if (a.name == QLatin1String("ALIGN"))
      f.align = value(a);
  }
  return f;
}

ElementText BuildSelect(const SelectFields& f) {
  // MULTIPLE brings its own trailing blank, so leaving it out does not leave two blanks before
  // NAME.
  const QString tag = QStringLiteral("<SELECT ") + (f.multiple ? QStringLiteral("MULTIPLE ") : QString()) +
                      QStringLiteral("NAME=") + quoted(f.name) + QStringLiteral(" VALUE=") + quoted(f.value) +
                      QStringLiteral(" SIZE=") + f.rows + QStringLiteral(" ALIGN=") + f.align + QLatin1Char('>');
  return {tag, kBreak + kBreak, QStringLiteral("</SELECT>")};
}

// --- Text area ----------------------------------------------------------------------

TextAreaFields FillTextArea(const TokenAttributes& attributes) {
  TextAreaFields f;
  for (const TokenAttribute& a : attributes.list) {
    if (a.name == QLatin1String("NAME"))
      f.name = value(a);
    else if (a.name == QLatin1String("ROWS"))
      f.rows = value(a);
    else if (a.name == QLatin1String("COLS"))
      f.cols = value(a);
  }
  // join puts breaks between the lines and none after the last. BuildTextArea adds the breaks next
  // to the tags itself, so filling and building again does not make the text grow.
  f.defaultValue = attributes.content.join(kBreak);
  return f;
}

ElementText BuildTextArea(const TextAreaFields& f) {
  const QString tag = QStringLiteral("<TEXTAREA NAME=") + quoted(f.name) + QStringLiteral(" ROWS=") + f.rows +
                      QStringLiteral(" COLS=") + f.cols + QLatin1Char('>');
  return {tag, kBreak + f.defaultValue + kBreak, QStringLiteral("</TEXTAREA>")};
}

// --- Form ---------------------------------------------------------------------------

FormFields FillForm(const TokenAttributes& attributes) {
  FormFields f;
  for (const TokenAttribute& a : attributes.list) {
    // Without a METHOD the default, true, stands; a METHOD other than POST makes it false.
    if (a.name == QLatin1String("METHOD"))
      f.post = value(a).toUpper() == QLatin1String("POST");
    else if (a.name == QLatin1String("ACTION"))
      f.address = value(a);
  }
  return f;
}

ElementText BuildForm(const FormFields& f) {
  const QString tag = QStringLiteral("<FORM METHOD=") +
                      (f.post ? QStringLiteral("POST ACTION=") : QStringLiteral("GET ACTION=")) + quoted(f.address) +
                      QLatin1Char('>');
  return {tag, {}, QStringLiteral("</FORM>")};
}

// --- Button -------------------------------------------------------------------------

ButtonFields FillButton(const TokenAttributes& attributes) {
  ButtonFields f;
  for (const TokenAttribute& a : attributes.list) {
    if (a.name == QLatin1String("DISABLED")) {
      f.disabled = true;
    } else if (a.name == QLatin1String("NAME")) {
      f.name = value(a);
    } else if (a.name == QLatin1String("VALUE")) {
      f.value = value(a);
    } else if (a.name == QLatin1String("TYPE")) {
      const QString type = value(a).toUpper();
      // Brings the word to the spelling BuildButton writes. An unknown word becomes Submit, the
      // same as a missing TYPE.
      f.type = type == QLatin1String("BUTTON")  ? QStringLiteral("Button")
               : type == QLatin1String("RESET") ? QStringLiteral("Reset")
                                                : QStringLiteral("Submit");
    }
  }
  return f;
}

ElementText BuildButton(const ButtonFields& f) {
  QString tag = QStringLiteral("<BUTTON NAME=") + quoted(f.name) + QStringLiteral(" VALUE=") + quoted(f.value) +
                QStringLiteral(" TYPE=") + f.type;
  if (f.disabled) tag += QStringLiteral(" DISABLED");
  return {tag + QLatin1Char('>'), {}, QStringLiteral("</BUTTON>")};
}

// --- Table --------------------------------------------------------------------------

ElementText BuildTable(const TableFields& f) {
  QString tag = QStringLiteral("<TABLE");
  const std::pair<const char*, const QString*> parts[] = {
      {" BORDER=", &f.border}, {" CELLSPACING=", &f.spacing}, {" CELLPADDING=", &f.padding}, {" WIDTH=", &f.width}};
  // An empty field drops its whole attribute, unlike SIZE in BuildInput. The struct's defaults
  // give BORDER=1 CELLSPACING=2 CELLPADDING=1 and no WIDTH.
  for (const auto& [name, field] : parts)
    if (!field->isEmpty()) tag += QLatin1String(name) + *field;
  return {tag + QLatin1Char('>'), kBreak + kBreak, QStringLiteral("</TABLE>")};
}

// --- Frame --------------------------------------------------------------------------

FrameFields FillFrame(const TokenAttributes& attributes) {
  FrameFields f;
  // resize and border start as true and the tag can just switch them off: NORESIZE by being there,
  // FRAMEBORDER by the value NO in any case. Margins missing from the tag keep the kDefault text.
  for (const TokenAttribute& a : attributes.list) {
    if (a.name == QLatin1String("NORESIZE"))
      f.resize = false;
    else if (a.name == QLatin1String("SRC"))
      f.source = value(a);
    else if (a.name == QLatin1String("NAME"))
      f.name = value(a);
    else if (a.name == QLatin1String("MARGINHEIGHT"))
      f.marginHeight = value(a);
    else if (a.name == QLatin1String("MARGINWIDTH"))
      f.marginWidth = value(a);
    else if (a.name == QLatin1String("SCROLLING"))
      f.scrolling = value(a);
    else if (a.name == QLatin1String("FRAMEBORDER") && value(a).toUpper() == QLatin1String("NO"))
      f.border = false;
  }
  return f;
}

ElementText BuildFrame(const FrameFields& f) {
  // A margin is written when it is neither empty nor the kDefault text, so 0 counts as a margin
  // and is written.
  auto margin = [](const QString& m) { return !m.isEmpty() && m != QLatin1String(FrameFields::kDefault); };
  QString tag = QStringLiteral("<FRAME SRC=") + quoted(f.source);
  if (!f.name.isEmpty()) tag += QStringLiteral(" NAME=") + quoted(f.name);
  if (margin(f.marginWidth)) tag += QStringLiteral(" MARGINWIDTH=") + f.marginWidth;
  if (margin(f.marginHeight)) tag += QStringLiteral(" MARGINHEIGHT=") + f.marginHeight;
  tag += QStringLiteral(" SCROLLING=") + f.scrolling;
  if (!f.resize) tag += QStringLiteral(" NORESIZE");
  if (!f.border) tag += QStringLiteral(" FRAMEBORDER=NO");
  return {tag + QLatin1Char('>'), {}, {}};
}

// --- Frame set ----------------------------------------------------------------------

FrameSetFields FillFrameSet(const TokenAttributes& attributes) {
  FrameSetFields f;
  QStringList other;
  for (const TokenAttribute& a : attributes.list) {
    if (a.name == QLatin1String("COLS")) {
      f.cols = value(a);
      // If a tag has both COLS and ROWS, the later one decides the direction; both texts stay in
      // their fields.
      f.columns = true;
    } else if (a.name == QLatin1String("ROWS")) {
      f.rows = value(a);
      f.columns = false;
    } else {
      // As written, quotes and all: the box's text goes back into the tag.
      other << a.name + QLatin1Char('=') + a.value;
    }
  }
  f.other = other.join(kBreak);
  return f;
}

ElementText BuildFrameSet(const FrameSetFields& f) {
  QString tag = QStringLiteral("<FRAMESET ") +
                (f.columns ? QStringLiteral("COLS=") + quoted(f.cols) : QStringLiteral("ROWS=") + quoted(f.rows));
  // other goes in unchanged, so the breaks between its lines end up inside the tag, where HTML
  // reads them as blanks.
  if (!f.other.isEmpty()) tag += QLatin1Char(' ') + f.other;
  return {tag + QLatin1Char('>'), kBreak + kBreak, QStringLiteral("</FRAMESET>")};
}
