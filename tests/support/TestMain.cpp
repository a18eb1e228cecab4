// The main of every test program: an offscreen QApplication and fresh XDG
// folders for the whole run (tests that need their own make a FreshFolders).
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/FreshFolders.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin 97"));
  FreshFolders folders;
  return RUN_ALL_TESTS();
}
