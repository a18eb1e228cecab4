// Sweepkin: purges the colour caches the settings mirror lists.  No window of
// its own: a question, the purge, and a message.

#include <QApplication>

#include "utilities/Sweepkin/CacheStore.h"
#include "utilities/Sweepkin/Sweepkin.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin 97"));
  QApplication::setOrganizationName(QStringLiteral("Marlowen Software"));
  CacheStore store;
  Sweepkin(store).Main();
  return 0;
}
