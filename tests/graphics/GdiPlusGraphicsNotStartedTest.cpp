// The graphics object while GDI+ is not started: constructors do nothing,
// operations answer 17 after their own tests for missing arguments (2), and
// getters answer their starting values.
#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlusBase.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusImage.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSizeF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/MetafileEnumerator.h"

#include <gtest/gtest.h>

#include <memory>

using GdiPlus::Status;

namespace {

constexpr Status k17 = Status::UnsupportedGdiplusVersion;
constexpr Status k2 = Status::InvalidParameter;

class NeverCalled final : public MetafileEnumerator {
 public:
  bool EnumerateMetafileProc(GdiPlus::EmfPlusRecordType, std::int64_t, std::uint32_t, const ByteBlock&,
                             const QVariant&) override {
    ADD_FAILURE() << "called without GDI+";
    return false;
  }
};

}  // namespace

TEST(GdiPlusGraphicsNotStarted, ConstructorsLeaveAnEmptyObjectWithStatusZero) {
  ASSERT_FALSE(GdiPlusBase::IsGdiPlusSupported());
  GdiPlusImage image(0, Status::Ok);
  for (const auto& graphics : {GdiPlusGraphics::FromImage(&image), GdiPlusGraphics::FromHDC(0x99),
                               GdiPlusGraphics::FromHDC(0x99, 1), GdiPlusGraphics::FromHWND(nullptr, true)}) {
    EXPECT_EQ(graphics->Handle(), 0u);
    EXPECT_EQ(graphics->GetLastStatus(), Status::Ok);
  }
  // A missing image is tested before support.
  auto none = GdiPlusGraphics::FromImage(nullptr);
  EXPECT_EQ(none->Handle(), 0u);
  EXPECT_EQ(none->GetLastStatus(), k2);
  EXPECT_EQ(GdiPlusGraphics::GetHalftonePalette(), 0u);
}

TEST(GdiPlusGraphicsNotStarted, MissingArgumentsComeBeforeSupport) {
  GdiPlusGraphics g(static_cast<std::uintptr_t>(0));
  GdiPlusColor black(255, 0, 0, 0);
  GdiPlusPen pen(&black, 1.0f);
  GdiPlusSolidBrush brush(0xFF000000u);
  GdiPlusPointF p(1, 2);
  GdiPlusRectF rect(0, 0, 4, 4);
  GdiPlusRect irect(0, 0, 4, 4);
  const GdiPlusGraphics::Coordinates coordinates = {1, 2, 3, 4};
  auto enumerator = std::make_shared<NeverCalled>();

  struct Case {
    const char* what;
    Status expected;
    std::function<Status()> run;
  };
  const std::vector<Case> cases = {
      {"line, nil pen", k2, [&] { return g.DrawLiine(nullptr, 0, 0, 1, 1); }},
      {"line", k17, [&] { return g.DrawLiine(&pen, 0, 0, 1, 1); }},
      {"line of points, nil pen", k2, [&] { return g.DrawLiine(nullptr, &p, &p); }},
      {"line of points, nil point", k2, [&] { return g.DrawLiine(&pen, &p, nullptr); }},
      {"bezier of points, nil pen", k17, [&] { return g.DrawBezier(nullptr, &p, &p, &p, &p); }},
      {"bezier, nil point", k2, [&] { return g.DrawBezier(&pen, &p, &p, nullptr, &p); }},
      {"polyline, nil pen", k2, [&] { return g.DrawLiinesII(nullptr, &coordinates); }},
      {"polyline", k17, [&] { return g.DrawLiinesII(&pen, &coordinates); }},
      {"lines, negative count", k2, [&] { return g.DrawLiines(&pen, nullptr, -1); }},
      {"lines", k17, [&] { return g.DrawLiines(&pen, nullptr, 0); }},
      {"path", k17, [&] { return g.DrawPath(nullptr, nullptr); }},
      {"fill path", k17, [&] { return g.FillPath(nullptr, nullptr); }},
      {"fill rect, nil rect", k2, [&] { return g.FillReectangleI(&brush, static_cast<const GdiPlusRect*>(nullptr)); }},
      {"fill rect", k17, [&] { return g.FillReectangleI(&brush, &irect); }},
      {"fill polygon, nil brush", k2,
       [&] { return g.FillPoolygonII(nullptr, &coordinates, GdiPlus::FillMode::Winding); }},
      {"fill region, nil region", k2, [&] { return g.FillRegion(&brush, nullptr); }},
      {"image points, count 2", k2,
       [&] { return g.DrawImage(nullptr, static_cast<const GdiPlusGraphics::PointsF*>(nullptr), 2); }},
      {"image points, count 3", k17,
       [&] { return g.DrawImage(nullptr, static_cast<const GdiPlusGraphics::PointsF*>(nullptr), 3); }},
      {"image at nil point", k2, [&] { return g.DrawImage(nullptr, static_cast<const GdiPlusPointF*>(nullptr)); }},
      {"image at point", k17, [&] { return g.DrawImage(nullptr, &p); }},
      {"image at", k17, [&] { return g.DrawImageI(nullptr, std::int64_t{0}, std::int64_t{0}); }},
      {"cached bitmap, nil", k2, [&] { return g.DrawCachedBitmap(nullptr, 0, 0); }},
      {"image FX, nil source", k2,
       [&] { return g.DrawImageFX(nullptr, nullptr, nullptr, GdiPlus::Unit::Pixel, nullptr, nullptr); }},
      {"string, nil layout", k2,
       [&] {
         return g.DrawsString(QStringLiteral("a"), -1, nullptr, static_cast<const GdiPlusRectF*>(nullptr), nullptr);
       }},
      {"string", k17, [&] { return g.DrawsString(QStringLiteral("a"), -1, nullptr, &rect, nullptr); }},
      {"driver string", k17, [&] { return g.DrawDriverString(nullptr, -1, nullptr, nullptr, nullptr, 0, nullptr); }},
      {"enumerate, nil enumerator", k2, [&] { return g.EnumerateMetafile(nullptr, &p, nullptr, QVariant(), nullptr); }},
      {"enumerate, nil destination", k2,
       [&] {
         return g.EnumerateMetafile(nullptr, static_cast<const GdiPlusPointF*>(nullptr), enumerator, QVariant(),
                                    nullptr);
       }},
      {"enumerate, nil source", k2,
       [&] {
         return g.EnumerateMetafile(nullptr, static_cast<const GdiPlusGraphics::PointsF*>(nullptr), 0, nullptr,
                                    GdiPlus::Unit::Pixel, enumerator, QVariant(), nullptr);
       }},
      {"enumerate", k17, [&] { return g.EnumerateMetafileI(nullptr, &irect, enumerator, QVariant(), nullptr); }},
      {"clip path, nil", k2,
       [&] { return g.SetClip(static_cast<const GdiPlusGraphicsPath*>(nullptr), GdiPlus::CombineMode::Exclude); }},
      {"clip rect", k17, [&] { return g.SetClip(&rect, GdiPlus::CombineMode::Replace); }},
      {"clip region handle", k17, [&] { return g.SetClip(std::uintptr_t{0}, GdiPlus::CombineMode::Replace); }},
      {"clip bounds, nil", k2, [&] { return g.GetClipBounds(nullptr); }},
      {"exclude clip", k17, [&] { return g.ExcludeClipI(&irect); }},
      {"transform, nil", k2, [&] { return g.SetTransform(nullptr); }},
      {"translate", k17, [&] { return g.TranslateTransform(1, 1, GdiPlus::MatrixOrder::Append); }},
      {"nearest colour, nil", k2, [&] { return g.GetNearestColor(nullptr); }},
      {"nearest colour", k17, [&] { return g.GetNearestColor(&black); }},
      {"measure worker, nil layout", k17,
       [&] {
         return g.MeasureString(QStringLiteral("a"), -1, nullptr, static_cast<const GdiPlusRectF*>(nullptr), nullptr,
                                nullptr);
       }},
      {"measure in size, nil size", k2,
       [&] {
         return g.MeasureString(QStringLiteral("a"), -1, nullptr, static_cast<const GdiPlusSizeF*>(nullptr), nullptr,
                                static_cast<GdiPlusSizeF*>(nullptr));
       }},
      {"measure ranges, negative count", k2,
       [&] { return g.MeasureCharacterRanges(QStringLiteral("a"), -1, nullptr, &rect, nullptr, -1, nullptr); }},
      {"measure ranges", k17,
       [&] { return g.MeasureCharacterRanges(QStringLiteral("a"), -1, nullptr, &rect, nullptr, 0, nullptr); }},
      {"measure driver string, nil box", k2,
       [&] { return g.MeasureDriverString(nullptr, -1, nullptr, nullptr, 0, nullptr, nullptr); }},
      {"comment", k17, [&] { return g.AddMetafileComment(nullptr, 10); }},
      {"end container", k17, [&] { return g.EndContainer(1); }},
      {"transform points", k17,
       [&] {
         return g.TransformPoints(GdiPlus::CoordinateSpace::Device, GdiPlus::CoordinateSpace::World, nullptr, 1);
       }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.run(), c.expected) << c.what;
    EXPECT_EQ(g.GetLastStatus(), c.expected) << c.what;
  }
}

TEST(GdiPlusGraphicsNotStarted, GettersAnswerTheirStartingValues) {
  GdiPlusGraphics g(static_cast<std::uintptr_t>(0));
  EXPECT_EQ(g.GetSmoothingMode(), GdiPlus::SmoothingMode::Invalid);
  EXPECT_EQ(g.GetLastStatus(), k17);
  EXPECT_EQ(g.GetInterpolationMode(), GdiPlus::InterpolationMode::Invalid);
  EXPECT_EQ(g.GetPixelOffsetMode(), GdiPlus::PixelOffsetMode::Invalid);
  EXPECT_EQ(g.GetCompositingMode(), GdiPlus::CompositingMode::SourceOver);
  EXPECT_EQ(g.GetPageUnit(), GdiPlus::Unit::World);
  EXPECT_EQ(g.GetTextContrast(), 0u);
  EXPECT_EQ(g.GetHDC(), 0u);
  EXPECT_EQ(g.Save(), 0u);
  EXPECT_EQ(g.GetDpiX(), 0.0f);
  EXPECT_EQ(g.GetPageScale(), 0.0f);
  EXPECT_EQ(g.GetLastStatus(), k17);
  EXPECT_FALSE(g.IsClipEmpty());
  EXPECT_FALSE(g.IsVisible(1.0f, 1.0f));
  EXPECT_EQ(g.GetLastStatus(), k17);
  EXPECT_FALSE(g.IsVisible(static_cast<const GdiPlusPointF*>(nullptr)));
  EXPECT_EQ(g.GetLastStatus(), k2);
  EXPECT_EQ(g.BeginContainer(), 0u);
  EXPECT_EQ(g.GetLastStatus(), k17);
  GdiPlusRectF rect;
  EXPECT_EQ(g.BeginContainer(&rect, nullptr, GdiPlus::Unit::Pixel), 0u);
  EXPECT_EQ(g.GetLastStatus(), k2);
  std::int64_t x = 3, y = 4;
  EXPECT_EQ(g.GetRenderingOrigin(x, y), k17);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  // Flush stores nothing; ReleaseHDC does.
  EXPECT_EQ(g.GetLastStatus(), k17);
  g.Flush(GdiPlus::FlushIntention::Flush);
  EXPECT_EQ(g.GetLastStatus(), Status::Ok);
  g.ReleaseHDC(0);
  EXPECT_EQ(g.GetLastStatus(), k17);
  // Clear with a missing colour raises, whatever the support.
  EXPECT_THROW(g.Clear(static_cast<const GdiPlusColor*>(nullptr)), NilObjectException);
  EXPECT_EQ(g.Clear(0xFF000000u), k17);
}
