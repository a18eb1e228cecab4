/*
 * Carries the settings into the dialog's controls and back, and reports each stage of the dialog's
 * life to the scripts. Form_Load and cmdOk_Click walk the same table of rows, one reading and one
 * writing, while the password row goes apart through loadPassword and storePassword. Controls are
 * looked up by name, so the names here must match those given by BuildOptionsPages. OK, Cancel,
 * Esc and the thanks label all end in done, which raises the unload event before the dialog
 * closes. Callers follow the order of ShowOptionsDlg: construct, set chooseWizard, Form_Load,
 * show, Form_Unload.
 */
#include "frame/OptionsDlg.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/CentreOnScreen.h"
#include "frame/EasterEgg2.h"
#include "frame/OptionsBindings.h"
#include "frame/OptionsPages.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextProtection.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

// Returns the first row with the Password encoding, as a reference into the table itself. Loading
// and storing both depend on that row, so a table without one ends the program.
const OptionBinding& passwordRow() {
  for (const OptionBinding& b : OptionBindings())
    if (b.encoding == OptionEncoding::Password) return b;
  std::abort();
}

// Shared by the program and template choosers, which must return an existing file. The server
// chooser does without the must-exist flags, since its users.dat may still have to be created.
constexpr int kProgramFlags =
    platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;

}  // namespace

OptionsDlg::OptionsDlg(TessarinApp& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("OptionsDlg"));
  setWindowTitle(QStringLiteral("Options"));
  auto* layout = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  // The pages must exist before connectControls runs, because it finds their controls by name and
  // uses the pointers at once.
  BuildOptionsPages(SSTab1);
  layout->addWidget(SSTab1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdOk = new QPushButton(QStringLiteral("&OK"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  // Only a default: a caller may put another function here at any time before the label is
  // clicked.
  showThanks = [this] { ShowThanksScreen(this); };
  connectControls();
}

OptionsDlg::~OptionsDlg() = default;

void OptionsDlg::connectControls() {
  connect(cmdOk, &QPushButton::clicked, this, &OptionsDlg::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &OptionsDlg::cmdCancel_Click);
  const struct {
    const char* button;
    const char* box;
  } programs[] = {{"cmdAppsWebBrowser", "txtAppsWebBrowser"},   {"cmdAppsFTPProg", "txtAppsFTPProg"},
                  {"cmdAppsWinsockProg", "txtAppsWinsockProg"}, {"cmdAppsMailProg", "txtAppsMailProg"},
                  {"cmdAppsNewsProg", "txtAppsNewsProg"},       {"cmdAppsGraphics", "txtAppsGraphics"},
                  {"cmdAppsGraphicsEditor", "txtAppsGraphicsEditor"},
                  {"cmdAppsTexteditor", "txtAppsTexteditor"},   {"cmdChooseVal", "txtExtVal"}};
  // The box is looked up once and its pointer kept in the handler, so a page control must not be
  // replaced after this point.
  for (const auto& p : programs) {
    QLineEdit* box = control<QLineEdit>(p.box);
    connect(control<QPushButton>(p.button), &QPushButton::clicked, this, [this, box] { chooseProgram(box); });
  }
  const struct {
    const char* button;
    const char* swatch;
  } colours[] = {{"cmdCSHChangeTag", "picCSHTagcolor"},
                 {"cmdCSHChangeMS", "picCSHColorMS"},
                 {"cmdCSHChangeentity", "picCSHColorentity"}};
  for (const auto& c : colours) {
    QWidget* swatch = control<QWidget>(c.swatch);
    connect(control<QPushButton>(c.button), &QPushButton::clicked, this, [this, swatch] { chooseColour(swatch); });
  }
  connect(control<QPushButton>("cmdChooseTemplate"), &QPushButton::clicked, this,
          &OptionsDlg::cmdChooseTemplate_Click);
  connect(control<QPushButton>("cmdChooseWizard"), &QPushButton::clicked, this, &OptionsDlg::cmdChooseWizard_Click);
  connect(control<QPushButton>("cmdLiveChooseServer"), &QPushButton::clicked, this,
          &OptionsDlg::cmdLiveChooseServer_Click);
  // Moving the choice from optLink(0) to optLink(1) toggles both buttons and runs the rules twice.
  // That does no harm, as they are worked out afresh from the current states each time.
  for (const char* governing : {"chkUseCSH", "chkExtVal", "optLink(0)", "optLink(1)", "optLink(2)", "optLink(3)"})
    connect(control<QAbstractButton>(governing), &QAbstractButton::toggled, this, &OptionsDlg::applyEnablingRules);
  // A QLabel has no clicked signal, so eventFilter watches for the mouse release instead.
  control<QLabel>("lblDefURL")->installEventFilter(this);
}

void OptionsDlg::Form_Load() {
  // The size is settled first, because centring depends on it.
  adjustSize();
  CentreOnScreen(*this);
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_OPTIONS_LOAD));
  for (const OptionBinding& b : OptionBindings()) {
    // This row holds protected text, which loadPassword has to open before it can be shown.
    if (b.encoding == OptionEncoding::Password) continue;
    LoadOption(*this, b, ReadSetting(kApp, QLatin1String(b.section), QLatin1String(b.key), QLatin1String(b.defaultValue)));
  }
  loadPassword();
  control<QPushButton>("cmdChooseWizard")->setEnabled(static_cast<bool>(chooseWizard));
  // Needed although the boxes are connected: a box that already has the state it is given emits no
  // toggled. With UseCSH stored as "0" and chkUseCSH still unchecked, nothing else would disable
  // fraColors.
  applyEnablingRules();
  // Only what the user types into the box is checked, not what was stored.
  connect(control<QLineEdit>("txtRefresh"), &QLineEdit::textChanged, this, &OptionsDlg::txtRefresh_Change,
          Qt::UniqueConnection);
}

void OptionsDlg::loadPassword() {
  const OptionBinding& b = passwordRow();
  auto* box = control<QLineEdit>(b.control);
  // Cleared first, so that every early way out leaves an empty box.
  box->clear();
  const QString stored = ReadSetting(kApp, QLatin1String(b.section), QLatin1String(b.key));
  // Blanks count as no password: there is nothing to open and nothing worth logging.
  if (stored.trimmed().isEmpty()) return;
  // The setting's name must be the one storePassword protected the text with, or it will not open.
  const platform::ProtectionResult opened = platform::unprotectText(stored, OptionSettingName(b));
  if (opened.ok()) {
    box->setText(*opened.text);
    return;
  }
  // The log gets the setting's name and the reason, not the stored text.
  WriteLog(app_.state(), QStringLiteral("The stored %1 could not be unprotected: %2")
                             .arg(OptionSettingName(b), platform::protectionErrorText(opened.error)));
}

// Protects whatever the box holds, an empty text included, and writes it only once that has
// succeeded.
bool OptionsDlg::storePassword() {
  const OptionBinding& b = passwordRow();
  const platform::ProtectionResult sealed =
      platform::protectText(control<QLineEdit>(b.control)->text(), OptionSettingName(b));
  if (!sealed.ok()) {
    WriteLog(app_.state(), QStringLiteral("The %1 was not stored: %2")
                               .arg(OptionSettingName(b), platform::protectionErrorText(sealed.error)));
    return false;
  }
  WriteSetting(kApp, QLatin1String(b.section), QLatin1String(b.key), *sealed.text);
  return true;
}

// Everything is written before the OK event goes out, so the settings are already in place when it
// is raised. The unload event follows from done.
void OptionsDlg::cmdOk_Click() {
  for (const OptionBinding& b : OptionBindings()) {
    if (b.encoding == OptionEncoding::Password) continue;
    WriteSetting(kApp, QLatin1String(b.section), QLatin1String(b.key), StoredOption(*this, b));
  }
  // A failure here is only reported: the other rows are already stored, and the dialog still
  // closes.
  if (!storePassword()) platform::ui().msgBox(QLatin1String(kPasswordFailed));
  // Looks at the server box after the settings are written, so answering No does not take the
  // folder back.
  checkServer();
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_OPTIONS_OK));
  done(QDialog::Accepted);
}

void OptionsDlg::checkServer() {
  const QString folder = control<QLineEdit>("txtServerPath")->text();
  // Without a server folder there is nothing to check, and nothing to create
  // at the root of the file system.
  if (folder.trimmed().isEmpty()) return;
  const QString users = platform::joinPath(folder, QStringLiteral("users.dat"));
  if (CheckFileExists(app_.state(), users)) return;
  const int answer = platform::ui().msgBox(
      QStringLiteral("The Duovell for LANs server files required do not exist in the directory you specified.  Do "
                     "you want to create them now?  If you do not, you will not be able to connect to this server."),
      platform::vbYesNo | platform::vbQuestion, QStringLiteral("Server"));
  if (answer != platform::vbYes) return;
  // The seed of the server folder's user list; a failure is passed over.
  QFile file(users);
  // NewOnly makes the open fail if the file has appeared since the check, so an existing list is
  // not overwritten. Without the Text flag the three bytes go out exactly as given.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) file.write("0\r\n");
}

void OptionsDlg::cmdCancel_Click() {
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_OPTIONS_CANCEL));
  done(QDialog::Rejected);
}

// QDialog's accept and reject come through here too, so the close box raises the unload event
// without the cancel event.
void OptionsDlg::done(int result) {
  Form_Unload();
  QDialog::done(result);
}

void OptionsDlg::Form_Unload() {
  if (unloaded_) return;
  // Set before the event is raised, so a handler that closes the dialog cannot raise it a second
  // time. It is not reset, so one dialog object serves one showing.
  unloaded_ = true;
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_OPTIONS_UNLOAD));
}

void OptionsDlg::chooseProgram(QLineEdit* box) {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Programs|*|All Files|*|");
  request.fileName = box->text();
  request.flags = kProgramFlags;
  // A cancelled chooser returns no value and leaves the box alone. A chosen name reaches the
  // settings only with OK.
  if (const auto chosen = platform::ui().showOpen(request)) box->setText(chosen->fileName);
}

void OptionsDlg::cmdChooseTemplate_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Tessarin Templates|*.htp|All Files|*.*|");
  // The chooser starts from the stored template, as no text box is involved here.
  request.fileName = ReadSetting(kApp, QStringLiteral("Startup"), QStringLiteral("StartupTemplate"));
  request.flags = kProgramFlags;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen || chosen->fileName.isEmpty()) return;
  WriteSetting(kApp, QStringLiteral("Startup"), QStringLiteral("StartupTemplate"), chosen->fileName);
}

void OptionsDlg::cmdChooseWizard_Click() {
  // The button is disabled in this case, but the handler is public and can be called directly.
  if (!chooseWizard) return;
  // Out of sight while the Choose Wizard dialog is up, yet still the modal
  // dialog it was: the plain widget hide does not end our modal showing.
  QWidget::setVisible(false);
  // Has to return only when the choosing is over, because the dialog reappears right after it.
  chooseWizard();
  QWidget::setVisible(true);
}

void OptionsDlg::cmdLiveChooseServer_Click() {
  QLineEdit* box = control<QLineEdit>("txtServerPath");
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Choose Server");
  request.initDir = box->text();
  request.fileName = QStringLiteral("users.dat");
  request.flags = platform::cdlOFNHideReadOnly;
  // Only the folder is kept: choosing "/srv/shared/users.dat" puts "/srv/shared" in the box. The
  // save chooser is used because the file need not exist yet.
  if (const auto chosen = platform::ui().showSave(request)) box->setText(PathOfFile(chosen->fileName));
}

void OptionsDlg::chooseColour(QWidget* swatch) {
  if (const auto colour = platform::ui().showColor(SwatchColour(swatch))) SetSwatchColour(swatch, *colour);
}

void OptionsDlg::txtRefresh_Change() {
  QLineEdit* box = control<QLineEdit>("txtRefresh");
  bool whole = false;
  const qlonglong seconds = box->text().toLongLong(&whole);
  // Text that is not a whole number, such as "" or "1.5", passes without a message, so the box can
  // be emptied while typing. "1" and "60" pass too, but "61" is refused.
  if (!whole || (seconds >= 1 && seconds <= 60)) return;
  platform::ui().msgBox(QStringLiteral("Please enter a value between 1 and 60"));
  // This changes the text and so calls the handler again; 5 is in range, and the inner call
  // returns at once.
  box->setText(QStringLiteral("5"));
}

void OptionsDlg::lblDefURL_Click() {
  if (!app_.state().thanksSwitch) return;
  // The plain widget hide again, so the modal showing lasts until done ends it.
  QWidget::setVisible(false);
  if (showThanks) showThanks();
  // The dialog goes without storing anything; its unload is still raised.
  done(QDialog::Rejected);
}

// Reads the current states and keeps none of its own, so it may run at any time and any number of
// times. Disabling a frame also disables the controls inside it.
void OptionsDlg::applyEnablingRules() {
  auto checked = [this](const char* name) { return control<QAbstractButton>(name)->isChecked(); };
  control<QWidget>("fraColors")->setEnabled(checked("chkUseCSH"));
  const bool external = checked("chkExtVal");
  control<QWidget>("txtExtVal")->setEnabled(external);
  control<QWidget>("cmdChooseVal")->setEnabled(external);
  // The opposite of the two lines above: with chkExtVal checked, its box and button are enabled
  // and this frame is not.
  control<QWidget>("fraSyntaxAdapt")->setEnabled(!external);
  const bool prepend = checked("optLink(1)");
  control<QWidget>("chkAddImagePath")->setEnabled(prepend);
  control<QWidget>("txtOtherImagePath")->setEnabled(prepend);
}

// The event type is tested before the cast, which is valid only for mouse events. Returning true
// ends the handling of the release; everything else goes on to QDialog.
bool OptionsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == control<QLabel>("lblDefURL") &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    lblDefURL_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OptionsDlg::keyPressEvent(QKeyEvent* event) {
  // Esc is the Cancel button; the title bar's close box only unloads.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // QDialog's own handling of Esc would reject the dialog without raising the cancel event.
    cmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowOptionsDlg(TessarinApp& app, std::function<void()> chooseWizard) {
  OptionsDlg window(app, app.frameWindow());
  window.chooseWizard = std::move(chooseWizard);
  window.Form_Load();
  platform::ui().showModal(window);
  // Does nothing when done has already run; otherwise the unload event is raised here.
  window.Form_Unload();
}
