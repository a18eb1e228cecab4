// The transfer manager: serves TransMan until nobody needs it.

#include <QApplication>

#include "Ferrymond/FerrymondServer.h"
#include "common/TransMan.h"
#include "platform/LocalServer.h"
#include "platform/QtUi.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ferrymond"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  QApplication::setOrganizationName(QStringLiteral("Marlowen Software"));
  // A transfer window may be the only window open, and closing it must not end the server; the
  // idle signal does that.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::qtUiForm().setProgramTitle(QStringLiteral("Ferrymond"));

  FerrymondServer server(platform::localSocketPath(TransManNames::kSocketName));
  // Queued, so that quit runs from the event loop after the emitting code has returned, and an
  // idle signal sent before exec() still takes effect.
  QObject::connect(&server, &FerrymondServer::idle, &qt, &QApplication::quit, Qt::QueuedConnection);
  switch (server.start(QApplication::applicationFilePath())) {
    case FerrymondServer::Start::Serving:
      break;
    // Another server already running counts as success.
    case FerrymondServer::Start::AnotherServes:
      return 0;
    case FerrymondServer::Start::Failed:
      return 1;
  }
  return QApplication::exec();
}
