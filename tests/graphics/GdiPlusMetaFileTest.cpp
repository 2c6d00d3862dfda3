// Metafile headers (pure values) and the metafile wrapper's refusals and
// recording.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusMetaFile.h"
#include "graphics/GdiPlusMetafileHeader.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"

#include <gtest/gtest.h>

#include <cstring>

using GdiPlus::MetaFileType;
using GdiPlus::Status;

TEST(GdiPlusMetafileHeader, KindsFollowTheType) {
  struct Case {
    int type;
    std::uint32_t flags;
    bool wmf, placeable, emf, emfOrPlus, plus, plusOnly, dual, display;
  };
  const Case cases[] = {
      {0, 1, false, false, false, false, false, false, false, false},
      {1, 0, true, false, false, false, false, false, false, false},
      {2, 1, true, true, false, false, false, false, false, false},
      {3, 1, false, false, true, true, false, false, false, false},
      {4, 0, false, false, false, true, true, true, false, false},
      {5, 1, false, false, false, true, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GdiPlusMetafileHeader header;
    header.setType(static_cast<MetaFileType>(c.type));
    header.setEmfPlusFlags(c.flags);
    EXPECT_EQ(header.IsWmf(), c.wmf);
    EXPECT_EQ(header.IsWmfPlaceable(), c.placeable);
    EXPECT_EQ(header.IsEmf(), c.emf);
    EXPECT_EQ(header.IsEmfOrEmfPlus(), c.emfOrPlus);
    EXPECT_EQ(header.IsEmfPlus(), c.plus);
    EXPECT_EQ(header.IsEmfPlusOnly(), c.plusOnly);
    EXPECT_EQ(header.IsEmfPlusDual(), c.dual);
    EXPECT_EQ(header.IsDisplay(), c.display);
    Metafile::METAHEADER wmf;
    Metafile::ENHMETAHEADER3 emf;
    EXPECT_EQ(header.GetWmfHeader(wmf), c.wmf);
    EXPECT_EQ(header.GetEmfHeader(emf), c.emfOrPlus);
  }
}

TEST(GdiPlusMetafileHeader, FieldsLieInTheBlock) {
  GdiPlusMetafileHeader header;
  header.setX((std::int64_t{1} << 32) + 5);
  header.setWidth(-1);
  header.setSize(4294967295u);
  header.setDpiX(96.0f);
  header.setLogicalDpiY(72);
  EXPECT_EQ(header.X(), 5);
  EXPECT_EQ(header.Width(), -1);
  EXPECT_EQ(header.GetMetafileSize(), 4294967295u);
  EXPECT_EQ(header.GetDpiX(), 96.0f);
  EXPECT_EQ(header.LogicalDpiY(), 72);
  GdiPlusRect bounds(9, 9, 9, 9);
  header.GetBounds(&bounds);
  EXPECT_EQ(bounds.X(), 5);
  EXPECT_EQ(bounds.Width(), -1);
  header.GetBounds(nullptr);

  // The block is the header's own.
  const std::int32_t five = 5;
  std::memcpy(header.Operator_Convert().data(), &five, 4);
  EXPECT_EQ(header.GetType(), MetaFileType::EmfPlusDual);

  // A WMF header changes bytes 40 to 57 only.
  Metafile::ENHMETAHEADER3 emf;
  emf.iType = 1;
  emf.nBytes = 0x11223344;
  emf.szlMillimetersCy = 77;
  header.EmfHeader(emf);
  Metafile::METAHEADER wmf;
  wmf.mtType = 2;
  wmf.mtSize = 0xAABBCCDD;
  header.WmfHeader(wmf);
  Metafile::ENHMETAHEADER3 read;
  header.EmfHeader(&read);
  EXPECT_EQ(read.toBytes().left(18), wmf.toBytes());
  EXPECT_EQ(read.toBytes().mid(18), emf.toBytes().mid(18));
  EXPECT_EQ(read.szlMillimetersCy, 77);

  // Only a block of exactly 140 bytes is taken.
  const QByteArray before(reinterpret_cast<const char*>(header.Operator_Convert().data()), 140);
  header.Operator_Convert(QByteArray(139, '\x7f'));
  header.Operator_Convert(QByteArray(141, '\x7f'));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(header.Operator_Convert().data()), 140), before);
  header.Operator_Convert(QByteArray(140, '\x01'));
  EXPECT_EQ(header.Version(), 0x01010101u);
}

TEST(Metafile, HeaderRecordsSwapFieldByField) {
  Metafile::METAHEADER wmf;
  wmf.mtType = 0x0102;
  wmf.mtSize = 0x03040506;
  const QByteArray big = wmf.toBytes(false);
  ASSERT_EQ(big.size(), 18);
  EXPECT_EQ(big.left(2), QByteArray("\x01\x02", 2));
  EXPECT_EQ(big.mid(6, 4), QByteArray("\x03\x04\x05\x06", 4));
  Metafile::METAHEADER back;
  ASSERT_TRUE(back.setFromBytes(big, false));
  EXPECT_EQ(back.toBytes(), wmf.toBytes());
  EXPECT_FALSE(back.setFromBytes(big.left(17)));

  Metafile::ENHMETAHEADER3 emf;
  emf.rclFrame.right = 0x0A0B0C0D;
  emf.nHandles = 0x0102;
  const QByteArray emfBig = emf.toBytes(false);
  ASSERT_EQ(emfBig.size(), 88);
  EXPECT_EQ(emfBig.mid(32, 4), QByteArray("\x0a\x0b\x0c\x0d", 4));
  Metafile::ENHMETAHEADER3 emfBack;
  ASSERT_TRUE(emfBack.setFromBytes(emfBig, false));
  EXPECT_EQ(emfBack.rclFrame.right, 0x0A0B0C0D);
  EXPECT_EQ(emfBack.nHandles, 0x0102);
}

TEST(GdiPlusMetaFile, RefusalsBeforeGdiPlus) {
  EXPECT_THROW(GdiPlusMetaFile(0, static_cast<const GdiPlusRect*>(nullptr), 6, 3, "x"), NilObjectException);
  EXPECT_EQ(GdiPlusMetaFile::GetMetafileHeader(std::uintptr_t{0}, nullptr), Status::InvalidParameter);
  EXPECT_EQ(GdiPlusMetaFile::EmfToWmfBits(0, 4, nullptr, 0, 0), Status::InvalidParameter);
  QByteArray small(2, '\0');
  // A size beyond the buffer never reaches GDI+ (which lacks this export).
  EXPECT_EQ(GdiPlusMetaFile::EmfToWmfBits(0, 4, &small, 0, 0), Status::InvalidParameter);
  EXPECT_THROW((void)GdiPlusMetaFile::EmfToWmfBits(0, 2, &small, 0, 0), FunctionNotFoundException);
}

TEST(GdiPlusMetaFile, MissingFileLeavesNoMetafile) {
  GdiPlusMetaFile metafile(QStringLiteral("/nonexistent/none.emf"));
  EXPECT_NE(metafile.GetLastStatus(), Status::Ok);
  EXPECT_EQ(metafile.Handle(), 0u);
  GdiPlusMetafileHeader header;
  EXPECT_EQ(metafile.GdipGetMetafileHeaderFromMetafile(nullptr), Status::InvalidParameter);
  EXPECT_NE(GdiPlusMetaFile::GetMetafileHeader(QStringLiteral("/nonexistent/none.emf"), &header), Status::Ok);
  QByteArray data(4, '\0');
  EXPECT_EQ(metafile.PlayRecord(GdiPlus::EmfPlusRecordType::EmfPlusHeader, 0, 100, &data), Status::InvalidParameter);
}
