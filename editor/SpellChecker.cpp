/*
 * Walks the user through the words of a document that the dictionary does not know. Form_Load
 * builds the list of wrong words once, and present() then finds the current one in the live text,
 * selects it and proposes a near dictionary entry. The buttons act on that word and call
 * advance(), which presents the next or ends the walk. The list position current_ and the text
 * position searchPos_ move forward together, so repeated words are met in text order. Form_Unload
 * does the closing work once, whichever way the window goes.
 */
#include "editor/SpellChecker.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/DocumentTools.h"
#include "editor/editDlg.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/ProgramStarter.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

const QString kTitle = QStringLiteral("Spell Checker");

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The QPointer turns null by itself when the checker is deleted, so three states remain: visible,
// loaded but hidden, and unloaded while its deletion is pending. A visible checker keeps its own
// document and its place in the walk; the last state simply gets replaced.
void RunSpellChecker(TessarinApp& app, editDlg& document, QPointer<SpellChecker>& current,
                     const std::function<QString()>& findSorter) {
  if (current && !current->unloaded()) {
    if (current->isVisible()) {
      current->raise();
      current->activateWindow();
      return;
    }
    // The unload steps are called by hand because deleteLater sends no close event and the
    // destructor does not run them. Without this call, words added earlier would not lead to a
    // sort.
    current->Form_Unload();
    current->deleteLater();
  }
  current = new SpellChecker(app, document, app.frameWindow());
  // An empty function leaves the checker's default lookup in place.
  if (findSorter) current->findSorter = findSorter;
  if (current->Form_Load()) current->show();
}

SpellChecker::SpellChecker(TessarinApp& app, editDlg& document, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      app_(app),
      document_(&document),
      lblNotIn_(new QLabel(this)),
      txtChangeTo_(new QLineEdit(this)),
      lstChangeTo_(new QListView(this)),
      suggestions_(new QStringListModel(this)) {
  setObjectName(QStringLiteral("SpellChecker"));
  setWindowTitle(kTitle);
  lblNotIn_->setObjectName(QStringLiteral("lblNotIn"));
  txtChangeTo_->setObjectName(QStringLiteral("txtChangeTo"));
  lstChangeTo_->setObjectName(QStringLiteral("lstChangeTo"));
  lstChangeTo_->setModel(suggestions_);
  lstChangeTo_->setUniformItemSizes(true);
  lstChangeTo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont bold = lblNotIn_->font();
  bold.setBold(true);
  lblNotIn_->setFont(bold);

  cmdIgnore_ = button(this, "cmdIgnore", QStringLiteral("&Ignore"));
  cmdIgnoreAll_ = button(this, "cmdIgnoreAll", QStringLiteral("Ignore &All"));
  cmdChange_ = button(this, "cmdChange", QStringLiteral("&Change"));
  cmdChangeAll_ = button(this, "cmdChangeAll", QStringLiteral("C&hange All"));
  cmdAdd_ = button(this, "cmdAdd", QStringLiteral("A&dd"));
  cmdClose_ = button(this, "cmdClose", QStringLiteral("C&lose"));
  cmdIgnore_->setDefault(true);
  cmdClose_->setShortcut(QKeySequence(Qt::Key_Escape));

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Not In Dictionary:"), this), 0, 0);
  grid->addWidget(lblNotIn_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Change To:"), this), 1, 0);
  grid->addWidget(txtChangeTo_, 1, 1);
  auto* frame = new QGroupBox(QStringLiteral("Suggested Words"), this);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(lstChangeTo_);
  grid->addWidget(frame, 2, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {cmdIgnore_, cmdIgnoreAll_, cmdChange_, cmdChangeAll_, cmdAdd_, cmdClose_})
    buttons->addWidget(b);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 3, 1);

  connect(cmdIgnore_, &QPushButton::clicked, this, &SpellChecker::cmdIgnore_Click);
  connect(cmdIgnoreAll_, &QPushButton::clicked, this, &SpellChecker::cmdIgnoreAll_Click);
  connect(cmdChange_, &QPushButton::clicked, this, &SpellChecker::cmdChange_Click);
  connect(cmdChangeAll_, &QPushButton::clicked, this, &SpellChecker::cmdChangeAll_Click);
  connect(cmdAdd_, &QPushButton::clicked, this, &SpellChecker::cmdAdd_Click);
  connect(cmdClose_, &QPushButton::clicked, this, &SpellChecker::cmdClose_Click);
  // This connection has to follow setModel, which gives the view a new selection model; one made
  // earlier would listen to the old one.
  connect(lstChangeTo_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { lstChangeTo_Click(index.row()); });
  // The checker lives as long as the document it checks.
  connect(&document, &QObject::destroyed, this, [this] {
    // The document pointer is already null when destroyed is emitted, and Form_Unload does not use
    // it.
    Form_Unload();
    deleteLater();
  });
  // With an interval of 0 the timer fires when control returns to the event loop. Restarting it
  // for each word leaves one pending update, which uses the last listRow_.
  listUpdate_ = new QTimer(this);
  listUpdate_->setSingleShot(true);
  listUpdate_->setInterval(0);
  connect(listUpdate_, &QTimer::timeout, this, [this] {
    const QModelIndex index = suggestions_->index(listRow_);
    // The row may no longer exist by then, and an unchanged current row needs no scroll. Setting a
    // new one also runs lstChangeTo_Click, which fills in the same suggestion again.
    if (!index.isValid() || lstChangeTo_->currentIndex() == index) return;
    lstChangeTo_->setCurrentIndex(index);
    lstChangeTo_->scrollTo(index);
  });
  resize(420, 300);
}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::dictionaryPath() const {
  return platform::joinPath(platform::programFolder(), QStringLiteral("zt32data.dic"));
}

// Each failure hides the window but leaves it loaded, so the next RunSpellChecker unloads it and
// starts again. The suggestions are filled before present() because the row it gets from nearest()
// is used as an index into them.
bool SpellChecker::Form_Load() {
  dictionaryChanged_ = false;
  FireScriptEvent(app_.script(), QStringLiteral("DL_SPELL_LOAD"));
  QString error;
  dictionary_ = SpellDictionary::load(dictionaryPath(), &error);
  if (!dictionary_) {
    platform::ui().msgBox(error, platform::vbExclamation, kTitle);
    hide();
    return false;
  }
  suggestions_->setStringList(dictionary_->suggestions());
  const auto text = textToCheck();
  if (!text) {
    hide();
    return false;
  }
  wrong_ = WrongWords(*text, *dictionary_);
  // current_ counts from 1, so the word shown is wrong_[current_ - 1], while searchPos_ is a
  // 0-based text offset.
  current_ = 1;
  searchPos_ = 0;
  if (wrong_.isEmpty()) {
    platform::ui().msgBox(QStringLiteral("This document contains no spelling errors!"), platform::vbInformation,
                          kTitle);
    hide();
    return false;
  }
  present();
  return true;
}

// Removing tags goes through files: the text is written to a temporary file, StripHTML works on
// that, and the result is read back from the derived name. An empty optional means the user has
// already been told of the failure, so Form_Load hides the window without a second message.
std::optional<QString> SpellChecker::textToCheck() {
  const QString text = document_ ? document_->editBox()->Text() : QString();
  const QString asWord = ReadSetting(QString(), QStringLiteral("Program"), QStringLiteral("HTMLAsWord"),
                                     QStringLiteral("true"));
  // Tags are removed by default; a value other than "1" or "true" in any case keeps them.
  tagsRemoved_ = asWord == QLatin1String("1") || asWord.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
  if (!tagsRemoved_) return text;
  const QString temp = platform::joinPath(platform::programFolder(), QStringLiteral("~zt32data.tmp"));
  const QString stripped = DocumentTools::DerivedFileName(temp, QStringLiteral("STR"));
  platform::LineInput lines;
  if (!platform::writeTextFile(temp, text + QStringLiteral("\r\n")) || !DocumentTools::StripHTML(app_, temp) ||
      !lines.open(stripped)) {
    platform::ui().msgBox(QStringLiteral("The document's text could not be prepared for checking in ") + stripped +
                              QLatin1Char('.'),
                          platform::vbExclamation, kTitle);
    return std::nullopt;
  }
  QString out;
  while (!lines.atEnd()) out += lines.readLine() + QStringLiteral("\r\n");
  return out;
}

// Needs a live document. In "<P CLASS=centr>centr" the first match is at 9 and the nearest bracket
// before it is "<", so the search resumes at 10; the match at 15 follows a ">" and is returned.
int SpellChecker::findWord(const QString& word, int from) const {
  richtext::RichTextModel& model = document_->editBox()->model();
  for (;;) {
    // Whole-word matching keeps "at" from being found inside "cat", and the no-highlight flag
    // leaves the selection to the caller.
    const int at = model.Find(word, from, -1, richtext::rtfWholeWord | richtext::rtfNoHighlight);
    if (at < 0 || !tagsRemoved_) return at;
    // A match inside a tag is an attribute's text, not the word checked.
    bool inTag = false;
    // Reads backward in pieces of up to 256 characters until the nearest bracket turns up, which
    // avoids copying all the text before the match. Reaching the start without one means the match
    // is outside a tag.
    for (int p = at; p > 0;) {
      const int s = std::max(0, p - 256);
      const QString piece = model.textRange(s, p - s);
      qsizetype i = piece.size() - 1;
      while (i >= 0 && piece[i] != u'<' && piece[i] != u'>') --i;
      if (i >= 0) {
        inTag = piece[i] == u'<';
        break;
      }
      p = s;
    }
    if (!inTag) return at;
    // Moving on by one character guarantees progress, so the loop ends at a match outside a tag or
    // at -1.
    from = at + 1;
  }
}

// Expects current_ to be within wrong_. A word that cannot be found leaves searchPos_ alone, so
// the next word is searched from the same place.
void SpellChecker::present() {
  if (!document_) return;
  const int before = platform::ui().mousePointer();
  platform::ui().setMousePointer(platform::vbHourglass);
  richtext::RichTextBox& box = *document_->editBox();
  box.setSelStart(searchPos_);
  // Ignored words are passed over without a text search. If they use up the list, the walk ends
  // here with the window hidden, unlike the end reached through advance(), which leaves it open.
  while (ignored_.contains(wrong_.value(current_ - 1))) {
    ++current_;
    if (current_ > wrong_.size()) {
      finished(true);
      platform::ui().setMousePointer(before);
      return;
    }
  }
  const QString word = wrong_.value(current_ - 1);
  lblNotIn_->setText(word);
  matchStart_ = findWord(word, searchPos_);
  if (matchStart_ >= 0) {
    matchLength_ = static_cast<int>(word.size());
    box.model().select(matchStart_, matchLength_);
    searchPos_ = matchStart_ + matchLength_;
  }
  // A found word is looked up as the document spells it, otherwise as the list holds it.
  const int row = dictionary_->nearest(matchStart_ >= 0 ? box.SelText() : word);
  if (row >= 0) {
    lstChangeTo_Click(row);
    // The list follows once events run: moving it per word would cost more
    // than the whole walk, and nobody sees it before then.
    listRow_ = row;
    listUpdate_->start();
  }
  if (!lstChangeTo_->hasFocus()) lstChangeTo_->setFocus();
  platform::ui().setMousePointer(before);
}

void SpellChecker::lstChangeTo_Click(int row) {
  // The range test also covers the row of -1 that an invalid index gives when the list has no
  // current item.
  if (row >= 0 && row < suggestions_->rowCount()) txtChangeTo_->setText(suggestions_->index(row).data().toString());
}

void SpellChecker::finished(bool hideWindow) {
  platform::ui().msgBox(QStringLiteral("Finished checking this document."), platform::vbInformation, kTitle);
  // With an empty list current_ is past the end, so on a window left open Change and Add no longer
  // touch a word.
  wrong_.clear();
  if (hideWindow) hide();
}

void SpellChecker::advance() {
  ++current_;
  if (current_ <= wrong_.size())
    present();
  else
    finished(false);
}

void SpellChecker::cmdIgnore_Click() { advance(); }

void SpellChecker::cmdIgnoreAll_Click() {
  // The label holds the list entry itself, so present() recognises later occurrences by an exact
  // comparison. The set belongs to this checker, and a new one starts with nothing ignored.
  ignored_.insert(lblNotIn_->text());
  advance();
}

void SpellChecker::cmdChange_Click() {
  // Only the word presented is changed: when it was not found, the selection
  // is the user's own.
  if (document_ && matchStart_ >= 0 && current_ <= wrong_.size()) {
    richtext::RichTextBox& box = *document_->editBox();
    // The word is selected again because the user may have moved the selection since it was
    // presented.
    box.model().select(matchStart_, matchLength_);
    const QString replacement = txtChangeTo_->text();
    box.setSelText(replacement);
    // The search goes on behind the new text, so the replacement is not itself searched. Replacing
    // "Teh" at 8 with "Th" continues at 10, where the old length would have given 11.
    searchPos_ = matchStart_ + static_cast<int>(replacement.size());
    matchStart_ = -1;
  }
  advance();
}

void SpellChecker::cmdChangeAll_Click() {
  platform::ui().msgBox(QStringLiteral("Change All has not yet been implemented.  Just wait til next version..."));
}

void SpellChecker::cmdAdd_Click() {
  if (current_ <= wrong_.size()) {
    // Takes the word from the document to keep its case: "Teh" is appended, although the label
    // shows "TEH".
    const QString word = document_ && matchStart_ >= 0 ? document_->editBox()->model().textRange(matchStart_, matchLength_)
                                                       : lblNotIn_->text();
    if (dictionary_ && dictionary_->append(dictionaryPath(), word))
      dictionaryChanged_ = true;
    else
      platform::ui().msgBox(QStringLiteral("The word could not be added to ") + dictionaryPath() + QLatin1Char('.'),
                            platform::vbExclamation, kTitle);
  }
  advance();
}

void SpellChecker::cmdClose_Click() { close(); }

void SpellChecker::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
  deleteLater();
}

// Reached from closing the window, from the document's destruction and from RunSpellChecker. The
// flag is set before anything else so that a second call, even one made while the message box is
// open, does nothing.
void SpellChecker::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (dictionaryChanged_) {
    const QString sorter = findSorter ? findSorter() : QString();
    if (sorter.isEmpty()) {
      platform::ui().msgBox(
          QStringLiteral("Unable to sort dictionary.  Please place WORDRAKE.EXE into your Tessarin directory and try "
                         "again."));
      // Without a sorter the unload ends here, with no unload event and no change to the status
      // text.
      return;
    }
    platform::ui().setMousePointer(platform::vbHourglass);
    SetStatusText(app_.state(), QStringLiteral("Sorting dictionary..."));
    FireScriptEvent(app_.script(), QStringLiteral("DL_SPELL_SORT"));
    platform::starter().start(sorter, {}, platform::vbMinimizedFocus);
  }
  FireScriptEvent(app_.script(), QStringLiteral("DL_SPELL_UNLOAD"));
  SetStatusText(app_.state(), QStringLiteral("Ready"));
  platform::ui().setMousePointer(platform::vbDefault);
}
