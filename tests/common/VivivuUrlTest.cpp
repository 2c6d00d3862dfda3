#include "common/VivivuUrl.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct UrlCase {
  const char* address;
  const char* host;
  qint64 port;
  const char* room;  // the room text after parsing (starts as "keep")
  qint64 roomNumber;
  bool namesPort;
};

void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.address << '"'; }

class ParseVivivuUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ParseVivivuUrl, SplitsHostPortAndRoom) {
  const UrlCase& c = GetParam();
  QString host = QStringLiteral("unchanged");
  qint64 port = -5;
  QString room = QStringLiteral("keep");
  const bool namesPort = Globals::parseVivivuUrl(QString::fromUtf8(c.address), host, port, room);
  EXPECT_EQ(host, QString::fromUtf8(c.host));
  EXPECT_EQ(port, c.port);
  EXPECT_EQ(room, QString::fromUtf8(c.room));
  EXPECT_EQ(VivivuUrl::numberAtStart(room == u"keep" ? QString() : room), c.roomNumber);
  EXPECT_EQ(namesPort, c.namesPort);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ParseVivivuUrl,
    ::testing::Values(UrlCase{"h", "h", 9998, "keep", 0, false}, UrlCase{"vivivu://h", "h", 9998, "keep", 0, false},
                      UrlCase{"VIVIVU://h", "h", 9998, "keep", 0, false},
                      UrlCase{"ViViVu://h:9999/25", "h", 9999, "25", 25, true},
                      UrlCase{"h:9999/25", "h", 9999, "25", 25, true},
                      // The room is split off first: a ":" after the "/" is room text.
                      UrlCase{"h/25:80", "h", 9998, "25:80", 25, false},
                      UrlCase{"  h  :  9999  /7", "h", 9999, "7", 7, true}, UrlCase{"h:", "h", 0, "keep", 0, true},
                      UrlCase{"h:abc", "h", 0, "keep", 0, true}, UrlCase{"h/lobby", "h", 9998, "lobby", 0, false},
                      UrlCase{"h/", "h", 9998, "", 0, false},
                      // Out-of-range ports are kept; the connection refuses them.
                      UrlCase{"h:75534", "h", 75534, "keep", 0, true}, UrlCase{"h:-1", "h", -1, "keep", 0, true},
                      UrlCase{"", "", 9998, "keep", 0, false}, UrlCase{"vivivu://", "", 9998, "keep", 0, false},
                      // Only the first scheme goes, wherever it stands.
                      UrlCase{"vivivu://vivivu://h", "vivivu", 0, "/h", 0, true},
                      UrlCase{"192.0.2.7:9997/3", "192.0.2.7", 9997, "3", 3, true}));

TEST(ParseVivivuUrlRoom, KeepsAtMost100Characters) {
  QString host;
  qint64 port = 0;
  QString room;
  Globals::parseVivivuUrl(QStringLiteral("h/") + QString(150, u'9'), host, port, room);
  EXPECT_EQ(room, QString(100, u'9'));

  // Characters are code points: a character outside the basic plane counts
  // once and is never cut in half.
  const QString emoji = QStringLiteral("\U0001F600");
  Globals::parseVivivuUrl(QStringLiteral("h/") + QString(99, u'1') + emoji + QStringLiteral("xyz"), host, port, room);
  EXPECT_EQ(room, QString(99, u'1') + emoji);
  Globals::parseVivivuUrl(QStringLiteral("h/") + QString(100, u'1') + emoji, host, port, room);
  EXPECT_EQ(room, QString(100, u'1'));
}

TEST(NumberAtStart, ReadsTheLeadingDecimalInteger) {
  EXPECT_EQ(VivivuUrl::numberAtStart(u"25:80"), 25);
  EXPECT_EQ(VivivuUrl::numberAtStart(u"  42abc"), 42);
  EXPECT_EQ(VivivuUrl::numberAtStart(u"-3"), -3);
  EXPECT_EQ(VivivuUrl::numberAtStart(u"+8"), 8);
  EXPECT_EQ(VivivuUrl::numberAtStart(u"abc"), 0);
  EXPECT_EQ(VivivuUrl::numberAtStart(u""), 0);
  EXPECT_EQ(VivivuUrl::numberAtStart(u"- 3"), 0);
  EXPECT_EQ(VivivuUrl::numberAtStart(u"99999999999999999999999"), std::numeric_limits<qint64>::max());
  EXPECT_EQ(VivivuUrl::numberAtStart(u"-99999999999999999999999"), std::numeric_limits<qint64>::min());
}

}  // namespace
