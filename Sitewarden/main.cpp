// Sitewarden, the project manager: its main window until it closes.

#include <QApplication>

#include "Sitewarden/SitewardenStart.h"
#include "Sitewarden/frmAbout.h"
#include "Sitewarden/frmMain.h"
#include "platform/QtUi.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sitewarden"));
  QApplication::setApplicationDisplayName(QStringLiteral("Tessarin Sitewarden"));
  QApplication::setApplicationVersion(frmAbout::kVersion);
  QApplication::setOrganizationName(QStringLiteral("Marlowen Software"));
  platform::qtUiForm().setProgramTitle(QStringLiteral("Tessarin Sitewarden"));

  // Declared after qt, so it is destroyed before it; no widget may outlive the QApplication.
  frmMain window;
  // mid(1) drops the program's own name. The remaining words form one path, so blanks in it need
  // no quotes.
  Main(window, SitewardenCommandLine(QApplication::arguments().mid(1)));
  return QApplication::exec();
}
