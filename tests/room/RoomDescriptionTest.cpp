// The room description reader: the room model it fills, and the
// descriptions it refuses whole, leaving the room as it was.
#include "common/CrashRing.h"
#include "protocol/RivuroRovar.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomDescription.h"
#include "room/RuzuduZizodezizi.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A description body: the 40-byte room record and a variable buffer that
// grows as parts are added; each part's offset into the buffer is returned.
class DescriptionBody {
 public:
  explicit DescriptionBody(bool le) : mLe(le), mRecord(40) { mRecord.LittleEndian = le; }

  qint64 add(const QByteArray& bytes) {
    const qint64 at = mBuffer.size();
    mBuffer += bytes;
    return at;
  }
  [[nodiscard]] qint64 end() const { return mBuffer.size(); }
  DescriptionBody& set16(qsizetype field, qint64 v) {
    mRecord.setInt16Value(field, qint16(v));
    return *this;
  }
  DescriptionBody& set32(qsizetype field, qint64 v) {
    mRecord.setInt32Value(field, qint32(v));
    return *this;
  }
  [[nodiscard]] Body entry() const { return Body(mLe); }
  [[nodiscard]] QByteArray data() const { return mRecord.Bytes() + mBuffer; }

 private:
  bool mLe;
  ByteBlock mRecord;
  QByteArray mBuffer;
};

QByteArray pstring(const QByteArray& text) { return char(text.size()) + text; }

class RoomDescriptionTest : public RoomMessageTest {
 protected:
  // The room record's texts, all four at the start of the buffer.
  void texts(DescriptionBody& d, const QByteArray& name, const QByteArray& background) {
    QByteArray password("secret");
    RivuroRovar::EncryptString(password);
    d.set16(10, d.add(pstring(name)));
    d.set16(12, d.add(pstring(background)));
    d.set16(14, d.add(pstring("Ann")));
    d.set16(16, d.add(pstring(password)));
  }
  // A spot entry with `points` point entries and one state, its data first.
  qint64 spot(DescriptionBody& d, qint64 id, qint64 flags, qint64 points) {
    Body pts = d.entry();
    for (qint64 k = 0; k < points; ++k) pts.i16(10 + k).i16(20 + k);  // vertical, then horizontal
    const qint64 pointsAt = d.add(pts.data());
    const qint64 statesAt = d.add(d.entry().i16(100).i16(0).i16(7).i16(8).data());
    const qint64 nameAt = d.add(pstring("Door"));
    const qint64 scriptAt = d.add(QByteArray("ON SELECT { }\0", 14));
    return d.add(d.entry()
                     .i32(0)
                     .i32(flags)
                     .i32(0)
                     .i32(99)
                     .i16(30)
                     .i16(40)
                     .i16(id)
                     .i16(86)
                     .i16(points)
                     .i16(pointsAt)
                     .i16(1)
                     .zeros(6)
                     .i16(0)
                     .i16(1)
                     .i16(statesAt)
                     .i16(nameAt)
                     .i16(scriptAt)
                     .i16(0)
                     .data());
  }
  // The smallest valid description: every count 0, every offset 0, and a
  // buffer of four empty texts.
  [[nodiscard]] DescriptionBody empty() const {
    DescriptionBody d(le());
    d.set16(8, 25);
    d.add(QByteArray(4, '\0'));
    return d;
  }
  [[nodiscard]] QByteArray full() {
    DescriptionBody d(le());
    d.set32(0, 0x1234).set16(8, 25);
    texts(d, "Lobby", "  http://media.test/pics/bg.png ");
    const qint64 first = spot(d, 5, 0x0044, 2);
    d.set16(18, 1).set16(20, first);
    const qint64 picName = d.add(pstring("bg.png"));
    d.set16(22, 1).set16(24, d.add(d.entry().i32(0).i16(100).i16(picName).i16(50).i16(0).data()));
    // Two loose props, the chain running backwards through the buffer.
    const qint64 second = d.end();
    d.add(d.entry().i16(0).i16(0).i32(-8).i32(0xFFFFFFF0).zeros(8).i16(3).i16(4).data());
    const qint64 firstProp = d.add(d.entry().i16(second).i16(0).i32(42).i32(7).zeros(8).i16(1).i16(2).data());
    d.set16(32, 2).set16(34, firstProp);
    const qint64 paint = d.end();
    d.add(d.entry().i16(paint + 24).i16(0).i16(0x0101).i16(14).i16(paint + 10).data() + OnePointStroke('s'));
    d.set16(26, 1).set16(28, paint);
    return d.data();
  }
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomDescriptionTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(RoomDescriptionTest, FillsTheRoomModel) {
  receive(MessageCode::RoomDescription, 0, full());
  EXPECT_EQ(mRoom->ROOMINFOflags, 0x1234);
  EXPECT_EQ(mRoom->ROOMINFOid, 25);
  EXPECT_EQ(mRoom->ROOMINFOname, QStringLiteral("Lobby"));
  EXPECT_EQ(mRoom->ROOMINFOartist, QStringLiteral("Ann"));
  EXPECT_EQ(mRoom->ROOMINFOpassword, QByteArray("secret"));
  EXPECT_EQ(mRoom->ROOMINFObgfullname, QStringLiteral("http://media.test/pics/bg.png"));
  EXPECT_EQ(mRoom->customBGurl, QStringLiteral("http://media.test/pics/bg.png"));
  EXPECT_EQ(mRoom->ROOMINFObgname, QStringLiteral("bg.png"));
  EXPECT_EQ(mRoom->doubleclickdoor, -1);

  ASSERT_EQ(mRoom->door.size(), 1u);
  const DoorInfo& spot = *mRoom->door[0];
  EXPECT_EQ(spot.parentroom.lock(), mRoom);
  EXPECT_EQ(spot.flags, 0x0044);
  EXPECT_EQ(spot.drawlayer, 1);
  EXPECT_EQ(spot.refCon, 99);
  EXPECT_EQ(spot.y, 30);
  EXPECT_EQ(spot.x, 40);
  EXPECT_EQ(spot.id, 5);
  EXPECT_EQ(spot.dest, 86);
  EXPECT_EQ(spot.type, 1);
  EXPECT_EQ(spot.name, QStringLiteral("Door"));
  EXPECT_EQ(spot.script, QStringLiteral("ON SELECT { }"));
  // Horizontal before vertical, after the placeholder.
  EXPECT_EQ(spot.Points, (std::vector<qint64>{0, 20, 10, 21, 11}));
  ASSERT_EQ(spot.stateInfos.size(), 1u);
  EXPECT_EQ(spot.stateInfos[0].picId, 100);
  EXPECT_EQ(spot.stateInfos[0].picX, 8);
  EXPECT_EQ(spot.stateInfos[0].picY, 7);
  EXPECT_FALSE(spot.stateInfos[0].temp);
  EXPECT_EQ(mRoom->DaveveViridaz->lastParsedSpotid, 5);
  EXPECT_TRUE(mRoom->DaveveViridaz->isRoomScript);
  ASSERT_TRUE(spot.IptEventHandlers) << "the reader parses the spot's script";
  EXPECT_TRUE(spot.IptEventHandlers->HasKey("SELECT"));

  ASSERT_EQ(mRoom->PICTURES.size(), 1u);
  EXPECT_EQ(mRoom->PICTURES[0]->id, 100);
  EXPECT_EQ(mRoom->PICTURES[0]->name, QStringLiteral("bg.png"));
  EXPECT_EQ(mRoom->PICTURES[0]->fullname, QStringLiteral("bg.png"));
  EXPECT_EQ(mRoom->PICTURES[0]->transparency, 50);

  // Loose props in chain order, after the placeholder.
  EXPECT_EQ(mRoom->loosepropsid, (std::vector<qint64>{0, 42, -8}));
  EXPECT_EQ(mRoom->loosepropscrc, (std::vector<quint32>{0, 7, 0xFFFFFFF0}));
  EXPECT_EQ(mRoom->loosepropsy, (std::vector<qint64>{0, 1, 3}));
  EXPECT_EQ(mRoom->loosepropsx, (std::vector<qint64>{0, 2, 4}));

  ASSERT_EQ(mRoom->draw.size(), 1u);
  EXPECT_EQ(mRoom->draw[0]->type, 0x0101);
  EXPECT_EQ(mRoom->draw[0]->rawData, OnePointStroke('s'));
  EXPECT_EQ(mRoom->draw[0]->littleEndian, le());
}

TEST_P(RoomDescriptionTest, AnEmptyDescriptionStillSetsTheRoomInformation) {
  receive(MessageCode::RoomDescription, 0, full());
  receive(MessageCode::RoomDescription, 0, empty().data());
  EXPECT_EQ(mRoom->ROOMINFOid, 25);
  EXPECT_TRUE(mRoom->ROOMINFOname.isEmpty());
  EXPECT_TRUE(mRoom->ROOMINFOpassword.isEmpty());
  EXPECT_TRUE(mRoom->customBGurl.isEmpty());
  EXPECT_TRUE(mRoom->door.empty());
  EXPECT_TRUE(mRoom->PICTURES.empty());
  EXPECT_TRUE(mRoom->draw.empty());
  EXPECT_EQ(mRoom->loosepropsid.size(), 1u);
}

TEST_P(RoomDescriptionTest, FlagsPickThePictureLayer) {
  const struct {
    qint64 flags;
    int layer;
  } cases[] = {{0x0044, 1}, {0x0005, 1}, {0x0041, 2}, {0x0001, 3}, {0, 0}};
  for (const auto& c : cases) {
    DescriptionBody d = empty();
    d.set16(18, 1).set16(20, spot(d, 1, c.flags, 3));
    receive(MessageCode::RoomDescription, 0, d.data());
    ASSERT_EQ(mRoom->door.size(), 1u);
    EXPECT_EQ(mRoom->door[0]->drawlayer, c.layer) << c.flags;
  }
}

TEST_P(RoomDescriptionTest, AChainThatLoopsEndsWithItsCount) {
  DescriptionBody d = empty();
  const qint64 prop = d.end();
  d.add(d.entry().i16(prop).i16(0).i32(9).i32(1).zeros(8).i16(5).i16(6).data());
  d.set16(32, 3).set16(34, prop);
  const qint64 paint = d.end();
  d.add(d.entry().i16(paint).i16(0).i16(1).i16(0).i16(0).data());
  d.set16(26, 4).set16(28, paint);
  receive(MessageCode::RoomDescription, 0, d.data());
  EXPECT_EQ(mRoom->loosepropsid, (std::vector<qint64>{0, 9, 9, 9}));
  EXPECT_EQ(mRoom->draw.size(), 4u);
}

TEST_P(RoomDescriptionTest, AScriptWithoutAZeroByteEndsAtTheMessageEnd) {
  DescriptionBody d = empty();
  const qint64 entry = d.add(d.entry().zeros(44).i16(d.end() + 48).i16(0).data());
  d.add("SIGNON");
  d.set16(18, 1).set16(20, entry);
  receive(MessageCode::RoomDescription, 0, d.data());
  ASSERT_EQ(mRoom->door.size(), 1u);
  EXPECT_EQ(mRoom->door[0]->script, QStringLiteral("SIGNON"));
}

TEST_P(RoomDescriptionTest, ANegativeOffsetInsideTheMessageIsRead) {
  DescriptionBody d = empty();
  // Offset -40 is the room record's first byte: flags 0 read as an empty
  // text.
  d.set16(14, -40);
  receive(MessageCode::RoomDescription, 0, d.data());
  EXPECT_TRUE(mRoom->ROOMINFOartist.isEmpty());
  EXPECT_EQ(mRoom->ROOMINFOid, 25);
}

TEST_P(RoomDescriptionTest, InvisibleSpotsAreNotedForAuthoringOperatorsOnEntry) {
  mHost.authoring = true;
  mRoom->currentUserStatus = 1;
  DescriptionBody d = empty();
  d.set16(18, 1).set16(20, spot(d, 12, 0, 2));
  const auto notes = [&] {
    qint64 n = 0;
    for (const auto& line : mRoom->LogLines())
      if (line.text.contains(QStringLiteral("INVISIBLE DOOR."))) {
        EXPECT_EQ(line.text, QStringLiteral("INVISIBLE DOOR.\nNumber of Points: 2\nYou can type ~selectdoorid 12 "
                                            "to open this doors info."));
        EXPECT_EQ(line.colour, 0x0000FFu);
        ++n;
      }
    return n;
  };
  receive(MessageCode::RoomSaved, 0, d.data());
  EXPECT_EQ(notes(), 0);
  receive(MessageCode::RoomDescription, 0, d.data());
  EXPECT_EQ(notes(), 1);
  mHost.authoring = false;
  receive(MessageCode::RoomDescription, 0, d.data());
  EXPECT_EQ(notes(), 1);
}

// Descriptions that cannot be read whole, each from the empty one.
struct BadCase {
  const char* what;
  std::function<void(DescriptionBody&)> change;
};

TEST_P(RoomDescriptionTest, ABadDescriptionIsRefusedWholeAndTheRoomStays) {
  const BadCase cases[] = {
      {"a spot entry past the end", [](DescriptionBody& d) { d.set16(18, 1); }},
      {"a room name past the end", [](DescriptionBody& d) { d.set16(10, 32767); }},
      {"a picture before the message", [](DescriptionBody& d) { d.set16(22, 1).set16(24, -100); }},
      {"loose props over the limit",
       [](DescriptionBody& d) {
         const qint64 prop = d.add(QByteArray(24, '\0'));  // next 0: loops onto itself
         d.set16(32, RoomDescription::kMaxLooseProps + 1).set16(34, prop);
       }},
      {"paint over the limit",
       [](DescriptionBody& d) {
         const qint64 paint = d.add(QByteArray(10, '\0'));
         d.set16(26, RoomDescription::kMaxPaintStrokes + 1).set16(28, paint);
       }},
      {"paint data of negative length",
       [](DescriptionBody& d) {
         const qint64 paint = d.add(d.entry().i16(0).i16(0).i16(1).i16(-1).i16(0).data());
         d.set16(26, 1).set16(28, paint);
       }},
      {"paint data past the end",
       [](DescriptionBody& d) {
         const qint64 paint = d.add(d.entry().i16(0).i16(0).i16(1).i16(100).i16(0).data());
         d.set16(26, 1).set16(28, paint);
       }},
      {"a chain leaving the message",
       [](DescriptionBody& d) {
         const qint64 prop = d.add(d.entry().i16(30000).zeros(22).data());
         d.set16(32, 2).set16(34, prop);
       }},
      {"spot points past the end",
       [](DescriptionBody& d) {
         const qint64 entry = d.add(d.entry().zeros(24).i16(1000).i16(0).zeros(20).data());
         d.set16(18, 1).set16(20, entry);
       }},
  };
  receive(MessageCode::RoomDescription, 0, full());
  for (const MessageCode code : {MessageCode::RoomDescription, MessageCode::RoomSaved}) {
    for (const BadCase& c : cases) {
      Globals::CrashRingReset();
      DescriptionBody d = empty();
      c.change(d);
      receive(code, 0, d.data());
      EXPECT_EQ(DebugLinesWith(QStringLiteral("[ROOMDATA] room description refused")).size(), 1) << c.what;
      EXPECT_EQ(mRoom->ROOMINFOname, QStringLiteral("Lobby")) << c.what;
      EXPECT_EQ(mRoom->door.size(), 1u) << c.what;
      EXPECT_EQ(mRoom->loosepropsid.size(), 3u) << c.what;
      EXPECT_EQ(mRoom->draw.size(), 1u) << c.what;
    }
  }
}

TEST_P(RoomDescriptionTest, TextsSharedByManySpotsAreBoundedAsAWhole) {
  // Spots may share one script that runs to the message end; seventeen
  // copies of a 1 MiB script pass the bound.
  const qint64 spots = 17;
  DescriptionBody d = empty();
  const qint64 script = d.end() + spots * RoomDescription::kSpotEntrySize;
  const qint64 first = d.end();
  for (qint64 i = 0; i < spots; ++i) d.add(d.entry().zeros(44).i16(script).i16(0).data());
  d.add(QByteArray(1 << 20, 'x'));
  d.set16(18, spots).set16(20, first);
  receive(MessageCode::RoomDescription, 0, d.data());
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[ROOMDATA] room description refused")).size(), 1);
  EXPECT_TRUE(mRoom->door.empty());
  // Sixteen fit.
  d.set16(18, 16);
  receive(MessageCode::RoomDescription, 0, d.data());
  EXPECT_EQ(mRoom->door.size(), 16u);
}

}  // namespace

namespace {

TEST_P(RoomDescriptionTest, ASavesReReadKeepsPicturesThatComeBackUnchanged) {
  const auto description = [&](qint64 transparency) {
    DescriptionBody d = empty();
    const qint64 a = d.add(pstring("a.png"));
    const qint64 b = d.add(pstring("b.png"));
    const qint64 first = d.add(d.entry().i32(0).i16(100).i16(a).i16(0).i16(0).data());
    d.add(d.entry().i32(0).i16(101).i16(b).i16(transparency).i16(0).data());
    d.set16(22, 2).set16(24, first);
    return d.data();
  };
  receive(MessageCode::RoomDescription, 0, description(0));
  ASSERT_EQ(mRoom->PICTURES.size(), 2u);
  const auto kept = mRoom->PICTURES[0];
  const auto changed = mRoom->PICTURES[1];
  kept->loaded = true;
  receive(MessageCode::RoomSaved, 0, description(30));
  ASSERT_EQ(mRoom->PICTURES.size(), 2u);
  EXPECT_EQ(mRoom->PICTURES[0], kept);
  EXPECT_TRUE(mRoom->PICTURES[0]->loaded);
  EXPECT_NE(mRoom->PICTURES[1], changed);
  EXPECT_EQ(mRoom->PICTURES[1]->transparency, 30);
  // A room entry reads every picture anew.
  receive(MessageCode::RoomDescription, 0, description(30));
  EXPECT_NE(mRoom->PICTURES[0], kept);
}

}  // namespace
