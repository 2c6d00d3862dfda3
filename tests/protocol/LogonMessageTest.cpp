#include "protocol/LogonMessage.h"

#include "protocol/ZivezaDudazi.h"
#include "tests/protocol/KnownUser.h"
#include "tests/protocol/WireBytes.h"

#include <gtest/gtest.h>

namespace {

LogonMessage::Fields ann(bool littleEndian) { return KnownUserLogon(500123, littleEndian); }

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The logon of user "Ann" from a big-endian connection, byte for byte.
QByteArray annBigEndian() {
  return WireBytes(false).code(MessageCode::Registration).done() +
         hex("00 00 00 80 00 00 00 00 11 22 33 44"
             "55 66 77 88 03 41 6E 6E") +
         QByteArray(84 - 24, '\0') +
         hex("80 00 00 07 99 AA BB CC DD EE FF 00 00 01 19 40"
             "00 01 19 40 00 01 19 40 00 00 51 48 35 30 30 31"
             "00 07 A1 9B 00 00 00 41 00 00 01 51 00 00 00 01"
             "00 00 00 01 00 00 00 00");
}

// Every 32-bit field of the message, by offset; the rest is bytes.
const int kIntFields[] = {0, 4, 8, 12, 16, 84, 88, 92, 96, 100, 104, 116, 120, 124, 128, 132, 136};

TEST(LogonMessage, BigEndianLayoutIsByteExact) {
  const QByteArray m = LogonMessage::Build(ann(false)).Bytes();
  ASSERT_EQ(m.size(), 140);
  EXPECT_EQ(m.toHex(' '), annBigEndian().toHex(' '));
}

TEST(LogonMessage, LittleEndianReversesEachIntegerAndNothingElse) {
  QByteArray expected = annBigEndian();
  for (const int at : kIntFields) std::reverse(expected.begin() + at, expected.begin() + at + 4);
  std::reverse(expected.begin() + 108, expected.begin() + 110);
  const QByteArray m = LogonMessage::Build(ann(true)).Bytes();
  EXPECT_EQ(m.toHex(' '), expected.toHex(' '));
  EXPECT_EQ(m.left(4), WireBytes(true).code(MessageCode::Registration).done());
  EXPECT_EQ(m.mid(84, 4), hex("07 00 00 80"));
}

TEST(LogonMessage, RoomRetryAndLongNamesChangeOnlyTheirFields) {
  LogonMessage::Fields f = ann(false);
  f.roomId = 70000;  // only its low 16 bits: 4464
  f.retry = true;
  f.name = QByteArray(40, 'n');
  const QByteArray m = LogonMessage::Build(f).Bytes();
  EXPECT_EQ(m.mid(108, 2), hex("11 70"));
  EXPECT_EQ(m.mid(124, 4), hex("00 00 01 11"));
  EXPECT_EQ(m.at(20), char(31));
  EXPECT_EQ(m.mid(21, 32), QByteArray(31, 'n') + QByteArray(1, '\0'));
  EXPECT_EQ(m.mid(52, 32), QByteArray(32, '\0'));
}

TEST(LogonMessage, NamesAreCleanedEncodedAndCutByWholeCharacters) {
  struct Case {
    QString name;
    QString encoding;
    QByteArray bytes;
  } const cases[] = {
      {QString(), QString(), "Guest"},
      {QStringLiteral("   "), QStringLiteral("windows-1252"), "Guest"},
      {QStringLiteral("\u00A0\u200B\u3000"), QStringLiteral("UTF-8"), "Guest"},
      {QStringLiteral("A\x01n\x7Fn"), QStringLiteral("windows-1252"), "Ann"},
      {QString(40, u'x'), QStringLiteral("windows-1252"), QByteArray(31, 'x')},
      {QStringLiteral("Ren\u00E9e"), QStringLiteral("windows-1252"),
       "Ren\xE9"
       "e"},
      {QStringLiteral("Ren\u00E9e"), QStringLiteral("UTF-8"),
       "Ren\xC3\xA9"
       "e"},
      // The 31st byte would fall inside the two-byte character: it goes whole.
      {QString(30, u'a') + QStringLiteral("\u00E9"), QStringLiteral("UTF-8"), QByteArray(30, 'a')},
      {QString(29, u'a') + QStringLiteral("\u00E9b"), QStringLiteral("UTF-8"), QByteArray(29, 'a') + "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogonMessage::NameBytes(c.name, c.encoding).toHex(), c.bytes.toHex()) << c.name.toStdString();
  }
}

TEST(ServerReasons, ServerDownTextsAndTheirFallbacks) {
  struct Case {
    qint64 reason;
    QString text;
    QString expected;
  } const cases[] = {
      {1, QString(), QStringLiteral("You've logged off.")},
      {4, QString(), QStringLiteral("You've been killed by a Operator!")},
      {8, QStringLiteral("server words"), QStringLiteral("The Server is full.")},
      {13, QString(), QStringLiteral("You've been Banished and Killed.")},
      {16, QString(), QString()},
      {16, QStringLiteral("Maintenance"), QStringLiteral("Maintenance")},
      {0, QStringLiteral("Bye now"), QStringLiteral("Bye now")},
      {0, QString(), QStringLiteral("You have been disconnected for a reason unknown.  REFNUMBER: 0")},
      {99, QString(), QStringLiteral("You have been disconnected for a reason unknown.  REFNUMBER: 99")},
      {-3, QString(), QStringLiteral("You have been disconnected for a reason unknown.  REFNUMBER: -3")},
      {9, QString(), QStringLiteral("You have been disconnected for a reason unknown.  REFNUMBER: 9")},
  };
  for (const Case& c : cases) EXPECT_EQ(ZivezaDudazi::LogServerDown(c.reason, c.text), c.expected) << c.reason;
}

TEST(ServerReasons, NavigationErrorTexts) {
  const std::pair<qint64, QString> cases[] = {
      {0, QStringLiteral("Internal Server Error!")},
      {1, QStringLiteral("Unknown room.")},
      {2, QStringLiteral("Room is full.")},
      {3, QStringLiteral("Room is closed.")},
      {4, QStringLiteral("You can't author.")},
      {5, QStringLiteral("The Server is full.")},
      {6, QStringLiteral("Unknown navigation error.")},
      {-1, QStringLiteral("Unknown navigation error.")},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(ZivezaDudazi::LogNavigationError(code), text) << code;
}

}  // namespace
