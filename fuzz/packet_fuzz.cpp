// Packets come from another computer: whatever arrives, in whatever pieces,
// must be read or refused, never crash or run away.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "project/CPacketCodec.h"
#include "project/Channel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  // As one payload, and back again...
  if (auto packet = CPacketCodec::decode(bytes)) {
    CPacketCodec::decode(CPacketCodec::encode(*packet));
    if (auto channel = CPacketCodec::channelFromValue(packet->Data))
      CPacketCodec::channelFromValue(CPacketCodec::channelValue(*channel));
  }
  // ...and as a stream cut into uneven pieces, the way a socket delivers it.
  CPacketCodec::Reader reader;
  qsizetype at = 0, piece = 1;
  while (at < bytes.size()) {
    reader.append(bytes.mid(at, piece));
    at += piece;
    piece = piece * 3 % 17 + 1;
    CPacket packet;
    while (reader.next(packet) == CPacketCodec::Reader::Result::Got) CPacketCodec::channelFromValue(packet.Data);
  }
  return 0;
}
