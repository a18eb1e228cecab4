/*
 * Carries out one Upload from connection to answer. activationOptions names the socket, the server
 * class and the program to start; Upload opens a client on that same socket, has activation_ bring
 * the server up, and then sends the call. A result starts out as Unreachable, so the early returns
 * for a failed start or a lost connection set only the error.
 */
#include "common/TransManClient.h"

#include "platform/LocalClient.h"
#include "platform/LocalServer.h"

platform::ServerActivation::Options TransManClient::activationOptions(int deadlineMs) {
  platform::ServerActivation::Options o;
  o.socketPath = platform::localSocketPath(TransManNames::kSocketName);
  o.serverClass = {TransManNames::kProgId, TransManNames::kClassId};
  o.fallbackProgram = TransManNames::kServerProgram;
  o.readyRequest = TransManNames::kReady;
  o.deadlineMs = deadlineMs;
  return o;
}

TransManClient::TransManClient(platform::ServerActivation::Options options) : activation_(std::move(options)) {}

TransManClient::Result TransManClient::Upload(const UploadArguments& arguments) const {
  Result result;
  platform::LocalClient client(activation_.options().socketPath);
  const auto activated = activation_.activate(client);
  if (!activated.ok) {
    result.error = activated.error;
    return result;
  }
  // The -1 stands in place of a time limit, as the answer comes only when the transfer is over;
  // deadlineMs belongs to the activation options.
  const auto answer = client.call(TransManNames::kUpload, arguments.toWire(), -1);
  if (!answer) {
    result.error = client.lastError();
    return result;
  }
  if (!answer->ok) {
    result.outcome = Outcome::Refused;
    result.error = answer->error;
    return result;
  }
  result.outcome = Outcome::Published;
  return result;
}
