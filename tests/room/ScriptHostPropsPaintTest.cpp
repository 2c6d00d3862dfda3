// The script host's prop, paint and sound operations, read back from the
// room and from the scripted server's wire.
#include "tests/room/ScriptHostSupport.h"

#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "protocol/VivivuIptModule.h"
#include "room/UserInfo.h"
#include "tests/support/ScriptPen.h"

#include <gtest/gtest.h>

namespace {

namespace Pen = VivivuIptModule;

class ScriptPropsPaintTest : public ScriptHostWireTest {
 protected:
  void SetUp() override {
    ScriptHostWireTest::SetUp();
    ResetScriptPen();
  }
  void TearDown() override {
    ResetScriptPen();
    ScriptHostWireTest::TearDown();
  }
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptPropsPaintTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptPropsPaintTest, WornPropsAreSentAndWornAtOnce) {
  QList<qint64> twelve{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
  host().SETPROPS(twelve);
  EXPECT_EQ(twelve.size(), 9) << "the caller's list is cut too";
  host().DONPROP(200);  // nine worn: nothing
  host().REMOVEPROP(103);
  host().DONPROP(101);  // worn already: sent twice
  host().REMOVEPROP(101);
  host().DOFFPROP();
  host().NAKED();
  host().DROPPROP(50, 60);
  waitFor(MessageCode::UserProps, 7);
  EXPECT_EQ(dressed(0), (QList<qint64>{101, 102, 103, 104, 105, 106, 107, 108, 109}));
  EXPECT_EQ(dressed(1), (QList<qint64>{101, 102, 104, 105, 106, 107, 108, 109}));
  EXPECT_EQ(dressed(2), (QList<qint64>{101, 102, 104, 105, 106, 107, 108, 109, 101}));
  EXPECT_EQ(dressed(3), (QList<qint64>{102, 104, 105, 106, 107, 108, 109, 101}));
  EXPECT_EQ(dressed(4), (QList<qint64>{102, 104, 105, 106, 107, 108, 109}));
  EXPECT_EQ(dressed(5), QList<qint64>{});
  EXPECT_EQ(dressed(6), QList<qint64>{}) << "a drop with nothing worn still sends the empty list";
  EXPECT_TRUE(sentSinceLogOn(MessageCode::PropDrop).empty());
}

TEST_P(ScriptPropsPaintTest, WornPropQueriesReadTheOwnOccupant) {
  QList<qint64> ids{7, 8, 9};
  host().SETPROPS(ids);
  EXPECT_EQ(host().NBRUSERPROPS(), 3);
  EXPECT_EQ(host().TOPPROP(), 9);
  EXPECT_EQ(host().USERPROP(1), 7);
  EXPECT_EQ(host().USERPROP(0), 0);
  EXPECT_EQ(host().USERPROP(4), 0);
  EXPECT_EQ(host().HASPROP(8), 1);
  EXPECT_EQ(host().HASPROP(10), 0);
  host().DROPPROP(50, 60);
  waitFor(MessageCode::PropDrop, 1);
  EXPECT_EQ(body(MessageCode::PropDrop, 0).Int32Value(0), 9) << "the top prop goes";
  EXPECT_EQ(host().TOPPROP(), 8);
}

TEST_P(ScriptPropsPaintTest, LoosePropRequestsAndQueries) {
  userScript("ON PROPDROPPED { CHATSTR \"d\" & WHATPROP & CHATSTR = }");
  mRoom->chatstr.clear();
  host().ADDLOOSEPROP(777, 10, 20);
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("d777"));
  host().DELETELOOSEPROP(1);
  host().REMOVELOOSEPROP(0);
  host().DELETELOOSEPROP(0);
  host().REMOVELOOSEPROP(-1);
  host().CLEARLOOSEPROPS();
  host().MOVELOOSEPROP(5, 6, 2);
  host().MOVELOOSEPROP(5, 6, -1);
  waitFor(MessageCode::PropDrop, 1);
  waitFor(MessageCode::PropDelete, 3);
  waitFor(MessageCode::PropMove, 1);
  EXPECT_EQ(body(MessageCode::PropDrop, 0).Int32Value(0), 777);
  EXPECT_EQ(body(MessageCode::PropDelete, 0).Int32Value(0), 0);
  EXPECT_EQ(body(MessageCode::PropDelete, 1).Int32Value(0), 0);
  EXPECT_EQ(body(MessageCode::PropDelete, 2).Int32Value(0), -1);
  EXPECT_EQ(host().NBRLOOSEPROPS(), 0) << "nothing changes before the echo";

  mRoom->LOOSEpropADD(20, 10, 5, 0, false);
  mRoom->LOOSEpropADD(40, 30, 7, 0, true);
  EXPECT_EQ(host().NBRLOOSEPROPS(), 2);
  EXPECT_EQ(host().LOOSEPROP(0), 5);
  EXPECT_EQ(host().LOOSEPROPX(1), 30);
  EXPECT_EQ(host().LOOSEPROPY(1), 40);
  EXPECT_EQ(host().LOOSEPROP(2), 0);
  EXPECT_EQ(host().LOOSEPROP(-1), 0);
  EXPECT_EQ(host().LOOSEPROPIDX(7), 1);
  EXPECT_EQ(host().LOOSEPROPIDX(99), 0);
  host().SHOWLOOSEPROPS();
  const auto& lines = mRoom->LogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].text, QStringLiteral("7 30 40 ADDLOOSEPROP"));
  EXPECT_EQ(lines.back().text, QStringLiteral("5 10 20 ADDLOOSEPROP"));
}

TEST_P(ScriptPropsPaintTest, LinesCarryThePenAndMoveItAfterTheSend) {
  host().DRAWLINE(0, 0, 10, 10);
  host().LINETO(5, -3);
  waitFor(MessageCode::Draw, 2);
  const ByteBlock line = body(MessageCode::Draw, 0);
  EXPECT_EQ(line.UInt16Value(4), 0) << "command word";
  EXPECT_EQ(line.UInt16Value(6), 26) << "2n + 18";
  EXPECT_EQ(line.Int16Value(10), 1) << "pen size";
  EXPECT_EQ(line.Int16Value(12), 1) << "points after the first";
  EXPECT_EQ(line.Int16Value(20), 0);
  EXPECT_EQ(line.Int16Value(22), 0);
  EXPECT_EQ(line.Int16Value(24), 10);
  EXPECT_EQ(line.Int16Value(26), 10);
  EXPECT_EQ(line.Bytes().right(8), QByteArray::fromHex("ff000000ff000000"));
  const ByteBlock next = body(MessageCode::Draw, 1);
  EXPECT_EQ(next.Int16Value(20), 10) << "from the pen position";
  EXPECT_EQ(next.Int16Value(22), 10);
  EXPECT_EQ(next.Int16Value(24), -3);
  EXPECT_EQ(next.Int16Value(26), 5);
  EXPECT_EQ(Pen::PENPOSX, 15);
  EXPECT_EQ(Pen::PENPOSY, 7);
}

TEST_P(ScriptPropsPaintTest, OvalsFillByTheFillAlphaAndClearsAreCommandWords) {
  Pen::PENFILL = true;
  Pen::FILLALPHA = 0;
  host().DRAWOVAL(100, 80, -20, 30);
  Pen::PENFILL = false;
  host().FILLCOLOR(quint8(1), quint32(0x00FF00));
  host().DRAWOVAL(1, 2, 3, 4);
  host().CLEARPAINT();
  host().UNDOPAINT();
  waitFor(MessageCode::Draw, 4);
  const ByteBlock unfilled = body(MessageCode::Draw, 0);
  EXPECT_EQ(unfilled.UInt16Value(4), 0x4000);
  EXPECT_EQ(unfilled.Int16Value(24), 0) << "a negative width goes out as 0";
  EXPECT_EQ(unfilled.Int16Value(26), 30);
  EXPECT_EQ(body(MessageCode::Draw, 1).UInt16Value(4), 0x4100);
  EXPECT_EQ(body(MessageCode::Draw, 2).UInt16Value(4), 3);
  EXPECT_EQ(body(MessageCode::Draw, 3).UInt16Value(4), 4);
  EXPECT_EQ(Pen::PENPOSX, 0) << "ovals leave the pen where it was";
}

TEST_P(ScriptPropsPaintTest, FillColoursAndThePenPosition) {
  host().FILLCOLOR(quint8(255), quint8(0), quint8(0));
  EXPECT_EQ(Pen::FILLCOLOR1, 0xFF0000u);
  EXPECT_EQ(Pen::FILLALPHA, 255);
  host().FILLCOLOR(quint8(128), quint8(1), quint8(2), quint8(3));
  EXPECT_EQ(Pen::FILLCOLOR1, 0x010203u);
  EXPECT_EQ(Pen::FILLALPHA, 128);
  host().FILLCOLOR(quint32(0x0000FF));
  EXPECT_EQ(Pen::FILLALPHA, 255);
  mRoom->CurrentBG = std::make_shared<MyPicture>(QImage(640, 480, QImage::Format_ARGB32_Premultiplied),
                                                 MyPicture::PixelFormat32bppPARGB);
  host().PENPOS(5000, 10);
  EXPECT_EQ(Pen::PENPOSX, 640);
  EXPECT_EQ(Pen::PENPOSY, 10);
  mRoom->CurrentBG.reset();
  EXPECT_THROW(host().PENPOS(1, 1), NilObjectException);
  EXPECT_EQ(Pen::PENPOSX, 640);
}

TEST_P(ScriptPropsPaintTest, SoundsGoToTheRoomsSoundRoutineAndMidiStopsThroughTheHost) {
  std::vector<std::tuple<QString, bool, bool, bool>> played;
  int stops = 0;
  RoomHost hooks = RoomHosting::Host();
  hooks.playsound = [&](TheRoom&, const QString& name, bool repeat, bool asMidi, bool fetch) {
    played.emplace_back(name, repeat, asMidi, fetch);
  };
  hooks.MidiStop = [&] { ++stops; };
  RoomHosting::SetRoomHost(std::move(hooks));
  host().PLAYSOUND(QStringLiteral("ding"));
  host().MIDIPLAY(QStringLiteral("song"));
  host().MIDILOOP(3, QStringLiteral("loop"));
  host().MIDILOOP(0, QStringLiteral("loop"));
  host().MIDISTOP();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0], std::make_tuple(QStringLiteral("ding"), false, false, true));
  EXPECT_EQ(played[1], std::make_tuple(QStringLiteral("song"), false, true, true));
  EXPECT_EQ(played[2], std::make_tuple(QStringLiteral("loop"), true, true, true));
  EXPECT_EQ(played[2], played[3]) << "the count is not used";
  EXPECT_EQ(stops, 1);
}

}  // namespace
