#include "protocol/MessageCutter.h"

#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr quint32 kTalk = quint32(MessageCode::Talk);
constexpr quint32 kRoom = quint32(MessageCode::RoomDescription);
constexpr quint32 kPing = quint32(MessageCode::Ping);
constexpr quint32 kTiyr = TestVivivuServer::kServerGreeting;

using Outcome = MessageCutter::Outcome;

// Received bytes held in memory; counts what the cutter takes.
class BytesSource final : public MessageSource {
 public:
  void feed(const QByteArray& bytes) { mBytes += bytes; }
  [[nodiscard]] qint64 BytesAvailable() const override { return mBytes.size(); }
  qint64 Peek(char* into, qint64 count) const override {
    const qint64 n = std::min(count, BytesAvailable());
    std::copy_n(mBytes.constData(), n, into);
    return n;
  }
  qint64 Read(char* into, qint64 count) override {
    largestRead = std::max(largestRead, count);
    const qint64 n = Peek(into, count);
    mBytes.remove(0, n);
    return n;
  }
  qint64 largestRead = 0;

 private:
  QByteArray mBytes;
};

struct Delivered {
  quint32 code;
  QByteArray bytes;
  bool littleEndian;
  friend bool operator==(const Delivered&, const Delivered&) = default;
};

void PrintTo(const Delivered& d, std::ostream* os) {
  *os << std::hex << d.code << " " << d.bytes.toHex().toStdString() << (d.littleEndian ? " LE" : " BE");
}

// A connection's byte-order state, a source and everything delivered.
class Stream {
 public:
  MessageCutter::Result cut() {
    return cutter.Cut(source, {greeted, littleEndian}, [this](quint32 code, const ByteBlock& m) {
      delivered.push_back({code, m.Bytes(), m.LittleEndian});
      if (onDeliver) onDeliver(code);
    });
  }
  MessageCutter cutter;
  BytesSource source;
  bool greeted = false;
  bool littleEndian = false;
  std::vector<Delivered> delivered;
  std::function<void(quint32)> onDeliver;
};

QByteArray frame(quint32 code, quint32 ref, const QByteArray& body, bool le) {
  return TestVivivuServer::frame(code, ref, body, le);
}

Delivered greetingDelivered(bool le) { return {quint32(MessageCode::Greeting), QByteArray(12, '\0'), le}; }

class CutterInBothOrders : public ::testing::TestWithParam<bool> {};

TEST_P(CutterInBothOrders, GreetingSettlesTheOrderAndStandsForTwelveZeroBytes) {
  const bool le = GetParam();
  Stream s;
  s.source.feed(frame(kTiyr, 0x1234, "xyz", le));
  // Forwards from a little-endian server, backwards from a big-endian one.
  ASSERT_EQ(frame(kTiyr, 0, {}, le).left(4), TestVivivuServer::codeBytes(MessageCode::Greeting, !le));
  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  ASSERT_EQ(s.delivered.size(), 1u);
  EXPECT_EQ(s.delivered[0], greetingDelivered(le));
  EXPECT_TRUE(s.greeted);
  EXPECT_EQ(s.littleEndian, le);

  // A code arrives backwards from a little-endian server; it reads the same.
  const QByteArray talk = frame(kTalk, 5, QByteArray("\x01\x02\xFF", 3), le);
  EXPECT_EQ(talk.left(4), TestVivivuServer::codeBytes(MessageCode::Talk, le));
  s.source.feed(talk);
  s.cut();
  ASSERT_EQ(s.delivered.size(), 2u);
  EXPECT_EQ(s.delivered[1], (Delivered{kTalk, talk, le}));
  EXPECT_EQ(s.source.BytesAvailable(), 0);
}

// A greeting, a message right behind it, an empty message and two more.
QByteArray mixedStream(bool le, std::vector<Delivered>& expected) {
  QByteArray stream = frame(kTiyr, 7, {}, le);
  expected = {greetingDelivered(le)};
  const QByteArray messages[] = {frame(kTalk, 5, "hello", le), frame(kPing, 9, {}, le),
                                 frame(kRoom, 1, QByteArray(300, 'r'), le), frame(kTalk, 6, "x", le)};
  for (const QByteArray& m : messages) {
    stream += m;
    expected.push_back({ByteBlock(m, le).UInt32Value(0), m, le});
  }
  return stream;
}

TEST_P(CutterInBothOrders, InputSplitAtEveryByteDeliversEachMessageOnceWhenComplete) {
  const bool le = GetParam();
  std::vector<Delivered> expected;
  const QByteArray stream = mixedStream(le, expected);
  Stream s;
  // Where each message ends in the stream: it must be delivered exactly when
  // its last byte has arrived.
  std::vector<qsizetype> ends;
  for (qsizetype at = 0; at < stream.size();) {
    at += 12 + ByteBlock(stream.mid(at + 4, 4), le).Int32Value(0);
    ends.push_back(at);
  }
  size_t complete = 0;
  for (qsizetype i = 0; i < stream.size(); ++i) {
    s.source.feed(stream.mid(i, 1));
    ASSERT_EQ(s.cut().outcome, Outcome::Waiting);
    while (complete < ends.size() && ends[complete] <= i + 1) ++complete;
    ASSERT_EQ(s.delivered.size(), complete) << "after byte " << i;
  }
  EXPECT_EQ(s.delivered, expected);
}

TEST_P(CutterInBothOrders, OneReadWithEverythingDeliversAllInOrder) {
  const bool le = GetParam();
  std::vector<Delivered> expected;
  Stream s;
  s.source.feed(mixedStream(le, expected));
  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  EXPECT_EQ(s.delivered, expected);
  EXPECT_EQ(s.source.BytesAvailable(), 0);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, CutterInBothOrders, ::testing::Values(false, true));

// A connection whose greeting has been seen (big-endian).
Stream greetedStream() {
  Stream s;
  s.greeted = true;
  return s;
}

TEST(MessageCutter, UnfinishedMessagesWaitWithoutBeingConsumed) {
  Stream s = greetedStream();
  // Eight header bytes are enough to read the length, not to deliver.
  s.source.feed(frame(kPing, 1, {}, false).left(8));
  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  EXPECT_TRUE(s.delivered.empty());
  s.source.feed(frame(kPing, 1, {}, false).mid(8));
  s.cut();
  ASSERT_EQ(s.delivered.size(), 1u);
  EXPECT_EQ(s.delivered[0].bytes.size(), 12);

  // A truncated body, and then the connection ends: nothing is delivered and
  // nothing is taken out, however often the cutter runs.
  const QByteArray truncated = frame(kTalk, 2, "0123456789", false).left(17);
  s.source.feed(truncated);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  EXPECT_EQ(s.delivered.size(), 1u);
  EXPECT_EQ(s.source.BytesAvailable(), 17);
}

TEST(MessageCutter, LengthsOutsideTheLimitsAreRefusedBeforeAnythingIsRead) {
  struct Case {
    quint32 length;
    Outcome outcome;
  } const cases[] = {
      {0xFFFFFFFF, Outcome::Refused},  // -1
      {0x80000000, Outcome::Refused},  // the most negative
      {quint32(MessageCutter::kMaxBody + 1), Outcome::Refused},
      {quint32(MessageCutter::kMaxBody), Outcome::Waiting},  // allowed; its body has not come
  };
  for (const Case& c : cases) {
    Stream s = greetedStream();
    ByteBlock b(frame(kTalk, 0, {}, false), false);
    b.setUInt32Value(4, c.length);
    s.source.feed(b.Bytes() + "abc");
    const MessageCutter::Result r = s.cut();
    EXPECT_EQ(r.outcome, c.outcome) << c.length;
    EXPECT_EQ(r.reason.isEmpty(), c.outcome != Outcome::Refused) << c.length;
    EXPECT_TRUE(s.delivered.empty());
    EXPECT_EQ(s.source.largestRead, 0) << c.length;
  }
}

TEST(MessageCutter, WithoutAGreetingNothingIsDeliveredAndTheLimitEndsTheWait) {
  Stream s;
  const QByteArray http("HTTP/1.1 200 OK\r\n\r\n");
  s.source.feed(http);
  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  s.source.feed(QByteArray(MessageCutter::kMaxBeforeGreeting - 1 - http.size(), 'x'));
  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  s.source.feed("x");
  EXPECT_EQ(s.cut().outcome, Outcome::Refused);
  EXPECT_TRUE(s.delivered.empty());
  EXPECT_FALSE(s.greeted);
  EXPECT_EQ(s.source.largestRead, 0);

  // A greeting whose body could never fit before the limit, or negative.
  for (const qint64 length : {qint64(MessageCutter::kMaxBeforeGreeting), qint64(-5)}) {
    Stream g;
    ByteBlock greeting(frame(kTiyr, 0, {}, true), true);
    greeting.setInt32Value(4, qint32(length));
    g.source.feed(greeting.Bytes());
    EXPECT_EQ(g.cut().outcome, Outcome::Refused) << length;
    EXPECT_FALSE(g.greeted);
  }
}

TEST(MessageCutter, AFailingHandlerStopsTheCutAndTheNextCutGoesOn) {
  Stream s = greetedStream();
  s.source.feed(frame(kTalk, 1, "a", false) + frame(kTalk, 2, "b", false) + frame(kPing, 3, {}, false));
  s.onDeliver = [&](quint32) {
    if (s.delivered.size() == 1) throw OutOfBoundsException(QStringLiteral("read past the end"));
  };
  const MessageCutter::Result r = s.cut();
  EXPECT_EQ(r.outcome, Outcome::HandlerFailed);
  EXPECT_TRUE(r.reason.contains(QStringLiteral("read past the end"))) << r.reason.toStdString();
  EXPECT_FALSE(s.cutter.cutting());
  ASSERT_EQ(s.delivered.size(), 1u);

  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  ASSERT_EQ(s.delivered.size(), 3u);
  EXPECT_EQ(ByteBlock(s.delivered[1].bytes, false).UInt32Value(8), 2u);
  EXPECT_EQ(s.delivered[2].code, kPing);
}

TEST(MessageCutter, ACallFromInsideADeliveryReturnsAtOnce) {
  Stream s = greetedStream();
  s.source.feed(frame(kTalk, 1, "a", false) + frame(kTalk, 2, "b", false));
  std::vector<Outcome> inner;
  s.onDeliver = [&](quint32) { inner.push_back(s.cut().outcome); };
  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  EXPECT_EQ(inner, (std::vector<Outcome>{Outcome::Busy, Outcome::Busy}));
  EXPECT_EQ(s.delivered.size(), 2u);
}

TEST(MessageCutter, AHandlerThatEndsTheConnectionMakesTheRestWaitForAGreeting) {
  Stream s = greetedStream();
  s.source.feed(frame(kTalk, 1, "a", false) + frame(kTalk, 2, "b", false));
  s.onDeliver = [&](quint32) { s.greeted = false; };
  EXPECT_EQ(s.cut().outcome, Outcome::Waiting);
  EXPECT_EQ(s.delivered.size(), 1u);
  EXPECT_EQ(s.source.BytesAvailable(), 13);
}

}  // namespace
