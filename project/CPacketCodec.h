#pragma once
// How a packet travels: one length-prefixed frame per packet whose payload is
// the list of its eight fields in the suite's tagged value encoding (the one
// the local sockets speak).  A channel carried in `Data` is a nested list of
// its fields; its owner and security attributes never leave the computer.

#include <QByteArray>
#include <QVariant>
#include <optional>

#include "project/CPacket.h"

struct Channel;

namespace CPacketCodec {

// The largest frame either side takes; a longer one closes the connection.
inline constexpr qsizetype kMaxFrame = 16 * 1024 * 1024;
// Lists nest no deeper than this in a packet: the packet, a channel in
// `Data`, a list in the channel's `Data`.
inline constexpr int kMaxDepth = 3;

QByteArray encode(const CPacket& packet);
// The whole frame: length prefix and payload.
QByteArray frame(const CPacket& packet);
// Nullopt for anything but exactly one packet within the bounds, with
// integers in the number fields and text in `Msg`.
std::optional<CPacket> decode(const QByteArray& payload);

// A channel as it travels in `Data`, and back (nullopt when the value is not
// a channel's list of fields).
QVariant channelValue(const Channel& channel);
std::optional<Channel> channelFromValue(const QVariant& value);

// Takes the packets out of a byte stream as it arrives, whatever pieces it
// comes in.
class Reader {
 public:
  enum class Result { NeedMore, Got, Bad };
  void append(const QByteArray& bytes) { buffer_.append(bytes); }
  // The largest frame taken from now on (kMaxFrame unless lowered).
  void setMaxFrame(qsizetype size) { maxFrame_ = size; }
  // The next whole packet; Bad once the stream holds something that is not
  // one (after which the connection is of no further use).
  Result next(CPacket& packet);
  qsizetype buffered() const { return buffer_.size(); }

 private:
  QByteArray buffer_;
  qsizetype maxFrame_ = kMaxFrame;
  bool bad_ = false;
};

}  // namespace CPacketCodec
