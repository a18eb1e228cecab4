/*
 * Holds a table of channels, each carrying a document id, and works out the answers to packets
 * about them. DispatchPacket finds the channel by its number, reads or writes the document's text
 * through the app's mirror list and returns the answer packets. A change from outside is accepted
 * only for an open window marked as loading, and is then stored in both the mirror and the
 * channel. Failures come back as negative codes, which DispatchPacket wraps in "!!err" packets.
 */
#include "project/DVTCP.h"

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RtfReader.h"
#include "project/CPacketCodec.h"

namespace {

QString pidText(qint32 pid) { return QString::number(pid); }

// Hi carries the code and Data the step that failed: asking for channel 4 of 3 gives "!!err", -9,
// "getchannel".
CPacket error(qint32 code, const QString& step) {
  return DVTCP::SendPacket(QStringLiteral("!!err"), code, 0, step);
}

}  // namespace

int DVTCP::AddChannel(qint32 id, qint32 pid, std::shared_ptr<DVUser> owner, const QString& name,
                      const QString& description, const QVariant& hi, const QVariant& lo, const QVariant& data,
                      std::shared_ptr<DV_SECURITY_ATTRIBUTES> securityAttributes) {
  channels_.push_back(Channel{id, pid, std::move(owner), name, description, hi, lo, data,
                              std::move(securityAttributes)});
  return channelCount();
}

const Channel* DVTCP::channel(int number) const {
  // Number 1 is index 0; 0, negative numbers and those past the end give nullptr. The pointer
  // leads into the vector, so adding or removing a channel can make it invalid.
  return number >= 1 && number <= channelCount() ? &channels_[static_cast<size_t>(number - 1)] : nullptr;
}

int DVTCP::GetChannelFields(int number, Channel& out) const {
  const Channel* c = channel(number);
  if (!c) return kNoSuchChannel;
  out = *c;
  return 0;
}

int DVTCP::SetChannelFields(int number, const Fields& f) {
  if (!channel(number)) return kNoSuchChannel;
  // channel() gives const access, so the entry is indexed again once the number is known to be
  // good.
  Channel& c = channels_[static_cast<size_t>(number - 1)];
  // A field that is set but holds an empty value is still written: an empty Name clears the name,
  // an unset one leaves it.
  if (f.ID) c.ID = *f.ID;
  if (f.PID) c.PID = *f.PID;
  if (f.Owner) c.Owner = *f.Owner;
  if (f.Name) c.Name = *f.Name;
  if (f.Description) c.Description = *f.Description;
  if (f.Hi) c.Hi = *f.Hi;
  if (f.Lo) c.Lo = *f.Lo;
  if (f.Data) c.Data = *f.Data;
  if (f.SecurityAttributes) c.SecurityAttributes = *f.SecurityAttributes;
  return 0;
}

int DVTCP::RemoveChannel(int number) {
  if (!channel(number)) return kNoSuchChannel;
  // Those behind move down by one: with channel 1 of 3 removed, the old 3 answers to 2.
  channels_.erase(channels_.begin() + (number - 1));
  return 0;
}

int DVTCP::channelOf(qint32 pid) const {
  for (int i = 1; i <= channelCount(); ++i)
    if (channel(i)->PID == pid) return i;
  return 0;
}

int DVTCP::GetResourceData(qint32 pid, QString& out) const {
  const HiddenList& mirror = app_.documentMirror();
  // Rows are found by the id in decimal text, 101 as "101"; sub-item 1 of the row is the
  // document's text.
  const HiddenList::Item* row = mirror.item(mirror.find(pidText(pid)));
  if (!row) return -1;
  out = row->subItem(1);
  return 0;
}

int DVTCP::SetResourceData(qint32 pid, const QString& text) {
  HiddenList& mirror = app_.documentMirror();
  HiddenList::Item* row = mirror.item(mirror.find(pidText(pid)));
  if (!row) return -1;
  row->setSubItem(1, text);
  return 0;
}

DocumentWindow* DVTCP::loadingWindow(qint32 pid) const {
  const QString tag = pidText(pid);
  for (DocumentWindow* w : app_.documents()) {
    // A window with the right tag but another action does not end the search.
    if (!w || w->Tag() != tag) continue;
    const HiddenList* list = w->ListView1();
    const HiddenList::Item* row = list ? list->item(1) : nullptr;
    if (row && row->text == QLatin1String("1")) return w;
  }
  return nullptr;
}

void DVTCP::ShowNetError(const QString& text) {
  platform::ui().msgBox(QStringLiteral("An error has occurred:\r\n\r\n") + text, platform::vbCritical,
                        QStringLiteral("Error"));
}

CPacket DVTCP::SendPacket(const QString& word, qint32 hi, qint32 lo, const QVariant& data, const QVariant& lParam,
                          const QVariant& wParam) {
  // Despite the name, this only fills in a packet; sending is left to the caller.
  CPacket p;
  p.Msg = word;
  p.Hi = hi;
  p.Lo = lo;
  p.Data = data;
  p.lParam = lParam;
  p.wParam = wParam;
  return p;
}

QList<CPacket> DVTCP::DispatchPacket(const CPacket& packet) {
  // "GetChannels" matches as well, and error answers name the word in lower case.
  const QString word = packet.Msg.toLower();
  if (word == QLatin1String("getchannels")) return {SendPacket(QStringLiteral("channelcount"), channelCount())};

  if (word == QLatin1String("getchannel")) {
    const Channel* c = channel(packet.Hi);
    if (!c) return {error(kNoSuchChannel, word)};
    // A copy, so the mirror's text goes into the answer without changing the table. Without a
    // mirror row the channel's stored Data is sent.
    Channel answer = *c;
    // The document as it is now, straight from its mirror row.
    QString data;
    if (GetResourceData(c->PID, data) == 0) answer.Data = data;
    return {SendPacket(QStringLiteral("channeldata"), packet.Hi, 0, CPacketCodec::channelValue(answer))};
  }

  if (word == QLatin1String("channelchange")) {
    const Channel* c = channel(packet.Hi);
    if (!c) return {error(kNoSuchChannel, word)};
    // Only a document that asked to be loaded from another one takes a
    // change, and only as rich text: anything else would replace the text of
    // a window nobody meant to change.
    const bool rich = packet.Data.typeId() == QMetaType::QString &&
                      richtext::looksLikeRtf(packet.Data.toString().left(16).toLatin1());
    // The order matters: SetResourceData writes the mirror, so it is reached only when the text is
    // rich and a loading window exists. A refused change leaves the mirror and the channel as they
    // were.
    if (!rich || !loadingWindow(c->PID) || SetResourceData(c->PID, packet.Data.toString()) != 0)
      return {error(-1, QStringLiteral("setpiddata"))};
    // With only Data set, the channel keeps its name, description and the rest.
    Fields fields;
    fields.Data = packet.Data;
    if (const int result = SetChannelFields(packet.Hi, fields); result != 0)
      return {error(result, QStringLiteral("setchanneldata"))};
    return {SendPacket(QStringLiteral("gotchange"), packet.Hi, 0, packet.Data)};
  }
  // "channelcount", "channeldata", "hello", "heloc", "bye", "byec" and any
  // other word: nothing to answer.
  return {};
}
