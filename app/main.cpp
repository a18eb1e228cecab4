// The main program: one running copy, the start-up routine, then the frame
// and the event loop.

#include <QApplication>
#include <QIcon>

#include "app/DialogSeams.h"
#include "app/DuovellSeams.h"
#include "app/EditorSeams.h"
#include "app/FilterSeams.h"
#include "app/ProgramStartupHost.h"
#include "app/ProjectSeams.h"
#include "app/ScriptingSeams.h"
#include "app/WindowSeams.h"
#include "frame/Application.h"
#include "frame/Startup.h"
#include "platform/webengine/WebEngineBrowser.h"
#include "project/ProjectSession.h"

int main(int argc, char** argv) {
  // The browser control's engine shares its GL contexts with the program's.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin 97"));
  QApplication::setOrganizationName(QStringLiteral("Marlowen Software"));
  // The program's own picture on every window; the installed theme's copy
  // when there is one.
  Q_INIT_RESOURCE(desktop);
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("tessarin97"), QIcon(QStringLiteral(":/desktop/tessarin97.svg"))));

  const CommandLine commandLine = CommandLine::parse(QApplication::arguments().mid(1));
  Application app(commandLine);
  ConnectEditor(app);
  ConnectDuovell(app);
  ConnectFilters(app);
  ConnectWindows(app);
  ConnectScripting(app);
  ConnectNewDocument(app);
  platform::WebEngineBrowser::install();
  ProjectSession project(app);
  ConnectProject(app, project);
  ProgramStartupHost host(app);
  Startup startup(app.state(), host, commandLine);
  app.setStartup(&startup);

  switch (startup.Main()) {
    case StartupOutcome::RunningCopyActivated:
      return 0;
    case StartupOutcome::FatalError:
      return 1;
    case StartupOutcome::FrameShown:
      break;
  }
  const int result = QApplication::exec();
  app.setStartup(nullptr);
  return result;
}
