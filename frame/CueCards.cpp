/*
 * Builds the tips panel, ties its checkbox to the application's beginner flag and tells scripts
 * when the panel loads and unloads. ShowCueCard looks for an open panel among the top-level
 * windows, makes and loads one if there is none, and then brings the wanted card forward. The
 * close button and the window frame both end in Form_Unload, which does its work once. The flag
 * lives in the application's state, so the choice outlasts the panel.
 */
#include "frame/CueCards.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "frame/DocumentCommands.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/EventNames.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

constexpr int kWidthTwips = 3700;
constexpr int kHeightTwips = 4700;

// Ends with a line break, so the document's existing text starts on a line of its own after it.
const QString kHeadBlock = QStringLiteral(
    "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> Your Title Here </TITLE>\r\n</HEAD>\r\n<BODY>\r\n");
const QString kTailBlock = QStringLiteral("</BODY>\r\n</HTML>");

// Wrapping makes the label's height depend on its width, which is why the constructor measures the
// cards at their final width. The label has no parent until a layout takes it in.
QLabel* cardText(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A text with a bullet before it, and optionally a button beside it.
QWidget* bulletRow(const QString& text, QPushButton* beside = nullptr) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(4, 0, 0, 0);
  layout->setSpacing(4);
  auto* bullet = new QLabel(QString(QChar(0x2022)));
  bullet->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  layout->addWidget(bullet, 0, Qt::AlignTop);
  layout->addWidget(cardText(text), 1);
  if (beside) layout->addWidget(beside, 0, Qt::AlignVCenter);
  return row;
}

QPushButton* goButton(const QString& name) {
  auto* button = new QPushButton(QStringLiteral("Go"));
  button->setObjectName(name);
  button->setFixedWidth(36);
  return button;
}

// The editor that "Create" writes into: the frame's active code editor.
richtext::RichTextBox* activeCodeEditorBox(TessarinApp& app) {
  DocumentWindow* doc = app.activeDocument();
  if (!doc) return nullptr;
  const std::optional<QString> type = doc->WindowType();
  if (!type || type->toUpper() != QLatin1String("C")) return nullptr;
  return doc->editBox();
}

}  // namespace

CueCards::CueCards(TessarinApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("CueCards"));
  setWindowTitle(QStringLiteral("Cue Cards"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // The lower bound of 1 guards the divisions below. At 15 twips per pixel the panel starts at 246
  // by 313 pixels.
  const int tppX = qMax(1, platform::ui().twipsPerPixelX());
  const int tppY = qMax(1, platform::ui().twipsPerPixelY());
  resize(kWidthTwips / tppX, kHeightTwips / tppY);

  // The cards' small print, so that a card's texts fit the panel.
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(4);
  auto* heading = new QLabel(QStringLiteral("Tessarin Tips"));
  heading->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
  layout->addWidget(heading);

  cards_ = new QStackedWidget;
  // The order of these calls sets the cards' indexes and must match the Card enum, whose values
  // ShowCueCard's callers pass on to the stack.
  cards_->addWidget(buildRequiredTagsCard());
  cards_->addWidget(buildFontSizesCard());
  layout->addWidget(cards_, 1);

  chkBeginMode = new QCheckBox(QStringLiteral("&Beginner's Mode"));
  chkBeginMode->setObjectName(QStringLiteral("chkBeginMode"));
  layout->addWidget(chkBeginMode);
  // Clicks only: the box follows the flag when the window loads without
  // that counting as the user's choice.
  connect(chkBeginMode, &QCheckBox::clicked, this, [this] { chkBeginMode_Click(); });

  cmdClose = new QPushButton(QStringLiteral("&Close Cue Cards"));
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  layout->addWidget(cmdClose);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

  // A stack does not ask its wrapped texts how tall they get at its width,
  // so give it the taller card's height, and grow the panel when the fonts
  // at hand need more room than its usual size.
  const QMargins margins = layout->contentsMargins();
  // Uses the width set by the resize above, so that must come first: 246 pixels less two margins
  // of 8 leaves 230 for a card.
  const int cardWidth = width() - margins.left() - margins.right();
  int cardHeight = 0;
  for (int i = 0; i < cards_->count(); ++i) {
    QLayout* cardLayout = cards_->widget(i)->layout();
    // heightForWidth counts the lines the wrapped texts really take at this width; sizeHint serves
    // only a layout whose height does not depend on width.
    cardHeight = qMax(cardHeight, cardLayout->hasHeightForWidth() ? cardLayout->heightForWidth(cardWidth)
                                                                  : cardLayout->sizeHint().height());
  }
  cards_->setMinimumHeight(cardHeight);
  resize(width(), qMax(height(), layout->minimumSize().height()));
}

CueCards::~CueCards() = default;

// Also sets cmdCard0 and cmdGo0, which are null until this has run. The page is returned without a
// parent and passes to the stack that it is added to.
QWidget* CueCards::buildRequiredTagsCard() {
  auto* page = new QFrame;
  page->setObjectName(QStringLiteral("card(0)"));
  page->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(cardText(QStringLiteral(
      "It looks like you're trying to insert some of the required tags for every document.  Did you know...")));
  layout->addWidget(
      bulletRow(QStringLiteral("By creating a new document Tessarin automatically inserts these tags for you?")));
  layout->addWidget(cardText(QStringLiteral(
      "If you'd like to insert these tags into an older document, but don't know how, click the button below.  "
      "Tessarin will insert the required tags into your existing document.")));

  cmdCard0 = new QPushButton(QStringLiteral("Create"));
  cmdCard0->setObjectName(QStringLiteral("cmdCard0"));
  cmdCard0->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
  connect(cmdCard0, &QPushButton::clicked, this, [this] { cmdCard0_Click(); });
  layout->addWidget(cmdCard0, 0, Qt::AlignHCenter);

  layout->addWidget(cardText(QStringLiteral("Other items of interest:")));
  cmdGo0 = goButton(QStringLiteral("cmdGo0"));
  connect(cmdGo0, &QPushButton::clicked, this, [this] { cmdGo0_Click(); });
  layout->addWidget(
      bulletRow(QStringLiteral("The Required Tags for Every Document section of Tessarin online help."), cmdGo0));
  // Takes up the spare height, so the contents stay together at the top when the page is taller
  // than they need.
  layout->addStretch(1);
  return page;
}

// Built like the first card, and sets Command1 on the way.
QWidget* CueCards::buildFontSizesCard() {
  auto* page = new QFrame;
  page->setObjectName(QStringLiteral("card(1)"));
  page->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(cardText(
      QStringLiteral("It appears that you are trying to change the font size of the text.  Did you know...")));
  layout->addWidget(bulletRow(QStringLiteral(
      "All font size changes are dependant on the user's system.  What looks one way on one computer may look "
      "completely different on another computer or browser.")));
  layout->addWidget(cardText(QStringLiteral(
      "You can overcome this problem by using style sheets.  Style sheets allow you to define exactly how text "
      "will appear.  You can create style sheets in the style sheet editor.  This easy to use environment makes "
      "it easy to do this once-complicated task.")));
  layout->addWidget(cardText(QStringLiteral("Other items of interest:")));
  Command1 = goButton(QStringLiteral("Command1"));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  layout->addWidget(bulletRow(QStringLiteral("Using the Style Sheet editor in Tessarin online help."), Command1));
  layout->addStretch(1);
  return page;
}

void CueCards::bringToFront(int card) {
  if (card >= 0 && card < kCards) cards_->setCurrentIndex(card);
}

int CueCards::frontCard() const { return cards_->currentIndex(); }

QWidget* CueCards::card(int index) const { return cards_->widget(index); }

// Read from the checkbox, not from the application's flag, so scripts are told what the panel
// shows.
QString CueCards::boxValue() const {
  return chkBeginMode->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void CueCards::Form_Load() {
  // Above every other window, keeping its place and size.
  const QRect place = geometry();
  // Changing a window flag hides a visible widget, so loading belongs before show(), as
  // ShowCueCard does it.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setGeometry(place);
  // Must precede boxValue, so that the load event reports the application's flag and not the
  // checkbox's initial state.
  chkBeginMode->setChecked(app_.state().beginner);
  // The value is set before the event fires, so that a handler finds it in place.
  SetEventValue(app_.script(), QStringLiteral("hi"), boxValue());
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::WZ_CUECARDS_LOAD));
}

// Takes effect at once: after unchecking, ShowCueCard returns null, while the panel already open
// stays until it is closed.
void CueCards::chkBeginMode_Click() { app_.state().beginner = chkBeginMode->isChecked(); }

void CueCards::cmdCard0_Click() {
  richtext::RichTextBox* box = activeCodeEditorBox(app_);
  if (!box) return;
  // An empty selection at the start makes the next setSelText insert the block instead of
  // replacing text.
  box->setSelStart(0);
  box->setSelLength(0);
  box->setSelText(kHeadBlock);
  // The size is read after the head block has gone in. Measured earlier, it would fall short by
  // that block's length and put the tail inside the document.
  box->setSelStart(static_cast<int>(box->Text().size()));
  box->setSelLength(0);
  box->setSelText(kTailBlock);
}

void CueCards::cmdGo0_Click() { ShowHelpContents(app_); }

void CueCards::Command1_Click() { ShowHelpContents(app_); }

void CueCards::cmdClose_Click() { Form_Unload(); }

void CueCards::Form_Unload() {
  if (unloaded_) return;
  // Set before the event fires, so a handler that closes the panel again returns at once. From
  // here on FindCueCards passes this panel over as well.
  unloaded_ = true;
  SetEventValue(app_.script(), QStringLiteral("hi"), boxValue());
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::WZ_CUECARDS_UNLOAD));
  // Hiding sends no close event, so after the close button WA_DeleteOnClose would not act by
  // itself; the deletion is requested below. It is deferred because one of the window's own
  // handlers is still running.
  hide();
  // Only the application's own window (made by ShowCueCard) is thrown away;
  // one a caller owns is left to its owner.
  if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

void CueCards::closeEvent(QCloseEvent* event) {
  // Covers closing by the window frame; after the close button has done the work this call changes
  // nothing.
  Form_Unload();
  event->accept();
}

CueCards* FindCueCards(TessarinApp& app) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The panel is a top-level window even with a parent, because of its Qt::Tool flag. An
    // unloaded one can linger here until its deferred deletion, hence the isUnloaded test. The
    // application is compared by address.
    auto* cards = qobject_cast<CueCards*>(w);
    if (cards && !cards->isUnloaded() && &cards->app() == &app) return cards;
  }
  return nullptr;
}

CueCards* ShowCueCard(TessarinApp& app, int card) {
  // Comes before the search, so with the flag off a panel that is still open is neither raised nor
  // returned.
  if (!app.state().beginner) return nullptr;
  CueCards* cards = FindCueCards(app);
  if (!cards) {
    cards = new CueCards(app, app.frameWindow());
    // Marks the panel as one that Form_Unload may delete; a panel made elsewhere without this
    // attribute is only hidden.
    cards->setAttribute(Qt::WA_DeleteOnClose);
    cards->Form_Load();
  }
  // Runs for new and already open panels alike, so a second command switches the card in the same
  // window.
  cards->bringToFront(card);
  cards->show();
  cards->raise();
  return cards;
}
