// Avatar macros on the function keys, read from the prop bag's macro file
// and sent as the user's outfit, on the wire of the scripted server.
#include "common/CrashRing.h"
#include "common/KeyboardMap.h"
#include "props/PropM.h"
#include "room/UserInfo.h"
#include "tests/room/LoggedOnRoom.h"
#include "tests/support/HeldKeys.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RoomMacrosTest : public LoggedOnRoomTest {
 protected:
  void SetUp() override {
    LoggedOnRoomTest::SetUp();
    if (HasFatalFailure()) return;
    Globals::LoadKeyboardMap();
    auto file = std::make_shared<QFile>(mDir.filePath(QStringLiteral("macros")));
    ASSERT_TRUE(file->open(QIODevice::ReadWrite));
    QByteArray bytes(48 * 42, '\0');
    // Slot 14: props 5 and 6, face 3, colour 9, no decoration.
    put(bytes, 14 * 42, 5);
    put(bytes, 14 * 42 + 4, 6);
    bytes[14 * 42 + 36] = 3;
    bytes[14 * 42 + 37] = 9;
    // Slot 47: no props, face 2, colour 1.
    bytes[47 * 42 + 36] = 2;
    bytes[47 * 42 + 37] = 1;
    file->write(bytes);
    file->flush();
    PropM::PropBagMacroStream = file;
  }
  void TearDown() override {
    PropM::PropBagMacroStream.reset();
    PropM::simulateMacroSetIOOnNext = false;
    LoggedOnRoomTest::TearDown();
  }
  static void put(QByteArray& bytes, qsizetype at, qint32 v) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = char((quint32(v) >> (24 - 8 * k)) & 0xFF);
  }
  [[nodiscard]] static int fKey(int n) { return Globals::FunctionKeys[std::size_t(n - 1)]; }
  [[nodiscard]] qint64 int16At(const QByteArray& body, qsizetype at) const {
    return ByteBlock(body, le()).Int16Value(at);
  }

  QTemporaryDir mDir;
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomMacrosTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(RoomMacrosTest, ShiftF3WearsSlotFourteen) {
  {
    HeldKeys held({fKey(3)}, Qt::ShiftModifier);
    EXPECT_TRUE(mRoom->MacroKeys(202, false));
  }
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::UserOutfit).size() == 1; }));
  const QByteArray body = sentSinceLogOn(MessageCode::UserOutfit)[0].body;
  EXPECT_EQ(int16At(body, 0), 3);
  EXPECT_EQ(int16At(body, 2), 9);
  EXPECT_EQ(int32At(body, 4), 2);
  EXPECT_EQ(int32At(body, 8), 5);
  EXPECT_EQ(int32At(body, 16), 6);
  EXPECT_EQ(mRoom->currentUser->face, 3);
  EXPECT_EQ(mRoom->currentUser->facecolor, 9);
}

TEST_P(RoomMacrosTest, ModifiersChooseTheBankAndAltOrNoHeldKeyTakesNothing) {
  {
    HeldKeys held({fKey(12)}, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(mRoom->MacroKeys(211, false));
  }
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::UserOutfit).size() == 1; }));
  const QByteArray body = sentSinceLogOn(MessageCode::UserOutfit)[0].body;
  EXPECT_EQ(int16At(body, 0), 2);
  EXPECT_EQ(int32At(body, 4), 0) << "an outfit without props";
  {
    HeldKeys held({fKey(1)}, Qt::AltModifier);
    EXPECT_FALSE(mRoom->MacroKeys(200, false));
  }
  {
    HeldKeys none({});
    EXPECT_FALSE(mRoom->MacroKeys(200, false));
    EXPECT_TRUE(mRoom->MacroKeys(200, true)) << "a check only asks about the code";
    EXPECT_FALSE(mRoom->MacroKeys(212, true));
  }
}

TEST_P(RoomMacrosTest, ASyntheticFailureSkipsOneMacroQuietly) {
  Globals::CrashRingReset();
  PropM::simulateMacroSetIOOnNext = true;
  mRoom->MacroSet(14);
  EXPECT_FALSE(PropM::simulateMacroSetIOOnNext);
  EXPECT_FALSE(
      DebugLinesWith(QStringLiteral("MacroSet: IO 131 reading macro slot 14, skipped (no broadcast)")).empty());
  // A marker behind it: what the failed macro sent would arrive first.
  mRoom->sendPong();
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::Pong).size() == 1; }));
  EXPECT_TRUE(sentSinceLogOn(MessageCode::UserOutfit).empty());
  mRoom->MacroSet(14);
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::UserOutfit).size() == 1; }));
}

}  // namespace
