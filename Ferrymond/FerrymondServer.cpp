/*
 * Ties the life of the process to its use. Requests from the socket go to transMan_, and
 * checkIdle() alone decides when to emit idle(); it runs on connection changes, after a transfer
 * and when the wait for a first client runs out. Until served_ is set, a server without
 * connections is not idle, only new.
 */
#include "Ferrymond/FerrymondServer.h"

#include "common/TransMan.h"
#include "platform/ServerActivation.h"

FerrymondServer::FerrymondServer(const QString& socketPath, QObject* parent)
    : QObject(parent), server_(socketPath) {
  server_.setHandler([this](const platform::LocalRequest& request) { return transMan_.handle(request); });
  connect(&server_, &platform::LocalServer::connectionsChanged, this, [this] {
    if (server_.connectionCount() > 0) {
      served_ = true;
      firstClient_.stop();
    }
    checkIdle();
  });
  // Put off to the next turn of the event loop, so that the code reporting the end has returned
  // before the check runs.
  transMan_.transferEnded = [this] { QTimer::singleShot(0, this, &FerrymondServer::checkIdle); };
  firstClient_.setSingleShot(true);
  firstClient_.setInterval(kFirstClientMs);
  connect(&firstClient_, &QTimer::timeout, this, [this] {
    served_ = true;
    checkIdle();
  });
}

FerrymondServer::Start FerrymondServer::start(const QString& program) {
  if (!program.isEmpty()) platform::registerLocalServer({TransManNames::kProgId, TransManNames::kClassId}, program);
  switch (server_.listen()) {
    case platform::LocalServer::ListenResult::Listening:
      firstClient_.start();
      return Start::Serving;
    case platform::LocalServer::ListenResult::AlreadyRunning:
      return Start::AnotherServes;
    case platform::LocalServer::ListenResult::Failed:
      break;
  }
  return Start::Failed;
}

void FerrymondServer::checkIdle() {
  if (served_ && server_.connectionCount() == 0 && !transMan_.busy()) emit idle();
}
