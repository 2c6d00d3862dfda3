#include "protocol/PacketLog.h"

#include "protocol/ZivezaDudazi.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

namespace {

constexpr quint32 kTalk = quint32(MessageCode::Talk);

// The label of a message: its code's bytes as they stand on the wire, then
// the body length and the reference number.
QString Label(MessageCode code, bool littleEndian, const char* fields) {
  return QString::fromLatin1(TestVivivuServer::codeBytes(code, littleEndian) + fields);
}

struct Logged {
  QString label;
  quint32 colour;
  QString text;
};

// Collects what reaches the packet log while it lives.
class SinkRecorder {
 public:
  SinkRecorder() {
    PacketLog::SetSink([this](const QString& label, quint32 colour, const QString& text) {
      entries.push_back({label, colour, text});
    });
  }
  ~SinkRecorder() { PacketLog::SetSink({}); }
  std::vector<Logged> entries;
};

TEST(PacketLog, EntriesShowTheCodeBytesLengthReferenceAndBodyInHex) {
  const QByteArray body("\x01\x02\xFF", 3);
  const PacketLog::Entry be = PacketLog::Describe(TestVivivuServer::frame(kTalk, 5, body, false), false, false);
  EXPECT_EQ(be.label, Label(MessageCode::Talk, false, "[3][5]"));
  EXPECT_EQ(be.text, QStringLiteral("\r\n\\x01\\x02\\xFF"));
  const PacketLog::Entry le = PacketLog::Describe(TestVivivuServer::frame(kTalk, 5, body, true), true, false);
  EXPECT_EQ(le.label, Label(MessageCode::Talk, true, "[3][5]"));
  EXPECT_EQ(le.text, be.text);

  // Zero bytes of the code are left out; an empty body is "\x" alone;
  // negative fields are written with their sign.
  const PacketLog::Entry bye =
      PacketLog::Describe(TestVivivuServer::frame(0x62790000, 0xFFFFFFFF, {}, false), false, false);
  EXPECT_EQ(bye.label, QStringLiteral("by[0][-1]"));
  EXPECT_EQ(bye.text, QStringLiteral("\r\n\\x"));
  EXPECT_EQ(PacketLog::Describe(TestVivivuServer::frame(kTalk, 5, body, false), false, true).text,
            QStringLiteral("\r\n(withheld)"));
}

class LoggingSocket final : public ZivezaDudazi {};

TEST(PacketLog, WriteLogsSentMessagesOnlyWhileLoggingIsOnAndWithholdsSecrets) {
  SinkRecorder sink;
  LoggingSocket s;
  const QByteArray talk = TestVivivuServer::frame(kTalk, 5, QByteArray("\x01\x02\xFF", 3), false);
  s.Write(talk);
  EXPECT_TRUE(sink.entries.empty());

  s.logpackets = 1;
  s.Write(talk);
  ASSERT_EQ(sink.entries.size(), 1u);
  EXPECT_EQ(sink.entries[0].label, Label(MessageCode::Talk, false, "[3][5]"));
  EXPECT_EQ(sink.entries[0].colour, 0x00AA00u);
  EXPECT_EQ(sink.entries[0].text, QStringLiteral("\r\n\\x01\\x02\\xFF"));

  // Logon, operator password and credentials, in either byte order, and a
  // message its sender marks as secret.
  struct Case {
    QByteArray message;
    bool littleEndian;
    bool marked;
    QString label;
  } const cases[] = {
      {TestVivivuServer::frame(MessageCode::Registration, 0, "ids", false), false, false,
       Label(MessageCode::Registration, false, "[3][0]")},
      {TestVivivuServer::frame(MessageCode::OperatorRequest, 0, "pw", true), true, false,
       Label(MessageCode::OperatorRequest, true, "[2][0]")},
      {TestVivivuServer::frame(MessageCode::Credentials, 0, "a:b", false), false, false,
       Label(MessageCode::Credentials, false, "[3][0]")},
      {TestVivivuServer::frame(kTalk, 0, "secret", true), true, true, Label(MessageCode::Talk, true, "[6][0]")},
  };
  for (const Case& c : cases) {
    sink.entries.clear();
    s.servertype = c.littleEndian;
    if (c.marked)
      s.WriteWithheld(c.message);
    else
      s.Write(c.message);
    ASSERT_EQ(sink.entries.size(), 1u) << c.label.toStdString();
    EXPECT_EQ(sink.entries[0].label, c.label);
    EXPECT_EQ(sink.entries[0].text, QStringLiteral("\r\n(withheld)"));
  }
}

}  // namespace
