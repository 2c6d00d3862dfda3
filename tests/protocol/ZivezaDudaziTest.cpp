#include "protocol/ZivezaDudazi.h"

#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

namespace {

class SessionSocket final : public ZivezaDudazi {
 public:
  int connects = 0;

 protected:
  void Connected() override { ++connects; }
};

class SendBye : public ::testing::TestWithParam<bool> {};

TEST_P(SendBye, WritesA12ByteHeaderInTheSessionByteOrder) {
  const bool littleEndian = GetParam();
  TestVivivuServer server;
  ASSERT_TRUE(server.listen());
  TestAllowList allow({server.address()});
  SessionSocket s;
  s.servertype = littleEndian;
  s.Address = server.address().toString();
  s.ConnectDNS(true, server.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return s.connects == 1; }));

  s.fullyloggedin = true;  // the logoff goes through the logon gate
  s.sendBye();
  s.Flush();
  ASSERT_TRUE(EventLoopWait::until([&] { return server.connectionCount() == 1 && server.received(0).size() >= 12; }));
  EventLoopWait::pump(30);
  const QByteArray expected = littleEndian ? QByteArray(" eyb\0\0\0\0\0\0\0\0", 12)
                                           : QByteArray("bye \0\0\0\0\0\0\0\0", 12);
  EXPECT_EQ(server.received(0), expected);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, SendBye, ::testing::Values(false, true));

}  // namespace
