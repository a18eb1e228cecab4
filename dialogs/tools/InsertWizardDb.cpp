// Writes the shipped tag database from its source:
//   insertwizard_db dialogs/InsertWiz.txt data/Insert.db
#include <QCoreApplication>
#include <cstdio>

#include "dialogs/InsertWizardSource.h"
#include "platform/TextFile.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: insertwizard_db SOURCE.txt DATABASE\n");
    return 2;
  }
  const auto text = platform::readTextFile(QString::fromLocal8Bit(argv[1]));
  if (!text) {
    std::fprintf(stderr, "%s cannot be read\n", argv[1]);
    return 1;
  }
  const InsertWizardSource source = ReadInsertWizardSource(text->text);
  if (!source.error.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(source.error));
    return 1;
  }
  if (const auto error = WriteInsertWizardDatabase(QString::fromLocal8Bit(argv[2]), source.records)) {
    std::fprintf(stderr, "%s\n", qPrintable(*error));
    return 1;
  }
  std::printf("%lld records written to %s\n", static_cast<long long>(source.records.size()), argv[2]);
  return 0;
}
