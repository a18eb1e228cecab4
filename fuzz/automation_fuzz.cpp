// Automation calls come from another process: whatever arrives is answered
// with an error or dropped with its connection, and only a well-formed call
// of a member with its texts ever reaches the program's documents.
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "frame/AutomationServer.h"

namespace PT = PublicTessarinMembers;

namespace {

bool wellFormed(const platform::LocalRequest& r) {
  const PT::MemberInfo* info = PT::find(r.method);
  if (!info || r.arguments.size() != info->arguments) return false;
  for (const QVariant& a : r.arguments)
    if (a.typeId() != QMetaType::QString) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  int documents = 0;
  int runs = 0;
  const int phase = size > 0 ? data[0] % 3 : 1;
  AutomationServer server(
      [phase] { return static_cast<PublicTessarin::Phase>(phase); },
      [&](PT::Member m, const QStringList& args) {
        ++runs;
        if (args.size() != PT::info(m).arguments) std::abort();
        if (m == PT::Member::CreateCodeDoc || m == PT::Member::CreateCodeDocEx) ++documents;
        if (m == PT::Member::UnloadDoc && documents > 0) --documents;
        return MemberResult::success(args.value(0));
      });

  auto serve = [&](const platform::LocalRequest& request) {
    const int before = runs;
    const platform::LocalResponse response = server.handle(request);
    const bool ran = runs != before || bool(response.afterSent);
    const bool allowed = wellFormed(request) && phase == int(PublicTessarin::Phase::Ready);
    if (ran && !allowed) std::abort();
    if (!response.ok && response.error.isEmpty()) std::abort();
    platform::LocalMessage::decodeResponse(platform::LocalMessage::encodeResponse(response));
  };

  // As one payload, and as the stream of framed messages a connection
  // delivers (a message that does not parse ends the connection).
  if (auto request = platform::LocalMessage::decodeRequest(bytes)) serve(*request);
  QByteArray buffer = bytes;
  QByteArray payload;
  while (platform::LocalMessage::takeFrame(buffer, payload, 1 << 16) == platform::LocalMessage::Take::Got) {
    auto request = platform::LocalMessage::decodeRequest(payload);
    if (!request) break;
    serve(*request);
  }
  return 0;
}
