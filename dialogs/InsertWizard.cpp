/*
 * Shows the records of a tag database one at a time in a modeless window and inserts the shown tag
 * into the active document. Form_Load opens the table and shows the first record; the arrows then
 * ask the table for a neighbour of the current record and pass the answer to showRecord, which
 * updates both the boxes and record_. Inserting works from that same state and does nothing while
 * it is empty. Loading, inserting, cancelling and unloading each fire a script event, and
 * unloaded_ keeps the closing events from firing twice.
 */
#include "dialogs/InsertWizard.h"

#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/ElementText.h"
#include "frame/DocumentCommands.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "script/ScriptEvents.h"

namespace {

// Qt keeps database connections in one table for the whole process, by name. The window's address
// in hexadecimal gives each live wizard its own.
QString connectionName(const void* window) {
  return QStringLiteral("InsertWizard-%1").arg(reinterpret_cast<quintptr>(window), 0, 16);
}

QToolButton* arrow(QWidget* parent, const char* name, const QString& text, const QString& tip) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(text);
  b->setToolTip(tip);
  b->setAutoRaise(false);
  return b;
}

}  // namespace

// Only the address of the unfinished object is used for the connection name, which is allowed this
// early. Without a parent the window belongs to the application's frame.
InsertWizard::InsertWizard(TessarinApp& app, QWidget* parent)
    : QDialog(parent ? parent : app.frameWindow()), app_(app), table_(connectionName(this)) {
  setObjectName(QStringLiteral("InsertWizard"));
  setWindowTitle(QStringLiteral("Insert Wizard"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The object is deleted after closing, so it must be created with new, and a pointer kept
  // elsewhere is invalid from then on.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* welcome = new QLabel(QStringLiteral("Welcome to the Insert Wizard.  Scroll through the list and find the tag you "
                                            "want to insert, and click the Insert button.  Click Close to close this "
                                            "dialog box."),
                             this);
  welcome->setWordWrap(true);
  txtDataName = new QLineEdit(this);
  txtDataName->setObjectName(QStringLiteral("txtDataName"));
  txtDataDescription = new QPlainTextEdit(this);
  txtDataDescription->setObjectName(QStringLiteral("txtDataDescription"));
  txtDataDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDataDescription->setFixedHeight(56);
  txtDataDescription->setTabChangesFocus(true);
  txtDataTag = new QLineEdit(this);
  txtDataTag->setObjectName(QStringLiteral("txtDataTag"));
  txtDataName->setReadOnly(true);
  txtDataDescription->setReadOnly(true);
  txtDataTag->setReadOnly(true);

  // The data control: its caption between the arrows.
  datInsertWizard = new QWidget(this);
  datInsertWizard->setObjectName(QStringLiteral("datInsertWizard"));
  cmdFirst = arrow(datInsertWizard, "cmdFirst", QStringLiteral("|<"), QStringLiteral("First"));
  cmdPrevious = arrow(datInsertWizard, "cmdPrevious", QStringLiteral("<"), QStringLiteral("Previous"));
  cmdNext = arrow(datInsertWizard, "cmdNext", QStringLiteral(">"), QStringLiteral("Next"));
  cmdLast = arrow(datInsertWizard, "cmdLast", QStringLiteral(">|"), QStringLiteral("Last"));
  auto* caption = new QLabel(QStringLiteral("InsertWizard Tags"), datInsertWizard);
  caption->setAlignment(Qt::AlignCenter);
  caption->setFrameShape(QFrame::Panel);
  caption->setFrameShadow(QFrame::Sunken);
  auto* control = new QHBoxLayout(datInsertWizard);
  control->setContentsMargins(0, 0, 0, 0);
  control->setSpacing(0);
  control->addWidget(cmdFirst);
  control->addWidget(cmdPrevious);
  control->addWidget(caption, 1);
  control->addWidget(cmdNext);
  control->addWidget(cmdLast);
  connect(cmdFirst, &QToolButton::clicked, this, [this] { MoveFirst(); });
  connect(cmdPrevious, &QToolButton::clicked, this, [this] { MovePrevious(); });
  connect(cmdNext, &QToolButton::clicked, this, [this] { MoveNext(); });
  connect(cmdLast, &QToolButton::clicked, this, [this] { MoveLast(); });

  cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
  cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
  cmdInsert = new QPushButton(QStringLiteral("&Insert"), this);
  cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
  cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // A push button in a dialog otherwise becomes the default when it gets the focus. Switched off
  // here, Enter keeps meaning Insert unless Insert loses its own default below.
  cmdHelp->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);
  cmdInsert->setDefault(true);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  connect(cmdInsert, &QPushButton::clicked, this, [this] { cmdInsert_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Name:"), txtDataName);
  fields->addRow(QStringLiteral("Description:"), txtDataDescription);
  fields->addRow(QStringLiteral("Tag:"), txtDataTag);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdHelp);
  buttons->addWidget(cmdInsert);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addWidget(datInsertWizard);
  body->addLayout(left, 1);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(welcome);
  layout->addLayout(body);
  setFixedWidth(437);
}

InsertWizard::~InsertWizard() = default;

QString InsertWizard::databasePath() { return QDir(platform::programFolder()).filePath(QStringLiteral("Insert.db")); }

// `open` must be null or a wizard that still exists. An open one keeps its current record, since
// Form_Load is not run again.
InsertWizard* InsertWizard::showFor(TessarinApp& app, InsertWizard* open) {
  if (open) {
    open->QDialog::show();
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* wizard = new InsertWizard(app);
  wizard->QDialog::show();
  // Loading comes after the show, so a database error appears with the wizard already on screen
  // and the focus goes to a visible button.
  wizard->Form_Load();
  return wizard;
}

void InsertWizard::Form_Load(const QString& path) {
  // A failed open does not end the loading: the script event still fires and the Insert button
  // still gets the focus.
  if (const std::optional<QString> error = table_.open(path)) {
    // The driver's own words; the boxes stay empty.
    platform::ui().msgBox(*error);
  }
  // The script hears of the load before the first record is shown.
  FireScriptEvent(app_.script(), QStringLiteral("WZ_INSERT_LOAD"));
  showRecord(table_.first());
  cmdInsert->setFocus();
}

void InsertWizard::showRecord(const std::optional<InsertWizardRecord>& record) {
  // At either end the record shown stays.
  if (!record) return;
  // Kept whole because its rowid is the starting point for Next and Previous.
  record_ = record;
  txtDataName->setText(record->name);
  txtDataDescription->setPlainText(record->description);
  txtDataTag->setText(record->tag);
}

void InsertWizard::MoveFirst() { showRecord(table_.first()); }
void InsertWizard::MoveLast() { showRecord(table_.last()); }

void InsertWizard::MoveNext() {
  // Steps by rowid, not by position: from record 3 the table is asked for what follows 3. Past the
  // last record the answer is empty and showRecord leaves everything as it is.
  if (record_) showRecord(table_.next(record_->rowid));
}

void InsertWizard::MovePrevious() {
  if (record_) showRecord(table_.previous(record_->rowid));
}

void InsertWizard::cmdInsert_Click() {
  // Without a record there is nothing to insert, and the selection stays.
  if (!record_) return;
  // Looked up at each click, because the wizard is modeless and another document may have become
  // active since the last one.
  DocumentWindow* document = app_.activeDocument();
  richtext::RichTextBox* box = document ? document->editBox() : nullptr;
  if (!box) return;
  const QString tag = txtDataTag->text();
  InsertElement(*box, app_.state(), InsertMode::Coloured, {tag, {}, {}});
  // Set before the event fires, so that its handler can read the inserted tag.
  SetEventValue(app_.script(), QStringLiteral("hi"), tag);
  FireScriptEvent(app_.script(), QStringLiteral("WZ_INSERT_INSERT"));
}

void InsertWizard::cmdHelp_Click() { ShowHelpContents(app_); }

// Fires the cancel event, then close() leads to closeEvent and the unload event. Closing from the
// title bar goes straight to closeEvent and fires only the unload.
void InsertWizard::cmdCancel_Click() {
  if (unloaded_) return;
  FireScriptEvent(app_.script(), QStringLiteral("WZ_INSERT_CANCEL"));
  close();
}

// Esc arrives here; the base class's version would not fire the cancel event.
void InsertWizard::reject() { cmdCancel_Click(); }

void InsertWizard::closeEvent(QCloseEvent* event) {
  event->accept();
  if (unloaded_) return;
  // Set before the event below, so a script that closes the wizard again while handling it does
  // not start a second round. Qt deletes the window later, from the event loop, so the members are
  // still valid here.
  unloaded_ = true;
  // Off the top first, then the unload.
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  hide();
  FireScriptEvent(app_.script(), QStringLiteral("WZ_INSERT_UNLOAD"));
}
