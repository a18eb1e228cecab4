// The main of every test program: an offscreen QApplication and fresh XDG
// folders for the whole run (tests that need their own make a FreshFolders).
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/FreshFolders.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program folder of every test is filled from the data in the source tree.
  if (qEnvironmentVariableIsEmpty("TESSARIN_DATA_DIR")) qputenv("TESSARIN_DATA_DIR", TESSARIN_SOURCE_DATA);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin 97"));
  FreshFolders folders;
  return RUN_ALL_TESTS();
}
