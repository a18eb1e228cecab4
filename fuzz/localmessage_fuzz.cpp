// The local socket's messages come from another process: whatever arrives
// must be refused or read, never crash or run away.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/LocalServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  // As a bare payload...
  if (auto request = platform::LocalMessage::decodeRequest(bytes))
    platform::LocalMessage::decodeRequest(platform::LocalMessage::encodeRequest(*request));
  if (auto response = platform::LocalMessage::decodeResponse(bytes))
    platform::LocalMessage::decodeResponse(platform::LocalMessage::encodeResponse(*response));
  // ...and as a stream of framed messages, the way a connection delivers it.
  QByteArray buffer = bytes;
  QByteArray payload;
  while (platform::LocalMessage::takeFrame(buffer, payload, 4096) == platform::LocalMessage::Take::Got)
    platform::LocalMessage::decodeRequest(payload);
  return 0;
}
