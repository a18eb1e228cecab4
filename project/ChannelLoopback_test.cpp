// Duovell for TCP/IP on the loopback: the check of the secret, the
// listener's life, the slots, the ties of windows and Remote Resources.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTreeWidget>

#include "frame/shared/Settings.h"
#include "platform/TextProtection.h"
#include "project/ChannelConnection.h"
#include "project/CPacketCodec.h"
#include "project/DuovellHandshake.h"
#include "project/DuovellTesting.h"
#include "project/ResList.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

using HS = DuovellHandshake::Side;

// The name passed for protection spells the same path as the group and key the setting is stored
// under.
void setSecret(const QString& secret) {
  const QString name = QStringLiteral("Duovell\\Internet\\Password");
  WriteSetting(QString(), QStringLiteral("Duovell\\Internet"), QStringLiteral("Password"),
               *platform::protectText(secret, name).text);
}

// Port 0 lets the system choose. The probe closes on return, so the number can serve as the
// listener's port or as one where nobody listens.
quint16 freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

CPacket word(const QString& msg, int hi = 0, const QVariant& data = {}) {
  return DVTCP::SendPacket(msg, hi, 0, data);
}

// One end of a connection spoken by hand, for peers that do what the
// program never would.
struct RawPeer {
  // A socket made here is deleted here; one accepted by a QTcpServer belongs to that server, which
  // must therefore outlive the peer.
  QTcpSocket* socket;
  CPacketCodec::Reader reader;
  bool ownSocket;

  RawPeer() : socket(new QTcpSocket), ownSocket(true) {}
  explicit RawPeer(QTcpSocket* accepted) : socket(accepted), ownSocket(false) {}
  ~RawPeer() {
    if (ownSocket) delete socket;
  }
  bool connectTo(quint16 port) {
    socket->connectToHost(QHostAddress::LocalHost, port);
    // This blocks without running the event loop. It still succeeds against a listener in the same
    // process, because the system completes the connection before the program accepts it.
    return socket->waitForConnected(3000);
  }
  void send(const CPacket& p) {
    socket->write(CPacketCodec::frame(p));
    // Hands the bytes to the system now, without waiting for the event loop.
    socket->flush();
  }
  void sendRaw(const QByteArray& bytes) {
    socket->write(bytes);
    socket->flush();
  }
  // Waiting runs the event loop, which lets the other end in this process work too. The packet's
  // word stays empty until one arrives, so an empty word stands for a timeout or a closed
  // connection.
  std::optional<CPacket> receive(int ms = 3000) {
    CPacket p;
    [[maybe_unused]] const bool got = QTest::qWaitFor(
        [&] {
          reader.append(socket->readAll());
          return reader.next(p) == CPacketCodec::Reader::Result::Got || socket->state() != QAbstractSocket::ConnectedState;
        },
        ms);
    if (p.Msg.isEmpty()) return std::nullopt;
    return p;
  }
  bool closedWithin(int ms = 3000) {
    return QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }, ms);
  }
  // The asking side's part of the check, with the secret it knows.
  bool askWith(const QString& secret) {
    // True only when both halves succeed: the greeting came, and the listener's answer proves that
    // it knows the same secret. The listening nonce goes first in both calls, whichever side makes
    // the proof.
    auto hello = receive();
    if (!hello || hello->Msg != QLatin1String("hello")) return false;
    const QByteArray ln = hello->Data.toByteArray(), an = DuovellHandshake::newNonce();
    send(word(QStringLiteral("heloc"), 0, QVariantList{an, DuovellHandshake::proof(secret, HS::Asking, ln, an)}));
    auto proof = receive();
    return proof && proof->Msg == QLatin1String("heloc") &&
           DuovellHandshake::check(secret, HS::Listening, ln, an, proof->Data.toByteArray());
  }
  // The listening side's part.
  bool listenWith(const QString& secret) {
    // True means the asking side's proof was right; whether that side accepts the last answer
    // shows only in what it does next.
    const QByteArray ln = DuovellHandshake::newNonce();
    send(word(QStringLiteral("hello"), 0, ln));
    auto answer = receive();
    if (!answer || answer->Msg != QLatin1String("heloc")) return false;
    const QVariantList parts = answer->Data.toList();
    if (parts.size() != 2) return false;
    const QByteArray an = parts[0].toByteArray();
    if (!DuovellHandshake::check(secret, HS::Asking, ln, an, parts[1].toByteArray())) return false;
    send(word(QStringLiteral("heloc"), 0, DuovellHandshake::proof(secret, HS::Listening, ln, an)));
    return true;
  }
};

// A program with TCP/IP active, the secret set and one offered window.
struct Offering {
  // Folders and ui are declared before the program, so they are there when it is built and are
  // still there while it is taken down.
  FreshFolders folders;
  ScriptedUi ui;  // no box may come from anything a peer does
  DuovellApp d;
  quint16 port = freePort();
  SharingWindow* page = nullptr;

  explicit Offering(bool offer = true) {
    // Port and secret are stored before the offer is made, because the offer is what sets the
    // listener going.
    WriteSetting(QString(), QStringLiteral("Duovell\\Internet"), QStringLiteral("ServicePort"), QString::number(port));
    setSecret(QStringLiteral("s3cret"));
    d.app.tcpActive = true;
    // The entry has the same id as the window; data() reads its text back to show whether a peer
    // changed it.
    d.app.mirror.add(QStringLiteral("101"), {QStringLiteral("{\\rtf1 the page}")});
    page = addWindow(d.app, QStringLiteral("101"), QStringLiteral("1"));
    if (offer) d.duovell.offer(*page, QStringLiteral("page"), QStringLiteral("the front page"));
  }
  QString data() { return d.app.mirror.item(d.app.mirror.find(QStringLiteral("101")))->subItem(1); }
};

TEST(ChannelLoopback, TheCheckOfTheSecretComesFirst) {
  Offering o;
  ASSERT_TRUE(o.d.duovell.listener().isListening());

  // Right: answers flow.
  ChannelConnection* asker = ChannelConnection::connectTo(QStringLiteral("127.0.0.1"), o.port, QStringLiteral("s3cret"));
  std::optional<CPacket> answer;
  // The request waits for ready, since send does nothing before the check is done.
  QObject::connect(asker, &ChannelConnection::ready, [&] { asker->send(word(QStringLiteral("getchannels"))); });
  QObject::connect(asker, &ChannelConnection::packetArrived, [&](const CPacket& p) { answer = p; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  EXPECT_EQ(answer->Msg, QStringLiteral("channelcount"));
  EXPECT_EQ(answer->Hi, 1);
  delete asker;

  // Wrong, and missing: closed before anything is said.
  for (const QString& secret : {QStringLiteral("wrong"), QString()}) {
    ChannelConnection* bad = ChannelConnection::connectTo(QStringLiteral("127.0.0.1"), o.port, secret);
    bool ready = false;
    QObject::connect(bad, &ChannelConnection::ready, [&] { ready = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return bad->state() == ChannelConnection::State::Closed; }, 5000));
    EXPECT_FALSE(ready);
    delete bad;
  }
  // The listener learns of the closed connections through the event loop, so its slots become free
  // a little later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return o.d.duovell.listener().openSlots() == 0; }, 3000));

  // Whatever comes before the check is not acted on.
  const CPacket change = word(QStringLiteral("channelchange"), 1, QStringLiteral("{\\rtf1 taken over}"));
  RawPeer early;
  ASSERT_TRUE(early.connectTo(o.port));
  // In answer to the greeting the listener expects heloc; any other word ends the connection, and
  // this change never reaches the page.
  early.send(change);
  EXPECT_TRUE(early.closedWithin());
  // Nor may it send a large frame before it.
  RawPeer flooder;
  ASSERT_TRUE(flooder.connectTo(o.port));
  // The prefix announces 1048576 bytes, which is within kMaxFrame but far above the 4096 allowed
  // before the check, so the lower limit is what refuses it.
  flooder.sendRaw(QByteArray("\x00\x10\x00\x00", 4) + QByteArray(8192, 'x'));
  EXPECT_TRUE(flooder.closedWithin());
  RawPeer forger;
  ASSERT_TRUE(forger.connectTo(o.port));
  ASSERT_TRUE(forger.receive());  // hello
  // Nonce and proof are made up. The change follows at once, so it may arrive in the same read;
  // closing on the first packet must keep the second from being handled.
  forger.send(word(QStringLiteral("heloc"), 0, QVariantList{QByteArray(32, 'a'), QByteArray(32, 'p')}));
  forger.send(change);
  EXPECT_TRUE(forger.closedWithin());
  // Covers all three peers above: none of them altered the offered page.
  EXPECT_EQ(o.data(), QStringLiteral("{\\rtf1 the page}"));

  // After the check a frame that is no packet closes the slot, quietly.
  RawPeer checked;
  ASSERT_TRUE(checked.connectTo(o.port));
  ASSERT_TRUE(checked.askWith(QStringLiteral("s3cret")));
  // The frame itself is well formed, with length 3 and three bytes, but its payload does not
  // decode to a packet.
  checked.sendRaw(QByteArray("\x00\x00\x00\x03zzz", 7));
  EXPECT_TRUE(checked.closedWithin());
  EXPECT_TRUE(o.ui.shown().empty());
}

TEST(ChannelLoopback, TheListenerRunsOnlyWithTcpASecretAndAnOffer) {
  const struct {
    bool tcp, secret, offer, listening;
  } cases[] = {{true, true, true, true},
               {false, true, true, false},
               {true, false, true, false},
               {true, true, false, false}};
  // Each round differs from the first in one condition only, which shows that every one of the
  // three is needed.
  for (const auto& c : cases) {
    Offering o(false);
    if (!c.secret)
      WriteSetting(QString(), QStringLiteral("Duovell\\Internet"), QStringLiteral("Password"), QString());
    o.d.app.tcpActive = c.tcp;
    // Made last, so that the listener decides with the TCP/IP state and the secret of this case
    // already in place.
    if (c.offer) o.d.duovell.offer(*o.page, QStringLiteral("page"), QString());
    EXPECT_EQ(o.d.duovell.listener().isListening(), c.listening) << c.tcp << c.secret << c.offer;
    if (c.listening) {
      // With the settings used here it listens on the loopback address only.
      EXPECT_EQ(o.d.duovell.listener().address(), QHostAddress(QHostAddress::LocalHost));
      EXPECT_EQ(o.d.duovell.listener().port(), o.port);
    }
  }
  // Turning TCP/IP off stops it, on again starts it, the last offer's end stops it.
  Offering o;
  // This Offering has its offer from the start, so the listener is already running when TCP/IP is
  // switched off.
  o.d.duovell.setDVTcpActive(false);
  EXPECT_FALSE(o.d.duovell.listener().isListening());
  o.d.duovell.setDVTcpActive(true);
  EXPECT_TRUE(o.d.duovell.listener().isListening());
  SharingWindow* second = addWindow(o.d.app, QStringLiteral("202"), QStringLiteral("2"));
  o.d.duovell.offer(*second, QStringLiteral("two"), QString());
  // One of two offers ends; the other is enough to keep the listener running.
  o.d.duovell.endShare(*o.page);
  EXPECT_TRUE(o.d.duovell.listener().isListening());
  EXPECT_EQ(o.d.duovell.table().channelCount(), 1);
  // The window is taken out of the program's list before it is deleted, so the list does not keep
  // a pointer to it.
  o.d.app.removeDocument(second);
  delete second;  // closing the window ends its offer
  EXPECT_EQ(o.d.duovell.table().channelCount(), 0);
  EXPECT_FALSE(o.d.duovell.listener().isListening());
}

TEST(ChannelLoopback, EightSlotsAndTheNinthConnectionIsRefused) {
  Offering o;
  // The peers are held by pointer, as copying one would leave two objects deleting the same
  // socket. They stay in the vector because destroying one closes its connection.
  std::vector<std::unique_ptr<RawPeer>> peers;
  for (int i = 0; i < zzWinsock::kMaxSlots; ++i) {
    peers.push_back(std::make_unique<RawPeer>());
    ASSERT_TRUE(peers.back()->connectTo(o.port));
    // Completing the check matters here: each slot is then held by a working connection and not by
    // one waiting for its deadline.
    ASSERT_TRUE(peers.back()->askWith(QStringLiteral("s3cret"))) << i;
  }
  EXPECT_EQ(o.d.duovell.listener().openSlots(), zzWinsock::kMaxSlots);
  RawPeer ninth;
  // Connecting succeeds even with every slot taken, since the system completes it; the refusal
  // shows when the listener closes the socket.
  ASSERT_TRUE(ninth.connectTo(o.port));
  EXPECT_TRUE(ninth.closedWithin());
  EXPECT_EQ(o.d.duovell.listener().refusedConnections(), 1);
  // The others are still served, and a freed slot takes the next one.
  peers.front()->send(word(QStringLiteral("getchannels")));
  auto count = peers.front()->receive();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->Hi, 1);
  // Destroys the last peer and its socket. The slot is free only once the listener has noticed,
  // hence the wait that follows.
  peers.pop_back();
  EXPECT_TRUE(QTest::qWaitFor([&] { return o.d.duovell.listener().openSlots() == zzWinsock::kMaxSlots - 1; }, 3000));
  RawPeer next;
  ASSERT_TRUE(next.connectTo(o.port));
  EXPECT_TRUE(next.askWith(QStringLiteral("s3cret")));
  EXPECT_TRUE(o.d.duovell.listener().isListening());
}

TEST(ChannelLoopback, ATiedWindowIsLoadedFromTheChannelOrFeedsIt) {
  Offering o;
  // The asking program's window, in the same process for the test.
  SharingWindow* reader = addWindow(o.d.app, QStringLiteral("303"), QStringLiteral("1"));
  reader->box()->setText(QStringLiteral("mine"));
  // The cursor is moved off the start so that the check after loading can tell whether its
  // position was kept.
  reader->box()->setSelStart(2);
  o.d.duovell.tie(*reader, {QStringLiteral("127.0.0.1"), o.port, 1});
  // Tying only starts the connection; the steps below need it to be past the check of the secret.
  ASSERT_TRUE(QTest::qWaitFor([&] { return o.d.duovell.Winsock1().isReady(*reader); }, 5000));
  // The page changes after each load; every step asks once and loads the answer.
  o.page->box()->setText(QStringLiteral("offered text"));
  // Copies the box's text by hand into the mirror column that data() reads.
  o.d.app.mirror.item(o.d.app.mirror.find(QStringLiteral("101")))->setSubItem(1, o.page->box()->TextRTF());
  o.d.duovell.tcpStep(*reader, QStringLiteral("1"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return reader->box()->Text() == QStringLiteral("offered text"); }, 5000));
  EXPECT_EQ(reader->box()->SelStart(), 2);
  // The revision gives away a second load, which comparing the text could not, as the text would
  // be the same.
  const quint64 loaded = reader->box()->model().revision();
  o.d.duovell.tcpStep(*reader, QStringLiteral("1"));
  QTest::qWait(100);
  EXPECT_EQ(reader->box()->model().revision(), loaded);  // the same answer is not loaded again

  // The offered window sends nothing of its own.
  o.d.duovell.tcpStep(*o.page, QStringLiteral("2"));

  // A window saved into the channel sends its text when it changed; the
  // offering window asked to be loaded, so it takes it.
  reader->row().text = QStringLiteral("2");
  reader->box()->setText(QStringLiteral("fed back"));
  o.d.duovell.tcpStep(*reader, QStringLiteral("2"));
  // The received text is RTF with its markup around the words, so the test looks for the words
  // inside it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return o.data().contains(QLatin1String("fed back")); }, 5000));

  // Untied, nothing more goes out.
  o.d.duovell.endShare(*reader);
  reader->box()->setText(QStringLiteral("not sent"));
  // The text has changed, so a window still tied would send it now; the short wait gives such a
  // packet time to arrive before the check.
  o.d.duovell.tcpStep(*reader, QStringLiteral("2"));
  QTest::qWait(100);
  EXPECT_FALSE(o.data().contains(QLatin1String("not sent")));
  EXPECT_TRUE(o.ui.shown().empty());
}

TEST(ChannelLoopback, RemoteResourcesListsTheChannelsAndTheChosenOne) {
  Offering o;
  SharingWindow* second = addWindow(o.d.app, QStringLiteral("202"), QStringLiteral("2"));
  o.d.app.mirror.add(QStringLiteral("202"), {QStringLiteral("{\\rtf1 two}")});
  o.d.duovell.offer(*second, QStringLiteral("two"), QStringLiteral("the second page"));
  ResList list(QStringLiteral("127.0.0.1"), QString::number(o.port));
  // Loading the form only starts the exchange. The rows appear as the answers come in, so their
  // number is waited for.
  list.Form_Load();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list.rows() == 2; }, 5000));
  EXPECT_EQ(list.ListView1->topLevelItem(0)->text(0), QStringLiteral("1"));
  EXPECT_EQ(list.ListView1->topLevelItem(0)->text(1), QStringLiteral("page"));
  EXPECT_EQ(list.ListView1->topLevelItem(1)->text(1), QStringLiteral("two"));
  EXPECT_EQ(list.ListView1->topLevelItem(1)->text(2), QStringLiteral("the second page"));
  list.ListView1->setCurrentItem(list.ListView1->topLevelItem(1));
  list.cmdOK_Click();
  // The choice is the channel's number and not its place in the list: the second row has index 1
  // but stands for channel 2.
  EXPECT_EQ(list.chosenChannel(), 2);
}

TEST(ChannelLoopback, RemoteResourcesReportsOnceAndBelievesNoLies) {
  FreshFolders folders;
  ScriptedUi ui;
  setSecret(QStringLiteral("s3cret"));
  // The probe has closed by now, so connecting to this port fails. Together with a port that is
  // not a number, this covers a failure before connecting and one during it.
  const quint16 closed = freePort();
  for (const QString& port : {QStringLiteral("eighty"), QString::number(closed)}) {
    // Expected before the form loads, because the box may come at any time from then on.
    ui.expectMsgBox(QStringLiteral("An error has occurred:"));
    ResList list(QStringLiteral("127.0.0.1"), port);
    list.Form_Load();
    // Leaves time for a second box as well; the count after the loop must be exactly one for each
    // port.
    QTest::qWait(300);
    EXPECT_EQ(ui.pending(), 0) << port.toStdString();
  }
  EXPECT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ui.shown()[0].title, QStringLiteral("Error"));

  // A peer that claims too many channels, or sends what was not asked for.
  for (int claimed : {1001, -1, 1}) {
    QTcpServer fake;
    ASSERT_TRUE(fake.listen(QHostAddress::LocalHost, 0));
    ResList list(QStringLiteral("127.0.0.1"), QString::number(fake.serverPort()));
    list.Form_Load();
    ASSERT_TRUE(fake.waitForNewConnection(3000));
    // The server is declared earlier in the loop body and so is destroyed after this peer, which
    // uses a socket the server owns.
    RawPeer peer(fake.nextPendingConnection());
    ASSERT_TRUE(peer.listenWith(QStringLiteral("s3cret")));
    auto asked = peer.receive();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Msg, QStringLiteral("getchannels"));
    Channel c;
    c.Name = QStringLiteral("unasked");
    // Sent before any count was given and for a number nobody asked about, so it must not become a
    // row.
    peer.send(word(QStringLiteral("channeldata"), 5, CPacketCodec::channelValue(c)));
    peer.send(word(QStringLiteral("channelcount"), claimed));
    // With a count of 1 the list asks for channel 1. Only the answer to that request is shown,
    // under the name "asked".
    if (claimed == 1) {
      auto get = peer.receive();
      ASSERT_TRUE(get);
      EXPECT_EQ(get->Msg, QStringLiteral("getchannel"));
      EXPECT_EQ(get->Hi, 1);
      c.Name = QStringLiteral("asked");
      peer.send(word(QStringLiteral("channeldata"), 1, CPacketCodec::channelValue(c)));
      ASSERT_TRUE(QTest::qWaitFor([&] { return list.rows() == 1; }, 3000));
      EXPECT_EQ(list.ListView1->topLevelItem(0)->text(1), QStringLiteral("asked"));
    } else {
      EXPECT_TRUE(peer.closedWithin()) << claimed;
      EXPECT_EQ(list.rows(), 0);
    }
  }
  // The untruthful peers added no box to the two from the ports above.
  EXPECT_EQ(ui.shown().size(), 2u);
}

TEST(ChannelLoopback, TheLayersOwnSlotsConnectSendAndClose) {
  Offering o;
  // A second program's layer, here a second Duovell of the same process.
  DuovellApp other;
  // The object that listens also opens connections of its own; here it is used only for those.
  zzWinsock& layer = other.duovell.listener();
  int slot = -1;
  // Port 0 is refused at once with an error code, and no connection is started.
  EXPECT_EQ(layer.OpenConnection(QStringLiteral("127.0.0.1"), 0, {}, 0, slot), -5);
  ASSERT_EQ(layer.OpenConnection(QStringLiteral("127.0.0.1"), o.port, QStringLiteral("no proxy"), 0, slot), 0);
  // A result of 0 means only that connecting has begun. The slot's number comes back through the
  // last argument, and sending has to wait until that slot is ready.
  ASSERT_TRUE(QTest::qWaitFor([&] { return layer.isReady(slot); }, 5000));
  // The next slot was never opened, so sending on it gives the same code as using a closed one
  // below.
  EXPECT_EQ(layer.SendPacket(slot + 1, QStringLiteral("getchannels"), 0, 0, {}, 0, 0), -9);
  EXPECT_EQ(layer.SendPacket(slot, QStringLiteral("channelchange"), 1, 0, QStringLiteral("{\\rtf1 over a slot}"), 0, 0),
            0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return o.data() == QStringLiteral("{\\rtf1 over a slot}"); }, 5000));
  EXPECT_EQ(layer.CloseConnection(slot), 0);
  // The first close gave the slot up, so closing it again or sending on it is answered with an
  // error and has no other effect.
  EXPECT_EQ(layer.CloseConnection(slot), -9);
  EXPECT_EQ(layer.SendObject(slot, word(QStringLiteral("getchannels"))), -9);
  // Closing on this side has to free the slot on the offering side too, once that side hears of
  // it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return o.d.duovell.listener().openSlots() == 0; }, 3000));
}

}  // namespace
