// Whether a running script counts as the room's or the user's follows the
// script itself: a handler that one of its commands runs on the way (a
// user handler run by the room script's move, a room handler run by the
// user script's SELECT) leaves the rights of the script that raised it as
// they were.
#include "tests/room/ScriptHostSupport.h"

#include "room/UserInfo.h"
#include "tests/script/IptTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ScriptRightsTest : public ScriptHostTest {
 protected:
  struct Seen {
    bool roomScript;
    qint64 spot;
  };
  // Gives the word a command that runs `action`, in every handler of the
  // table.
  static void give(Dictionary& table, const QByteArray& word, std::function<void()> action) {
    for (const QVariant& value : table.Values()) {
      if (auto list = value.value<IptRef<IptTokenList>>())
        substitute(
            *list,
            {{word, [action] { return makeIpt<CallbackCommand>([action](IptExecutionContext&) { action(); }); }}});
    }
  }
  // RIGHTS notes the running script's rights where it stands.
  void watchRights(Dictionary& table, std::vector<Seen>& into) {
    give(table, "RIGHTS", [this, &into] { into.push_back({host().runningIsRoomScript(), host().runningSpotId()}); });
  }
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptRightsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptRightsTest, ARoomScriptStaysTheRoomsAfterItsMoveRunsAUserHandler) {
  ASSERT_TRUE(mRoom->currentUser);
  std::vector<Seen> outer, nested;
  const auto spot = addSpot(5, "ON SELECT { STEP RIGHTS \"after\" _TRACE }");
  give(*spot->IptEventHandlers, "STEP", [this] { host().MOVE(10, 0); });
  watchRights(*spot->IptEventHandlers, outer);
  userScript("ON USERMOVE { RIGHTS }");
  watchRights(*Main::instance()->CyborgIpt, nested);

  EXPECT_TRUE(host().triggerHotspotEvent(qint64(5), QStringLiteral("SELECT")));
  ASSERT_EQ(nested.size(), 1u) << "the move ran the user's handler";
  EXPECT_FALSE(nested[0].roomScript);
  EXPECT_EQ(nested[0].spot, 0);
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_TRUE(outer[0].roomScript);
  EXPECT_EQ(outer[0].spot, 5);
  EXPECT_EQ(errorHeaders(), QStringList({QStringLiteral("Iptora error in Room Script (spot ID: 5).")}));
}

TEST_P(ScriptRightsTest, ARoomScriptStaysTheRoomsAfterALocalStateChangeRunsAUserMadeSpot) {
  std::vector<Seen> outer, nested;
  const auto room = addSpot(5, "ON SELECT { STEP RIGHTS }");
  give(*room->IptEventHandlers, "STEP", [this] { host().SETSPOTSTATELOCAL(9, 1); });
  watchRights(*room->IptEventHandlers, outer);
  const auto made = addSpot(9, "ON STATECHANGE { RIGHTS }", false);
  watchRights(*made->IptEventHandlers, nested);

  EXPECT_TRUE(host().triggerHotspotEvent(qint64(5), QStringLiteral("SELECT")));
  ASSERT_EQ(nested.size(), 1u);
  EXPECT_FALSE(nested[0].roomScript) << "a spot the user's script made runs as the user";
  EXPECT_EQ(nested[0].spot, 9);
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_TRUE(outer[0].roomScript);
  EXPECT_EQ(outer[0].spot, 5);
}

TEST_P(ScriptRightsTest, AUserScriptStaysTheUsersAfterItSelectsARoomSpot) {
  std::vector<Seen> outer, nested;
  const auto room = addSpot(5, "ON SELECT { RIGHTS } ON MOUSEDOWN { RIGHTS }");
  watchRights(*room->IptEventHandlers, nested);
  userScript("ON IDLE { STEP RIGHTS \"after\" _TRACE }");
  give(*Main::instance()->CyborgIpt, "STEP", [this] { host().SELECTSPOT(5); });
  watchRights(*Main::instance()->CyborgIpt, outer);

  EXPECT_TRUE(host().triggerCyborgEvent(QStringLiteral("IDLE")));
  ASSERT_EQ(nested.size(), 2u) << "SELECT, then MOUSEDOWN";
  EXPECT_TRUE(nested[0].roomScript);
  EXPECT_TRUE(nested[1].roomScript);
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_FALSE(outer[0].roomScript);
  EXPECT_EQ(outer[0].spot, 0);
  EXPECT_EQ(errorHeaders(),
            QStringList({QStringLiteral("Iptora error in User-provided Script (cyborg/macro, spot ID: 0).")}));
}

TEST_P(ScriptRightsTest, ARoomScriptStaysTheRoomsAfterAPropDropRunsTheUsersHandler) {
  std::vector<Seen> outer, nested;
  const auto room = addSpot(5, "ON SELECT { STEP RIGHTS }");
  give(*room->IptEventHandlers, "STEP", [this] { mRoom->PropDrop(100, 100, 4242, 0); });
  watchRights(*room->IptEventHandlers, outer);
  userScript("ON PROPDROPPED { RIGHTS }");
  watchRights(*Main::instance()->CyborgIpt, nested);

  EXPECT_TRUE(host().triggerHotspotEvent(qint64(5), QStringLiteral("SELECT")));
  ASSERT_EQ(nested.size(), 1u);
  EXPECT_FALSE(nested[0].roomScript);
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_TRUE(outer[0].roomScript);
  EXPECT_EQ(outer[0].spot, 5);
}

TEST_P(ScriptRightsTest, BetweenRunsTheLatestStartAnswers) {
  host().isRoomScript = true;
  host().lastParsedSpotid = 12;
  EXPECT_TRUE(host().runningIsRoomScript());
  EXPECT_EQ(host().runningSpotId(), 12);
}

}  // namespace
