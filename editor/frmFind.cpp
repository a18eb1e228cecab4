/*
 * Runs one modal dialog that serves as both Find and Replace on the focused text box of the active
 * document. showFor loads it, switches it to replace mode if asked and blocks until it closes.
 * Both search buttons go through findNext, which continues after the current selection, selects
 * the match and, in replace mode, overwrites it. Scripts are told through the HI and LO values and
 * the DL_FIND events.
 */
#include "editor/frmFind.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/EditCommands.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

const QString kEmptyFind = QStringLiteral("Please enter some text in the Find What box, then try again.");
const QString kNotFound = QStringLiteral("Tessarin 97 was unable to find that text in the current document.");
const QString kNotFoundTitle = QStringLiteral("Search String Not Found");

}  // namespace

frmFind::frmFind(TessarinApp& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("frmFind"));
  setWindowTitle(QStringLiteral("Find"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(this);
  Label1 = new QLabel(QStringLiteral("Fi&nd What:"), this);
  Text1 = new QLineEdit(this);
  Label1->setBuddy(Text1);
  Label2 = new QLabel(QStringLiteral("Replace With:"), this);
  txtReplace = new QLineEdit(this);
  // The replace row is always built but stays hidden, so setReplaceMode only has to show it.
  Label2->hide();
  txtReplace->hide();
  chkCase = new QCheckBox(QStringLiteral("Match &Case"), this);
  chkWholeWord = new QCheckBox(QStringLiteral("&Whole Word"), this);
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdFind->setDefault(true);
  cmdFind->setEnabled(false);
  cmdFindAgain = new QPushButton(QStringLiteral("Replace &All"), this);
  cmdFindAgain->setEnabled(false);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Text1, 0, 1);
  grid->addWidget(cmdFind, 0, 2);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(txtReplace, 1, 1);
  grid->addWidget(cmdFindAgain, 1, 2);
  grid->addWidget(chkCase, 2, 0);
  grid->addWidget(chkWholeWord, 2, 1);
  grid->addWidget(cmdCancel, 2, 2);
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
  connect(cmdFindAgain, &QPushButton::clicked, this, [this] { cmdFindAgain_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmFind::showFor(TessarinApp& app, bool replaceMode) {
  frmFind dialog(app, app.frameWindow());
  dialog.Form_Load();
  // Comes after Form_Load, which sets the find button's starting state.
  if (replaceMode) dialog.setReplaceMode();
  platform::ui().showModal(dialog);
  // Cancel and closing the window have already run Form_Unload by now. The call here covers other
  // ways out of the modal loop, and the unloaded_ flag keeps the event from being raised twice.
  dialog.Form_Unload();
}

void frmFind::setReplaceMode() {
  Label2->show();
  txtReplace->show();
  cmdFind->setText(QStringLiteral("&Replace"));
  // Enabled while the search box is still empty, so cmdFindAgain_Click has to check for text
  // itself.
  cmdFindAgain->setEnabled(true);
}

// The button's caption is the only record of the mode. It has to match the text set in
// setReplaceMode exactly, ampersand included, so changing one of them alone turns replacing off.
bool frmFind::replaceMode() const { return cmdFind->text() == QLatin1String("&Replace"); }

void frmFind::Form_Load() {
  if (DocumentWindow* window = app_.activeDocument()) {
    // Types are compared in upper case, because the code editor reports its type as a small "c".
    const QString type = window->WindowType().value_or(QString()).toUpper();
    if (type == QLatin1String("C") && window->editBox()) window->editBox()->setFocus();
    else if (type == QLatin1String("X") && window->RichTextBox1()) window->RichTextBox1()->setFocus();
  }
  cmdFind->setEnabled(false);
  FireScriptEvent(app_.script(), QStringLiteral("DL_FIND_LOAD"));
}

void frmFind::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  FireScriptEvent(app_.script(), QStringLiteral("DL_FIND_UNLOAD"));
}

void frmFind::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  Form_Unload();
}

void frmFind::Text1_Change() {
  const bool some = !Text1->text().isEmpty();
  cmdFind->setEnabled(some);
  if (replaceMode()) cmdFindAgain->setEnabled(some);
}

// Sets HI to the search text and LO to the position before firing, so that the script can read
// both. A failed search passes -1.
void frmFind::raise(const QString& event, int position) {
  SetEventValue(app_.script(), QStringLiteral("HI"), Text1->text());
  SetEventValue(app_.script(), QStringLiteral("LO"), position);
  FireScriptEvent(app_.script(), event);
}

// Returns the match's position, or -1 both when nothing was found and when there is no text box;
// noTextBox tells the two apart.
int frmFind::findNext(bool& noTextBox) {
  DocumentWindow* window = app_.activeDocument();
  richtext::RichTextBox* box = window ? EditCommands::focusedTextBox(*window) : nullptr;
  noTextBox = !box;
  if (!box) return -1;
  const QString what = Text1->text();
  // Starts behind the selection so that the last match is not found again: with 4 characters
  // selected at 10, the search begins at 14.
  const int start = box->SelLength() > 0 ? box->SelStart() + box->SelLength() : box->SelStart();
  int options = 0;
  if (chkWholeWord->isChecked()) options |= richtext::rtfWholeWord;
  if (chkCase->isChecked()) options |= richtext::rtfMatchCase;
  const int found = box->Find(what, start, -1, options | richtext::rtfNoHighlight);
  if (found < 0) return -1;
  // The search was told not to highlight, so the match is selected here. In replace mode this
  // selection is what the next line overwrites.
  box->model().select(found, static_cast<int>(what.size()));
  if (replaceMode()) box->setSelText(txtReplace->text());
  return found;
}

void frmFind::cmdFind_Click() {
  DocumentWindow* window = app_.activeDocument();
  if (!window || !EditCommands::focusedTextBox(*window)) {
    platform::ui().beep();
    return;
  }
  if (Text1->text().isEmpty()) {
    platform::ui().msgBox(kEmptyFind);
    return;
  }
  bool noBox = false;
  const int found = findNext(noBox);
  if (found < 0) platform::ui().msgBox(kNotFound, platform::vbOKOnly, kNotFoundTitle);
  // Raised for a failed search too, after the message box has been closed.
  raise(QStringLiteral("DL_FIND_FIND"), found);
}

void frmFind::cmdFindAgain_Click() {
  DocumentWindow* window = app_.activeDocument();
  if (!window || !EditCommands::focusedTextBox(*window)) {
    platform::ui().beep();
    return;
  }
  for (;;) {
    // The event at the end of each round runs script code, so the text and the text box are looked
    // up again every time.
    if (Text1->text().isEmpty()) {
      platform::ui().msgBox(kEmptyFind);
      return;
    }
    bool noBox = false;
    const int found = findNext(noBox);
    if (noBox) return;
    // A failed search is the loop's normal end. Two matches therefore raise two events, and then
    // the message appears.
    if (found < 0) {
      platform::ui().msgBox(kNotFound, platform::vbOKOnly, kNotFoundTitle);
      return;
    }
    raise(QStringLiteral("DL_FIND_REPLACEALL"), found);
  }
}

void frmFind::cmdCancel_Click() {
  hide();
  // Clearing the text runs Text1_Change, which disables the find button.
  Text1->clear();
  Form_Unload();
}
