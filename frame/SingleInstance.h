#pragma once
// One running copy of the main program.  The first copy listens on the
// program's socket in the runtime folder; a later copy finds it there, asks it
// to bring its frame to the front and ends.  The same socket later carries the
// automation class, whose calls go to the handler for other requests.

#include <QObject>
#include <QString>
#include <functional>

#include "platform/LocalServer.h"

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // The request a second copy sends.
  static const QString kActivate;

  // "<runtime folder>/tessarin.sock".
  static QString defaultSocketPath();

  explicit SingleInstance(std::function<void()> bringFrameToFront,
                          const QString& socketPath = defaultSocketPath(), QObject* parent = nullptr);

  // True when another copy runs; it has been asked to come to the front and
  // this copy should end.  False when this copy is the running one (or when
  // the socket cannot be used at all, in which case nothing stops it).
  bool activateRunningCopy();

  bool isRunningCopy() const { return server_.isListening(); }
  platform::LocalServer& server() { return server_; }

  // Requests other than the activation: the automation class.
  void setOtherRequests(platform::LocalServer::Handler handler) { other_ = std::move(handler); }

 private:
  platform::LocalResponse handle(const platform::LocalRequest& request);

  std::function<void()> bringFrameToFront_;
  platform::LocalServer server_;
  platform::LocalServer::Handler other_;
};
