#pragma once
// The transfer manager's process: it records itself as the server of
// TransMan, answers on its socket (our own user only), and ends when no
// client is connected and no transfer window is open.  A copy started while
// another one answers ends at once.

#include <QObject>
#include <QTimer>

#include "Ferrymond/TransMan.h"
#include "platform/LocalServer.h"

class FerrymondServer : public QObject {
  Q_OBJECT
 public:
  // How long a started server waits for its first client.
  static constexpr int kFirstClientMs = 30000;

  explicit FerrymondServer(const QString& socketPath, QObject* parent = nullptr);

  enum class Start { Serving, AnotherServes, Failed };
  // Registers `program` for the class (when not empty) and listens.
  Start start(const QString& program);

  TransMan& transMan() { return transMan_; }
  platform::LocalServer& server() { return server_; }

 signals:
  // Nobody needs the process any more.
  void idle();

 private:
  void checkIdle();

  platform::LocalServer server_;
  TransMan transMan_;
  QTimer firstClient_;
  bool served_ = false;
};
