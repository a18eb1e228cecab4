// Wordrake: sorts the spell-check dictionary and ends.  It shows no window.

#include <QApplication>

#include "utilities/Wordrake/DictionaryFile.h"
#include "utilities/Wordrake/Wordrake.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin 97"));
  QApplication::setOrganizationName(QStringLiteral("Marlowen Software"));
  DictionaryFile file;
  Wordrake(file).Form_Load();
  return 0;
}
