#include "app/RoomHookup.h"

#include "common/ByteBlock.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "room/VivivuIptManager.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/TestVivivuServer.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

TEST(RoomHookup, TheServersGoodbyeBoxGoesThroughTheAlertService) {
  ScopedFakeAlerts alerts;
  RoomHookup::Install();
  auto room = std::make_shared<TheRoom>();
  const ByteBlock m(TestVivivuServer::frame(MessageCode::ServerDown, 7, {}, false), false);
  room->PacketReceivedImpl(m.UInt32Value(0), m);
  RoomHosting::SetRoomHost({});
  ASSERT_EQ(alerts->messages.size(), 1u);
  EXPECT_EQ(alerts->messages[0].text, room->LogLines().back().text);
  EXPECT_FALSE(alerts->messages[0].text.isEmpty());
}

TEST(RoomHookup, TheRoomTitleReachesTheMainWindowAndWornPropsStayCached) {
  RoomHookup::Install();
  auto room = std::make_shared<TheRoom>();
  Main::instance()->roomarray.push_back(room);
  Main::instance()->currentroom = room;
  room->servername = QStringLiteral("Srv");
  room->ROOMINFOname = QStringLiteral("Room");
  room->UpdateRoomTitles();
  EXPECT_EQ(Main::instance()->windowTitle(), QStringLiteral("Srv - Room"));
  room->AppendRoomuser(QStringLiteral("bob"), 3, 0, 0, 0, 0, ByteBlock(), false);
  room->getUser(3)->props = {std::make_shared<PropInfo>(11, 0, 0, 0, 0, nullptr)};
  PropM::prop = {std::make_shared<PropInfo>(11, 0, 0, 0, 0, nullptr),
                 std::make_shared<PropInfo>(12, 0, 0, 0, 0, nullptr)};
  PropM::CacheRemoveProp(false, true);
  ASSERT_EQ(PropM::prop.size(), 1u);
  EXPECT_EQ(PropM::prop[0]->ID, 11);
  PropM::prop.clear();
  room->Destroy();
  Main::instance()->roomarray.clear();
  Main::instance()->currentroom.reset();
  RoomHosting::SetRoomHost({});
  PropM::PropInUse = nullptr;
}

TEST(RoomHookup, TheStatusTextIsTheMainWindowsWhileThereIsOne) {
  RoomHookup::Install();
  Main::instance()->setStatusMsg(QStringLiteral("Out & about"));
  EXPECT_EQ(RoomHosting::Host().StatusMsgText(), QStringLiteral("Out & about"));
  Main::instance()->setStatusMsg(QString());
  EXPECT_EQ(RoomHosting::Host().StatusMsgText(), QString());
  Main::instance()->setStatusMsg(QStringLiteral("Back"));
  // With the window gone there is no status to read, and nothing makes one.
  Main::existing()->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(Main::existing());
  EXPECT_EQ(RoomHosting::Host().StatusMsgText(), QString());
  EXPECT_FALSE(Main::existing());
  RoomHosting::SetRoomHost({});
}

TEST(RoomHookup, ScriptFileChoicesAskTheUserAndReachOnlyALiveManager) {
  // Without the hook nothing can be chosen, at once.
  RoomHosting::SetRoomHost({});
  auto manager = std::make_unique<VivivuIptManager>(nullptr);
  std::vector<QString> answers;
  const auto record = [&answers](const QString& path) { answers.push_back(path); };
  manager->chooseFile(QStringLiteral("Pick"), QStringLiteral("Pictures"), QStringLiteral(".png;.gif"), record);
  ASSERT_EQ(answers, std::vector<QString>{QString()});
  answers.clear();

  ScopedFakeAlerts alerts;
  RoomHookup::Install();
  manager->chooseFile(QStringLiteral("Pick a picture"), QStringLiteral("Pictures"), QStringLiteral(".png"), record);
  manager->chooseFile(QStringLiteral("Pick again"), QString(), QString(), record);
  ASSERT_EQ(alerts->files.size(), 2u);
  EXPECT_EQ(alerts->files[0].title, QStringLiteral("Pick a picture"));
  EXPECT_TRUE(answers.empty());  // nothing until the user answers
  alerts->files[0].done(QStringLiteral("/home/u/hat.png"));
  EXPECT_EQ(answers, std::vector<QString>{QStringLiteral("/home/u/hat.png")});
  // The manager is gone before the second answer: it reaches no one.
  manager.reset();
  alerts->files[1].done(QStringLiteral("/home/u/late.png"));
  EXPECT_EQ(answers.size(), 1u);
  RoomHosting::SetRoomHost({});
}

}  // namespace
