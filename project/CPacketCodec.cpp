/*
 * Turns packets into bytes and back. A packet's eight fields go in a fixed order into one list,
 * which LocalMessage encodes and frames; decode checks the list's size and types before it fills a
 * packet. Reader gathers incoming bytes, takes out one frame at a time and passes its payload to
 * decode. The field order is the format, so each writing function and its reading partner must
 * change together.
 */
#include "project/CPacketCodec.h"

#include <limits>

#include "platform/LocalServer.h"
#include "project/Channel.h"

namespace CPacketCodec {

namespace {

using platform::LocalMessage;

// Whole numbers only (the decoder gives them as 64-bit, the layer's own
// fields are 32-bit), in the 32-bit range.
std::optional<qint32> int32Of(const QVariant& v) {
  // The type is checked before converting, since toLongLong would also accept text such as "1", a
  // bool or the double 2.0.
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      break;
    default:
      return std::nullopt;
  }
  // Must come before the conversion to signed: 18446744073709551615 would become -1 there and pass
  // the range check.
  if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint32>::max()))
    return std::nullopt;
  const qint64 n = v.toLongLong();
  if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) return std::nullopt;
  return qint32(n);
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

}  // namespace

QByteArray encode(const CPacket& p) {
  return LocalMessage::encodeValue(
      QVariantList{p.ID, p.Hi, p.Lo, p.PacketData, p.Msg, p.Data, p.lParam, p.wParam});
}

QByteArray frame(const CPacket& packet) { return LocalMessage::frame(encode(packet)); }

std::optional<CPacket> decode(const QByteArray& payload) {
  if (payload.size() > kMaxFrame) return std::nullopt;
  const auto value = LocalMessage::decodeValue(payload, kMaxDepth);
  if (!value || value->typeId() != QMetaType::QVariantList) return std::nullopt;
  const QVariantList f = value->toList();
  // The size is tested first, so none of the indexes used here and below can run past the end.
  if (f.size() != 8 || !isText(f[4])) return std::nullopt;
  const auto id = int32Of(f[0]), hi = int32Of(f[1]), lo = int32Of(f[2]);
  if (!id || !hi || !lo) return std::nullopt;
  CPacket p;
  p.ID = *id;
  p.Hi = *hi;
  p.Lo = *lo;
  p.PacketData = f[3];
  p.Msg = f[4].toString();
  p.Data = f[5];
  p.lParam = f[6];
  p.wParam = f[7];
  return p;
}

QVariant channelValue(const Channel& c) {
  return QVariantList{c.ID, c.PID, c.Name, c.Description, c.Hi, c.Lo, c.Data};
}

std::optional<Channel> channelFromValue(const QVariant& value) {
  if (value.typeId() != QMetaType::QVariantList) return std::nullopt;
  const QVariantList f = value.toList();
  if (f.size() != 7 || !isText(f[2]) || !isText(f[3])) return std::nullopt;
  // Only the two ids have to be numbers; Hi and Lo are variants in a channel and are taken as they
  // come.
  const auto id = int32Of(f[0]), pid = int32Of(f[1]);
  if (!id || !pid) return std::nullopt;
  Channel c;
  c.ID = *id;
  c.PID = *pid;
  c.Name = f[2].toString();
  c.Description = f[3].toString();
  c.Hi = f[4];
  c.Lo = f[5];
  c.Data = f[6];
  return c;
}

Reader::Result Reader::next(CPacket& packet) {
  if (bad_) return Result::Bad;
  QByteArray payload;
  switch (LocalMessage::takeFrame(buffer_, payload, maxFrame_)) {
    case LocalMessage::Take::NeedMore:
      return Result::NeedMore;
    case LocalMessage::Take::TooLarge:
      // With the length refused there is no telling where the next frame begins, so the reader
      // stays bad for good and drops what it holds.
      bad_ = true;
      buffer_.clear();
      return Result::Bad;
    case LocalMessage::Take::Got:
      break;
  }
  auto decoded = decode(payload);
  if (!decoded) {
    bad_ = true;
    buffer_.clear();
    return Result::Bad;
  }
  // The caller's packet is written only here, so it keeps its old content when the result is
  // NeedMore or Bad.
  packet = std::move(*decoded);
  return Result::Got;
}

}  // namespace CPacketCodec
