/*
 * Runs the modal dialog that edits how one document window is shared. ShowDuovellProps picks the
 * window, builds the dialog, fills it through Form_Load and shows it; the handlers then work on
 * the controls alone until OK. OK writes the window's settings row, restarts its period and passes
 * the TCP/IP choice to Duovell, whose listener is updated last. Closing goes through done, which
 * raises the unload event before the dialog ends. The window is held by reference, with a QPointer
 * beside it to tell whether it still exists.
 */
#include "project/DuovellProps.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/CentreOnScreen.h"
#include "frame/SplashScreen.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "project/DuovellDialogs.h"
#include "project/Duovell.h"
#include "project/DuovellSettings.h"
#include "project/ResList.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {

// 1440 twips to the inch at 96 pixels to the inch make 15 twips a pixel. The division drops any
// remainder; 4815 by 5235 twips gives 321 by 349 pixels.
constexpr int kTwipsPerPixel = 15;
int px(int twips) { return twips / kTwipsPerPixel; }

// The protocol checks are kept in the settings row as these words, in subitems 3 and 4.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

QString vbCrLf() { return QStringLiteral("\r\n"); }

QLabel* note(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// Returns the widget under its own type, so that a member can be created, named and assigned in
// one expression.
template <class T>
T* named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Finds the settings row, item 1 of the window's list. Its text is the action, 0 to 2; subitem 1
// is the filename, 2 the seconds between updates, 3 and 4 the LAN and TCP/IP checks. The answer
// can be null, so callers test it before use.
HiddenList::Item* shareRow(DocumentWindow& window) {
  HiddenList* list = window.ListView1();
  return list ? list->item(1) : nullptr;
}

}  // namespace

// The type is tested before the row because another kind of window may keep something else in its
// list, as a style sheet keeps its rules there. Both "c" and "x" windows qualify.
DocumentWindow* DuovellProps::target(DocumentWindow* window) {
  if (!window) return nullptr;
  const auto type = window->WindowType();
  if (!type || (*type != QLatin1String("c") && *type != QLatin1String("x"))) return nullptr;
  return shareRow(*window) ? window : nullptr;
}

// Builds the four pages and connects them, leaving the values to Form_Load. The hints ask for a
// fixed-size window with a title but no system menu or close button. windowAlive_ is needed beside
// window_ because a reference cannot tell that its window has gone.
DuovellProps::DuovellProps(Duovell& duovell, DocumentWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      duovell_(duovell),
      window_(window),
      windowAlive_(window.widget()) {
  setObjectName(QStringLiteral("DuovellProps"));
  setWindowTitle(QStringLiteral("Duovell Document Properties"));
  auto* layout = new QVBoxLayout(this);
  TabStrip1 = named(new QTabWidget(this), QStringLiteral("TabStrip1"));
  layout->addWidget(TabStrip1, 1);

  // LAN
  auto* lan = named(new QWidget(TabStrip1), QStringLiteral("picTab(0)"));
  auto* l = new QVBoxLayout(lan);
  l->addWidget(note(lan, QStringLiteral("The following properties will be used for this document in Duovell for "
                                        "LANs connections.")));
  auto* frame = new QGroupBox(QStringLiteral("Action"), lan);
  auto* f = new QVBoxLayout(frame);
  const char* actions[3] = {"Do &not use this document in any connections.",
                            "&Open another document into this window.", "&Save this window into another document."};
  // The button ids equal the action numbers of the settings row, so optAction_Click receives the
  // action itself.
  auto* actionGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    optAction[i] = named(new QRadioButton(QString::fromLatin1(actions[i]), frame), QStringLiteral("optAction(%1)").arg(i));
    actionGroup->addButton(optAction[i], i);
    f->addWidget(optAction[i]);
  }
  optAction[0]->setChecked(true);
  l->addWidget(frame);
  l->addWidget(note(lan, QStringLiteral("For open and save operations use this filename:")));
  auto* fileRow = new QHBoxLayout;
  txtFilename = named(new QLineEdit(lan), QStringLiteral("txtFilename"));
  cmdFile = named(new QPushButton(QStringLiteral("..."), lan), QStringLiteral("cmdFile"));
  cmdFile->setFixedWidth(32);
  // Keeps OK as the default button while this one has the focus; Space or a click still presses
  // it.
  cmdFile->setAutoDefault(false);
  fileRow->addWidget(txtFilename, 1);
  fileRow->addWidget(cmdFile);
  l->addLayout(fileRow);
  l->addStretch(1);
  TabStrip1->addTab(lan, QStringLiteral("LAN"));

  // TCP/IP
  auto* tcp = named(new QWidget(TabStrip1), QStringLiteral("picTab(1)"));
  auto* t = new QGridLayout(tcp);
  t->addWidget(note(tcp, QStringLiteral("Using Duovell for TCP/IP, you may either save or get information from a "
                                        "remote computer.")),
               0, 0, 1, 3);
  auto* tcpGroup = new QButtonGroup(this);
  optTCPAct[0] = named(new QRadioButton(QStringLiteral("&Save a resource onto my computer."), tcp),
                       QStringLiteral("optTCPAct(0)"));
  optTCPAct[1] = named(new QRadioButton(QStringLiteral("&Get a resource from another computer."), tcp),
                       QStringLiteral("optTCPAct(1)"));
  tcpGroup->addButton(optTCPAct[0], 0);
  tcpGroup->addButton(optTCPAct[1], 1);
  optTCPAct[0]->setChecked(true);
  t->addWidget(optTCPAct[0], 1, 0, 1, 3);
  t->addWidget(note(tcp, QStringLiteral("This document will be shared under the following name and description.")),
               2, 0, 1, 3);
  t->addWidget(new QLabel(QStringLiteral("Name:"), tcp), 3, 0);
  txtTCPName = named(new QLineEdit(tcp), QStringLiteral("txtTCPName"));
  t->addWidget(txtTCPName, 3, 1, 1, 2);
  t->addWidget(new QLabel(QStringLiteral("Description:"), tcp), 4, 0);
  txtTCPDes = named(new QLineEdit(tcp), QStringLiteral("txtTCPDes"));
  t->addWidget(txtTCPDes, 4, 1, 1, 2);
  t->addWidget(optTCPAct[1], 5, 0, 1, 3);
  t->addWidget(note(tcp, QStringLiteral("Type the remote address and port of the computer you want to connect to.")),
               6, 0, 1, 3);
  t->addWidget(new QLabel(QStringLiteral("Host:"), tcp), 7, 0);
  txtRemote = named(new QLineEdit(tcp), QStringLiteral("txtRemote"));
  t->addWidget(txtRemote, 7, 1, 1, 2);
  t->addWidget(new QLabel(QStringLiteral("Port:"), tcp), 8, 0);
  txtPort = named(new QLineEdit(tcp), QStringLiteral("txtPort"));
  t->addWidget(txtPort, 8, 1);
  cmdResources = named(new QPushButton(QStringLiteral("&Resources..."), tcp), QStringLiteral("cmdResources"));
  cmdResources->setAutoDefault(false);
  t->addWidget(cmdResources, 8, 2);
  t->setRowStretch(9, 1);
  // Tab goes down the page as it reads.
  setTabOrder(optTCPAct[0], txtTCPName);
  setTabOrder(txtTCPName, txtTCPDes);
  setTabOrder(txtTCPDes, optTCPAct[1]);
  setTabOrder(optTCPAct[1], txtRemote);
  setTabOrder(txtRemote, txtPort);
  setTabOrder(txtPort, cmdResources);
  TabStrip1->addTab(tcp, QStringLiteral("TCP/IP"));

  // Intervals
  auto* intervals = named(new QWidget(TabStrip1), QStringLiteral("picTab(2)"));
  auto* i = new QVBoxLayout(intervals);
  i->addWidget(note(intervals, QStringLiteral("This document will be updated to the above filename or URL using the "
                                              "above method using the frequency below.")));
  lblUpdate = named(new QLabel(QStringLiteral("Update document every 15 seconds."), intervals),
                    QStringLiteral("lblUpdate"));
  i->addWidget(lblUpdate);
  Slider1 = named(new QSlider(Qt::Horizontal, intervals), QStringLiteral("Slider1"));
  // The slider holds any value it is given within these bounds, which is how an interval from the
  // row outside 1 to 60 gets limited.
  Slider1->setRange(1, 60);
  Slider1->setValue(15);
  Slider1->setTickPosition(QSlider::TicksBelow);
  Slider1->setTickInterval(5);
  i->addWidget(Slider1);
  i->addStretch(1);
  TabStrip1->addTab(intervals, QStringLiteral("Intervals"));

  // Protocols
  auto* protocols = named(new QWidget(TabStrip1), QStringLiteral("picTab(3)"));
  auto* p = new QVBoxLayout(protocols);
  p->addWidget(note(protocols, QStringLiteral("Put a check in the list below next to protocols that you want this "
                                              "document to be able to use.  Click Properties for a description of "
                                              "the protocol and any settings that can be changed.")));
  lstProtocol = protocolList(protocols, "lstProtocol");
  // Disabled to agree with action 0, checked above. Form_Load and optAction_Click keep the list
  // and the action in step from here on.
  lstProtocol->setEnabled(false);
  p->addWidget(lstProtocol, 1);
  auto* driverRow = new QHBoxLayout;
  driverRow->addStretch(1);
  cmdProperties = named(new QPushButton(QStringLiteral("&Driver"), protocols), QStringLiteral("cmdProperties"));
  cmdProperties->setAutoDefault(false);
  driverRow->addWidget(cmdProperties);
  p->addLayout(driverRow);
  TabStrip1->addTab(protocols, QStringLiteral("Protocols"));

  const OkCancelRow row = addOkCancelRow(this, layout);
  cmdOK = row.ok;
  cmdCancel = row.cancel;
  // The dialog's own size, or what its texts need in this font when more.
  const QSize wanted(px(4815), px(5235));
  // Width and height are enlarged separately: a hint of 300 by 400 turns 321 by 349 into 321 by
  // 400.
  setFixedSize(wanted.expandedTo(sizeHint()));

  // idClicked follows clicks and not setChecked, so code that selects an action directly must also
  // set the enabled state of the protocol list, as Form_Load does.
  connect(actionGroup, &QButtonGroup::idClicked, this, &DuovellProps::optAction_Click);
  connect(Slider1, &QSlider::valueChanged, this, &DuovellProps::Slider1_Change);
  connect(cmdFile, &QPushButton::clicked, this, &DuovellProps::cmdFile_Click);
  connect(cmdProperties, &QPushButton::clicked, this, &DuovellProps::cmdProperties_Click);
  connect(cmdResources, &QPushButton::clicked, this, &DuovellProps::cmdResources_Click);
  connect(cmdOK, &QPushButton::clicked, this, &DuovellProps::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DuovellProps::cmdCancel_Click);
  // The function captures the dialog and is stored in it, so it must not be copied to anything
  // that lives longer. The dialog is also passed as the parent of the resource list.
  showResources = [this](const QString& host, const QString& port) {
    return ShowResList(host, port, this, [this](const QString& text) { WriteLog(duovell_.app().state(), text); });
  };
}

DuovellProps::~DuovellProps() = default;

// The buttons exclude one another, so the first one found checked is the choice. Should none be
// checked, 0 means no sharing.
int DuovellProps::selectedAction() const {
  for (int i = 0; i < 3; ++i)
    if (optAction[i]->isChecked()) return i;
  return 0;
}

void DuovellProps::showUpdate() {
  lblUpdate->setText(QStringLiteral("Update document every ") + QString::number(Slider1->value()) +
                     QStringLiteral(" seconds."));
}

// Fills the controls from three places: the program's flags for the protocol checks, the settings
// row for action, filename and interval, and Duovell for the TCP/IP page. The checks stored in the
// row are not read, so OK may replace them with the program's flags even if the user leaves the
// list alone. The load event comes last, when a script can find the controls filled.
void DuovellProps::Form_Load() {
  TessarinApp& app = duovell_.app();
  lstProtocol->item(0)->setCheckState(app.DVLanActive() ? Qt::Checked : Qt::Unchecked);
  lstProtocol->item(1)->setCheckState(app.DVTcpActive() ? Qt::Checked : Qt::Unchecked);
  lstProtocol->setCurrentRow(0);
  const HiddenList::Item* row = shareRow(window_);
  const int action = row ? row->text.toInt() : 0;
  // Text that is not a number converts to 0, and a number outside 0 to 2 is replaced by 0, which
  // keeps the index inside optAction. A row saying "7" therefore selects the first button.
  optAction[action >= 0 && action <= 2 ? action : 0]->setChecked(true);
  lstProtocol->setEnabled(!optAction[0]->isChecked());
  if (row) {
    txtFilename->setText(row->subItem(1));
    bool ok = false;
    const int freq = row->subItem(2).toInt(&ok);
    // Text that is not a number gives 15, while a number out of range is limited by the slider:
    // "90" becomes 60 and "0" becomes 1.
    Slider1->setValue(ok ? freq : 15);
  }
  // Needed as well as the signal, since valueChanged is not emitted when the slider already stood
  // at the value set.
  showUpdate();

  // What the window shares over TCP/IP now.
  const Duovell::Sharing sharing = duovell_.sharingOf(window_);
  // The port of the settings is the starting value, and a tie puts its own port over it below. An
  // offering window thus has a port filled in if the user switches to getting a resource.
  txtPort->setText(QString::number(DuovellSettings::servicePort()));
  if (sharing.kind == Duovell::Sharing::Kind::Offer) {
    optTCPAct[0]->setChecked(true);
    txtTCPName->setText(sharing.name);
    txtTCPDes->setText(sharing.description);
  } else if (sharing.kind == Duovell::Sharing::Kind::Tie) {
    optTCPAct[1]->setChecked(true);
    txtRemote->setText(sharing.tie.host);
    txtPort->setText(QString::number(sharing.tie.port));
    // Without the number, OK on an unchanged tie would find remoteChannel at 0, and shareOverTcp
    // would end the sharing.
    remoteChannel = sharing.tie.number;
  }
  CentreOnScreen(*this);
  FireScriptEvent(app.script(), QLatin1String(ScriptEvents::DV_PROPS_LOAD));
}

void DuovellProps::optAction_Click(int index) { lstProtocol->setEnabled(index != 0); }

void DuovellProps::Slider1_Change() { showUpdate(); }

void DuovellProps::cmdFile_Click() {
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Select File");
  request.filter = QStringLiteral("Duovell Data Files|*.dv;*.dvm;*.dvd;*.dvl;*.dvt|All Files|*.*|");
  request.defaultExt = QStringLiteral("dv");
  request.fileName = txtFilename->text();
  request.flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNHideReadOnly | platform::cdlOFNPathMustExist |
                  platform::cdlOFNFileMustExist;
  // Action 1 loads a file into the window and gets the open dialog; actions 0 and 2 both get the
  // save dialog. A cancel or an empty name leaves the box as it was.
  const auto chosen = optAction[1]->isChecked() ? platform::ui().showOpen(request) : platform::ui().showSave(request);
  if (chosen && !chosen->fileName.isEmpty()) txtFilename->setText(chosen->fileName);
}

void DuovellProps::cmdProperties_Click() {
  // The current row counts here, not the checks, and it remains set while the list is disabled.
  // With no current row the message is still shown, with the name left blank.
  const QListWidgetItem* item = lstProtocol->currentItem();
  platform::ui().msgBox(QStringLiteral("Driver information for ") + (item ? item->text() : QString()) +
                            QStringLiteral(":") + vbCrLf() + vbCrLf() + QStringLiteral("Driver:  Tessarin97.exe") +
                            vbCrLf() + QStringLiteral("Version:  ") + ProgramVersion::text(),
                        platform::vbInformation, QStringLiteral("Driver Information"));
}

void DuovellProps::cmdResources_Click() {
  if (!showResources) return;
  const int chosen = showResources(txtRemote->text(), txtPort->text());
  // An answer of 0 keeps the channel chosen earlier or loaded from the tie, so closing the list
  // without a choice loses nothing.
  if (chosen > 0) remoteChannel = chosen;
}

// Turns the TCP/IP page into at most one call on Duovell: end the sharing, offer, tie, or nothing
// when the window already shares exactly that. Incomplete entries, such as a blank name or no
// chosen channel, end what was shared before instead of leaving it running. Action 0 ends it even
// when TCP/IP is checked.
void DuovellProps::shareOverTcp(bool tcpChecked, int action) {
  if (!tcpChecked || action == 0) {
    duovell_.endShare(window_);
    return;
  }
  const Duovell::Sharing now = duovell_.sharingOf(window_);
  if (optTCPAct[0]->isChecked()) {
    const QString name = txtTCPName->text();
    // Trimming serves this test alone: a name of spaces counts as none, while " plan " is offered
    // with its spaces.
    if (name.trimmed().isEmpty()) {
      duovell_.endShare(window_);
      return;
    }
    // The same offer again keeps its channel (and its number) as it is.
    if (now.kind == Duovell::Sharing::Kind::Offer && now.name == name && now.description == txtTCPDes->text())
      return;
    duovell_.offer(window_, name, txtTCPDes->text());
    return;
  }
  bool portOk = false;
  const uint port = txtPort->text().trimmed().toUInt(&portOk);
  const QString host = txtRemote->text().trimmed();
  // "abc" and "-1" fail the conversion, but 70000 passes it and must be caught by the range test,
  // because the cast to quint16 below would turn it into 4464.
  if (remoteChannel <= 0 || host.isEmpty() || !portOk || port == 0 || port > 65535) {
    duovell_.endShare(window_);
    return;
  }
  const ChannelTies::Tie tie{host, quint16(port), remoteChannel};
  // An equal tie is left in place. Hosts are compared with regard to case, so "Alpha" and "alpha"
  // count as different.
  if (now.kind == Duovell::Sharing::Kind::Tie && now.tie.host == tie.host && now.tie.port == tie.port &&
      now.tie.number == tie.number)
    return;
  duovell_.tie(window_, tie);
}

// Saves in a fixed order: the row and the period, then any warnings, the protocol checks, the
// TCP/IP sharing, the listener, the script event and last the close. A warning does not stop the
// save; the checks are stored as the user set them. The early exit for a vanished window goes
// through done too, so the unload event is still raised, without a begin or end event.
void DuovellProps::cmdOK_Click() {
  TessarinApp& app = duovell_.app();
  // A window that went while the dialog was open has nothing left to set.
  if (!windowAlive_) {
    done(QDialog::Rejected);
    return;
  }
  const int action = selectedAction();
  if (HiddenList::Item* row = shareRow(window_)) {
    row->text = QString::number(action);
    row->setSubItem(1, txtFilename->text());
    row->setSubItem(2, QString::number(Slider1->value()));
  }
  window_.setDVNumSeconds(Slider1->value());
  // The new period starts from its beginning; a count of 7 reached under the old interval would
  // otherwise carry over into it.
  window_.setDVCurSecond(0);
  const bool lanChecked = lstProtocol->item(0)->checkState() == Qt::Checked;
  const bool tcpChecked = lstProtocol->item(1)->checkState() == Qt::Checked;
  if (!app.DVLanActive() && lanChecked)
    platform::ui().msgBox(QStringLiteral(
        "You have selected to use the Duovell for LANs Protocol, but it has not been activated or has a problem.  To "
        "activate it, click the Protocols button on the File toolbar."));
  // LAN is judged by its flag alone, but TCP/IP by tcpUsable, so this warning also appears when
  // the protocol is active and no shared secret is set.
  if (!duovell_.tcpUsable() && tcpChecked)
    platform::ui().msgBox(QStringLiteral(
        "You have selected to use the Duovell for TCP/IP Protocol, but it has not been activated or has a problem.  "
        "To activate it, click the Protocols button on the File toolbar."));
  // The row is looked up again instead of reusing the earlier pointer, since events can run while
  // a message box is open and the list may change.
  if (HiddenList::Item* row = shareRow(window_)) {
    row->setSubItem(3, lanChecked ? kTrue : kFalse);
    row->setSubItem(4, tcpChecked ? kTrue : kFalse);
  }
  shareOverTcp(tcpChecked, action);
  // Follows shareOverTcp because the listener depends on whether any window offers itself, which
  // that call may just have changed.
  duovell_.updateListener();
  // The action alone picks the event: action 2 with both protocols unchecked still raises
  // DV_BEGINSHARE.
  FireScriptEvent(app.script(),
                  QLatin1String(action == 0 ? ScriptEvents::DV_ENDSHARE : ScriptEvents::DV_BEGINSHARE));
  done(QDialog::Accepted);
}

// The cancel event goes out first and the unload event second, from within done.
void DuovellProps::cmdCancel_Click() {
  FireScriptEvent(duovell_.app().script(), QLatin1String(ScriptEvents::DV_PROPS_CANCEL));
  done(QDialog::Rejected);
}

// QDialog's accept and reject also end in this virtual method, so it is the common way out. The
// unload event is raised before the base class hides the dialog and sets the result.
void DuovellProps::done(int result) {
  Form_Unload();
  QDialog::done(result);
}

void DuovellProps::Form_Unload() {
  if (unloaded_) return;
  // Set before the event is raised, so that a handler leading back here does not raise it again.
  unloaded_ = true;
  FireScriptEvent(duovell_.app().script(), QLatin1String(ScriptEvents::DV_PROPS_UNLOAD));
}

// Without a control box the dialog goes only through OK or Cancel.
void DuovellProps::closeEvent(QCloseEvent* event) { event->ignore(); }

// QDialog answers Escape with reject, which would raise the unload event but not the cancel event.
// Going through cmdCancel_Click makes the key equal to the button.
void DuovellProps::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The dialog lives on the stack for the length of the modal call, and Form_Load must come first so
// that it opens filled. The closing Form_Unload does nothing if done has already run; it covers a
// modal call that returns without it.
void ShowDuovellProps(Duovell& duovell) {
  DocumentWindow* window = DuovellProps::target(duovell.app().activeDocument());
  if (!window) return;
  DuovellProps dialog(duovell, *window, duovell.app().frameWindow());
  dialog.Form_Load();
  platform::ui().showModal(dialog);
  dialog.Form_Unload();
}
