/*
 * Loads one toolbar button's name, picture and script from the settings into edit boxes and writes
 * them back only on OK. ShowUserTBProps sets the two callbacks, calls Form_Load and then runs the
 * dialog modally. OK fires its script event, saves, and has the toolbar rebuilt from what was
 * saved; Cancel and Esc fire the cancel event and save nothing. Both ways end in done, which
 * raises the unload event. Script text has plain line feeds in the box, but CR LF in the settings
 * and in the event value.
 */
#include "frame/UserTBProps.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");
const QString kSection = QStringLiteral("UserToolbar");

// Shared by the picture and import dialogs: the file and its folder must exist, and the read-only
// check box is left out.
constexpr int kOpenFlags =
    platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;

QLabel* note(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// The box keeps plain line feeds; the settings keep CR LF.
QString toBox(const QString& text) { return platform::convertLineBreaks(text, platform::LineBreaks::Lf); }

}  // namespace

// The hints give a title bar without a close box, which leaves OK, Cancel and Esc as the user's
// ways out. No settings are read here; the boxes stay empty until Form_Load.
UserTBProps::UserTBProps(TessarinApp& app, int clickBtn, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ClickBtn(clickBtn), app_(app) {
  setObjectName(QStringLiteral("UserTBProps"));
  setWindowTitle(QStringLiteral("User Toolbar Properties"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note(this, QStringLiteral("You may use this dialog to modify the user toolbar.  If you need help "
                                              "with writing a script for a button, click the Script Wizard button to "
                                              "have one written for you.")));
  auto* frame = new QGroupBox(QStringLiteral("Button Properties"), this);
  auto* f = new QGridLayout(frame);
  f->addWidget(new QLabel(QStringLiteral("Button Name (Tool Tip Text):"), frame), 0, 0);
  txtName = new QLineEdit(frame);
  txtName->setObjectName(QStringLiteral("txtName"));
  f->addWidget(txtName, 0, 1, 1, 2);
  f->addWidget(new QLabel(QStringLiteral("Picture Filename:"), frame), 1, 0);
  txtPic = new QLineEdit(frame);
  txtPic->setObjectName(QStringLiteral("txtPic"));
  f->addWidget(txtPic, 1, 1);
  cmdPic = new QPushButton(QStringLiteral("..."), frame);
  cmdPic->setObjectName(QStringLiteral("cmdPic"));
  cmdPic->setFixedWidth(32);
  f->addWidget(cmdPic, 1, 2);
  f->addWidget(note(frame, QStringLiteral("Please type a script you want to execute when this button is clicked.  If "
                                          "you want to import an existing script, click Import.  If you need help "
                                          "writing a script, click Script Wizard.")),
               2, 0, 1, 3);
  txtScript = new QPlainTextEdit(frame);
  txtScript->setObjectName(QStringLiteral("txtScript"));
  txtScript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without wrapping, each row in the box is one line of the script.
  txtScript->setLineWrapMode(QPlainTextEdit::NoWrap);
  f->addWidget(txtScript, 3, 0, 1, 3);
  auto* scriptButtons = new QHBoxLayout;
  cmdImport = new QPushButton(QStringLiteral("&Import"), frame);
  cmdImport->setObjectName(QStringLiteral("cmdImport"));
  cmdScriptWizard = new QPushButton(QStringLiteral("&Script Wizard"), frame);
  cmdScriptWizard->setObjectName(QStringLiteral("cmdScriptWizard"));
  scriptButtons->addStretch(1);
  scriptButtons->addWidget(cmdImport);
  scriptButtons->addWidget(cmdScriptWizard);
  f->addLayout(scriptButtons, 4, 0, 1, 3);
  layout->addWidget(frame, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdClose = new QPushButton(QStringLiteral("&OK"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdClose);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  resize(480, 420);

  connect(cmdPic, &QPushButton::clicked, this, &UserTBProps::cmdPic_Click);
  connect(cmdImport, &QPushButton::clicked, this, &UserTBProps::cmdImport_Click);
  connect(cmdScriptWizard, &QPushButton::clicked, this, &UserTBProps::cmdScriptWizard_Click);
  connect(cmdClose, &QPushButton::clicked, this, &UserTBProps::cmdClose_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &UserTBProps::cmdCancel_Click);
}

UserTBProps::~UserTBProps() = default;

// The wizard button's state is decided here once, so runScriptWizard has to be set first. The
// boxes are filled before the load event fires, so its script runs with the button's values
// already in place.
void UserTBProps::Form_Load() {
  cmdScriptWizard->setEnabled(static_cast<bool>(runScriptWizard));
  GetButton();
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_TB_LOAD));
}

void UserTBProps::GetButton() {
  txtName->clear();
  txtPic->clear();
  txtScript->clear();
  // The number goes straight onto the key: button 7 uses Name7, Picture7 and Script7.
  const QString n = QString::number(ClickBtn);
  txtName->setText(ReadSetting(kApp, kSection, QStringLiteral("Name") + n));
  txtPic->setText(ReadSetting(kApp, kSection, QStringLiteral("Picture") + n));
  txtScript->setPlainText(toBox(ReadSetting(kApp, kSection, QStringLiteral("Script") + n)));
}

// Writes all three keys whether or not they were edited. The toolbar itself shows the change only
// after InitUserTB has read them again.
void UserTBProps::SaveButton() {
  const QString n = QString::number(ClickBtn);
  WriteSetting(kApp, kSection, QStringLiteral("Name") + n, txtName->text());
  WriteSetting(kApp, kSection, QStringLiteral("Picture") + n, txtPic->text());
  WriteSetting(kApp, kSection, QStringLiteral("Script") + n, scriptText());
}

QString UserTBProps::scriptText() const { return platform::toCrLf(txtScript->toPlainText()); }

void UserTBProps::cmdPic_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Images|*.bmp;*.ico;*.gif;*.jpg|All Files|*.*|");
  request.fileName = txtPic->text();
  request.flags = kOpenFlags;
  // A cancelled dialog gives no value, and the old path stays in the box.
  if (const auto chosen = platform::ui().showOpen(request)) txtPic->setText(chosen->fileName);
}

void UserTBProps::cmdImport_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Scripts|*.qs;*.mco;*.qss;*.qsh|All Files|*.*|");
  request.flags = kOpenFlags;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen || chosen->fileName.isEmpty()) return;
  platform::LineInput file;
  if (!file.open(chosen->fileName)) return;
  // Each line gets a line feed, including the last, so a file that ends without a break gains one.
  QString text;
  while (!file.atEnd()) text += file.readLine() + QLatin1Char('\n');
  // Inserts at the caret and replaces only the selection, unlike the wizard, which replaces the
  // whole script.
  txtScript->insertPlainText(text);
}

void UserTBProps::cmdScriptWizard_Click() {
  if (!runScriptWizard) return;
  // No value means the wizard was cancelled, and the script stays as it was.
  if (const auto script = runScriptWizard(this)) txtScript->setPlainText(toBox(*script));
}

// The order matters. The event's script finds the script text in hi and the button number in lo,
// so both are set before it fires. Saving comes before InitUserTB, which would otherwise rebuild
// the toolbar from the old settings. SaveButton takes its text from the boxes, not from hi.
void UserTBProps::cmdClose_Click() {
  ScriptContext& script = app_.script();
  SetEventValue(script, QStringLiteral("hi"), scriptText());
  SetEventValue(script, QStringLiteral("lo"), ClickBtn);
  FireScriptEvent(script, QLatin1String(ScriptEvents::DL_TB_OK));
  SaveButton();
  if (InitUserTB) InitUserTB();
  done(QDialog::Accepted);
}

void UserTBProps::cmdCancel_Click() {
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_TB_CANCEL));
  done(QDialog::Rejected);
}

// QDialog's own accept and reject also come through here. The unload event is raised before
// QDialog::done hides the dialog and ends the modal loop.
void UserTBProps::done(int result) {
  Form_Unload();
  QDialog::done(result);
}

void UserTBProps::Form_Unload() {
  if (unloaded_) return;
  // Set before the event fires, so that a script leading back here cannot raise it a second time.
  unloaded_ = true;
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_TB_UNLOAD));
}

// Without a close box the dialog goes only through OK or Cancel.
void UserTBProps::closeEvent(QCloseEvent* event) { event->ignore(); }

void UserTBProps::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Esc with reject, which closes the dialog without firing the cancel event.
  if (event->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowUserTBProps(TessarinApp& app, int clickBtn, std::function<void()> initUserTB,
                     std::function<std::optional<QString>(QWidget*)> runScriptWizard) {
  UserTBProps window(app, clickBtn, app.frameWindow());
  window.InitUserTB = std::move(initUserTB);
  window.runScriptWizard = std::move(runScriptWizard);
  window.Form_Load();
  platform::ui().showModal(window);
  // Does nothing after OK or Cancel, since done has already raised the event; it covers a modal
  // run that ends without passing through done.
  window.Form_Unload();
}
