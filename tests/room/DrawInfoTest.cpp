// Paint strokes read from draw records in either byte order: points,
// pen shift, colour trailer, fill alpha, ovals, text, bounds and hit test.
#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusRect.h"
#include "room/DrawInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A draw record built field by field in the test's byte order.
class Record {
 public:
  explicit Record(bool littleEndian) : mLe(littleEndian) {}
  Record& i16(qint64 v) {
    ByteBlock b(2);
    b.LittleEndian = mLe;
    b.setInt16Value(0, qint16(v));
    mBytes += b.Bytes();
    return *this;
  }
  Record& u8(int v) {
    mBytes += char(v);
    return *this;
  }
  Record& bytes(const QByteArray& b) {
    mBytes += b;
    return *this;
  }
  // The common header: pen size, point count, colour bytes written twice.
  Record& header(qint64 pen, qint64 points, int r = 0x11, int g = 0x22, int b = 0x33) {
    return i16(pen).i16(points).u8(r).u8(r).u8(g).u8(g).u8(b).u8(b);
  }
  // Pen alpha and colour, then fill alpha and colour.
  Record& trailer() { return u8(0x80).u8(1).u8(2).u8(3).u8(0x40).u8(4).u8(5).u8(6); }
  [[nodiscard]] const QByteArray& data() const { return mBytes; }

 private:
  bool mLe;
  QByteArray mBytes;
};

class DrawInfoTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(GdiPlus::Startup()); }
  [[nodiscard]] bool le() const { return GetParam(); }
  [[nodiscard]] Record rec() const { return Record(le()); }

  // The path's points in order, as x, y pairs.
  static std::vector<qint64> points(const DrawInfo& stroke) {
    const std::int64_t count = stroke.gPath->GetPointCount();
    GdiPlusGraphicsPath::Array<GdiPlusPoint> read;
    EXPECT_EQ(stroke.gPath->GetPathPointsI(&read, count), GdiPlus::Status::Ok);
    std::vector<qint64> xy;
    for (const auto& p : read) xy.insert(xy.end(), {p->X(), p->Y()});
    return xy;
  }
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, DrawInfoTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(DrawInfoTest, PointsAfterTheFirstAreRelative) {
  const DrawInfo stroke(rec().header(0, 1).i16(10).i16(20).i16(5).i16(-5).data(), le(), DrawInfo::kShape);
  EXPECT_EQ(points(stroke), (std::vector<qint64>{20, 10, 15, 15}));
  EXPECT_EQ(stroke.rgbcolor, QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(stroke.colorfill, QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(stroke.fillAlpha, 0);  // not filled
  EXPECT_EQ(stroke.penAlpha, 255);
  EXPECT_EQ(stroke.rawData.size(), 18);
}

TEST_P(DrawInfoTest, APlainLineMovesByHalfThePenAndGrowsItsBounds) {
  const QByteArray record = rec().header(5, 1).i16(10).i16(20).i16(5).i16(-5).data();
  const DrawInfo plain(record, le(), 0);
  EXPECT_EQ(points(plain), (std::vector<qint64>{22, 12, 17, 17}));
  // The rectangle is the path's bounds for a pen of 5/9, grown by 2 on the
  // left and top and by 3 on the right and bottom.
  const GdiPlusColor black(0xFF000000u);
  const GdiPlusPen pen(&black, float(5.0 / 9));
  GdiPlusRect bounds;
  ASSERT_EQ(plain.gPath->GetBoundsI(&bounds, nullptr, &pen), GdiPlus::Status::Ok);
  EXPECT_EQ(plain.left, bounds.X() - 2);
  EXPECT_EQ(plain.top, bounds.Y() - 2);
  EXPECT_EQ(plain.width, bounds.Width() + 5);
  EXPECT_EQ(plain.height, bounds.Height() + 5);

  const DrawInfo shape(record, le(), DrawInfo::kShape);
  EXPECT_EQ(points(shape), (std::vector<qint64>{20, 10, 15, 15}));
}

TEST_P(DrawInfoTest, TheTrailerIsReadOnlyAtItsExactLength) {
  // 22 bytes with no further point: the single point is absolute.
  const DrawInfo line(rec().header(3, 0).i16(7).i16(9).trailer().data(), le(), DrawInfo::kShape);
  EXPECT_EQ(points(line), (std::vector<qint64>{9, 7}));
  EXPECT_EQ(line.penAlpha, 0x80);
  EXPECT_EQ(line.rgbcolor, QColor(1, 2, 3));
  EXPECT_EQ(line.colorfill, QColor(4, 5, 6));
  EXPECT_EQ(line.fillAlpha, 0);  // a line never fills, whatever the trailer says
  EXPECT_EQ(line.pensize, 3);

  const DrawInfo filled(rec().header(3, 0).i16(7).i16(9).trailer().data(), le(), DrawInfo::kFilled);
  EXPECT_EQ(filled.fillAlpha, 0x40);
  EXPECT_EQ(filled.pensize, 3);

  // One byte more is no trailer.
  const DrawInfo longer(rec().header(3, 0).i16(7).i16(9).trailer().u8(0).data(), le(), DrawInfo::kFilled);
  EXPECT_EQ(longer.penAlpha, 255);
  EXPECT_EQ(longer.colorfill, QColor(0x11, 0x22, 0x33));
}

TEST_P(DrawInfoTest, AFilledPolygonWithoutTrailerHasNoOutline) {
  const QByteArray triangle = rec().header(4, 2).i16(0).i16(0).i16(0).i16(20).i16(20).i16(-20).data();
  for (const qint64 command : {DrawInfo::kFilled, qint64(0x8100)}) {
    const DrawInfo stroke(triangle, le(), command);
    EXPECT_EQ(stroke.pensize, 0) << command;
    EXPECT_EQ(stroke.fillAlpha, 255) << command;
    EXPECT_EQ(stroke.colorfill, QColor(0x11, 0x22, 0x33)) << command;
    EXPECT_TRUE(stroke.isWithin(5, 10)) << command;
    EXPECT_FALSE(stroke.isWithin(15, 5)) << command;
  }
  EXPECT_LT(DrawInfo(triangle, le(), 0x8100).type, 0);
}

TEST_P(DrawInfoTest, AnOpenLineHitsAsTheTriangleItCloses) {
  const DrawInfo line(rec().header(1, 2).i16(0).i16(0).i16(0).i16(20).i16(20).i16(-20).data(), le(), DrawInfo::kShape);
  EXPECT_TRUE(line.isWithin(5, 10));
  EXPECT_FALSE(line.isWithin(15, 5));
  EXPECT_FALSE(line.isWithin(-1, -1));
}

TEST_P(DrawInfoTest, OvalsKeepTheirFillAlphaAndCentreOnTheirPoint) {
  // 26 bytes with point count 1: the trailer is read.
  const DrawInfo withTrailer(rec().header(2, 1).i16(10).i16(30).i16(7).i16(9).trailer().data(), le(), DrawInfo::kOval);
  EXPECT_EQ(withTrailer.x2, 10);
  EXPECT_EQ(withTrailer.y2, 30);
  EXPECT_EQ(withTrailer.w, 7);
  EXPECT_EQ(withTrailer.h, 9);
  EXPECT_EQ(withTrailer.fillAlpha, 0x40);
  GdiPlusRect bounds;
  ASSERT_EQ(withTrailer.gPath->GetBoundsI(&bounds, nullptr, nullptr), GdiPlus::Status::Ok);
  EXPECT_EQ(bounds.X(), 7);  // 10 - 7 / 2
  EXPECT_EQ(bounds.Y(), 26);
  EXPECT_TRUE(withTrailer.isWithin(10, 30));

  const QByteArray bare = rec().header(2, 1).i16(10).i16(30).i16(7).i16(9).data();
  const DrawInfo plain(bare, le(), DrawInfo::kOval);
  EXPECT_EQ(plain.fillAlpha, 255);
  EXPECT_EQ(plain.pensize, 2);
  const DrawInfo filled(bare, le(), DrawInfo::kOval | DrawInfo::kFilled);
  EXPECT_EQ(filled.fillAlpha, 255);
  EXPECT_EQ(filled.pensize, 0);
}

TEST_P(DrawInfoTest, TextReadsItsStyleFontAndTrailer) {
  const QByteArray body = rec().header(12, 0).i16(40).i16(50).i16(1).i16(1).u8(0x07).u8(0).bytes("Hi").u8(0).data();
  ASSERT_EQ(body.size(), 21 + 0 + 2);
  const DrawInfo plain(body, le(), DrawInfo::kText | DrawInfo::kOval);  // text wins over oval
  EXPECT_TRUE(plain.bold);
  EXPECT_TRUE(plain.underline);
  EXPECT_TRUE(plain.italic);
  EXPECT_TRUE(plain.textfont.isEmpty());
  EXPECT_EQ(plain.msg, QStringLiteral("Hi"));
  EXPECT_EQ(plain.x2, 40);
  EXPECT_EQ(plain.y2, 50);
  EXPECT_EQ(plain.pensize, 12);
  EXPECT_EQ(plain.penAlpha, 255);
  EXPECT_EQ(plain.fillAlpha, 255);
  EXPECT_EQ(plain.colorfill, QColor(0x11, 0x22, 0x33));

  const QByteArray named = rec()
                               .header(12, 0)
                               .i16(40)
                               .i16(50)
                               .i16(1)
                               .i16(1)
                               .u8(0x01)
                               .u8(5)
                               .bytes("Arial")
                               .bytes("caf\xc3\xa9")
                               .u8(0)
                               .trailer()
                               .data();
  ASSERT_EQ(named.size(), 29 + 5 + 5);
  const DrawInfo text(named, le(), DrawInfo::kText | DrawInfo::kFilled);
  EXPECT_EQ(text.textfont, QStringLiteral("Arial"));
  EXPECT_EQ(text.msg, QStringLiteral("caf\u00e9"));
  EXPECT_TRUE(text.bold);
  EXPECT_FALSE(text.italic);
  EXPECT_EQ(text.fillAlpha, 0x40);
  EXPECT_EQ(text.colorfill, QColor(4, 5, 6));
  EXPECT_EQ(text.pensize, 12);  // the filled bit never zeroes a text's size
  // The glyphs lie near their origin.
  EXPECT_GT(text.width, 0);
  EXPECT_GE(text.left, 35);
  EXPECT_LT(text.left, 60);
}

TEST_P(DrawInfoTest, NoRecordPaintsAndHitsNothing) {
  const DrawInfo none(QByteArray(), le(), 1);
  EXPECT_EQ(none.gPath->GetPointCount(), 0);
  EXPECT_EQ(none.left, 0);
  EXPECT_EQ(none.width, 0);
  EXPECT_FALSE(none.isWithin(0, 0));
  EXPECT_EQ(none.type, 1);
}

TEST_P(DrawInfoTest, ARecordShorterThanItsKindReadsRaises) {
  const struct {
    const char* what;
    QByteArray record;
    qint64 command;
  } cases[] = {
      {"header", rec().i16(1).i16(0).data(), 0},
      {"announced points", rec().header(1, 3).i16(0).i16(0).i16(1).i16(1).data(), 0},
      {"a huge point count", rec().header(1, 32767).i16(0).i16(0).data(), 0},
      {"oval", rec().header(1, 1).i16(0).i16(0).data(), DrawInfo::kOval},
      {"font name", rec().header(1, 0).i16(0).i16(0).i16(1).i16(1).u8(0).u8(9).bytes("Ari").data(), DrawInfo::kText},
      {"text end", rec().header(1, 0).i16(0).i16(0).i16(1).i16(1).u8(0).u8(0).bytes("no end").data(), DrawInfo::kText},
  };
  for (const auto& c : cases) EXPECT_THROW(DrawInfo(c.record, le(), c.command), OutOfBoundsException) << c.what;
}

}  // namespace
