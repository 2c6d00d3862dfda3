#include "services/PublicAddress.h"

#include "common/Pref.h"
#include "common/Version.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "services/WhatIsMyIPSocket.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestNetwork.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));
const QString kIPv6Only = QStringLiteral("~whatismyip: server could not determine your IPv4 (only IPv6 visible).");

class PublicAddressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mServer.listen());
    mSavedUrl = Pref::whatismyipurl;
    Pref::whatismyipurl = mServer.url(QStringLiteral("/whatismyip.php"));
    Main::instance()->roomarray.clear();
    mRoom = std::make_shared<TheRoom>();
    Main::instance()->roomarray.push_back(mRoom);
    Main::instance()->currentroom = mRoom;
  }
  void TearDown() override {
    Pref::whatismyipurl = mSavedUrl;
    // Sockets keep themselves alive while their request runs: abandon the
    // unanswered ones so they report nothing into a later test.
    Globals::AbandonWhatIsMyIP();
    Main::instance()->roomarray.clear();
    Main::instance()->currentroom.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Runs one query and returns the lines it wrote.
  std::vector<TheRoom::LogLine> query() {
    Globals::StartWhatIsMyIP();
    EXPECT_EQ(Globals::PendingWhatIsMyIP().size(), 1u);
    EXPECT_TRUE(EventLoopWait::until([] { return Globals::PendingWhatIsMyIP().empty(); }));
    return mRoom->LogLines();
  }

  TestHttpServer mServer;
  TestAllowList mAllow{{kFixture}};
  std::shared_ptr<TheRoom> mRoom;
  QString mSavedUrl;
};

struct BodyCase {
  const char* body;
  const char* line;  // empty: the IPv6-only line
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << '"' << c.body << '"'; }

class PublicAddressBody : public PublicAddressTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(PublicAddressBody, OnlyAPlainIPv4AddressIsShown) {
  mServer.route(QStringLiteral("/whatismyip.php"), 200, GetParam().body);
  const auto lines = query();
  ASSERT_EQ(lines.size(), 1u);
  const bool shown = *GetParam().line != 0;
  EXPECT_EQ(lines[0].text, shown ? QString::fromUtf8(GetParam().line) : kIPv6Only);
  EXPECT_EQ(lines[0].colour, shown ? 0x008800u : 0xCC0000u);
}

INSTANTIATE_TEST_SUITE_P(Bodies, PublicAddressBody,
                         ::testing::Values(BodyCase{" 203.0.113.5\n", "Your public IPv4: 203.0.113.5"},
                                           BodyCase{"0.0.0.0", "Your public IPv4: 0.0.0.0"}, BodyCase{"Unknown", ""},
                                           BodyCase{"unknown\r\n", ""}, BodyCase{"", ""}, BodyCase{" \t\n", ""},
                                           BodyCase{"256.1.1.1", ""}, BodyCase{"1.2.3", ""},
                                           BodyCase{"2001:db8::1", ""}, BodyCase{"1.2.3.4 <b>pwned</b>", ""},
                                           BodyCase{"<script>alert(1)</script>", ""},
                                           BodyCase{"0000000000000000000000000000001.2.3.4", ""}));

TEST_F(PublicAddressTest, SendsUserAgentAndConnectionClose) {
  mServer.route(QStringLiteral("/whatismyip.php"), 200, "198.51.100.7");
  query();
  ASSERT_EQ(mServer.requestCount(), 1);
  const QByteArray head = mServer.request(0);
  EXPECT_TRUE(head.startsWith("GET /whatismyip.php HTTP/1.1\r\n"));
  EXPECT_TRUE(head.contains("\r\nUser-Agent: " + Globals::UserAgent().toUtf8() + "\r\n")) << head.toStdString();
  EXPECT_TRUE(head.contains("\r\nConnection: close\r\n")) << head.toStdString();
}

TEST_F(PublicAddressTest, OtherStatusNamesTheService) {
  const auto lines = query();  // no route: 404
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, QStringLiteral("~whatismyip: HTTP 404 from 127.0.0.2."));
  EXPECT_EQ(lines[0].colour, 0xCC0000u);
}

TEST_F(PublicAddressTest, RefusedAddressIsANetworkError) {
  TestAllowList none({});
  const auto lines = query();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, QStringLiteral("~whatismyip: network error (code 103). Could not reach 127.0.0.2."));
  EXPECT_EQ(mServer.requestCount(), 0);
}

TEST_F(PublicAddressTest, TwoQueriesStayListedUntilEachHasAnswered) {
  mServer.route(QStringLiteral("/whatismyip.php"), 200, "192.0.2.44");
  Globals::StartWhatIsMyIP();
  Globals::StartWhatIsMyIP();
  EXPECT_EQ(Globals::PendingWhatIsMyIP().size(), 2u);
  ASSERT_TRUE(EventLoopWait::until([] { return Globals::PendingWhatIsMyIP().empty(); }));
  ASSERT_EQ(mRoom->LogLines().size(), 2u);
  for (const auto& line : mRoom->LogLines()) EXPECT_EQ(line.text, QStringLiteral("Your public IPv4: 192.0.2.44"));
}

TEST_F(PublicAddressTest, AnswerWithoutACurrentRoomIsDropped) {
  mServer.route(QStringLiteral("/whatismyip.php"), 200, "192.0.2.44");
  Globals::StartWhatIsMyIP();
  Main::instance()->currentroom.reset();
  ASSERT_TRUE(EventLoopWait::until([] { return Globals::PendingWhatIsMyIP().empty(); }));
  EXPECT_TRUE(mRoom->LogLines().empty());
}

TEST_F(PublicAddressTest, ForgettingAnUnknownQueryChangesNothing) {
  mServer.silence(QStringLiteral("/whatismyip.php"));
  Globals::StartWhatIsMyIP();
  Globals::StartWhatIsMyIP();
  const auto first = Globals::PendingWhatIsMyIP()[0];
  WhatIsMyIPSocket stranger;
  Globals::ForgetWhatIsMyIPSocket(&stranger);
  Globals::ForgetWhatIsMyIPSocket(nullptr);
  EXPECT_EQ(Globals::PendingWhatIsMyIP().size(), 2u);
  Globals::ForgetWhatIsMyIPSocket(first.get());
  ASSERT_EQ(Globals::PendingWhatIsMyIP().size(), 1u);
  EXPECT_NE(Globals::PendingWhatIsMyIP()[0], first);
  first->ShutDown(false);  // no longer listed, so the teardown would not stop it
}

}  // namespace
