/*
 * Keeps one outgoing connection for each tied document window and moves RTF text over it. The ties
 * sit in a hash keyed by the window's widget; the signal handlers hold that key and look the tie
 * up again, since it may be gone by the time they run. A step() call does at most one thing:
 * reconnect, ask for the channel, or send the text. Answers come back through onPacket, which
 * loads them into the window's box.
 */
#include "project/ChannelTies.h"

#include <QDateTime>
#include <algorithm>

#include "frame/shared/DocumentWindow.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "project/ChannelConnection.h"
#include "project/Channel.h"
#include "project/CPacketCodec.h"
#include "project/DVTCP.h"

namespace {

richtext::RichTextBox* textBox(DocumentWindow& window) {
  if (richtext::RichTextBox* box = window.editBox()) return box;
  return window.RichTextBox1();
}

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace

ChannelTies::ChannelTies(std::function<QString()> secret, std::function<void(const QString&)> log, QObject* parent)
    : QObject(parent), secret_(std::move(secret)), log_(std::move(log)) {}

ChannelTies::~ChannelTies() {
  // The keys are copied first because drop() erases from the hash that would otherwise be walked.
  const QList<QObject*> keys = ties_.keys();
  for (QObject* key : keys) drop(key);
}

ChannelTies::State* ChannelTies::stateOf(DocumentWindow& window) {
  auto it = ties_.find(window.widget());
  return it == ties_.end() || !it->widget ? nullptr : &*it;
}

const ChannelTies::Tie* ChannelTies::tieOf(DocumentWindow& window) const {
  auto it = ties_.find(window.widget());
  return it == ties_.end() || !it->widget ? nullptr : &it->tie;
}

bool ChannelTies::isReady(DocumentWindow& window) const {
  auto it = ties_.find(window.widget());
  return it != ties_.end() && it->connection && it->connection->isReady();
}

void ChannelTies::tie(DocumentWindow& window, const Tie& tie) {
  // Ending the old tie first closes its connection and removes its destroyed handler, so tying a
  // window again does not leave two of either.
  untie(window);
  QObject* key = window.widget();
  State state;
  state.tie = tie;
  state.widget = key;
  state.window = &window;
  State& stored = *ties_.insert(key, state);
  // The window may go without telling us; its key goes with it.
  connect(key, &QObject::destroyed, this, [this, key] { drop(key); });
  connectState(key, stored);
}

void ChannelTies::untie(DocumentWindow& window) {
  QObject* key = window.widget();
  if (!ties_.contains(key)) return;
  key->disconnect(this);
  drop(key);
}

void ChannelTies::drop(QObject* key) {
  auto it = ties_.find(key);
  if (it == ties_.end()) return;
  if (ChannelConnection* c = it->connection) {
    // Disconnected before close(), so the closed handler neither logs this ending nor touches the
    // entry about to be erased.
    c->disconnect(this);
    c->close(QStringLiteral("the tie ended"));
    c->deleteLater();
  }
  ties_.erase(it);
}

void ChannelTies::connectState(QObject* key, State& state) {
  // Noted before the secret is read, so an empty secret also waits a full period before the next
  // try.
  state.lastAttempt = now();
  state.asking = false;
  state.sentRevision = 0;
  const QString secret = secret_ ? secret_() : QString();
  if (secret.isEmpty()) return;
  ChannelConnection* c = ChannelConnection::connectTo(state.tie.host, state.tie.port, secret, this);
  state.connection = c;
  connect(c, &ChannelConnection::packetArrived, this, [this, key](const CPacket& p) { onPacket(key, p); });
  connect(c, &ChannelConnection::closed, this, [this, key, c](const QString& reason) {
    if (log_) log_(QStringLiteral("Duovell for TCP/IP tie ended: ") + reason);
    auto it = ties_.find(key);
    // A late signal from an older connection must not clear the one that replaced it.
    if (it != ties_.end() && it->connection == c) {
      it->connection = nullptr;
      it->asking = false;
    }
    c->deleteLater();
  });
}

void ChannelTies::step(DocumentWindow& window, const QString& action) {
  State* state = stateOf(window);
  if (!state) return;
  if (!state->connection) {
    // Counted from the last attempt, with a floor of one second: 5 gives 5000 ms, 0 gives 1000 ms.
    const qint64 period = qint64(std::max(1, window.DVNumSeconds())) * 1000;
    if (now() - state->lastAttempt >= period) connectState(window.widget(), *state);
    return;
  }
  if (!state->connection->isReady()) return;
  richtext::RichTextBox* box = textBox(window);
  if (!box) return;
  if (action == QLatin1String("1")) {
    if (state->asking) return;
    // A failed send leaves asking false, so the next tick tries again.
    state->asking = state->connection->send(DVTCP::SendPacket(QStringLiteral("getchannel"), state->tie.number));
    return;
  }
  const quint64 revision = box->model().revision();
  if (revision == state->sentRevision) return;
  if (state->connection->send(
          DVTCP::SendPacket(QStringLiteral("channelchange"), state->tie.number, 0, box->TextRTF())))
    state->sentRevision = revision;
}

void ChannelTies::onPacket(QObject* key, const CPacket& packet) {
  auto it = ties_.find(key);
  if (it == ties_.end() || !it->widget) return;
  State& state = *it;
  if (packet.Msg == QLatin1String("!!err")) {
    state.asking = false;
    if (log_) log_(QStringLiteral("Duovell for TCP/IP: the other computer could not do %1 (%2)")
                       .arg(packet.Data.toString())
                       .arg(packet.Hi));
    return;
  }
  if (packet.Msg != QLatin1String("channeldata") || !state.asking || packet.Hi != state.tie.number) return;
  // Cleared before the payload is checked, so an unusable answer does not block later requests.
  state.asking = false;
  const auto channel = CPacketCodec::channelFromValue(packet.Data);
  if (!channel || channel->Data.typeId() != QMetaType::QString) return;
  const QString text = channel->Data.toString();
  richtext::RichTextBox* box = textBox(*state.window);
  if (!box) return;
  // The same text is skipped only while the box is unedited; after an edit the revision differs
  // and the channel's text replaces it.
  if (text == state.loaded && box->model().revision() == state.loadedRevision) return;
  if (!richtext::looksLikeRtf(text.left(16).toLatin1())) return;
  const int start = box->SelStart(), length = box->SelLength();
  if (!box->setTextRTF(text)) return;
  box->setSelStart(start);
  box->setSelLength(length);
  state.loaded = text;
  // Taken after the load, so that the load itself does not count as an edit.
  state.loadedRevision = box->model().revision();
}
