// New props from pictures: one record stored and filed, a pasted picture as
// a grid of classic props or one large prop, and the classic editor's save.
#include "common/CrashRing.h"
#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "media/zlib.h"
#include "props/PropM.h"
#include "tests/props/NewPropBagFake.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

std::shared_ptr<MyPicture> Solid(int width, int height, QRgb colour = 0xFF3366CC) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppARGB);
}

class MakePropsTest : public testing::Test {
 protected:
  ~MakePropsTest() override {
    Pref::importavatarsize = mSize;
    Pref::propformat = mFormat;
    Pref::propname = mName;
  }
  // (offX, offY) of each stored record's header, in the order stored.
  [[nodiscard]] std::vector<std::pair<int, int>> Offsets() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& s : mBag.stored) out.emplace_back(mBag.i16(s.record, 36), mBag.i16(s.record, 38));
    return out;
  }

  NewPropBagFake mBag;

 private:
  std::uint16_t mSize = Pref::importavatarsize;
  std::int64_t mFormat = Pref::propformat;
  QString mName = Pref::propname;
};

TEST_F(MakePropsTest, MakepropdataStoresTheEncodedRecordAndFilesIt) {
  const auto icon = Solid(44, 44);
  ASSERT_TRUE(PropM::makepropdata(icon.get(), PropM::kFlag20Bit, 5, -3, nullptr, 0, 0, {}, 100, QStringLiteral("Hat")));
  const PropM::PropRecord expected =
      PropM::EncodePropRecord(icon.get(), PropM::kFlag20Bit, 5, -3, nullptr, 0, 0, {}, 100, QStringLiteral("Hat"));
  ASSERT_EQ(mBag.stored.size(), 1U);
  EXPECT_EQ(mBag.stored[0].record, expected.record);
  EXPECT_EQ(mBag.stored[0].record.size(), 4884);
  EXPECT_EQ(mBag.stored[0].checksum, expected.checksum);
  EXPECT_EQ(mBag.stored[0].flushMs, 0);
  EXPECT_EQ(mBag.filed, (std::vector<std::pair<std::int32_t, std::uint32_t>>{{1000, expected.checksum}}));
}

TEST_F(MakePropsTest, ARefusedRecordIsNotFiledAndReported) {
  mBag.refuse = true;
  const auto icon = Solid(44, 44);
  EXPECT_FALSE(PropM::makepropdata(icon.get(), PropM::kFlag32Bit, 0, 0, nullptr, 0, 0, {}, 100, {}));
  EXPECT_TRUE(mBag.filed.empty());
  PropM::SetNewPropBag({});
  EXPECT_FALSE(PropM::makepropdata(icon.get(), PropM::kFlag32Bit, 0, 0, nullptr, 0, 0, {}, 100, {}));
}

TEST_F(MakePropsTest, AWebPPropIsLoggedWithItsIdSizeAndSpeed) {
  Globals::CrashRingReset();
  const auto icon = Solid(44, 44);
  const auto full = Solid(132, 120);
  ASSERT_TRUE(PropM::makepropdata(icon.get(), 0x0802, 0, 0, full.get(), -44, -38, QByteArray(1000, 'w'), 150,
                                  QStringLiteral("W")));
  ASSERT_EQ(mBag.stored.size(), 1U);
  EXPECT_EQ(mBag.stored[0].record.size(), 5900);
  bool logged = false;
  for (const QString& line : Globals::CrashRingEntries())
    logged = logged ||
             line.contains(QStringLiteral("[webp] encoded advanced prop id=1000 webp=1000B dims=132x120 speed=150%"));
  EXPECT_TRUE(logged);
}

TEST_F(MakePropsTest, FittingShrinksWidthThenHeightTruncatingNeverEnlarging) {
  struct Case {
    std::int64_t side, width, height, expectWidth, expectHeight;
  };
  for (const Case& c :
       {Case{220, 300, 150, 220, 109}, Case{220, 500, 400, 220, 176}, Case{220, 500, 250, 220, 110},
        Case{44, 90, 60, 44, 29}, Case{132, 44, 44, 44, 44}, Case{220, 1000, 1, 220, 0}, Case{100, 50, 400, 12, 100}}) {
    const auto [w, h] = PropM::FitIntoSide(c.side, c.width, c.height);
    EXPECT_EQ(w, c.expectWidth) << c.width << "x" << c.height;
    EXPECT_EQ(h, c.expectHeight) << c.width << "x" << c.height;
  }
}

TEST_F(MakePropsTest, AGridOfNineMadeBottomRightFirstAroundTheWearer) {
  Pref::importavatarsize = 88;
  Pref::propformat = 1;
  const auto picture = Solid(300, 150);
  PropM::makepasteprops(picture.get(), true, 0);
  EXPECT_EQ(Offsets(), (std::vector<std::pair<int, int>>{
                           {44, 44}, {0, 44}, {-44, 44}, {44, 0}, {0, 0}, {-44, 0}, {44, -44}, {0, -44}, {-44, -44}}));
  for (const auto& s : mBag.stored) {
    EXPECT_EQ(mBag.i16(s.record, 42), 0x0102);
    EXPECT_EQ(s.record.size(), 44 + 7744);
  }
  EXPECT_EQ(mBag.filed.size(), 9U);
  EXPECT_EQ(mBag.windowRefreshes, 1);
}

TEST_F(MakePropsTest, GridSidesFromTheImportSizeWithinItsRange) {
  struct Case {
    std::uint16_t size;
    std::vector<int> offsets;  // along one axis, left to right
  };
  for (const Case& c : {Case{100, {-50, -6, 38, 82}}, Case{0, {0}}, Case{65535, {-88, -44, 0, 44, 88}}}) {
    mBag.stored.clear();
    Pref::importavatarsize = c.size;
    Pref::propformat = 3;
    const auto picture = Solid(10, 10);
    PropM::makepasteprops(picture.get(), true, PropM::kFlagAnimated);
    ASSERT_EQ(mBag.stored.size(), c.offsets.size() * c.offsets.size()) << c.size;
    EXPECT_EQ(mBag.i16(mBag.stored.front().record, 36), c.offsets.back());
    EXPECT_EQ(mBag.i16(mBag.stored.back().record, 38), c.offsets.front());
    EXPECT_EQ(mBag.i16(mBag.stored.front().record, 42), 0x0212);
  }
}

TEST_F(MakePropsTest, APictureFittedIntoOneCellIsCentredVertically) {
  Pref::importavatarsize = 0;
  Pref::propformat = 1;
  const auto picture = Solid(90, 60);
  PropM::makepasteprops(picture.get(), true, 0);
  ASSERT_EQ(mBag.stored.size(), 1U);
  const QByteArray& r = mBag.stored[0].record;
  const auto alpha = [&](int x, int y) { return quint8(r[44 + (y * 44 + x) * 4 + 3]); };
  // 44 x 29 drawn 7 pixels from the top.
  EXPECT_EQ(alpha(20, 6), 0);
  EXPECT_EQ(alpha(20, 8), 255);
  EXPECT_EQ(alpha(20, 34), 255);
  EXPECT_EQ(alpha(20, 37), 0);
  EXPECT_EQ(Offsets(), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(MakePropsTest, OtherFormatsMakeEightBitPropsWithTheHeadFlagOnly) {
  Pref::importavatarsize = 0;
  Pref::propformat = 9;
  const auto picture = Solid(44, 44);
  // The callers open the colour table the 8-bit encoding needs.
  PropM::VivivuClutOpen();
  PropM::makepasteprops(picture.get(), true, 0);
  PropM::VivivuClutClose();
  ASSERT_EQ(mBag.stored.size(), 1U);
  EXPECT_EQ(mBag.i16(mBag.stored[0].record, 42), 0x0002);
  EXPECT_EQ(mBag.stored[0].checksum, PropM::GenerateCRC(mBag.stored[0].record.mid(44)));
}

TEST_F(MakePropsTest, TheLargeFormatMakesOnePictureDataPropFittedInto220) {
  struct Case {
    int width, height;
    int fullWidth, fullHeight, x, y;
  };
  for (const Case& c : {Case{500, 250, 220, 110, -88, -33}, Case{300, 150, 220, 109, -88, -32}}) {
    mBag.stored.clear();
    Pref::importavatarsize = 176;
    Pref::propformat = 0;
    const auto picture = Solid(c.width, c.height);
    PropM::makepasteprops(picture.get(), true, 0);
    ASSERT_EQ(mBag.stored.size(), 1U);
    const QByteArray& r = mBag.stored[0].record;
    EXPECT_EQ(mBag.i16(r, 42), 0x0402);
    EXPECT_EQ(mBag.i16(r, PropM::kAdvancedWidthAt), c.fullWidth);
    EXPECT_EQ(mBag.i16(r, PropM::kAdvancedHeightAt), c.fullHeight);
    EXPECT_EQ(mBag.i16(r, PropM::kAdvancedOffXAt), c.x);
    EXPECT_EQ(mBag.i16(r, PropM::kAdvancedOffYAt), c.y);
    EXPECT_EQ(mBag.i16(r, PropM::kAdvancedSpeedAt), 0);
    EXPECT_TRUE(r.mid(PropM::kAdvancedPayloadAt, 8).startsWith("\x89PNG"));
  }
}

TEST_F(MakePropsTest, TheWebPBranchKeepsThePictureAndShiftsTheOffsets) {
  const auto picture = Solid(220, 110);
  ASSERT_TRUE(PropM::makepasteLARGEprops(picture.get(), PropM::kFlagWebP, true, QByteArray(64, 'w'), 120, 5, -3, {}));
  ASSERT_EQ(mBag.stored.size(), 1U);
  const QByteArray& r = mBag.stored[0].record;
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedWidthAt), 220);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedOffXAt), -83);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedOffYAt), -36);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedSpeedAt), 120);
  EXPECT_EQ(mBag.windowRefreshes, 1);
}

TEST_F(MakePropsTest, EditorSavesKeepTheNameAsGivenAndAFlushOfOneMs) {
  Pref::propname = QStringLiteral("Default");
  const auto picture = Solid(44, 44);
  PropM::editpropdata({}, picture.get(), 0x0102, 3, 4, 0);
  ASSERT_EQ(mBag.stored.size(), 1U);
  const QByteArray& r = mBag.stored[0].record;
  EXPECT_EQ(r.left(32), QByteArray(32, '\0'));
  EXPECT_EQ(r.size(), 44 + 7744);
  EXPECT_EQ(mBag.stored[0].checksum, PropM::GenerateCRC(zlib::zlibCompress(r.mid(44))));
  EXPECT_EQ(mBag.stored[0].flushMs, 1);
  EXPECT_EQ(mBag.i16(r, 36), 3);
  EXPECT_EQ(mBag.filed.size(), 1U);
  EXPECT_EQ(mBag.windowRefreshes, 1);
}

TEST_F(MakePropsTest, AnEdited16BitPropIsStored20BitAndDecodes) {
  const auto picture = Solid(44, 44, 0xFFFF0000);
  PropM::editpropdata(QStringLiteral("Old"), picture.get(), 0x0082, 0, 0, 0);
  ASSERT_EQ(mBag.stored.size(), 1U);
  const QByteArray& r = mBag.stored[0].record;
  EXPECT_EQ(mBag.i16(r, 42), 0x0042);
  ASSERT_EQ(r.size(), 44 + 4840);
  const auto decoded = PropM::DecodePropData(4840, mBag.i16(r, 42), r.mid(44), true);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->RBPicture(false).pixel(10, 10), 0xFFFF0000);
}

TEST_F(MakePropsTest, AnEditedWebPPropIsStoredAsPictureData) {
  const auto picture = Solid(88, 60);
  PropM::editpropdata(QStringLiteral("Anim"), picture.get(), 0x0812, 7, 8, 0);
  ASSERT_EQ(mBag.stored.size(), 1U);
  const QByteArray& r = mBag.stored[0].record;
  EXPECT_EQ(mBag.i16(r, 42), 0x0412);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedFlagsAt), 0x0412);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedWidthAt), 88);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedOffXAt), 7);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedSpeedAt), 0);
  EXPECT_EQ(qsizetype(mBag.u32(r, PropM::kAdvancedLengthAt)), r.size() - PropM::kAdvancedPayloadAt);
  const auto decoded =
      PropM::DecodePropData(mBag.u32(r, PropM::kAdvancedLengthAt), 0x0412, r.mid(PropM::kAdvancedPayloadAt), true);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 88);
}

}  // namespace
