/*
 * Builds the controls of seven option pages and hangs them on a tab widget. Small helpers create a
 * widget, caption it and give it an object name; row and grid helpers combine those into fields,
 * and one function per page lays the fields out. Each page function returns a page without a
 * parent, and BuildOptionsPages hands it to the tab widget, which then owns it and its children.
 * No pointer to a control is kept, so the object names are what other code has to find them by,
 * and renaming one breaks that lookup without a compile error.
 */
#include "frame/OptionsPages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/OptionsBindings.h"

namespace {

// Returns the widget it was given, with its own type, so that creating, naming and placing a
// control fit in one expression.
template <class T>
T* named(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// The parent owns the box from the start, so it can be found by name even before, or without,
// being put into a layout. The other control helpers work the same way.
QLineEdit* textBox(QWidget* parent, const char* name) { return named(new QLineEdit(parent), name); }
// In the caption a single & marks the shortcut letter and && draws one ampersand.
QCheckBox* check(QWidget* parent, const char* name, const char* caption) {
  return named(new QCheckBox(QString::fromUtf8(caption), parent), name);
}
// Radio buttons with the same parent exclude each other, so the parent passed here decides which
// choices form one set. Two independent sets need two parents, which is why the pages put each set
// into its own group box.
QRadioButton* option(QWidget* parent, const char* name, const char* caption) {
  return named(new QRadioButton(QString::fromUtf8(caption), parent), name);
}
QPushButton* push(QWidget* parent, const char* name, const char* caption) {
  return named(new QPushButton(QString::fromUtf8(caption), parent), name);
}
// Wraps by default because it mostly carries explanatory paragraphs. A null name leaves the label
// unnamed, which suits text that is never looked up.
QLabel* text(QWidget* parent, const char* caption, const char* name = nullptr) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setWordWrap(true);
  if (name) label->setObjectName(QLatin1String(name));
  return label;
}
// A field's caption keeps to one line.
QLabel* caption(QWidget* parent, const char* caption, const char* name = nullptr) {
  QLabel* label = text(parent, caption, name);
  label->setWordWrap(false);
  return label;
}
// Fixed at 32 pixels, since a push button's usual width would be far more than three dots need and
// would take room from the field beside it.
QPushButton* dots(QWidget* parent, const char* name) {
  QPushButton* b = push(parent, name, "...");
  b->setFixedWidth(32);
  return b;
}
// An empty label has next to no size of its own, so the fixed 48 by 20 keeps the colour patch
// visible. Colour 0 is only the starting value.
QWidget* swatch(QWidget* parent, const char* name) {
  auto* w = named(new QLabel(parent), name);
  w->setFixedSize(48, 20);
  SetSwatchColour(w, 0);
  return w;
}
// Installs the layout on the page as well as returning it, so call it once per page: a widget
// accepts only one layout. Top alignment keeps a short page's controls together instead of
// spreading them over the height of the tallest tab.
QVBoxLayout* column(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setAlignment(Qt::AlignTop);
  return layout;
}
// A frame around controls; only some carry a name of their own.
QGroupBox* group(QWidget* parent, const char* title, const char* name = nullptr) {
  auto* box = new QGroupBox(QString::fromUtf8(title), parent);
  if (name) box->setObjectName(QLatin1String(name));
  return box;
}
// A one-line field: its caption, the text box taking the width left and,
// where it has one, the "..." button that picks its value.
QHBoxLayout* fieldRow(QWidget* parent, QLabel* label, const char* box, const char* button = nullptr) {
  // The row has no parent yet. The caller must pass it to addLayout, which takes ownership and
  // puts it on the page.
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  // Stretch 1 against the default 0 of the label and button gives the text box all the spare
  // width.
  row->addWidget(textBox(parent, box), 1);
  if (button) row->addWidget(dots(parent, button));
  return row;
}
// A captioned text box as row `row` of a two-column grid.
QLineEdit* addField(QGridLayout* grid, int row, QWidget* parent, const char* label, const char* box) {
  grid->addWidget(caption(parent, label), row, 0);
  QLineEdit* edit = textBox(parent, box);
  grid->addWidget(edit, row, 1);
  return edit;
}
// A captioned value with its "..." button as row `row` of a three-column grid.
void addPicked(QGridLayout* grid, int row, QWidget* parent, const char* label, QWidget* value, const char* button) {
  grid->addWidget(caption(parent, label), row, 0);
  grid->addWidget(value, row, 1);
  grid->addWidget(dots(parent, button), row, 2);
}

// A check box whose caption holds a gap of blanks with a text box lying in it,
// as "&AutoSave every               minutes" does.
QWidget* checkWithBox(QWidget* parent, const char* checkName, const char* caption, const char* boxName) {
  auto* row = new QWidget(parent);
  QCheckBox* box = check(row, checkName, caption);
  // Created after the check box, so it lies above it; in the reverse order the check box would
  // cover it and take the clicks.
  QLineEdit* edit = textBox(row, boxName);
  const QString whole = QString::fromUtf8(caption);
  const qsizetype gap = whole.indexOf(QLatin1String("  "));
  // Ends on the first character after the run of blanks. For "&AutoSave every" followed by 15
  // blanks, gap is 15 and gapEnd is 30.
  qsizetype gapEnd = gap;
  while (gapEnd < whole.size() && whole.at(gapEnd) == QLatin1Char(' ')) ++gapEnd;
  const QFontMetrics metrics(box->font());
  // The shortcut mark is dropped because it is not drawn and would push the box too far right. One
  // blank is added back, so the box starts one blank after the word: "AutoSave every " is what
  // gets measured.
  const QString before = whole.left(gap).remove(QLatin1Char('&')) + QLatin1Char(' ');
  // The caption starts after the indicator and the style's spacing, so both are added to the
  // measured text to get the box's left edge.
  const int x = box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + metrics.horizontalAdvance(before);
  // Two blanks fewer than the gap leave one free on each side: 15 blanks give a box 13 blanks
  // wide. A gap of exactly two gives width 0, which the minimum of 24 pixels below makes up for.
  const int width = metrics.horizontalAdvance(QString(gapEnd - gap - 2, QLatin1Char(' ')));
  const QSize hint = box->sizeHint();
  // Both controls get the same height, 4 pixels over the check box's hint, so that the text in the
  // box has room and lines up with the caption.
  box->setGeometry(0, 0, hint.width(), hint.height() + 4);
  edit->setGeometry(x, 0, std::max(width, 24), hint.height() + 4);
  // Without a layout the widget has no size hint of its own, so the surrounding column could
  // squeeze it to nothing. The minimum size reserves the space.
  row->setMinimumSize(hint.width(), hint.height() + 4);
  return row;
}

QWidget* generalPage() {
  auto* page = new QWidget;
  auto* layout = column(page);
  auto* grid = new QGridLayout;
  // One entry per row, in display order: adding a helper program takes only a new line here, plus
  // whatever uses its two names.
  const struct {
    const char* caption;
    const char* box;
    const char* button;
  } helpers[] = {
      {"Web Browser:", "txtAppsWebBrowser", "cmdAppsWebBrowser"},
      {"FTP Program:", "txtAppsFTPProg", "cmdAppsFTPProg"},
      {"WinSock Program:", "txtAppsWinsockProg", "cmdAppsWinsockProg"},
      {"Mail Program:", "txtAppsMailProg", "cmdAppsMailProg"},
      {"News Program:", "txtAppsNewsProg", "cmdAppsNewsProg"},
      {"Graphics Converter:", "txtAppsGraphics", "cmdAppsGraphics"},
      {"Graphics Editor:", "txtAppsGraphicsEditor", "cmdAppsGraphicsEditor"},
      {"Text Editor:", "txtAppsTexteditor", "cmdAppsTexteditor"},
  };
  int row = 0;
  // The row number advances with each entry, so "Web Browser:" lands in row 0 and "Text Editor:"
  // in row 7.
  for (const auto& h : helpers) addPicked(grid, row++, page, h.caption, textBox(page, h.box), h.button);
  layout->addLayout(grid);
  layout->addWidget(check(page, "chkBeginMode", "&Use Beginner Mode"));
  layout->addWidget(text(page,
                         "If you're new to web page design, you may want to use Beginner mode.  Beginner mode always "
                         "launches the DocumentWizard when you open or create a page, and also displays helpful hints "
                         "as you work to help you learn HTML."));
  return page;
}

QWidget* startupPage() {
  auto* page = new QWidget;
  auto* layout = column(page);
  // The group box is the parent of the four start choices, which makes them exclude each other but
  // not the startup states below.
  auto* startWith = group(page, "Start Program With:", "fraStartWith");
  auto* grid = new QGridLayout(startWith);
  grid->addWidget(option(startWith, "optStartWithBlank", "&Blank Web Page"), 0, 0);
  grid->addWidget(option(startWith, "optStartWithWizard", "Start With a &Wizard"), 1, 0);
  // Shares row 1 with the wizard choice, as the next button shares row 2 with the template choice.
  // Their captions are identical, so only the object names tell the two apart.
  grid->addWidget(push(startWith, "cmdChooseWizard", "&Choose..."), 1, 1);
  grid->addWidget(option(startWith, "optStartWithTemplate", "&Template"), 2, 0);
  grid->addWidget(push(startWith, "cmdChooseTemplate", "&Choose..."), 2, 1);
  grid->addWidget(option(startWith, "optStartWithNothing", "&Nothing"), 3, 0);
  layout->addWidget(startWith);
  auto* state = group(page, "Startup State", "fraStartupState");
  auto* states = new QHBoxLayout(state);
  // These three are radio buttons despite the chk prefix, so a lookup by type must ask for
  // QRadioButton; asking for QCheckBox finds nothing.
  states->addWidget(option(state, "chkStateNormal", "&Normal"));
  states->addWidget(option(state, "chkStateMax", "Mi&nimized"));
  states->addWidget(option(state, "chkStateMin", "Ma&ximized"));
  layout->addWidget(state);
  layout->addWidget(check(page, "chkStartupWizard", "&Start program with Startup Wizard"));
  layout->addWidget(check(page, "chkTipoDay", "Show &Tip of the Day at startup"));
  return page;
}

QWidget* editingPage() {
  auto* page = new QWidget;
  auto* layout = column(page);
  auto* editing = group(page, "Editing");
  auto* e = new QVBoxLayout(editing);
  e->addWidget(check(editing, "chkHTMLInsertBR", "Insert <&BR> and carriage return on Enter keypress"));
  e->addWidget(check(editing, "chkHTMLInsertHR", "Insert <&HR> on Ctrl + Enter"));
  e->addWidget(check(editing, "chkHTMLLower2Upper", "&Automatically change lowercase tags to uppercase"));
  // The long run of blanks is part of the layout: its length sets the width of txtRefresh.
  // Shortening it narrows the box.
  e->addWidget(checkWithBox(editing, "chkRefresh", "&Color Syntax Highlight document             seconds after load",
                            "txtRefresh"));
  e->addWidget(check(editing, "chkQuicktips", "Show &QuickTips"));
  // The code windows' font is kept, not edited, here.
  for (const char* name : {"lblFont", "lblSize"}) {
    // The fourth character tells the two names apart: 'F' in "lblFont", 'S' in "lblSize".
    QLabel* hidden = text(editing, name[3] == 'F' ? "Font Name for Code Windows:" : "Font Size for Code Windows:", name);
    // Neither label is in the layout, so it has to be hidden explicitly; otherwise it would appear
    // with its parent in the group's top left corner. It can still be found by name.
    hidden->setVisible(false);
  }
  layout->addWidget(editing);
  auto* automatic = group(page, "Automatically:");
  auto* a = new QVBoxLayout(automatic);
  a->addWidget(check(automatic, "chkAutoFixBRBR_P", "&Change <BR><BR> to <P>"));
  a->addWidget(check(automatic, "chkAutoFixHTML", "&Insert default tags when document is created"));
  // Created and hidden but not laid out: code that looks the check box up still finds it, while
  // the user sees no such option.
  check(automatic, "chkAutoFixBody", "Add <&BODY></BODY> tags after title")->setVisible(false);
  // Shows as (&) in the caption; the single & earlier makes "m" the shortcut.
  a->addWidget(check(automatic, "chkAutoFixAmpresand", "Change an a&mpersand (&&) to the word \"and\""));
  a->addWidget(checkWithBox(automatic, "chkAutoSave", "&AutoSave every               minutes", "txtAutoSave"));
  layout->addWidget(automatic);
  return page;
}

QWidget* toolsPage() {
  auto* page = new QWidget;
  auto* layout = column(page);
  auto* checking = group(page, "Checking Options");
  auto* c = new QVBoxLayout(checking);
  c->addWidget(check(checking, "chkUseSpell", "Enable S&pell Checker"));
  c->addWidget(check(checking, "chkSpellTags", "&Include HTML tags as correctly spelled words."));
  c->addWidget(check(checking, "chkUseSyntax", "Enable S&yntax Checker"));
  c->addWidget(check(checking, "chkExtVal", "&Use External Validator"));
  // The row is its own layout inside the group's column, while its widgets already belong to the
  // group box.
  c->addLayout(fieldRow(checking, caption(checking, "Path:"), "txtExtVal", "cmdChooseVal"));
  // A group within the group: the version buttons get a parent of their own and so form one
  // exclusive set.
  auto* adapt = group(checking, "Adapt Syntax Checker for HTML Version:", "fraSyntaxAdapt");
  auto* g = new QGridLayout(adapt);
  // The numbers in the names run down the columns: 1 to 3 in the left one, 4 to 6 in the right.
  g->addWidget(option(adapt, "optSyntaxAdapt1", "&1.0"), 0, 0);
  g->addWidget(option(adapt, "optSyntaxAdapt2", "&2.0"), 1, 0);
  g->addWidget(option(adapt, "optSyntaxAdapt3", "&3.2"), 2, 0);
  g->addWidget(option(adapt, "optSyntaxAdapt4", "3.2 &W3C Extensions"), 0, 1);
  g->addWidget(option(adapt, "optSyntaxAdapt5", "&Internet Explorer 3.0"), 1, 1);
  g->addWidget(option(adapt, "optSyntaxAdapt6", "&Netscape"), 2, 1);
  // Spans both columns of row 3, below the version choices. As a check box it stays independent of
  // them.
  g->addWidget(check(adapt, "chkJavaCGI", "I&gnore Java and VBScript code"), 3, 0, 1, 2);
  c->addWidget(adapt);
  layout->addWidget(checking);
  layout->addWidget(check(page, "chkIPvw", "&Use web browser instead of internal viewer for previews."));
  return page;
}

QWidget* cshPage() {
  auto* page = new QWidget;
  auto* layout = column(page);
  layout->addWidget(text(page,
                         "Color Syntax Highlighting makes it easier to find HTML tags and entities in your code by "
                         "automatically changing the color of tags as you insert them."));
  layout->addWidget(check(page, "chkUseCSH", "&Use Color Syntax Hightlighting"));
  auto* colours = group(page, "Colors", "fraColors");
  auto* g = new QGridLayout(colours);
  const struct {
    const char* caption;
    const char* swatch;
    const char* button;
  } rows[] = {{"Tag Color:", "picCSHTagcolor", "cmdCSHChangeTag"},
              {"Comment Color:", "picCSHColorMS", "cmdCSHChangeMS"},
              {"HTML Entity Color:", "picCSHColorentity", "cmdCSHChangeentity"}};
  int row = 0;
  // The swatch is created with the group box as its parent, like the caption and button that
  // addPicked puts around it.
  for (const auto& r : rows) addPicked(g, row++, colours, r.caption, swatch(colours, r.swatch), r.button);
  // A fourth colour without a row or a button. Its swatch exists only to be found by name and
  // stays hidden.
  swatch(colours, "picCSHColorNN")->setVisible(false);
  layout->addWidget(colours);
  layout->addWidget(check(page, "chkSpeedHilite", "&Speed Highlight"));
  layout->addWidget(text(page, "Speed Highlight loads your document in a very rapid manner, saving time."));
  auto* method = group(page, "Speed Highlight Method:", "fraSHMethod");
  auto* m = new QGridLayout(method);
  // The parentheses are simply part of the object name, so a lookup must spell it exactly
  // "optSh(0)". The number matches the grid row.
  m->addWidget(option(method, "optSh(0)", "&Document Save"), 0, 0);
  m->addWidget(text(method, "Saves a highlighted copy of your document."), 0, 1);
  m->addWidget(option(method, "optSh(1)", "S&uper Highlight"), 1, 0);
  m->addWidget(text(method, "Highlights VERY fast, but can alter document structure."), 1, 1);
  layout->addWidget(method);
  return page;
}

QWidget* duovellPage() {
  auto* page = new QWidget;
  auto* layout = column(page);
  layout->addWidget(text(page,
                         "This page lets you edit Duovell options by protocol.  To change options for a protocol, "
                         "click the tab with that protocol's name.  To change options that apply to all protocols, "
                         "click the General tab."));
  // The inner tab widget has a name too, so it can be told apart from the outer one by lookup.
  // Stretch 1 gives it the height the introduction leaves over.
  auto* inner = named(new QTabWidget(page), "SSTab2");
  layout->addWidget(inner, 1);

  // Like the outer pages, each inner page starts without a parent and passes to the tab widget
  // with addTab.
  auto* general = new QWidget;
  auto* gl = column(general);
  gl->addWidget(text(general,
                     "Tessarin will use these values for User ID, Email Address, and Node name whenever another "
                     "computer asks for them."));
  auto* ids = new QGridLayout;
  addField(ids, 0, general, "User ID:", "txtLiveUserID");
  addField(ids, 1, general, "Email Address:", "txtLiveEmail");
  gl->addLayout(ids);
  // Kept out of the grid and hidden, so the value has a control to live in but cannot be edited
  // here.
  textBox(general, "txtLiveNode")->setVisible(false);
  inner->addTab(general, QStringLiteral("General"));

  auto* modem = new QWidget;
  auto* ml = column(modem);
  ml->addWidget(text(modem,
                     "During a modem conference, multiple files are transferred over the phone line in a relatively "
                     "short time.  If you have a slow modem (slower than 14400) you will want to slow down the "
                     "transfer rate.  to do this, check the option below."));
  ml->addWidget(check(modem, "chkLiveModemUse", "&Enable this protocol."));
  ml->addWidget(check(modem, "chkSlowModem", "Enable &slow modem mode."));
  // Has to follow the creation of both check boxes, because it disables just those that are
  // children of the page at this moment. One added further down would stay enabled.
  for (QCheckBox* box : modem->findChildren<QCheckBox*>()) box->setEnabled(false);
  inner->addTab(modem, QStringLiteral("Modem"));

  auto* cable = new QWidget;
  column(cable)->addWidget(check(cable, "chkLiveDccUse", "&Enable this protocol."));
  // A search without a name returns the first check box found. That is unambiguous while the page
  // has only the one created just above, which also guarantees that the result is not null.
  cable->findChild<QCheckBox*>()->setEnabled(false);
  inner->addTab(cable, QStringLiteral("Direct Cable"));

  auto* lan = new QWidget;
  auto* ll = column(lan);
  ll->addWidget(check(lan, "chkLiveLanUse", "&Enable this protocol."));
  ll->addWidget(text(lan,
                     "Tessarin needs a folder to use for the server.  All computers in the conference must specify "
                     "the same server.  Please choose an empty folder as all files will be deleted when the server "
                     "has no more clients."));
  ll->addLayout(fieldRow(lan, caption(lan, "Server Location:"), "txtServerPath", "cmdLiveChooseServer"));
  ll->addWidget(text(lan, "The server you create will be used for chat channels and other miscellaneous "
                          "communications between users."));
  ll->addWidget(text(lan, "To create a new server, simply create a new folder.  When you close this dialog box, "
                          "Tessarin will automatically register with the new server, thereby creating it."));
  ll->addWidget(check(lan, "chkLiveLanRecon", "&Activate this protocol on startup."));
  inner->addTab(lan, QStringLiteral("LAN"));

  auto* net = new QWidget;
  auto* nl = column(net);
  nl->addWidget(check(net, "chkLiveNetUse", "&Enable this protocol."));
  nl->addWidget(text(net, "The following settings will be used to connect to the remote host and do not affect any "
                          "other Duovell protocols."));
  auto* host = new QGridLayout;
  addField(host, 0, net, "Remote Host:", "txtRemoteHost");
  addField(host, 1, net, "Service Port:", "txtServicePort");
  nl->addLayout(host);
  nl->addWidget(text(net, "Some servers require a log on name and password.  If your server requires them, put them "
                          "in the fields below.  If your server does not require them, simply leave these fields "
                          "blank."));
  auto* login = new QGridLayout;
  addField(login, 0, net, "User Name:", "txtINETUser");
  // Masks what is displayed only; the box's text() still returns the password as typed.
  addField(login, 1, net, "Password:", "txtINETPassword")->setEchoMode(QLineEdit::Password);
  nl->addLayout(login);
  nl->addWidget(check(net, "chkLiveNetStartup", "&Activate this protocol on startup."));
  inner->addTab(net, QStringLiteral("Internet"));
  return page;
}

QWidget* miscPage() {
  auto* page = new QWidget;
  auto* layout = column(page);
  auto* prefs = group(page, "Development Preferences");
  auto* p = new QVBoxLayout(prefs);
  p->addWidget(text(prefs,
                    "The default URL is the server that your pages and their associated files will be placed on.  "
                    "When you link to another document or an image, the default URL is automatically added before "
                    "the file name."));
  // This caption is built by the caller because it needs a name, which addField does not offer.
  p->addLayout(fieldRow(prefs, caption(prefs, "Default URL:", "lblDefURL"), "txtDefURL"));
  // Gives the four link choices their own exclusive set within the preferences group.
  auto* linking = group(prefs, "When linking to another document:", "fraLinkType");
  auto* l = new QVBoxLayout(linking);
  // The number in parentheses identifies the choice from 0 to 3, in the order shown.
  l->addWidget(option(linking, "optLink(0)", "&Generate a relative URL based off the document filename."));
  l->addWidget(option(linking, "optLink(1)", "&Prepend the default URL to the other document's filename."));
  l->addWidget(option(linking, "optLink(2)", "&Strip the path from the other document's filename."));
  l->addWidget(option(linking, "optLink(3)", "&Insert the other document's filename as is."));
  p->addWidget(linking);
  p->addWidget(check(prefs, "chkAddImagePath", "When the other document is an image, add this to the default URL:"));
  // Has a line to itself, since the check box above it serves as its caption.
  p->addWidget(textBox(prefs, "txtOtherImagePath"));
  layout->addWidget(prefs);
  return page;
}

}  // namespace

// Tabs are appended, so in an empty widget "General" gets index 0 and "Misc." index 6. Call it
// once per tab widget: a second call would add another set of controls under the same names and
// make lookups ambiguous. The pointer must not be null.
void BuildOptionsPages(QTabWidget* tabs) {
  tabs->addTab(generalPage(), QStringLiteral("General"));
  tabs->addTab(startupPage(), QStringLiteral("Startup"));
  tabs->addTab(editingPage(), QStringLiteral("Editing"));
  tabs->addTab(toolsPage(), QStringLiteral("Tools"));
  tabs->addTab(cshPage(), QStringLiteral("C.S.H."));
  tabs->addTab(duovellPage(), QStringLiteral("Duovell"));
  tabs->addTab(miscPage(), QStringLiteral("Misc."));
}
