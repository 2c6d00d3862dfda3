// The room view's keys: the own avatar slides by the arrow and diagonal
// keys (with the held arrows making diagonals), a selected spot is nudged
// and reported at key-up, and keys it does not use go on.
#include "common/KeyboardMap.h"
#include "platform/keyboard/Keyboard.h"
#include "room/DoorInfo.h"
#include "tests/room/RoomFrameTestSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

namespace {

class ChatEnvironmentKeysTest : public RoomFrameTest {
 protected:
  void SetUp() override {
    RoomFrameTest::SetUp();
    Globals::LoadKeyboardMap();
    RoomHost host = RoomHosting::Host();
    host.isAuthoring = [this] { return mAuthoring; };
    host.SelectedSpotIndex = [this] { return mSelected; };
    host.MacroOrFaceKey = [](TheRoom&, qint64 code) { return code >= 200 && code <= 211; };
    host.KeyDownChat = [this](const QString& key) {
      mChat << key;
      return true;
    };
    RoomHosting::SetRoomHost(std::move(host));
    mSelf = occupant(3, 200, 200, kGrey);
    mRoom->currentUser = mSelf;
    mRoom->currentUserId = 3;
    mView = new ChatEnvironment(Main::instance());
  }
  void TearDown() override {
    Keyboard::StopInjecting();
    delete mView;
    RoomFrameTest::TearDown();
  }
  static QString key(int code) { return QString(QChar(code)); }
  [[nodiscard]] std::array<qint64, 2> at() const { return {mSelf->x, mSelf->y}; }

  TestClock mClock;
  bool mAuthoring = false;
  qint64 mSelected = -1;
  QStringList mChat;
  std::shared_ptr<UserInfo> mSelf;
  ChatEnvironment* mView = nullptr;
};

TEST_F(ChatEnvironmentKeysTest, ArrowsSlideByFourAndHeldArrowsMakeDiagonals) {
  struct Case {
    int code;
    int held;  // -1: none
    Qt::KeyboardModifiers modifiers;
    std::array<qint64, 2> to;
  };
  const auto K = Globals::Keys;
  const Case cases[] = {
      {30, -1, {}, {200, 196}},     {30, K.Left, {}, {196, 196}}, {30, K.Left, Qt::AltModifier, {199, 199}},
      {30, K.Down, {}, {200, 196}},                               // only the pressed arrow counts
      {29, -1, {}, {204, 200}},     {'a', 0x73, {}, {196, 196}},  // Home held
      {'a', 0x79, {}, {204, 204}},                                // Page Down held
  };
  for (const Case& c : cases) {
    mSelf->x = 200;
    mSelf->y = 200;
    if (c.held >= 0)
      Keyboard::InjectHeldKeys({c.held}, c.modifiers);
    else
      Keyboard::InjectHeldKeys({}, c.modifiers);
    EXPECT_TRUE(mView->bg_KeyDown(key(c.code))) << c.code;
    EXPECT_EQ(at(), c.to) << c.code;
  }
  EXPECT_TRUE(mChat.isEmpty());
}

TEST_F(ChatEnvironmentKeysTest, UnusedKeysGoToTheChatInputAndMacroKeysGoOn) {
  Keyboard::InjectHeldKeys({});
  EXPECT_TRUE(mView->bg_KeyDown(QStringLiteral("a")));
  EXPECT_EQ(mChat, QStringList{QStringLiteral("a")});
  EXPECT_FALSE(mView->bg_KeyDown(key(201)));
  EXPECT_EQ(mChat.size(), 1);
  EXPECT_EQ(at(), (std::array<qint64, 2>{200, 200}));
  // The room's edge holds the avatar; the key is still used.
  mSelf->x = 22;
  EXPECT_TRUE(mView->bg_KeyDown(key(28)));
  EXPECT_EQ(mSelf->x, 22);
}

TEST_F(ChatEnvironmentKeysTest, ASelectedSpotIsNudgedByOneAndReportedAtMostTenTimesASecond) {
  auto spot = std::make_shared<DoorInfo>();
  spot->parentroom = mRoom;
  spot->x = 50;
  spot->y = 60;
  spot->Points = {0, 0, 0, 40, 0, 40, 30};
  spot->doorPrep();
  mRoom->door.push_back(spot);
  mAuthoring = true;
  mSelected = 0;
  Keyboard::InjectHeldKeys({});
  EXPECT_TRUE(mView->bg_KeyDown(key(29)));
  EXPECT_TRUE(mView->bg_KeyDown(key(31)));
  EXPECT_EQ(spot->x, 51);
  EXPECT_EQ(spot->y, 61);
  EXPECT_EQ(at(), (std::array<qint64, 2>{200, 200}));
  // Page Down moves the avatar, by one while a spot is selected.
  Keyboard::InjectHeldKeys({0x79});
  EXPECT_TRUE(mView->bg_KeyDown(QStringLiteral("a")));
  EXPECT_EQ(at(), (std::array<qint64, 2>{201, 201}));

  Globals::lastAuthorKeyMoveTime = 0;
  mClock.advanceMs(1000);
  mView->bg_KeyUp(key(31));
  const double sent = Globals::lastAuthorKeyMoveTime;
  EXPECT_GT(sent, 0);
  mClock.advanceMs(50);
  mView->bg_KeyUp(key(31));
  EXPECT_EQ(Globals::lastAuthorKeyMoveTime, sent);
  mClock.advanceMs(60);
  mView->bg_KeyUp(key(31));
  EXPECT_GT(Globals::lastAuthorKeyMoveTime, sent);
}

}  // namespace
