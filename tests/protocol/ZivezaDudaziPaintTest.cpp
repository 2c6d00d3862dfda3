#include "protocol/VivivuIptModule.h"
#include "tests/protocol/SendCase.h"
#include "tests/protocol/WireBytes.h"
#include "tests/support/ScriptPen.h"

#include <gtest/gtest.h>

namespace {

namespace Pen = VivivuIptModule;

void ResetPen() { ResetScriptPen(); }

// The draw header: code, body length, reference 0, link 0, command word,
// paint data length, data offset 0.
WireBytes DrawHeader(bool le, qint64 size, quint16 command) {
  WireBytes w(le);
  w.code(MessageCode::Draw).i32(size - 12).i32(0).i32(0).i16(command).i16(size - 22).i16(0);
  return w;
}

const SendCase kPaintCases[] = {
    {"LineBehindUnfilled",
     [](ZivezaDudazi& s) {
       s.sendDraw(false, false, 0x112233, 2, {10, 20, 30, 25}, 0xFF, 0x80, 0x445566);
     },
     [](bool le) {
       return DrawHeader(le, 48, 0x0000)
           .i16(2)
           .i16(1)
           .bytes(QByteArray::fromHex("111122223333"))
           .i16(20)
           .i16(10)
           .i16(5)
           .i16(20)
           .u8(0xFF)
           .u8(0x11)
           .u8(0x22)
           .u8(0x33)
           .u8(0x80)
           .u8(0x44)
           .u8(0x55)
           .u8(0x66)
           .done();
     }},
    {"FilledPolygonInFrontWrapsWideValues",
     [](ZivezaDudazi& s) {
       s.sendDraw(true, true, 0xFF0080, 70000, {100, 5, 40000, -3, -70000, 7}, 0x10, 0x20, 0x0000FF);
     },
     [](bool le) {
       // Pen size 70000 keeps its low 16 bits (4464); each delta wraps the same way.
       return DrawHeader(le, 52, 0x8100)
           .i16(4464)
           .i16(2)
           .bytes(QByteArray::fromHex("FFFF00008080"))
           .i16(5)
           .i16(100)
           .i16(-8)
           .i16(39900)
           .i16(10)
           .i16(-110000)
           .u8(0x10)
           .u8(0xFF)
           .u8(0x00)
           .u8(0x80)
           .u8(0x20)
           .u8(0x00)
           .u8(0x00)
           .u8(0xFF)
           .done();
     }},
    {"OddListLeavesTheLastValueOut",
     [](ZivezaDudazi& s) {
       s.sendDraw(false, false, 0x010203, 1, {10, 20, 30}, 0xFF, 0xFF, 0x040506);
     },
     [](bool le) {
       return DrawHeader(le, 46, 0x0000)
           .i16(1)
           .i16(0)
           .bytes(QByteArray::fromHex("010102020303"))
           .i16(20)
           .i16(10)
           .zeros(2)
           .u8(0xFF)
           .u8(1)
           .u8(2)
           .u8(3)
           .u8(0xFF)
           .u8(4)
           .u8(5)
           .u8(6)
           .done();
     }},
    {"EllipseFilledInFront",
     [](ZivezaDudazi& s) {
       s.sendDrawEllipse(true, true, 0xC0, 0x40, 0xAABBCC, 0x112233, 3, {50, 60, 20, 10});
     },
     [](bool le) {
       return DrawHeader(le, 48, 0xC100)
           .i16(3)
           .i16(1)
           .bytes(QByteArray::fromHex("AAAABBBBCCCC"))
           .i16(50)
           .i16(60)
           .i16(20)
           .i16(10)
           .u8(0xC0)
           .u8(0xAA)
           .u8(0xBB)
           .u8(0xCC)
           .u8(0x40)
           .u8(0x11)
           .u8(0x22)
           .u8(0x33)
           .done();
     }},
    {"EllipseOutlineBehind",
     [](ZivezaDudazi& s) {
       s.sendDrawEllipse(false, false, 0xFF, 0, 0x000000, 0xFFFFFF, 1, {-1, 70000, 0, 5});
     },
     [](bool le) {
       return DrawHeader(le, 48, 0x4000)
           .i16(1)
           .i16(1)
           .zeros(6)
           .i16(-1)
           .i16(70000)
           .i16(0)
           .i16(5)
           .u8(0xFF)
           .zeros(3)
           .u8(0)
           .u8(0xFF)
           .u8(0xFF)
           .u8(0xFF)
           .done();
     }},
    {"TextTakesThePenAndPutsFillBeforePen",
     [](ZivezaDudazi& s) {
       Pen::PENFRONT = true;
       Pen::PENFONT = "Arial";
       Pen::PENSIZE = 4;
       Pen::PENCOLOR = 0x0A0B0C;
       Pen::PENALPHA = 0xC8;
       Pen::FILLCOLOR1 = 0x010203;
       Pen::FILLALPHA = 0x40;
       Pen::PENBOLD = true;
       Pen::PENITALIC = true;
       s.sendDrawText(100, 200, "hi");
     },
     [](bool le) {
       // 58 bytes: the zero after the text at 49, the fill colour from 50.
       return DrawHeader(le, 58, 0xA000)
           .i16(4)
           .i16(0)
           .bytes(QByteArray::fromHex("0A0A0B0B0C0C"))
           .i16(100)
           .i16(200)
           .i16(1)
           .i16(1)
           .u8(5)
           .u8(5)
           .bytes("Arial")
           .bytes("hi")
           .u8(0)
           .u8(0x40)
           .u8(1)
           .u8(2)
           .u8(3)
           .u8(0xC8)
           .u8(0x0A)
           .u8(0x0B)
           .u8(0x0C)
           .done();
     }},
    {"TextWithTheStartingPen",
     [](ZivezaDudazi& s) {
       Pen::PENUNDERLINE = true;
       s.sendDrawText(-2, 7, QByteArray("\xC3\xA9", 2));
     },
     [](bool le) {
       // No font: a zero length byte; the text's bytes go out unconverted.
       return DrawHeader(le, 53, 0x2000)
           .i16(1)
           .i16(0)
           .zeros(6)
           .i16(-2)
           .i16(7)
           .i16(1)
           .i16(1)
           .u8(2)
           .u8(0)
           .u8(0xC3)
           .u8(0xA9)
           .u8(0)
           .u8(0xFF)
           .zeros(3)
           .u8(0xFF)
           .zeros(3)
           .done();
     }},
    {"ClearPaint", [](ZivezaDudazi& s) { s.sendDrawClear(3); }, [](bool le) { return DrawHeader(le, 22, 3).done(); }},
    {"UndoPaint", [](ZivezaDudazi& s) { s.sendDrawClear(4); }, [](bool le) { return DrawHeader(le, 22, 4).done(); }},
};

class PaintSends : public ::testing::TestWithParam<SendCaseParam> {
 protected:
  void SetUp() override { ResetPen(); }
  void TearDown() override { ResetPen(); }
};

TEST_P(PaintSends, BuildTheLayoutInTheConnectionByteOrder) { ExpectSent(GetParam()); }
TEST_P(PaintSends, SendNothingBeforeTheLogonCompletes) { ExpectDroppedBeforeLogon(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, PaintSends, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kPaintCases)),
                         SendCaseName);

class PaintFaults : public ::testing::Test {
 protected:
  void SetUp() override { ResetPen(); }
  void TearDown() override { ResetPen(); }
};

TEST_F(PaintFaults, KnownBigEndianBytes) {
  CapturingSocket s(false, true);
  s.sendDraw(false, false, 0x112233, 2, {10, 20, 30, 25}, 0xFF, 0x80, 0x445566);
  s.sendDrawClear(3);
  ASSERT_EQ(s.written.size(), 2u);
  const QByteArray code = WireBytes(false).code(MessageCode::Draw).done();
  EXPECT_EQ(s.written[0],
            code + QByteArray::fromHex("00 00 00 24 00 00 00 00 00 00 00 00 00 00 00 1A 00 00 "
                                       "00 02 00 01 11 11 22 22 33 33 00 14 00 0A 00 05 00 14 FF 11 22 33 "
                                       "80 44 55 66"));
  EXPECT_EQ(s.written[1], code + QByteArray::fromHex("00 00 00 0A 00 00 00 00 00 00 00 00 00 03 00 00 00 00"));
}

TEST_F(PaintFaults, LittleEndianReversesEveryInteger) {
  CapturingSocket s(true, true);
  s.sendDrawClear(0x8003);
  ASSERT_EQ(s.written.size(), 1u);
  EXPECT_EQ(s.written[0], WireBytes(true).code(MessageCode::Draw).done() +
                              QByteArray::fromHex("0A 00 00 00 00 00 00 00 00 00 00 00 03 80 00 00 00 00"));
}

TEST_F(PaintFaults, AListWithoutOneWholePointSendsNothing) {
  CapturingSocket s(false, true);
  s.sendDraw(false, false, 0, 1, {}, 0xFF, 0xFF, 0);
  s.sendDraw(true, true, 0, 1, {42}, 0xFF, 0xFF, 0);
  EXPECT_TRUE(s.written.empty());
  EXPECT_EQ(s.dataSent, 0);
}

TEST_F(PaintFaults, AFontNameLongerThanItsLengthByteIsCutTo255Bytes) {
  Pen::PENFONT = QByteArray(300, 'F');
  CapturingSocket s(false, true);
  s.sendDrawText(1, 2, "ok");
  ASSERT_EQ(s.written.size(), 1u);
  const QByteArray& m = s.written[0];
  ASSERT_EQ(m.size(), 51 + 255 + 2);
  EXPECT_EQ(quint8(m[41]), 255);
  EXPECT_EQ(m.mid(42, 255), QByteArray(255, 'F'));
  EXPECT_EQ(m.mid(42 + 255, 3), QByteArray("ok\0", 3));
  // The lengths follow the cut name.
  EXPECT_EQ(m.mid(4, 4), QByteArray::fromHex("00000128"));  // 255 + 2 + 39
  EXPECT_EQ(m.mid(18, 2), QByteArray::fromHex("011E"));     // 255 + 2 + 29
}

}  // namespace
