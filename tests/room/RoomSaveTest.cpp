// The operator's room save: what it writes, that the description reader
// reads it back, and the limits on its size and its paint.
#include "common/CrashRing.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomDescription.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

namespace {

class RoomSaveTest : public RoomMessageTest {
 protected:
  std::shared_ptr<DoorInfo> addSpot(qint64 id, qint64 scriptBytes = 0) {
    auto spot = std::make_shared<DoorInfo>();
    spot->id = id;
    spot->script = QString(scriptBytes, u'x');
    spot->parentroom = mRoom;
    mRoom->door.push_back(spot);
    return spot;
  }
  // A one-point record of that many bytes (at least 14).
  static QByteArray stroke(qsizetype bytes, char fill) { return OnePointStroke(fill) + QByteArray(bytes - 14, fill); }
  void addStrokes(qint64 n, qsizetype bytes = 14) {
    for (qint64 i = 0; i < n; ++i)
      mRoom->draw.push_back(std::make_shared<DrawInfo>(stroke(bytes, char('a' + i % 26)), le(), 0x0100 + i));
  }
  // The message's body offset `at` as a signed 16-bit value.
  [[nodiscard]] qint64 field(const QByteArray& message, qsizetype at) const {
    return ByteBlock(message, le()).Int16Value(12 + at);
  }
  [[nodiscard]] QStringList blueLines() const {
    QStringList lines;
    for (const auto& line : mRoom->LogLines())
      if (line.colour == 0x0000FFu) lines << line.text;
    return lines;
  }
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomSaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(RoomSaveTest, ARoomReadsBackAsItWasSaved) {
  mRoom->ROOMINFOid = 86;
  mRoom->ROOMINFOflags = 0x0102;
  mRoom->ROOMINFOname = QStringLiteral("Caf\u00e9");
  mRoom->ROOMINFObgfullname = QStringLiteral("http://media.test/a/b.png");
  mRoom->ROOMINFOartist = QStringLiteral("Ann");
  mRoom->ROOMINFOpassword = QByteArray("\x8e\x01pw", 4);  // raw bytes, not text
  auto spot = addSpot(7);
  spot->flags = 0x0041;
  spot->refCon = -5;
  spot->x = 100;
  spot->y = -20;
  spot->dest = 3;
  spot->type = 2;
  spot->state = 1;
  spot->name = QStringLiteral("Bar");
  spot->script = QStringLiteral("ON SELECT { \"hi\" SAY }");
  spot->Points = {0, 1, 2, -3, 4, 5, 6};
  spot->AddStatePic(100, 8, 9, false);
  spot->AddStatePic(101, -1, -2, false);
  addSpot(8);
  for (const auto& [id, name] : {std::pair{100, "a.png"}, std::pair{101, "b.gif"}}) {
    auto picture = std::make_shared<PictureInfo>();
    picture->id = id;
    picture->fullname = QString::fromLatin1(name);
    picture->transparency = id - 90;
    mRoom->PICTURES.push_back(picture);
  }
  for (qint64 k = 1; k <= 3; ++k) {
    mRoom->loosepropsid.push_back(-k);
    mRoom->loosepropscrc.push_back(0xF0000000u + quint32(k));
    mRoom->loosepropsx.push_back(10 * k);
    mRoom->loosepropsy.push_back(20 * k);
  }
  addStrokes(2);

  const QByteArray saved = mRoom->roomdataSEND(false, true);
  ASSERT_FALSE(saved.isEmpty());
  const ByteBlock m(saved, le());
  EXPECT_EQ(m.UInt32Value(0), quint32(MessageCode::RoomSaved));
  EXPECT_EQ(m.Int32Value(4), saved.size() - 12);
  EXPECT_EQ(field(saved, 38), saved.size() - 52);
  // The loose props are chained in list order and the last ends the chain.
  const qint64 first = field(saved, 34);
  EXPECT_EQ(m.Int16Value(52 + first), first + 24);
  EXPECT_EQ(m.Int16Value(52 + first + 24), first + 48);
  EXPECT_EQ(m.Int16Value(52 + first + 48), 0);

  auto copy = std::make_shared<TheRoom>();
  copy->servertype = le();
  copy->roomdata(m, false);
  EXPECT_EQ(copy->ROOMINFOid, 86);
  EXPECT_EQ(copy->ROOMINFOflags, 0x0102);
  EXPECT_EQ(copy->ROOMINFOname, mRoom->ROOMINFOname);
  EXPECT_EQ(copy->ROOMINFObgfullname, mRoom->ROOMINFObgfullname);
  EXPECT_EQ(copy->ROOMINFObgname, QStringLiteral("b.png"));
  EXPECT_EQ(copy->ROOMINFOartist, QStringLiteral("Ann"));
  EXPECT_EQ(copy->ROOMINFOpassword, mRoom->ROOMINFOpassword);
  ASSERT_EQ(copy->door.size(), 2u);
  const DoorInfo& read = *copy->door[0];
  EXPECT_EQ(read.flags, 0x0041);
  EXPECT_EQ(read.drawlayer, 2);
  EXPECT_EQ(read.refCon, -5);
  EXPECT_EQ(read.x, 100);
  EXPECT_EQ(read.y, -20);
  EXPECT_EQ(read.id, 7);
  EXPECT_EQ(read.dest, 3);
  EXPECT_EQ(read.type, 2);
  EXPECT_EQ(read.state, 1);
  EXPECT_EQ(read.name, QStringLiteral("Bar"));
  EXPECT_EQ(read.script, spot->script);
  EXPECT_EQ(read.Points, spot->Points);
  ASSERT_EQ(read.stateInfos.size(), 2u);
  EXPECT_EQ(read.stateInfos[1].picId, 101);
  EXPECT_EQ(read.stateInfos[1].picX, -1);
  EXPECT_EQ(read.stateInfos[1].picY, -2);
  EXPECT_EQ(copy->door[1]->id, 8);
  ASSERT_EQ(copy->PICTURES.size(), 2u);
  EXPECT_EQ(copy->PICTURES[1]->id, 101);
  EXPECT_EQ(copy->PICTURES[1]->fullname, QStringLiteral("b.gif"));
  EXPECT_EQ(copy->PICTURES[1]->transparency, 11);
  EXPECT_EQ(copy->loosepropsid, mRoom->loosepropsid);
  EXPECT_EQ(copy->loosepropscrc, mRoom->loosepropscrc);
  EXPECT_EQ(copy->loosepropsx, mRoom->loosepropsx);
  EXPECT_EQ(copy->loosepropsy, mRoom->loosepropsy);
  ASSERT_EQ(copy->draw.size(), 2u);
  EXPECT_EQ(copy->draw[1]->type, 0x0101);
  EXPECT_EQ(copy->draw[1]->rawData, stroke(14, 'b'));

  // And the copy saves to the same bytes.
  EXPECT_EQ(copy->roomdataSEND(false, true), saved);
}

TEST_P(RoomSaveTest, AnEmptyRoomIsItsRecordAndFourTexts) {
  mRoom->ROOMINFOname = QStringLiteral("Lobby");
  const QByteArray saved = mRoom->roomdataSEND(false, true);
  const qsizetype texts = 6 + 1 + 1 + 1;
  EXPECT_EQ(saved.size(), 12 + 40 + texts);
  for (const qsizetype at : {20, 24, 34}) EXPECT_EQ(field(saved, at), texts) << at;
  for (const qsizetype at : {18, 22, 26, 28, 32}) EXPECT_EQ(field(saved, at), 0) << at;
}

TEST_P(RoomSaveTest, OverAHundredAndTwentyEightStrokesTheSaveGoesWithoutPaint) {
  addStrokes(128);
  mRoom->draw.push_back(std::make_shared<DrawInfo>(QByteArray(), le(), 1));  // empty: neither written nor counted
  QByteArray saved = mRoom->roomdataSEND(false, true);
  EXPECT_EQ(field(saved, 26), 128);
  EXPECT_TRUE(blueLines().isEmpty());

  addStrokes(1);
  saved = mRoom->roomdataSEND(false, true);
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_EQ(field(saved, 26), 0);
  EXPECT_EQ(field(saved, 28), 0);
  EXPECT_EQ(
      blueLines(),
      QStringList{QStringLiteral("Saved, but the paint was erased: it has 129 strokes, and a save can carry 128.")});
  EXPECT_EQ(DebugLinesWith(QStringLiteral("129 paint strokes, over the server's 128")).size(), 1);
}

TEST_P(RoomSaveTest, ARoomOverTheLimitIsNotSent) {
  // 56 bytes of record and texts, a 48-byte spot entry, its empty name and
  // a script of n bytes and its zero byte: 106 + n bytes.
  const auto spot = addSpot(1, 15984 - 106);
  EXPECT_EQ(mRoom->roomdataSEND(false, true).size(), 15984);
  spot->script += u'x';
  EXPECT_TRUE(mRoom->roomdataSEND(false, true).isEmpty());
  EXPECT_EQ(blueLines(), QStringList{QStringLiteral(
                             "This room is too big to save: 15,985 bytes, and the limit is 15,984. Your last change "
                             "was NOT sent. Remove some scripting, doors or dropped props and try again.")});
  // A probe measures the same way.
  EXPECT_TRUE(mRoom->roomdataSEND(true, true).isEmpty());
  EXPECT_EQ(blueLines().size(), 2);
  // Servers with big rooms take it.
  mRoom->serverHasBigRoomData = true;
  EXPECT_EQ(mRoom->roomdataSEND(false, true).size(), 15985);
}

TEST_P(RoomSaveTest, PaintOverTheWholeLimitIsLeftOut) {
  // 106 + 10000 bytes without paint fit the base limit; two strokes of
  // 10 + 8000 bytes make 26,126, over the limit with paint.
  addSpot(1, 10000);
  addStrokes(2, 8000);
  const QByteArray saved = mRoom->roomdataSEND(false, true);
  EXPECT_EQ(saved.size(), 10106);
  EXPECT_EQ(field(saved, 26), 0);
  EXPECT_EQ(blueLines(), QStringList{QStringLiteral("Saved, but the paint was erased: with it this room would weigh "
                                                    "26,126 bytes, and the limit is 24,000.")});
}

TEST_P(RoomSaveTest, AValueBeyondSixteenBitsSendsNothing) {
  addSpot(32767);
  EXPECT_FALSE(mRoom->roomdataSEND(false, true).isEmpty());
  addSpot(32768);
  EXPECT_TRUE(mRoom->roomdataSEND(false, true).isEmpty());
  EXPECT_EQ(DebugLinesWith(QStringLiteral("roomdataSEND: not sent")).size(), 1);
}

TEST_P(RoomSaveTest, ASaveDropsWhatOnlyThisClientShowsAndAProbeKeepsIt) {
  auto spot = addSpot(1);
  spot->AddStatePic(100, 0, 0, false);
  spot->AddStatePic(200, 0, 0, true);
  auto picture = std::make_shared<PictureInfo>();
  picture->id = 200;
  mRoom->PICTURES.push_back(picture);
  addSpot(2)->temp = true;

  EXPECT_FALSE(mRoom->roomdataSEND(true, true).isEmpty());
  EXPECT_EQ(mRoom->door.size(), 2u);
  EXPECT_EQ(spot->stateInfos.size(), 2u);

  const QByteArray saved = mRoom->roomdataSEND(false, true);
  ASSERT_EQ(mRoom->door.size(), 1u);
  ASSERT_EQ(spot->stateInfos.size(), 1u);
  // Picture 100 is not in the room: the state saves as picture 0.
  EXPECT_EQ(spot->stateInfos[0].picId, 0);
  EXPECT_EQ(field(saved, 18), 1);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("roomdataSEND (door/script/settings save)")).size(), 1);
}

}  // namespace
