/*
 * Settles which process is the running copy by trying to listen on a local socket. The process
 * that gets the socket carries on and answers requests in handle; one that finds it taken sends
 * Activate to the owner and is told to end.
 */
#include "frame/SingleInstance.h"

#include "common/PublicTessarinMembers.h"
#include "platform/LocalClient.h"

const QString SingleInstance::kActivate = QStringLiteral("Activate");

QString SingleInstance::defaultSocketPath() { return platform::localSocketPath(PublicTessarinMembers::kSocketName); }

SingleInstance::SingleInstance(std::function<void()> bringFrameToFront, const QString& socketPath,
                               QObject* parent)
    : QObject(parent), bringFrameToFront_(std::move(bringFrameToFront)), server_(socketPath) {
  // Set before anything listens, so the first request already finds its handler.
  server_.setHandler([this](const platform::LocalRequest& request) { return handle(request); });
}

bool SingleInstance::activateRunningCopy() {
  // Asked again, the running copy answers false without a second listen.
  if (server_.isListening()) return false;
  switch (server_.listen()) {
    case platform::LocalServer::ListenResult::Listening:
    case platform::LocalServer::ListenResult::Failed:
      return false;
    case platform::LocalServer::ListenResult::AlreadyRunning:
      break;
  }
  // The running copy may be too busy to answer; it is running all the same,
  // so this copy ends either way.
  platform::LocalClient client(server_.socketPath());
  if (client.connectToServer()) client.call(kActivate, {}, 5000);
  return true;
}

platform::LocalResponse SingleInstance::handle(const platform::LocalRequest& request) {
  if (request.method == kActivate) {
    // With no callback, as when nullptr was passed, the request still succeeds.
    if (bringFrameToFront_) bringFrameToFront_();
    return platform::LocalResponse::success();
  }
  // Activate has been answered above, so the other handler never sees it.
  if (other_) return other_(request);
  return platform::LocalResponse::failure(QStringLiteral("Unknown request ") + request.method);
}
