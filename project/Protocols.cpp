/*
 * Shows a check box for each of the two Duovell protocols, fills them from the app's current flags
 * and writes them back on OK, telling the scripts of each step by an event. ShowProtocols sets the
 * order: construct, Form_Load, modal run, Form_Unload. Both buttons end in done, which raises the
 * unload event before the dialog closes; unloaded_ keeps that event to one.
 */
#include "project/Protocols.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "project/DuovellDialogs.h"
#include "project/Duovell.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {

constexpr int kTwipsPerPixel = 15;
int px(int twips) { return twips / kTwipsPerPixel; }

void fire(Duovell& d, const char* name) { FireScriptEvent(d.app().script(), QLatin1String(name)); }

}  // namespace

Protocols::Protocols(Duovell& duovell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      duovell_(duovell) {
  setObjectName(QStringLiteral("Protocols"));
  setWindowTitle(QStringLiteral("Protocols"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("Place a check next to the names of the protocols you want to enable.  The "
                                          "protocols will use the settings specified in the Options dialog."),
                           this);
  label->setWordWrap(true);
  layout->addWidget(label);
  lstP = protocolList(this, "lstP");
  layout->addWidget(lstP, 1);
  const OkCancelRow row = addOkCancelRow(this, layout);
  cmdOK = row.ok;
  cmdCancel = row.cancel;
  // The dialog's own size, or what its texts need in this font when more.
  const QSize wanted(px(3960), px(2415));
  // 3960 by 2415 twips at 15 to the pixel is 264 by 161; expandedTo takes the larger width and the
  // larger height. The size hint counts only what is in the layout, so this comes after the rows
  // are added.
  setFixedSize(wanted.expandedTo(sizeHint()));
  connect(cmdOK, &QPushButton::clicked, this, &Protocols::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &Protocols::cmdCancel_Click);
}

Protocols::~Protocols() = default;

void Protocols::Form_Load() {
  TessarinApp& app = duovell_.app();
  // Item 0 is the LAN protocol and item 1 is TCP/IP; cmdOK_Click reads them back by the same
  // numbers.
  lstP->item(0)->setCheckState(app.DVLanActive() ? Qt::Checked : Qt::Unchecked);
  lstP->item(1)->setCheckState(app.DVTcpActive() ? Qt::Checked : Qt::Unchecked);
  lstP->setCurrentRow(0);
  fire(duovell_, ScriptEvents::DV_PROTOCOL_LOAD);
}

void Protocols::cmdOK_Click() {
  const bool lan = lstP->item(0)->checkState() == Qt::Checked;
  // The flag is set before its event fires, so a script handling the event meets the new state.
  // The event fires even when the check did not change.
  duovell_.setDVLanActive(lan);
  fire(duovell_, lan ? ScriptEvents::DV_PROTOCOL_LANACTIVE : ScriptEvents::DV_PROTOCOL_LANINACTIVE);
  const bool tcp = lstP->item(1)->checkState() == Qt::Checked;
  duovell_.setDVTcpActive(tcp);
  fire(duovell_, tcp ? ScriptEvents::DV_PROTOCOL_TCPACTIVE : ScriptEvents::DV_PROTOCOL_TCPINACTIVE);
  done(QDialog::Accepted);
}

void Protocols::cmdCancel_Click() {
  fire(duovell_, ScriptEvents::DV_PROTOCOL_CANCEL);
  done(QDialog::Rejected);
}

// accept and reject of QDialog also end here, so they cannot skip the unload event.
void Protocols::done(int result) {
  Form_Unload();
  QDialog::done(result);
}

void Protocols::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  fire(duovell_, ScriptEvents::DV_PROTOCOL_UNLOAD);
}

// Without a control box the dialog goes only through OK or Cancel.
void Protocols::closeEvent(QCloseEvent* event) { event->ignore(); }

// QDialog would answer Esc with reject, which closes the dialog with an unload event but no cancel
// event.
void Protocols::keyPressEvent(QKeyEvent* event) {
  // Cancel is not the Esc button here: Esc does nothing.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowProtocols(Duovell& duovell) {
  Protocols window(duovell, duovell.app().frameWindow());
  window.Form_Load();
  platform::ui().showModal(window);
  window.Form_Unload();
}
