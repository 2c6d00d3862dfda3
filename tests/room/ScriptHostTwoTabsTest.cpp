// Two tabs on two scripted servers: the script pen is the program's one pen,
// while each tab's scripts act on their own server only.
#include "tests/room/ScriptHostSupport.h"

#include "common/ByteBlock.h"
#include "protocol/VivivuIptModule.h"
#include "tests/support/ScriptPen.h"

#include <gtest/gtest.h>

namespace {

class ScriptTwoTabsTest : public ScriptHostTest {
 protected:
  void SetUp() override {
    ScriptHostTest::SetUp();
    if (HasFatalFailure()) return;
    mSecondServer.speak(le(), 1);
    ASSERT_TRUE(mSecondServer.listen());
    mSecond = mRooms.Add(false);
    Globals::newconnection(false, false, QStringLiteral("127.0.0.2:%1/25").arg(mSecondServer.port()),
                           QStringLiteral("Bob"), mSecond);
    ASSERT_TRUE(EventLoopWait::until([&] { return mSecondServer.connectionCount() == 1; }));
    auto sendSecond = [&](MessageCode code, qint64 reference, const QByteArray& body) {
      mSecondServer.send(0, mSecondServer.message(quint32(code), quint32(reference), body));
    };
    sendSecond(MessageCode::UserStatus, 8, Body(le()).i16(0).data());
    sendSecond(MessageCode::RoomDescription, 0, roomBody());
    sendSecond(MessageCode::UserEntered, 8, arrival(8, "Bob"));
    ASSERT_TRUE(EventLoopWait::until([&] { return mSecond->fullyloggedin; }));
  }
  void TearDown() override {
    ResetScriptPen();
    ScriptHostTest::TearDown();
  }
  [[nodiscard]] std::vector<TestVivivuServer::Frame> draws(const TestVivivuServer& server) const {
    std::vector<TestVivivuServer::Frame> found;
    for (const auto& frame : server.frames(0))
      if (frame.code == quint32(MessageCode::Draw)) found.push_back(frame);
    return found;
  }

  TestVivivuServer mSecondServer;
  std::shared_ptr<TheRoom> mSecond;
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptTwoTabsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptTwoTabsTest, APenSetInOneTabColoursTheOtherTabsStrokes) {
  host().FILLCOLOR(quint8(128), quint32(0x123456));
  host().PENFRONT(true);
  mSecond->DaveveViridaz->DRAWLINE(0, 0, 10, 10);
  ASSERT_TRUE(EventLoopWait::until([&] { return draws(mSecondServer).size() == 1; }));
  EXPECT_TRUE(draws(mServer).empty()) << "the stroke goes to the drawing tab's server only";
  const QByteArray body = draws(mSecondServer)[0].body;
  const ByteBlock block(body, le());
  EXPECT_EQ(block.UInt16Value(4) & 0x8000, 0x8000) << "front layer";
  // The last four bytes: fill alpha, red, green, blue.
  EXPECT_EQ(body.right(4), QByteArray::fromHex("80123456"));
}

TEST_P(ScriptTwoTabsTest, EachTabsScriptsRunInItsOwnInterpreter) {
  userScript("ON IDLE { N GLOBAL N ++ }");
  mSecond->serverflags |= 2;
  host().triggerEvents(QStringLiteral("IDLE"));
  mSecond->DaveveViridaz->triggerEvents(QStringLiteral("IDLE"));
  mSecond->DaveveViridaz->triggerEvents(QStringLiteral("IDLE"));
  EXPECT_EQ(global("N"), QStringLiteral("1"));
  EXPECT_EQ(QString::fromUtf8(
                mSecond->DaveveViridaz->scriptManager->globalVariableStore->getVariable("N")->value()->toString()),
            QStringLiteral("2"));
}

}  // namespace
