/*
 * Builds the rule dialog row by row and carries one rule's declarations from the window's list to
 * the controls and back. Form_Load remembers the selected row, and its text passes through Read
 * and display into the controls; cmdOK_Click takes it back through values and Write, then updates
 * both the stored rule and the visible list. Script events mark loading, OK, Cancel and unloading.
 * Several ways of closing call Form_Unload, and unloaded_ lets the unload event fire just once per
 * dialog.
 */
#include "windows/ElementEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "windows/DialogParts.h"
#include "windows/StyleEdit.h"

namespace {

using RuleDeclarations::kDecorationRow;
using RuleDeclarations::kRows;

// The controls' names, and the choices of the three combo boxes.
struct Control {
  const char* name;
  QStringList choices;  // empty: a text box
};

// Entries stand in the order of RuleDeclarations::Rows(), because one index picks the label, the
// control and the value. The nameless fourth entry keeps that order: its row is kDecorationRow,
// which gets three tick boxes instead.
const std::array<Control, kRows>& controls() {
  static const std::array<Control, kRows> c = {{
      {"txtFontfamily", {}},
      {"txtFontsize", {}},
      {"comFontweight", {QStringLiteral("Bold"), QStringLiteral("Normal")}},
      {"", {}},
      {"txtColor", {}},
      {"comAlign", {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")}},
      {"txtTextindent", {}},
      {"comTransform",
       {QStringLiteral("Capitalize"), QStringLiteral("Lowercase"), QStringLiteral("None"), QStringLiteral("Uppercase")}},
      {"txtMarginleft", {}},
      {"txtMarginright", {}},
      {"txtMargintop", {}},
      {"txtMarginbottom", {}},
      {"txtLineheight", {}},
      {"txtBackground", {}},
      {"txtWordspacing", {}},
      {"txtLetterspacing", {}},
      {"txtVertalign", {}},
  }};
  return c;
}

// A null widget or one of another class gives an empty string.
QString textOf(const QWidget* w) {
  if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
  if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
  return {};
}

void setTextOf(QWidget* w, const QString& text) {
  // The text goes into the combo box's edit field even if it is not among the choices, so "bold"
  // from a sheet is not turned into the listed "Bold".
  if (auto* line = qobject_cast<QLineEdit*>(w)) line->setText(text);
  else if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setEditText(text);
}

}  // namespace

ElementEdit::ElementEdit(TessarinApp& app, StyleEdit& window, QWidget* parent)
    : QDialog(parent), app_(app), window_(window) {
  setObjectName(QStringLiteral("ElementEdit"));
  setWindowTitle(QStringLiteral("Edit Element"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  const char* headings[] = {"Property", "Value", "Use"};
  for (int c = 0; c < 3; ++c) {
    auto* heading = new QLabel(QLatin1String(headings[c]), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, c);
  }
  for (int i = 0; i < kRows; ++i) {
    const auto row = static_cast<size_t>(i);
    grid->addWidget(new QLabel(QString::fromUtf8(RuleDeclarations::Rows()[row].label), this), i + 1, 0);
    // This row leaves its value_ entry null, which is why display and values test the pointer
    // before using it.
    if (i == kDecorationRow) {
      auto* boxes = new QHBoxLayout;
      chkFontitalics = new QCheckBox(QStringLiteral("&Italics"), this);
      chkFontitalics->setObjectName(QStringLiteral("chkFontitalics"));
      chkFontunderline = new QCheckBox(QStringLiteral("&Underline"), this);
      chkFontunderline->setObjectName(QStringLiteral("chkFontunderline"));
      chkFontstrike = new QCheckBox(QStringLiteral("&Strikethrough"), this);
      chkFontstrike->setObjectName(QStringLiteral("chkFontstrike"));
      for (QCheckBox* b : {chkFontitalics, chkFontunderline, chkFontstrike}) boxes->addWidget(b);
      grid->addLayout(boxes, i + 1, 1);
    } else if (controls()[row].choices.isEmpty()) {
      auto* line = new QLineEdit(this);
      line->setObjectName(QLatin1String(controls()[row].name));
      value_[row] = line;
      grid->addWidget(line, i + 1, 1);
    } else {
      auto* combo = new QComboBox(this);
      combo->setObjectName(QLatin1String(controls()[row].name));
      combo->setEditable(true);
      // Typed text stays in the field and is not added to the choices.
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->addItems(controls()[row].choices);
      value_[row] = combo;
      grid->addWidget(combo, i + 1, 1);
    }
    use_[row] = new QCheckBox(this);
    // The name counts from 0 while the grid row is i + 1, below the headings: chkUse(4) is the
    // colour row, on grid row 5.
    use_[row]->setObjectName(QStringLiteral("chkUse(%1)").arg(i));
    grid->addWidget(use_[row], i + 1, 2, Qt::AlignCenter);
  }
  grid->setColumnStretch(1, 1);

  QHBoxLayout* buttons = OkCancelRow(*this, cmdOK, cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // 5010 by 5910 twips, or what the controls need at the screen's font.
  setMinimumSize(334, 394);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  // These defaults stay on show when Form_Load finds no rule to read.
  display(RuleDeclarations::Initial());
}

void ElementEdit::showFor(TessarinApp& app, StyleEdit& window) {
  ElementEdit dialog(app, window, app.frameWindow());
  dialog.Form_Load();
  ShowModalCentred(dialog);
  // Does nothing if a button or the close box has already unloaded the dialog; otherwise it makes
  // sure the unload event is sent.
  dialog.Form_Unload();
}

void ElementEdit::display(const RuleDeclarations::Values& values) {
  for (int i = 0; i < kRows; ++i) {
    const auto row = static_cast<size_t>(i);
    if (value_[row]) setTextOf(value_[row], values.value[row]);
    use_[row]->setChecked(values.use[row]);
  }
  chkFontitalics->setChecked(values.italics);
  chkFontunderline->setChecked(values.underline);
  chkFontstrike->setChecked(values.strike);
  // Declarations that have no row, such as "border: 0", are not visible in the dialog. They are
  // held here so that values can hand them back to Write; without this OK would delete them from
  // the rule.
  kept_ = values.kept;
}

// The reverse of display. A row without its tick still delivers its text, with use false, and it
// is Write that leaves it out.
RuleDeclarations::Values ElementEdit::values() const {
  RuleDeclarations::Values v;
  for (int i = 0; i < kRows; ++i) {
    const auto row = static_cast<size_t>(i);
    if (value_[row]) v.value[row] = textOf(value_[row]);
    v.use[row] = use_[row]->isChecked();
  }
  v.italics = chkFontitalics->isChecked();
  v.underline = chkFontunderline->isChecked();
  v.strike = chkFontstrike->isChecked();
  v.kept = kept_;
  return v;
}

void ElementEdit::Form_Load() {
  FireScriptEvent(app_.script(), QStringLiteral("DL_ELEMENT_LOAD"));
  row_ = window_.selectedRow();
  const HiddenList::Item* rule = window_.ListView1()->item(row_);
  // Without a rule the message appears first and the dialog still opens afterwards, since showFor
  // goes on to show it. Row 0 makes cmdOK_Click find no rule to change.
  if (!rule) {
    row_ = 0;
    platform::ui().msgBox(QStringLiteral("No selected items."), platform::vbCritical, QStringLiteral("Error"));
    return;
  }
  display(RuleDeclarations::Read(rule->subItem(1)));
}

void ElementEdit::cmdOK_Click() {
  const QString text = RuleDeclarations::Write(values());
  // The rule is looked up again by row number instead of keeping a pointer from Form_Load.
  HiddenList::Item* rule = window_.ListView1()->item(row_);
  if (rule) {
    rule->setSubItem(1, text);
    // The stored item and the visible list are separate, so the row must be refreshed for the new
    // text to show.
    window_.refreshRow(row_);
  }
  // Runs with or without a rule, and also when the text came out unchanged.
  window_.setBoolDirty(true);
  ScriptContext& script = app_.script();
  // Both values are set before the event fires so that its script can read them: HI has the new
  // declarations, LO the rule's first column, or an empty string without a rule.
  SetEventValue(script, QStringLiteral("HI"), text);
  SetEventValue(script, QStringLiteral("LO"), rule ? rule->text : QString());
  FireScriptEvent(script, QStringLiteral("DL_ELEMENT_OK"));
  hide();
  // Unloading here puts the unload event right after the OK event, before showFor gets control
  // back.
  Form_Unload();
}

void ElementEdit::cmdCancel_Click() {
  FireScriptEvent(app_.script(), QStringLiteral("DL_ELEMENT_CANCEL"));
  hide();
  Form_Unload();
}

void ElementEdit::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  FireScriptEvent(app_.script(), QStringLiteral("DL_ELEMENT_UNLOAD"));
}

// The close box closes without a cancel event.
void ElementEdit::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  Form_Unload();
}
