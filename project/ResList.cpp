/*
 * Asks another computer for its channels and returns the number of the one picked. Form_Load
 * checks the input and opens the connection; once that is ready it sends getchannels, the
 * channelcount answer leads to one getchannel per number, and a channeldata answer becomes a row.
 * Winsock1 is null while no connection is in use, and end() drops it on OK, Cancel, a bad count
 * and destruction.
 */
#include "project/ResList.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTcpSocket>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Services.h"
#include "project/DuovellDialogs.h"
#include "project/ChannelConnection.h"
#include "project/Channel.h"
#include "project/CPacketCodec.h"
#include "project/DVTCP.h"
#include "project/DuovellSettings.h"

ResList::ResList(const QString& host, const QString& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      host_(host.trimmed()),
      port_(port.trimmed()) {
  setObjectName(QStringLiteral("ResList"));
  setWindowTitle(QStringLiteral("Remote Resources"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("The following resources were found on the remote system.  Click on the one "
                                          "you want to connect to and click OK."),
                           this);
  label->setWordWrap(true);
  layout->addWidget(label);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Description")});
  ListView1->setRootIsDecorated(false);
  ListView1->header()->setStretchLastSection(true);
  ListView1->setColumnWidth(0, 50);
  ListView1->setColumnWidth(1, 150);
  layout->addWidget(ListView1, 1);
  const OkCancelRow row = addOkCancelRow(this, layout);
  cmdOK = row.ok;
  cmdCancel = row.cancel;
  resize(420, 300);
  connect(cmdOK, &QPushButton::clicked, this, &ResList::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &ResList::cmdCancel_Click);
}

ResList::~ResList() { end(); }

int ResList::rows() const { return ListView1->topLevelItemCount(); }

void ResList::Form_Load() {
  bool ok = false;
  const uint port = port_.toUInt(&ok);
  // toUInt accepts 65536, which the cast to quint16 below would turn into 0, so the range is
  // checked here. Empty text or a negative number already fails in toUInt.
  if (!ok || port == 0 || port > 65535) {
    DVTCP::ShowNetError(QStringLiteral("The port \"") + port_ + QStringLiteral("\" is not a number from 1 to 65535."));
    return;
  }
  if (host_.isEmpty()) {
    DVTCP::ShowNetError(QStringLiteral("Type the address of the remote computer."));
    return;
  }
  const QString secret = DuovellSettings::sharedSecret();
  if (secret.isEmpty()) {
    DVTCP::ShowNetError(QStringLiteral("Duovell for TCP/IP has no password.  Set it in the options dialog."));
    return;
  }
  Winsock1 = ChannelConnection::connectTo(host_, quint16(port), secret, this);
  ChannelConnection* c = Winsock1;
  connect(c, &ChannelConnection::ready, this, [c] { c->send(DVTCP::SendPacket(QStringLiteral("getchannels"))); });
  connect(c, &ChannelConnection::packetArrived, this, &ResList::Winsock1_DataArrival);
  connect(c, &ChannelConnection::closed, this,
          [this, c](const QString& reason) { Winsock1_Close(reason, c->wasConnected()); });
}

void ResList::report(const QString& text) const {
  if (log) log(text);
}

// A connection that never stood is shown to the user as an error; one that broke off later is only
// logged, and the rows already listed stay and can still be chosen.
void ResList::Winsock1_Close(const QString& reason, bool wasConnected) {
  if (!wasConnected)
    DVTCP::ShowNetError(QStringLiteral("Could not connect to ") + host_ + QStringLiteral(" on port ") + port_ +
                        QStringLiteral("."));
  else
    report(QStringLiteral("Remote Resources: the connection to %1 ended: %2").arg(host_, reason));
  // This runs inside a signal of the connection, so it is deleted later and not on the spot.
  if (Winsock1) Winsock1->deleteLater();
  Winsock1 = nullptr;
}

void ResList::Winsock1_DataArrival(const CPacket& packet) {
  if (packet.Msg == QLatin1String("channelcount")) {
    // The count comes from the peer and sets how many requests go out, so it is bounded first. 0
    // is allowed and leaves the list empty; 1001 ends the connection.
    if (packet.Hi < 0 || packet.Hi > kMaxChannels) {
      report(QStringLiteral("Remote Resources: %1 answered an unbelievable channel count (%2)")
                 .arg(host_)
                 .arg(packet.Hi));
      end();
      return;
    }
    for (int i = 1; i <= packet.Hi; ++i) {
      // Should the connection close during the loop, Winsock1 is null and the remaining requests
      // are not sent.
      if (!Winsock1) return;
      asked_.insert(i);
      Winsock1->send(DVTCP::SendPacket(QStringLiteral("getchannel"), i));
    }
    return;
  }
  // remove is true only for a number asked for and not yet answered. With 1 to 3 asked, a second
  // answer for 2 is dropped and adds no row.
  if (packet.Msg != QLatin1String("channeldata") || !asked_.remove(packet.Hi)) return;
  const auto channel = CPacketCodec::channelFromValue(packet.Data);
  if (!channel) return;
  // Rows stand in channel order, whatever order the answers came in.
  int at = 0;
  // With rows 1 and 4 listed, channel 3 stops at index 1 and goes between them. The numbers are
  // compared as ints from UserRole, since as text 10 would come before 2.
  while (at < ListView1->topLevelItemCount() && ListView1->topLevelItem(at)->data(0, Qt::UserRole).toInt() < packet.Hi)
    ++at;
  auto* item = new QTreeWidgetItem({QString::number(packet.Hi), channel->Name, channel->Description});
  item->setData(0, Qt::UserRole, packet.Hi);
  ListView1->insertTopLevelItem(at, item);
  // The first row to arrive becomes current, so OK has a choice without a click.
  if (!ListView1->currentItem()) ListView1->setCurrentItem(item);
}

void ResList::end() {
  if (!Winsock1) return;
  ChannelConnection* c = Winsock1;
  // Winsock1 is cleared and the signals are cut before close, so that closing cannot lead into
  // Winsock1_Close and log an ending made on this side. The deletion waits because end() can run
  // inside a signal of c, as with a bad channel count.
  Winsock1 = nullptr;
  c->disconnect(this);
  c->close(QStringLiteral("Remote Resources closed"));
  c->deleteLater();
}

void ResList::cmdOK_Click() {
  const QTreeWidgetItem* item = ListView1->currentItem();
  // Channels are asked for from 1 up, so 0 is free to mean none; OK on an empty list accepts with
  // 0.
  chosen_ = item ? item->data(0, Qt::UserRole).toInt() : 0;
  end();
  accept();
}

void ResList::cmdCancel_Click() {
  chosen_ = 0;
  end();
  reject();
}

void ResList::keyPressEvent(QKeyEvent* event) {
  // Esc takes the Cancel path, so the connection ends at once and not only in the destructor.
  if (event->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Without a control box the dialog goes only through OK or Cancel.
void ResList::closeEvent(QCloseEvent* event) { event->ignore(); }

int ShowResList(const QString& host, const QString& port, QWidget* owner, std::function<void(const QString&)> log) {
  ResList dialog(host, port, owner);
  // The log is set before Form_Load, so that it is in place when the connection starts.
  dialog.log = std::move(log);
  dialog.Form_Load();
  platform::ui().showModal(dialog);
  return dialog.result() == QDialog::Accepted ? dialog.chosenChannel() : 0;
}
