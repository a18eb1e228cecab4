// Order: prepares a written order for copies of the suite, printed or saved.

#include <QApplication>

#include "utilities/Order/frmOrder.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin 97"));
  QApplication::setOrganizationName(QStringLiteral("Marlowen Software"));
  frmOrder window;
  window.Form_Load();
  window.show();
  return QApplication::exec();
}
