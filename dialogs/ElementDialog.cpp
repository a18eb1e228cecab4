/*
 * Runs an element dialog from load to unload around the steps its subclasses supply. Loading takes
 * text from the target box, passes it through the shared copy and token files, and hands the
 * attributes to fill(). OK then turns the fields into an element, writes it to the same box and
 * publishes the result to scripts before raising its event. OK, Cancel, the close box and the end
 * of run() all lead to Form_Unload, where one flag keeps the unload event single.
 */
#include "dialogs/ElementDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include "editor/TokenizeTags.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptEvents.h"

// Placement, load event order and attribute rule keep their defaults; a caller needing others sets
// them on the returned row.
ElementDialogSpec ElementDialogSpec::make(const char* name, const char* caption, const char* events, Source source,
                                          InsertMode mode, const char* element) {
  ElementDialogSpec s;
  s.name = QLatin1String(name);
  s.caption = QLatin1String(caption);
  s.events = QLatin1String(events);
  s.source = source;
  s.insertMode = mode;
  s.element = QLatin1String(element);
  return s;
}

ElementDialog::ElementDialog(TessarinApp& app, ElementDialogSpec spec, richtext::RichTextBox* target,
                             QWidget* parent)
    : QDialog(parent ? parent : app.frameWindow()),
      app_(app),
      spec_(std::move(spec)),
      document_(app.activeDocument()),
      target_(target) {
  // A box given by the opener wins. Otherwise the document active at construction is used, even if
  // another becomes active later.
  if (!target_ && document_) target_ = document_->editBox();
  setObjectName(spec_.name);
  setWindowTitle(spec_.caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

ElementDialog::~ElementDialog() = default;

// The row has no parent yet, so the caller must add it to a layout.
QLayout* ElementDialog::buttonRow() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdOK);
  row->addWidget(cmdCancel);
  return row;
}

// Loading comes first because it may change the fields that the size, and so the centring, depends
// on. The last call does nothing if a button already unloaded the dialog.
void ElementDialog::run() {
  Form_Load();
  adjustSize();
  place();
  platform::ui().showModal(*this);
  Form_Unload();
}

// Only the address is compared, so a document closed meanwhile is not dereferenced and gives null.
DocumentWindow* ElementDialog::document() {
  return document_ && app_.documents().contains(document_) ? document_ : nullptr;
}

void ElementDialog::place() {
  if (spec_.placement != ElementDialogSpec::Placement::Centred) return;
  if (QScreen* s = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
  }
}

// With the stem "DL_INPUT" and the suffix "_OK" the event is DL_INPUT_OK.
void ElementDialog::raise(const char* suffix) {
  FireScriptEvent(app_.script(), spec_.events + QLatin1String(suffix));
}

void ElementDialog::setCell(const char* name, const QVariant& value) {
  SetEventValue(app_.script(), QLatin1String(name), value);
}

void ElementDialog::Form_Load() {
  beforeLoadEvent();
  if (!spec_.loadEventAfterCopy) raise("_LOAD");
  if (target_)
    source_ = spec_.source == ElementDialogSpec::Source::Document ? target_->Text() : target_->SelText();
  // Tested on the text as read, before CR LF is added for the copy. write() later passes the
  // answer on.
  if (!spec_.element.isEmpty()) openingOnly_ = IsOpeningTagOf(source_, spec_.element);
  if (spec_.source != ElementDialogSpec::Source::None) {
    // The copy and the token file are shared with every other reader, so
    // nothing may run between writing, tokenizing and reading them.
    const QString copy = SelectionCopyPath();
    const bool written = platform::writeTextFile(copy, source_ + QStringLiteral("\r\n"));
    if (spec_.loadEventAfterCopy) raise("_LOAD");
    TokenizeResult tokens;
    if (written) tokens = TokenizeTags(copy);
    // An unclosed tag still counts as usable. After other failures the token file is not read,
    // since it could hold another reader's tokens.
    const bool fresh = written && (tokens.ok() || tokens.outcome == TokenizeOutcome::UnclosedTag);
    if (fresh && CheckFileExists(app_.state(), TagTokenFilePath())) loaded(TagTokenFilePath());
  } else if (spec_.loadEventAfterCopy) {
    raise("_LOAD");
  }
  afterLoad();
}

void ElementDialog::loaded(const QString& tokenFile) {
  const std::optional<platform::TextFileContent> tokens = platform::readTextFile(tokenFile);
  // If the file cannot be read, fill() is skipped and the fields keep their values.
  if (tokens) fill(ReadTokenAttributes(tokens->text, spec_.attributes));
}

void ElementDialog::Form_Unload() {
  if (unloaded_) return;
  // Set before the event, so a handler that closes the dialog again cannot raise it twice.
  unloaded_ = true;
  raise("_UNLOAD");
}

// Needs a live target box; cmdOK_Click checks for one before calling.
QString ElementDialog::write(const ElementText& element) {
  return InsertElement(*target_, app_.state(), spec_.insertMode, element, openingOnly_);
}

void ElementDialog::setCells(const QString& written) { setCell("hi", written); }

void ElementDialog::cmdOK_Click() {
  if (unloaded_ || !check()) return;
  const Built built = build();
  // Stay leaves the dialog open with no event raised.
  if (built.outcome == Built::Outcome::Stay) return;
  if (built.outcome == Built::Outcome::Insert && target_) {
    // The cells are filled before the event so its scripts can read what was written. Without an
    // insert or a target, both are skipped and only the unload event follows.
    setCells(write(built.element));
    raise("_OK");
  }
  hide();
  Form_Unload();
}

void ElementDialog::cmdCancel_Click() {
  if (unloaded_) return;
  raise("_CANCEL");
  hide();
  Form_Unload();
}

void ElementDialog::reject() { cmdCancel_Click(); }

void ElementDialog::closeEvent(QCloseEvent* event) {
  // The close box unloads without Cancel.
  event->accept();
  hide();
  Form_Unload();
}
