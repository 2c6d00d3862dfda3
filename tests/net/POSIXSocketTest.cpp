#include "net/POSIXSocket.h"

#include "common/RuntimeException.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(POSIXSocket, ANewSocketIsEmptyUnconnectedAndCounted) {
  const qint64 before = POSIXSocket::LiveCount();
  std::optional<POSIXSocket> s;
  s.emplace();
  EXPECT_EQ(POSIXSocket::LiveCount(), before + 1);
  EXPECT_EQ(s->BytesAvailable(), 0);
  EXPECT_TRUE(s->ReadAll().isEmpty());
  EXPECT_TRUE(s->Lookahead().isEmpty());
  EXPECT_TRUE(s->Read(10).isEmpty());
  EXPECT_FALSE(s->IsConnected());
  EXPECT_EQ(s->LastErrorCode(), 0);
  EXPECT_EQ(s->mFd, -1);
  ASSERT_TRUE(s->mPump);
  EXPECT_EQ(s->mPump->interval(), 5);
  EXPECT_FALSE(s->mPump->isActive());
  s.reset();
  EXPECT_EQ(POSIXSocket::LiveCount(), before);
}

TEST(POSIXSocket, BuffersReadWriteAndCloseOnlyDoTheirBookkeeping) {
  POSIXSocket s;
  s.Write(QByteArray());
  EXPECT_TRUE(s.mSendBuffer.isEmpty());
  s.Write("ab");
  s.Write("c");
  EXPECT_EQ(s.mSendBuffer, QByteArray("abc"));

  s.mRecvBuffer = "hello";
  EXPECT_EQ(s.Lookahead(), QByteArray("hello"));
  EXPECT_EQ(s.BytesAvailable(), 5);
  EXPECT_EQ(s.Read(2), QByteArray("he"));
  EXPECT_EQ(s.Read(10), QByteArray("llo"));
  s.mRecvBuffer = "xyz";
  EXPECT_EQ(s.ReadAll(), QByteArray("xyz"));
  EXPECT_EQ(s.BytesAvailable(), 0);

  s.mIsConnected = true;
  s.mPump->start();
  s.Close();
  EXPECT_EQ(s.mCloseCount, 1);
  EXPECT_FALSE(s.IsConnected());
  EXPECT_FALSE(s.mPump->isActive());
  EXPECT_EQ(s.mFd, -1);
  EXPECT_EQ(s.mSendBuffer, QByteArray("abc"));
  s.Close();
  EXPECT_EQ(s.mCloseCount, 2);
}

TEST(POSIXSocket, ConnectRefusesAndChangesNothing) {
  POSIXSocket s;
  EXPECT_THROW(s.Connect(QStringLiteral("192.0.2.1"), 80), RuntimeException);
  EXPECT_TRUE(s.Address().isEmpty());
  EXPECT_EQ(s.Port(), 0);
  EXPECT_FALSE(s.mConnectStarted);
  EXPECT_FALSE(s.IsConnected());
}

TEST(POSIXSocket, ParseIPv4PutsTheFirstPartHighest) {
  struct Row {
    const char* text;
    quint32 value;
  };
  const Row rows[] = {
      {"192.168.1.2", 3232235778u},
      {"10.0.0.1", 167772161u},
      {"0.0.0.0", 0u},
      {"255.255.255.255", 0xFFFFFFFFu},
      {"1.2.3", 0u},
      {"1.2.3.4.5", 0u},
      {"", 0u},
      {"1.x.3.4", 0x01000304u},
      {"1.2y.3.4", 0x01020304u},
  };
  for (const Row& r : rows) EXPECT_EQ(POSIXSocket::ParseIPv4(QString::fromLatin1(r.text)), r.value) << r.text;
}

}  // namespace
