// Run with QT_SCALE_FACTOR set and the scale the room view should report
// in QH_EXPECTED_SCALE (see CMakeLists.txt).
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "ui/WindowHelpers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(WinDpiScale, FollowsTheScreenScaleOfTheRoomView) {
  const QByteArray expected = qgetenv("QH_EXPECTED_SCALE");
  if (expected.isEmpty()) GTEST_SKIP() << "needs QH_EXPECTED_SCALE";
  Main* main = Main::instance();
  main->ChatEnvironment1 = new ChatEnvironment(main);
  EXPECT_DOUBLE_EQ(Globals::WinDpiScale(), expected.toDouble());
  main->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
