// The one main() of every test program: a Qt application on the offscreen
// platform, with HOME and the XDG folders pointed at a private temporary
// folder before anything can read the real ones.
#include "tests/support/TempHome.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TempHome::isolateProcess();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillhaven"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
