// Nothing in this program starts GDI+: the picture, text, path, region and
// metafile wrappers answer 17 without a call, after their nil checks, and
// keep no native object.
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusColorMatrix.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusMetaFile.h"
#include "graphics/GdiPlusMetafileHeader.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRegion.h"
#include "graphics/GdiPlusStringFormat.h"

#include <gtest/gtest.h>

using GdiPlus::Status;

namespace {
constexpr Status k17 = Status::UnsupportedGdiplusVersion;
}  // namespace

TEST(GdiPlusPicturesNotStarted, ImagesAndBitmapsAnswer17) {
  GdiPlusBitmap bitmap(4, 4, GdiPlus::PixelFormat::Format32bppARGB);
  EXPECT_EQ(bitmap.GetLastStatus(), k17);
  EXPECT_EQ(bitmap.Handle(), 0u);
  EXPECT_EQ(bitmap.GetWidth(), 0);
  EXPECT_EQ(bitmap.Clone(), nullptr);
  GdiPlusColor color(0x12345678u);
  EXPECT_EQ(bitmap.GetPixel(0, 0, &color), k17);
  // The nil test comes first.
  EXPECT_EQ(bitmap.GetPixel(0, 0, nullptr), Status::InvalidParameter);
  const auto fromFile = GdiPlusImage::FromFile(QStringLiteral("/nonexistent.png"), false);
  EXPECT_EQ(fromFile->GetLastStatus(), k17);
  EXPECT_EQ(GdiPlusBitmap::FromHBITMAP(1, 0)->GetLastStatus(), k17);
  GdiPlusCachedBitmap cached(&bitmap, nullptr);
  EXPECT_EQ(cached.GetLastStatus(), Status::InvalidParameter);
  GdiPlusImageAttributes attributes;
  EXPECT_EQ(attributes.GetLastStatus(), k17);
  EXPECT_EQ(attributes.Clone(), nullptr);
  EXPECT_EQ(attributes.SetColorKey(&color, nullptr, GdiPlus::ColorAdjustType::Bitmap), Status::InvalidParameter);
  GdiPlusColorMatrix matrix;
  EXPECT_EQ(attributes.SetColorMatrix(&matrix, GdiPlus::ColorMatrixFlags::Default, GdiPlus::ColorAdjustType::Bitmap),
            k17);
}

TEST(GdiPlusPicturesNotStarted, FontsAndFormatsAnswer17) {
  GdiPlusFontFamily family("Arial", nullptr);
  EXPECT_EQ(family.GetLastStatus(), k17);
  EXPECT_FALSE(family.IsAvailable());
  EXPECT_EQ(GdiPlusFontFamily::GenericSerif(), nullptr);
  EXPECT_EQ(GdiPlusFontFamily::GenericSerif(), nullptr);
  QString name = QStringLiteral("kept");
  EXPECT_EQ(family.GetFamilyName(name, 0), k17);
  EXPECT_EQ(name, QStringLiteral("kept"));
  GdiPlusFont font("Arial", 12, GdiPlus::FontStyle::Regular, 2, nullptr);
  EXPECT_EQ(font.GetLastStatus(), k17);
  EXPECT_EQ(font.Clone(), nullptr);
  GdiPlusInstalledFontCollection installed;
  EXPECT_EQ(installed.GetLastStatus(), k17);
  std::int64_t found = 9;
  EXPECT_EQ(installed.GetFamilies(3, nullptr, found), k17);
  EXPECT_EQ(found, 9);

  GdiPlusStringFormat format(static_cast<GdiPlus::StringFormatFlags>(0), 0);
  EXPECT_EQ(format.GetLastStatus(), k17);
  std::vector<float> stops = {1, 2};
  float first = 5;
  EXPECT_EQ(format.GetTabStops(2, first, &stops), k17);
  EXPECT_TRUE(stops.empty());
  EXPECT_EQ(first, 5.0f);
  EXPECT_EQ(format.Clone(&format), nullptr);
}

TEST(GdiPlusPicturesNotStarted, PathsRegionsAndMetafilesAnswer17) {
  GdiPlusGraphicsPath path;
  EXPECT_EQ(path.GetLastStatus(), k17);
  EXPECT_EQ(path.Handle(), 0u);
  EXPECT_EQ(path.CloseAllFigures(), k17);
  EXPECT_EQ(path.GetFillMode(), GdiPlus::FillMode::Alternate);
  EXPECT_EQ(path.GetPointCount(), 0);
  EXPECT_FALSE(path.IsVisible(1.0f, 1.0f, nullptr));
  EXPECT_EQ(path.GetLastStatus(), k17);
  EXPECT_EQ(path.GetBounds(nullptr, nullptr, nullptr), Status::InvalidParameter);
  // Value arrays are not read without GDI+: an odd one raises nothing.
  EXPECT_EQ(path.AddPolygonI2({0, 1, 2, 3}, 0, 0), k17);
  EXPECT_EQ(path.Clone(), nullptr);

  GdiPlusRegion region;
  EXPECT_EQ(region.GetLastStatus(), k17);
  const GdiPlusRect rect(0, 0, 1, 1);
  GdiPlusRegion fromRect(&rect);
  EXPECT_EQ(fromRect.GetLastStatus(), k17);
  EXPECT_EQ(fromRect.Handle(), 0u);
  EXPECT_EQ(region.GetDataSize(), 0);
  GdiPlusMatrix matrix;
  EXPECT_EQ(region.GetRegionScansCount(&matrix), 0);
  EXPECT_EQ(region.Clone(), nullptr);
  const auto fromHrgn = GdiPlusRegion::FromHRGN(0);
  EXPECT_EQ(fromHrgn->GetLastStatus(), k17);
  EXPECT_EQ(region.Union(static_cast<const GdiPlusRect*>(nullptr)), Status::InvalidParameter);

  GdiPlusMetaFile metafile(QStringLiteral("/nonexistent.emf"));
  EXPECT_EQ(metafile.GetLastStatus(), k17);
  EXPECT_EQ(metafile.GetDownLevelRasterizationLimit(), 0);
  EXPECT_EQ(metafile.GetLastStatus(), k17);
  EXPECT_EQ(metafile.GdipGetMetafileHeaderFromMetafile(nullptr), Status::InvalidParameter);
  GdiPlusMetafileHeader header;
  EXPECT_EQ(GdiPlusMetaFile::GetMetafileHeader(QStringLiteral("/x.emf"), &header), k17);
  QByteArray buffer(4, '\0');
  EXPECT_EQ(GdiPlusMetaFile::EmfToWmfBits(0, 4, nullptr, 0, 0), Status::InvalidParameter);
  EXPECT_EQ(GdiPlusMetaFile::EmfToWmfBits(0, 4, &buffer, 0, 0), k17);
}
