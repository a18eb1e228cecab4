// Renewick: installs an update package into the suite's program folder.  Its
// command line, when there is one, is a package's path taken whole.

#include <QApplication>
#include <QFileInfo>

#include "utilities/Renewick/frmRenw.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin 97"));
  QApplication::setOrganizationName(QStringLiteral("Marlowen Software"));
  QString package = QApplication::arguments().mid(1).join(QLatin1Char(' '));
  if (!package.isEmpty()) package = QFileInfo(package).absoluteFilePath();
  frmRenw window;
  window.Form_Load(package);
  window.show();
  return QApplication::exec();
}
