/*
 * Shows the window first, then loads a project only when the joined arguments are not empty.
 */
#include "Sitewarden/SitewardenStart.h"

#include "Sitewarden/frmMain.h"

QString SitewardenCommandLine(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

void Main(frmMain& window, const QString& commandLine) {
  window.show();
  if (!commandLine.isEmpty()) window.LoadProject(commandLine);
}
