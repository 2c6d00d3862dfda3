// The room's connection events without a socket: the per-connection reset,
// the connection history, error reports and their retries, and teardown.
#include "common/Pref.h"
#include "common/PrefNotice.h"
#include "room/IdlePingTimer.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The room with its connection events callable.
class EventRoom final : public TheRoom {
 public:
  using TheRoom::Connected;
  using TheRoom::Event_Error;
};

class RoomEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mHost.Install();
    mHistory = Pref::connecthistory;
    mMinutes = Pref::autoReconnectMinutes;
    Pref::autoReconnectMinutes = 0;
  }
  void TearDown() override {
    Pref::connecthistory = mHistory;
    Pref::autoReconnectMinutes = mMinutes;
    RoomHosting::SetRoomHost({});
  }
  std::shared_ptr<EventRoom> addRoom(const QString& address = QStringLiteral("192.0.2.5"), qint64 port = 9998) {
    auto room = std::make_shared<EventRoom>();
    room->Address = address;
    room->Paddy = QStringLiteral("Vivivu.Example");
    room->Pport = port;
    Main::instance()->roomarray.push_back(room);
    Main::instance()->currentroom = room;
    return room;
  }
  [[nodiscard]] static QStringList texts(const TheRoom& room) {
    QStringList out;
    for (const auto& line : room.LogLines()) out << line.text;
    return out;
  }

  RecordedHost mHost;
  MainWindowRooms mRooms;
  QStringList mHistory;
  qint64 mMinutes = 0;
};

TEST_F(RoomEventsTest, ConnectingResetsTheConnectionAndPutsTheServerFirstInTheHistory) {
  QStringList history;
  for (int i = 0; i < 30; ++i) history << QStringLiteral("host%1:9998").arg(i);
  history.insert(3, QStringLiteral("vivivu.example:9998"));
  history.insert(9, QStringLiteral("Vivivu.Example:9998"));
  Pref::connecthistory = history;
  auto room = addRoom();
  room->vivivuToken = QStringLiteral("0123456789abcdef");
  room->jsonSupport = true;
  room->serverhttp = QStringLiteral("http://m/");
  room->currentUserStatus = 1;
  room->Connected();
  EXPECT_FALSE(room->error);
  EXPECT_TRUE(room->vivivuToken.isEmpty());
  EXPECT_FALSE(room->jsonSupport);
  EXPECT_TRUE(room->serverhttp.isEmpty());
  EXPECT_EQ(room->currentUserStatus, 0);
  ASSERT_EQ(Pref::connecthistory.size(), 22);
  EXPECT_EQ(Pref::connecthistory.first(), QStringLiteral("Vivivu.Example:9998"));
  EXPECT_EQ(Pref::connecthistory.filter(QStringLiteral("vivivu.example"), Qt::CaseInsensitive).size(), 1);
  EXPECT_EQ(texts(*room), QStringList{QStringLiteral("Connected!")});
  EXPECT_EQ(mHost.tabStatus, std::vector<qint64>{1});
}

TEST_F(RoomEventsTest, AFourthTabChangesNeitherHistoryNorTabStatus) {
  Pref::connecthistory = {QStringLiteral("other:1")};
  for (int i = 0; i < 3; ++i) addRoom();
  addRoom(QStringLiteral("192.0.2.5"), 9999);  // another server on the same host
  auto fourth = addRoom();
  fourth->Connected();
  EXPECT_EQ(texts(*fourth),
            QStringList{QStringLiteral("Sorry only 3 connections at maximum are allowed to the same server.")});
  EXPECT_TRUE(fourth->error);
  EXPECT_EQ(Pref::connecthistory, QStringList{QStringLiteral("other:1")});
  EXPECT_TRUE(mHost.tabStatus.empty());
}

TEST_F(RoomEventsTest, ARefusedAuthenticationEndsTheConnectionWithoutReconnecting) {
  Pref::autoReconnectMinutes = 1;
  auto room = addRoom();
  room->fullyloggedin = true;
  room->authInProgress = true;
  room->Event_Error(102);
  EXPECT_EQ(texts(*room), (QStringList{QStringLiteral("Connection was closed."),
                                       QStringLiteral("The server refused the access credentials")}));
  EXPECT_EQ(mHost.authenticate, std::vector<int>{2});
  EXPECT_FALSE(room->authInProgress);
  EXPECT_FALSE(room->mARActive);
  EXPECT_EQ(mHost.tabStatus, std::vector<qint64>{3});
}

TEST_F(RoomEventsTest, OnlyARoomThatWasLoggedOnReconnectsOnItsOwn) {
  Pref::autoReconnectMinutes = 1;
  auto loggedOn = addRoom();
  loggedOn->fullyloggedin = true;
  loggedOn->Event_Error(103);
  EXPECT_TRUE(loggedOn->AutoReconnectPending());
  EXPECT_EQ(texts(*loggedOn).first(), QStringLiteral("Server not found (Bad address?)"));
  // An error while a try is pending schedules nothing more.
  loggedOn->Event_Error(103);
  EXPECT_EQ(loggedOn->mARTries, 1);

  auto fresh = addRoom(QStringLiteral("192.0.2.6"));
  fresh->Event_Error(103);
  EXPECT_FALSE(fresh->mARActive);
}

TEST_F(RoomEventsTest, AnErrorAfterDestroyIsIgnored) {
  auto room = addRoom();
  room->Destroy();
  // The teardown's own line (its scripts halted) is all the log holds.
  const auto before = room->LogLines().size();
  room->Event_Error(102);
  EXPECT_EQ(room->LogLines().size(), before);
  EXPECT_TRUE(mHost.tabStatus.empty());
}

TEST_F(RoomEventsTest, ErrorTexts) {
  const struct {
    qint64 code;
    QString text;
  } cases[] = {{0, QStringLiteral("Unknown connection error")},
               {102, QStringLiteral("Connection was closed.")},
               {107, QStringLiteral("Error invalid port.")},
               {-1, QStringLiteral("Connection has timed out!")},
               {55, QStringLiteral("Socket error: 55")}};
  for (const auto& c : cases) {
    auto room = addRoom(QStringLiteral("192.0.2.%1").arg(c.code & 0xFF));
    room->retryregistration = true;
    room->Event_Error(c.code);
    EXPECT_EQ(texts(*room).value(0), c.text) << c.code;
    EXPECT_EQ(room->LogLines()[0].colour, 0x0000FFu);
  }
}

TEST_F(RoomEventsTest, OwnOtherConnectionsAreToldByUserId) {
  auto a = addRoom();
  auto b = addRoom(QStringLiteral("192.0.2.6"));
  b->currentUserId = 12;
  EXPECT_TRUE(a->IsMyOwnActiveConnection(12));
  EXPECT_FALSE(b->IsMyOwnActiveConnection(12));
  EXPECT_FALSE(a->IsMyOwnActiveConnection(0));  // a has no id yet either
}

TEST_F(RoomEventsTest, TheDelayedListRequestTakesOneIdPerRun) {
  auto room = addRoom();
  room->FireAutolistDelayed();  // empty: nothing
  room->mAutolistQueue = {0, 5, 6};
  room->FireAutolistDelayed();
  EXPECT_EQ(room->mAutolistQueue, (std::deque<qint64>{5, 6}));
  room->FireAutolistDelayed();
  EXPECT_EQ(room->mAutolistQueue, std::deque<qint64>{6});
}

TEST_F(RoomEventsTest, AGrantedOperatorPasswordIsSavedUnderTheConnectionsHostAndPort) {
  const QStringList savedList = Pref::autooplist;
  const QStringList savedPass = Pref::autooplistPass;
  Pref::setQuestionSink(
      [](const QString&, const QString&, const QString&, std::function<void(bool)> answer) { answer(true); });
  auto room = addRoom();
  room->servername = QStringLiteral("Somebody Else's Server");
  room->password = QStringLiteral("enciphered");
  room->pwSent = true;
  const ByteBlock m = Message(MessageCode::UserStatus, 3, QByteArray("\x00\x01", 2), false);
  room->PacketReceivedImpl(m.UInt32Value(0), m);
  Pref::setQuestionSink({});
  const QStringList list = Pref::autooplist;
  Pref::autooplist = savedList;
  Pref::autooplistPass = savedPass;
  EXPECT_TRUE(list.contains(QStringLiteral("Vivivu.Example:9998"), Qt::CaseInsensitive))
      << list.join(u',').toStdString();
  EXPECT_FALSE(list.contains(room->servername));
  EXPECT_FALSE(room->pwSent);
}

TEST_F(RoomEventsTest, DestroyStopsTheTimersAndUnlinksTheOccupants) {
  Pref::autoReconnectMinutes = 1;
  auto room = addRoom();
  room->AppendRoomuser(QStringLiteral("ann"), 7, 0, 0, 0, 0, ByteBlock(), false);
  const auto ann = room->getUser(7);
  room->ScheduleAutoReconnect();
  EXPECT_FALSE(ann->parentroom.expired());
  room->Destroy();
  EXPECT_TRUE(ann->parentroom.expired());
  EXPECT_FALSE(room->IdlePinger->isActive());
  EXPECT_FALSE(room->AutoReconnectPending());
  EXPECT_TRUE(room->mDestroyed);
}

}  // namespace
