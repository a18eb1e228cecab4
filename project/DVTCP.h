#pragma once
// The channel table of Duovell for TCP/IP and what the listening side does
// with a packet.  A channel's number is its place in the table, from 1;
// removing one renumbers those behind it.  Routines answer 0 or minus an
// error number (9: no such channel) instead of failing.  DispatchPacket sends
// nothing itself: it gives back the answers, which go out on the connection
// the packet came in on.

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "project/CPacket.h"
#include "project/Channel.h"

class DocumentWindow;
class TessarinApp;

class DVTCP {
 public:
  static constexpr int kNoSuchChannel = -9;

  explicit DVTCP(TessarinApp& app) : app_(app) {}

  // The new number of channels, which is the new channel's number.
  int AddChannel(qint32 id, qint32 pid, std::shared_ptr<DVUser> owner, const QString& name,
                 const QString& description, const QVariant& hi, const QVariant& lo, const QVariant& data,
                 std::shared_ptr<DV_SECURITY_ATTRIBUTES> securityAttributes);

  // The fields a caller asks for or gives; what is left empty is not touched.
  struct Fields {
    std::optional<qint32> ID, PID;
    std::optional<std::shared_ptr<DVUser>> Owner;
    std::optional<QString> Name, Description;
    std::optional<QVariant> Hi, Lo, Data;
    std::optional<std::shared_ptr<DV_SECURITY_ATTRIBUTES>> SecurityAttributes;
  };
  // Copies every field of channel `number` into `out`.
  int GetChannelFields(int number, Channel& out) const;
  int SetChannelFields(int number, const Fields& fields);
  int RemoveChannel(int number);
  int channelCount() const { return static_cast<int>(channels_.size()); }
  // The number of the first channel of a document, or 0.
  int channelOf(qint32 pid) const;

  // The rich text of the document mirror row with that document id; -1 when
  // no row has it.
  int GetResourceData(qint32 pid, QString& out) const;
  int SetResourceData(qint32 pid, const QString& text);

  // The answers to one packet.  Words are compared in lower case.
  QList<CPacket> DispatchPacket(const CPacket& packet);

  // The error box of the layer: "An error has occurred:", two line breaks
  // and the text.
  static void ShowNetError(const QString& text);

  static CPacket SendPacket(const QString& word, qint32 hi = 0, qint32 lo = 0, const QVariant& data = {},
                            const QVariant& lParam = 0, const QVariant& wParam = 0);

 private:
  const Channel* channel(int number) const;
  // The open window of a document that asked to be loaded from another one
  // (action "1" in its share settings row), or nullptr.
  DocumentWindow* loadingWindow(qint32 pid) const;

  TessarinApp& app_;
  std::vector<Channel> channels_;
};
