/*
 * Runs a window that stays open beside the editor and writes ready-made parts of a page at the
 * caret. The constructor builds all panels into one stack; Next and Back move a
 * DocumentParts::Place, and showPlace() brings up the panel that belongs to it. When a part is
 * complete, writePart() reads that part's widgets, has DocumentParts build the text and puts it
 * into the active document. Moving between panels clears no widget, so a part can be written again
 * with the same entries. Script events mark the loading and the closing.
 */
#include "dialogs/DocumentWizard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "dialogs/GridEditor.h"
#include "editor/TagInsertion.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/ScriptEvents.h"

using namespace DialogWidgets;
using DocumentParts::Panel;

namespace {

// The grid gets one row more than this for its headings. The introduction on the links panel names
// the number too and has to change with it.
constexpr int kLinkRows = 25;
constexpr int kLinkColumnTwips = 1100;

QLabel* text(QWidget* parent, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  // The panels have a fixed width, so longer captions must wrap.
  l->setWordWrap(true);
  return l;
}

// A panel whose controls stand one under the other, below the words that
// introduce it.
QVBoxLayout* panel(QWidget*& p, const QString& intro) {
  // The panel starts without a parent; the constructor hands it to the stack, which then owns it.
  // The caller's pointer is set through the reference, while the layout is what is returned.
  p = new QWidget;
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(text(p, intro));
  return l;
}

// The panel's closing words, with the space left below them.
QWidget* closing(QWidget* p, QVBoxLayout* l, const QString& words) {
  l->addWidget(text(p, words));
  l->addStretch();
  return p;
}

// A line box named `name` under its caption.
QLineEdit* addField(QWidget* p, QVBoxLayout* l, const QString& caption, const char* name, const QString& text = {}) {
  // The box is made before its caption because label() takes it, though the caption is laid out
  // above it.
  QLineEdit* box = lineEdit(p, name, text);
  l->addWidget(label(p, caption, box));
  l->addWidget(box);
  return box;
}

// The five choices of a panel, named NAME(0) to NAME(4), one under the other.
void addChoices(QWidget* p, QVBoxLayout* l, QRadioButton* (&choices)[5], const char* name,
                const char* const (&captions)[5]) {
  for (int i = 0; i < 5; ++i) {
    // The numbers in the names start at 0, so the first kind is optKind(0), while checkedChoice()
    // counts from 1.
    choices[i] = option(p, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), QLatin1String(captions[i]));
    l->addWidget(choices[i]);
  }
}

// The number (from 1) of the choice that is checked; `none` when none is.
int checkedChoice(QRadioButton* const (&choices)[5], int none) {
  // Counting from 1 fits both uses: the fourth kind is part 4 of Place, and the fourth rating is
  // rating 4 of SectionHeading().
  for (int i = 0; i < 5; ++i)
    if (choices[i]->isChecked()) return i + 1;
  return none;
}

// The box's text with the line breaks the document uses.
QString boxText(const QPlainTextEdit* box) { return platform::toCrLf(box->toPlainText()); }

const char* const kFinished =
    "The DocumentWizard is finished gathering information it needs to create your title and heading.  Click Next "
    "to create it.  After you do so, you will be returned to the main DocumentWizard screen.";

}  // namespace

DocumentWizard::DocumentWizard(TessarinApp& app, QWidget* parent)
    : QDialog(parent ? parent : app.frameWindow()), app_(app) {
  setObjectName(QStringLiteral("DocumentWizard"));
  setWindowTitle(QStringLiteral("DocumentWizard"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The wizard deletes itself once closed, so a pointer kept elsewhere must not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  // The user can go on working in the editor or change to another document while the wizard is
  // open, which is why writePart() asks for the active document each time.
  setModal(false);

  panels = new QStackedWidget(this);
  // The panels must be added in the order of the Panel enum, because showPlace() uses its value as
  // the index: Choice is 0 and Footer is 6.
  panels->addWidget(choicePanel());
  panels->addWidget(titlePanel1());
  panels->addWidget(titlePanel2());
  panels->addWidget(sectionPanel());
  panels->addWidget(bodyPanel());
  panels->addWidget(linksPanel());
  panels->addWidget(footerPanel());
  panels->setFixedWidth(250);

  cmdClose = button(this, "cmdClose", QStringLiteral("&Close"));
  cmdBack = button(this, "cmdBack", QStringLiteral("&Back"));
  cmdNext = button(this, "cmdNext", QStringLiteral("&Next"));
  // Enter presses this button from the line boxes as well; the cell editor of the links panel is
  // exempted in eventFilter().
  cmdNext->setDefault(true);
  cmdBack->setEnabled(false);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  // cmdImport is made by bodyPanel(), so this connection has to come after the panels are built.
  connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdClose);
  buttons->addWidget(cmdBack);
  buttons->addWidget(cmdNext);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panels);
  layout->addLayout(buttons);
  // The window takes the size its layout asks for and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* DocumentWizard::choicePanel() {
  QWidget* p;
  QVBoxLayout* l =
      panel(p, QStringLiteral("Welcome to the DocumentWizard.  This wizard will assist you in constructing the "
                              "basic parts of your document."));
  l->addWidget(text(p, QStringLiteral("What part of the document are you creating?")));
  // The order gives the part numbers that Place and writePart() use, from 1 for the title to 5 for
  // the footer.
  const char* const kinds[] = {"&Title and Heading", "&Section Heading", "&Body of Text", "&Links Area", "&Footer"};
  addChoices(p, l, optKind, "optKind", kinds);
  optKind[0]->setChecked(true);
  return closing(p, l,
                 QStringLiteral("Choose a part of the document, and click Next to continue.  Click Close to "
                                "close the DocumentWizard."));
}

QWidget* DocumentWizard::titlePanel1() {
  QWidget* p;
  QVBoxLayout* l =
      panel(p, QStringLiteral("You have chosen the Title and Heading Section.  Please tell the wizard what you "
                              "want for a title and a heading."));
  // The first texts come from a fresh TitleFields, so its defaults are kept in one place.
  txtTitle = addField(p, l, QStringLiteral("Title:"), "txtTitle", DocumentParts::TitleFields().title);
  txtHeading = addField(p, l, QStringLiteral("Heading:"), "txtHeading", DocumentParts::TitleFields().heading);
  return closing(p, l,
                 QStringLiteral("When you are finished, click Next to customize how your title and heading will "
                                "look."));
}

QWidget* DocumentWizard::titlePanel2() {
  QWidget* p;
  QVBoxLayout* l =
      panel(p, QStringLiteral("Since the title is displayed only in the title bar of the user's browser, you "
                              "may only customize the heading.  Please choose how you want your heading to "
                              "look."));
  chkTitleBigfont = checkBox(p, "chkTitleBigfont", QStringLiteral("&Big font"));
  chkTitleCentered = checkBox(p, "chkTitleCentered", QStringLiteral("&Centered"));
  chkTitleBold = checkBox(p, "chkTitleBold", QStringLiteral("Bo&ld"));
  chkTitleItalic = checkBox(p, "chkTitleItalic", QStringLiteral("&Italic"));
  chkTitleUnderline = checkBox(p, "chkTitleUnderline", QStringLiteral("&Underline"));
  // These ticks repeat the defaults of TitleFields by hand. titleFields() reads every box, so what
  // is ticked here is what counts.
  chkTitleBigfont->setChecked(true);
  chkTitleCentered->setChecked(true);
  // Radio buttons exclude one another within one parent, so a widget of their own makes these
  // three a group.
  auto* effects = new QWidget(p);
  auto* e = new QVBoxLayout(effects);
  e->setContentsMargins(0, 0, 0, 0);
  optTitleNoeffect = option(effects, QStringLiteral("optTitleNoeffect"), QStringLiteral("&No special effect"));
  optTitleBlink = option(effects, QStringLiteral("optTitleBlink"), QStringLiteral("&Blinking"));
  optTitleMarquee = option(effects, QStringLiteral("optTitleMarquee"), QStringLiteral("&Marqueed"));
  optTitleNoeffect->setChecked(true);
  for (QRadioButton* o : {optTitleNoeffect, optTitleBlink, optTitleMarquee}) e->addWidget(o);
  auto* columns = new QHBoxLayout;
  auto* checks = new QVBoxLayout;
  for (QCheckBox* c : {chkTitleBigfont, chkTitleCentered, chkTitleBold, chkTitleItalic, chkTitleUnderline})
    checks->addWidget(c);
  columns->addLayout(checks);
  columns->addWidget(effects, 0, Qt::AlignTop);
  l->addLayout(columns);
  return closing(p, l, QLatin1String(kFinished));
}

QWidget* DocumentWizard::sectionPanel() {
  QWidget* p;
  QVBoxLayout* l = panel(p, QStringLiteral("You have chosen the Section Heading section.  Please enter the following "
                                           "information on this section."));
  txtSectionTitle = addField(p, l, QStringLiteral("Title:"), "txtSectionTitle");
  l->addWidget(text(p, QStringLiteral("Please give this section an importance rating, which will determine the style "
                                      "of the text.")));
  const char* const ratings[] = {"1:  Unit heading", "2:  Chapter", "3:  Major section of chapter",
                                 "4:  Section of major section", "5:  Paragraph"};
  addChoices(p, l, optSectRating, "optSectRating", ratings);
  // The paragraph rating, which sectionRating() also falls back to.
  optSectRating[4]->setChecked(true);
  return closing(p, l, QLatin1String(kFinished));
}

QWidget* DocumentWizard::bodyPanel() {
  QWidget* p;
  QVBoxLayout* l =
      panel(p, QStringLiteral("You have chosen Body of Text.  Please enter the text you want to enter now.  If "
                              "you have text stored in a file, click Import to import it into the field "
                              "below.  Click Next to finish."));
  cmdImport = button(p, "cmdImport", QStringLiteral("&Import..."));
  l->addWidget(cmdImport, 0, Qt::AlignLeft);
  txtBodyText = textBox(p, "txtBodyText");
  txtBodyText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Wrapping changes only the display; toPlainText() returns just the breaks that were typed or
  // imported.
  txtBodyText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtBodyText->setMinimumHeight(160);
  l->addWidget(txtBodyText);
  return p;
}

QWidget* DocumentWizard::linksPanel() {
  QWidget* p;
  QVBoxLayout* l =
      panel(p, QStringLiteral("You have chosen to create a Links Area.  You may enter up to 25 links in the "
                              "grid below.  Click Next to finish."));
  txtGrid = lineEdit(p, "txtGrid");
  Grid1 = new QTableWidget(p);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setMinimumHeight(160);
  // Two columns, and 26 rows: the headings in row 0 and the links in rows 1 to 25.
  grid = new GridEditor(Grid1, txtGrid, 2, kLinkRows + 1);
  grid->focusOnChange = true;
  // Enter in the cell editor goes back to the grid, not to Next.
  txtGrid->installEventFilter(this);
  l->addWidget(txtGrid);
  l->addWidget(Grid1);
  return p;
}

QWidget* DocumentWizard::footerPanel() {
  QWidget* p;
  QVBoxLayout* l =
      panel(p, QStringLiteral("You have chosen Footer.  This will place a footer at the end of your document.  "
                              "Click Next when finished."));
  l->addWidget(new QLabel(QStringLiteral("What to Include:"), p));
  chkFootCopyright = checkBox(p, "chkFootCopyright", QStringLiteral("&Copyright:"));
  txtFootCopy = textBox(p, "txtFootCopy");
  chkFootEmail = checkBox(p, "chkFootEmail", QStringLiteral("&E-Mail Address:"));
  txtFootEmail = lineEdit(p, "txtFootEmail");
  chkFootOther = checkBox(p, "chkFootOther", QStringLiteral("Other Text:"));
  txtFootOther = textBox(p, "txtFootOther");
  chkFootHR = checkBox(p, "chkFootHR", QStringLiteral("&Horizontal line above footer."));
  chkFootCenter = checkBox(p, "chkFootCenter", QStringLiteral("&Footer is centered"));
  // The box for other text is left clear, as in the defaults of FooterFields.
  for (QCheckBox* c : {chkFootCopyright, chkFootEmail, chkFootHR, chkFootCenter}) c->setChecked(true);
  for (QPlainTextEdit* box : {txtFootCopy, txtFootOther}) box->setFixedHeight(44);
  l->addWidget(chkFootCopyright);
  l->addWidget(txtFootCopy);
  l->addWidget(chkFootEmail);
  l->addWidget(txtFootEmail);
  l->addWidget(chkFootOther);
  l->addWidget(txtFootOther);
  l->addWidget(chkFootHR);
  l->addWidget(chkFootCenter);
  return p;
}

// The caller passes the wizard it already has, or null. An open one is only brought to the front,
// so its place and entries stay and no load event is fired again.
DocumentWizard* DocumentWizard::showFor(TessarinApp& app, DocumentWizard* open) {
  if (open) {
    open->show();
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* wizard = new DocumentWizard(app);
  wizard->Form_Load();
  return wizard;
}

void DocumentWizard::Form_Load() {
  show();
  place_ = {};
  showPlace();
  grid->setColWidth(0, kLinkColumnTwips);
  grid->setColWidth(1, kLinkColumnTwips);
  // The headings fill row 0, which linkRows() leaves out.
  grid->setTextMatrix(0, 0, QStringLiteral("Description"));
  grid->setTextMatrix(0, 1, QStringLiteral("URL"));
  // Fired last, when the first panel is showing and the grid has its headings.
  FireScriptEvent(app_.script(), QStringLiteral("WZ_DOC_LOAD"));
}

// Place knows nothing of widgets, so this has to follow every change of place_.
void DocumentWizard::showPlace() {
  panels->setCurrentIndex(static_cast<int>(place_.panel()));
  cmdBack->setEnabled(place_.backEnabled());
}

void DocumentWizard::cmdNext_Click() {
  int written = 0;
  // By the time next() reports a finished part, place_ is back on the choice panel, so the part's
  // number comes only through written. showPlace() then shows the choices again, ready for another
  // part.
  if (place_.next(checkedChoice(optKind, 1), &written) == DocumentParts::Place::Next::WritePart) writePart(written);
  showPlace();
}

void DocumentWizard::cmdBack_Click() {
  place_.back();
  showPlace();
}

void DocumentWizard::cmdClose_Click() { close(); }

// Escape reaches a dialog as reject(). Passing it on to close() makes closeEvent() run, so the
// unload event goes out just as with the Close button.
void DocumentWizard::reject() { cmdClose_Click(); }

void DocumentWizard::writePart(int part) {
  QString html;
  switch (part) {
    case 1:
      html = DocumentParts::TitleAndHeading(titleFields());
      break;
    case 2:
      html = DocumentParts::SectionHeading(txtSectionTitle->text(), sectionRating());
      break;
    case 3:
      html = DocumentParts::BodyText(boxText(txtBodyText));
      break;
    case 4:
      html = DocumentParts::LinksArea(linkRows());
      break;
    case 5:
      html = DocumentParts::Footer(footerFields());
      break;
    // Place reports only the numbers that checkedChoice() gave it, 1 to 5; any other number writes
    // nothing.
    default:
      return;
  }
  // Whichever code editor is active now; nothing without one.
  DocumentWindow* document = app_.activeDocument();
  // Either pointer may be null. The text is then dropped, and the wizard still returns to the
  // choice panel with the entries in its widgets.
  richtext::RichTextBox* box = document ? document->editBox() : nullptr;
  if (box) TagInsertion::textAtCaret(*box, app_.state(), html);
}

DocumentParts::TitleFields DocumentWizard::titleFields() const {
  DocumentParts::TitleFields f;
  f.title = txtTitle->text();
  f.heading = txtHeading->text();
  f.bigFont = chkTitleBigfont->isChecked();
  f.centered = chkTitleCentered->isChecked();
  f.bold = chkTitleBold->isChecked();
  f.italic = chkTitleItalic->isChecked();
  f.underline = chkTitleUnderline->isChecked();
  f.effect = optTitleMarquee->isChecked() ? DocumentParts::Effect::Marquee
             : optTitleBlink->isChecked() ? DocumentParts::Effect::Blink
                                          : DocumentParts::Effect::None;
  return f;
}

// Rating 5 is the plainest style and stands in when no button is checked.
int DocumentWizard::sectionRating() const { return checkedChoice(optSectRating, 5); }

QList<DocumentParts::LinkRow> DocumentWizard::linkRows() const {
  QList<DocumentParts::LinkRow> rows;
  // Empty rows are passed on as well; LinksArea() decides where the list ends.
  for (int r = 1; r < grid->Rows(); ++r) rows.append({grid->TextMatrix(r, 0), grid->TextMatrix(r, 1)});
  return rows;
}

DocumentParts::FooterFields DocumentWizard::footerFields() const {
  DocumentParts::FooterFields f;
  f.copyright = chkFootCopyright->isChecked();
  // This box and the one for other text hold several lines, so their breaks are turned into CR LF;
  // the address is a single line and goes in as it is.
  f.copyrightText = boxText(txtFootCopy);
  f.email = chkFootEmail->isChecked();
  f.emailAddress = txtFootEmail->text();
  f.other = chkFootOther->isChecked();
  f.otherText = boxText(txtFootOther);
  f.line = chkFootHR->isChecked();
  f.centered = chkFootCenter->isChecked();
  return f;
}

void DocumentWizard::cmdImport_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Text Files|*.txt|All Files|*.*|");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  const auto chosen = platform::ui().showOpen(request);
  // Cancelling the dialog leaves the text box as it was, and so does a file that cannot be opened.
  if (!chosen) return;
  platform::LineInput input;
  if (!input.open(chosen->fileName)) return;
  // The box keeps its lines with LF; the document gets CR LF when written.
  QString imported;
  while (!input.atEnd()) imported += input.readLine() + QLatin1Char('\n');
  // The text goes in at the cursor and replaces a selection, but not the rest of the box. The
  // cursor is a copy, yet it edits the box's own document. Each line read ends with a break, the
  // last one too.
  txtBodyText->textCursor().insertText(imported);
}

bool DocumentWizard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtGrid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return is the main key and Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Grid1->setFocus();
      // True ends the handling of the key here. Passed on, it would press the default button Next,
      // and on the links panel that writes the part before the grid is complete.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DocumentWizard::closeEvent(QCloseEvent* event) {
  // The base class is left out on purpose: QDialog::closeEvent() calls reject(), which in this
  // class calls close() again.
  event->accept();
  // A window can receive more than one close event; the flag lets the unload event go out only
  // once.
  if (!unloaded_) {
    unloaded_ = true;
    FireScriptEvent(app_.script(), QStringLiteral("WZ_DOC_UNLOAD"));
  }
}
