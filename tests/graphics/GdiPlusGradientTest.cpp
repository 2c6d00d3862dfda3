#include "common/RuntimeException.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusLinearGradientBrush.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPathGradientBrush.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "tests/graphics/GdiPlusCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <typeinfo>
#include <vector>

using GdiPlus::Status;
using C = GdiPlusCanvas;

namespace {
const GdiPlusColor kRed(255, 255, 0, 0);
const GdiPlusColor kBlue(255, 0, 0, 255);

void expectNear(std::uint32_t p, int r, int g, int b, int tolerance) {
  EXPECT_EQ(C::alpha(p), 255) << std::hex << p;
  EXPECT_LE(std::abs(C::red(p) - r), tolerance) << std::hex << p;
  EXPECT_LE(std::abs(C::green(p) - g), tolerance) << std::hex << p;
  EXPECT_LE(std::abs(C::blue(p) - b), tolerance) << std::hex << p;
}

}  // namespace

TEST(GdiPlusLinearGradientBrush, HorizontalRedToBlue) {
  GdiPlusRect rect(10, 20, 100, 50);
  GdiPlusLinearGradientBrush brush(&rect, &kRed, &kBlue, GdiPlus::LinearGradientMode::Horizontal);
  ASSERT_EQ(brush.GetLastStatus(), Status::Ok);
  GdiPlusRect back;
  ASSERT_EQ(brush.GetRectangle(&back), Status::Ok);
  EXPECT_TRUE(back.Equals(rect));
  EXPECT_EQ(brush.GetWrapMode(), GdiPlus::WrapMode::Tile);

  GdiPlusCanvas canvas;
  ASSERT_EQ(canvas.graphics->FillReectangleI(&brush, 10, 20, 100, 50), Status::Ok);
  const std::uint32_t start = canvas.pixel(10, 30), end = canvas.pixel(109, 30);
  EXPECT_GE(C::red(start), 0xF8);
  EXPECT_GE(C::blue(end), 0xF0);
  expectNear(canvas.pixel(60, 30), 0x80, 0x00, 0x7F, 4);
  EXPECT_EQ(canvas.pixel(0, 30), 0u);
}

TEST(GdiPlusLinearGradientBrush, AngleOfNinetyRunsDownwards) {
  GdiPlusRect rect(10, 20, 100, 50);
  GdiPlusLinearGradientBrush brush(&rect, &kRed, &kBlue, 90.0f, false);
  ASSERT_EQ(brush.GetLastStatus(), Status::Ok);
  EXPECT_EQ(brush.GetWrapMode(), GdiPlus::WrapMode::Tile);
  GdiPlusCanvas canvas;
  ASSERT_EQ(canvas.graphics->FillReectangleI(&brush, 10, 20, 100, 50), Status::Ok);
  EXPECT_GE(C::red(canvas.pixel(50, 20)), 0xF0);
  EXPECT_GE(C::blue(canvas.pixel(50, 69)), 0xF0);
  EXPECT_EQ(canvas.pixel(10, 45), canvas.pixel(109, 45));
}

TEST(GdiPlusLinearGradientBrush, ColoursBlendAndWrapRoundTrip) {
  GdiPlusPointF from(0, 0), to(0, 40);
  GdiPlusLinearGradientBrush brush(&from, &to, &kRed, &kBlue, GdiPlus::WrapMode::TileFlipX);
  EXPECT_EQ(brush.GetWrapMode(), GdiPlus::WrapMode::TileFlipX);

  GdiPlusLinearGradientBrush::ColorArray colors(5, std::make_shared<GdiPlusColor>());
  ASSERT_EQ(brush.GetLinearColors(colors), Status::Ok);
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[0]->GetValue(), 0xFFFF0000u);
  EXPECT_EQ(colors[1]->GetValue(), 0xFF0000FFu);

  const std::vector<float> factors = {0.0f, 0.3f, 1.0f}, positions = {0.0f, 0.5f, 1.0f};
  ASSERT_EQ(brush.SetBlend(factors, positions, 3), Status::Ok);
  EXPECT_EQ(brush.GetBlendCount(), 3);
  std::vector<float> f = {9}, p = {9, 9, 9, 9};
  ASSERT_EQ(brush.GetBlend(f, p, 3), Status::Ok);
  EXPECT_EQ(f, factors);
  EXPECT_EQ(p, positions);

  // A count GDI+ refuses leaves both arrays exactly as they were.
  std::vector<float> keepF = {1, 2}, keepP = {3};
  EXPECT_NE(brush.GetBlend(keepF, keepP, 1), Status::Ok);
  EXPECT_EQ(keepF, (std::vector<float>{1, 2}));
  EXPECT_EQ(keepP, (std::vector<float>{3}));

  // A negative count cannot size a buffer: refused, arrays untouched.
  EXPECT_EQ(brush.GetBlend(keepF, keepP, -1), Status::InvalidParameter);
  EXPECT_EQ(brush.SetBlend(keepF, keepP, -1), Status::InvalidParameter);
  EXPECT_EQ(keepF, (std::vector<float>{1, 2}));

  // Short arrays are caught before GDI+ and keep the last status.
  brush.GetLastStatus();
  EXPECT_THROW(brush.SetBlend({0.0f, 1.0f}, positions, 3), OutOfBoundsException);
  EXPECT_EQ(brush.GetLastStatus(), Status::Ok);
  GdiPlusLinearGradientBrush::ColorArray holed = {std::make_shared<GdiPlusColor>(kRed), nullptr};
  EXPECT_THROW(brush.SetInterpolationColors(holed, {0.0f, 1.0f}, 2), NilObjectException);

  GdiPlusLinearGradientBrush::ColorArray preset = {std::make_shared<GdiPlusColor>(kRed),
                                                   std::make_shared<GdiPlusColor>(0xFF00FF00u),
                                                   std::make_shared<GdiPlusColor>(kBlue)};
  ASSERT_EQ(brush.SetInterpolationColors(preset, positions, 3), Status::Ok);
  EXPECT_EQ(brush.GetInterpolationColorCount(), 3);
  GdiPlusLinearGradientBrush::ColorArray presetBack;
  std::vector<float> presetPositions;
  ASSERT_EQ(brush.GetInterpolationColors(presetBack, presetPositions, 3), Status::Ok);
  ASSERT_EQ(presetBack.size(), 3u);
  EXPECT_EQ(presetBack[1]->GetValue(), 0xFF00FF00u);
  EXPECT_EQ(presetPositions, positions);

  EXPECT_EQ(brush.SetGammaCorrection(true), Status::Ok);
  EXPECT_TRUE(brush.GetGammaCorrection());
  GdiPlusColor white(0xFFFFFFFFu);
  EXPECT_EQ(brush.SetLinearColors(&white, &kRed), Status::Ok);
  ASSERT_EQ(brush.GetLinearColors(colors), Status::Ok);
  EXPECT_EQ(colors[0]->GetValue(), 0xFFFFFFFFu);
  EXPECT_EQ(brush.SetLinearColors(nullptr, &kRed), Status::InvalidParameter);
}

TEST(GdiPlusLinearGradientBrush, TransformAndMissingArguments) {
  GdiPlusPoint a(0, 0), b(10, 0);
  GdiPlusLinearGradientBrush brush(&a, &b, &kRed, &kBlue);
  ASSERT_EQ(brush.GetLastStatus(), Status::Ok);
  GdiPlusMatrix matrix;
  const std::uintptr_t native = matrix.Handle();
  ASSERT_EQ(brush.TranslateTransform(3, 4, GdiPlus::MatrixOrder::Append), Status::Ok);
  ASSERT_EQ(brush.GetTransform(&matrix), Status::Ok);
  EXPECT_EQ(matrix.Handle(), native);
  EXPECT_FLOAT_EQ(matrix.OffsetX(), 3);
  EXPECT_FLOAT_EQ(matrix.OffsetY(), 4);
  EXPECT_EQ(brush.ResetTransform(), Status::Ok);
  EXPECT_EQ(brush.GetTransform(&matrix), Status::Ok);
  EXPECT_TRUE(matrix.IsIdentity());
  EXPECT_EQ(brush.GetTransform(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush.SetTransform(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush.MultiplyTransform(nullptr, GdiPlus::MatrixOrder::Prepend), Status::InvalidParameter);

  GdiPlusLinearGradientBrush noEnd(&a, &b, &kRed, nullptr);
  EXPECT_EQ(noEnd.Handle(), 0u);
  EXPECT_EQ(noEnd.GetLastStatus(), Status::InvalidParameter);

  GdiPlusRectF rectF(0, 0, 10, 10);
  GdiPlusLinearGradientBrush fromRectF(&rectF, &kRed, &kBlue, GdiPlus::LinearGradientMode::Vertical);
  GdiPlusRectF backF;
  ASSERT_EQ(fromRectF.GetRectangle(&backF), Status::Ok);
  EXPECT_TRUE(backF.Equals(rectF));
}

class GdiPlusPathGradientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(circle.AddEllipseI(0, 0, 100, 100), Status::Ok);
    brush = std::make_unique<GdiPlusPathGradientBrush>(&circle);
    ASSERT_EQ(brush->GetLastStatus(), Status::Ok);
  }
  GdiPlusGraphicsPath circle;
  std::unique_ptr<GdiPlusPathGradientBrush> brush;
};

TEST_F(GdiPlusPathGradientTest, CentreToSurround) {
  ASSERT_EQ(brush->SetCenterColor(&kRed), Status::Ok);
  // libgdiplus's default centre is the mean of the points, not the middle.
  GdiPlusPoint centre(50, 50);
  ASSERT_EQ(brush->SetCenterPoint(&centre), Status::Ok);
  ASSERT_EQ(brush->SetSurroundColors(std::vector<std::int64_t>{0xFF0000FF}), Status::Ok);

  GdiPlusCanvas canvas;
  ASSERT_EQ(canvas.graphics->FillPath(brush.get(), &circle), Status::Ok);
  EXPECT_GE(C::red(canvas.pixel(50, 50)), 0xF0);
  expectNear(canvas.pixel(50, 25), 0x82, 0x00, 0x7D, 8);
  EXPECT_GE(C::blue(canvas.pixel(50, 2)), 0xE8);
  EXPECT_EQ(canvas.pixel(0, 0), 0u);

  GdiPlusPoint readCentre;
  ASSERT_EQ(brush->GetCenterPoint(&readCentre), Status::Ok);
  EXPECT_TRUE(readCentre.Equals(centre));
  EXPECT_EQ(brush->GetCenterColor(), 0xFFFF0000u);
}

TEST_F(GdiPlusPathGradientTest, DefaultCentreIsInsideTheFigure) {
  // GDI+ centres on the bounds' middle (50, 50); libgdiplus on the mean of
  // the path's points (54, 50). Either is accepted; callers that care set it.
  GdiPlusPointF centre(-1, -1);
  ASSERT_EQ(brush->GetCenterPoint(&centre), Status::Ok);
  EXPECT_GE(centre.X(), 49.5f);
  EXPECT_LE(centre.X(), 54.5f);
  EXPECT_NEAR(centre.Y(), 50.0f, 0.5f);
}

TEST_F(GdiPlusPathGradientTest, SurroundColourCounts) {
  EXPECT_EQ(brush->GetPointCount(), 13);
  EXPECT_EQ(brush->GetSurroundColorCount(), 13);
  GdiPlusPathGradientBrush::ColorArray one = {std::make_shared<GdiPlusColor>(kBlue)};
  std::int64_t count = 1;
  ASSERT_EQ(brush->SetSurroundColors(one, count), Status::Ok);
  EXPECT_EQ(count, 1);

  GdiPlusPathGradientBrush::ColorArray colors(4, nullptr);
  std::int64_t got = -1;
  ASSERT_EQ(brush->GetSurroundColors(colors, got), Status::Ok);
  ASSERT_EQ(got, 1);
  ASSERT_EQ(colors.size(), 1u);
  EXPECT_EQ(colors[0]->GetValue(), 0xFF0000FFu);

  // More colours than boundary points: refused without a call.
  const std::vector<std::int64_t> fourteen(14, 0xFFFF0000);
  EXPECT_EQ(brush->SetSurroundColors(fourteen), Status::InvalidParameter);
  std::int64_t tooMany = 14;
  GdiPlusPathGradientBrush::ColorArray many(14, std::make_shared<GdiPlusColor>(kRed));
  EXPECT_EQ(brush->SetSurroundColors(many, tooMany), Status::InvalidParameter);
  EXPECT_EQ(tooMany, 14);
  ASSERT_EQ(brush->GetSurroundColors(colors, got), Status::Ok);
  EXPECT_EQ(colors[0]->GetValue(), 0xFF0000FFu);
}

TEST_F(GdiPlusPathGradientTest, IntegerColoursUseTheLow32Bits) {
  // A script integer wider than 32 bits: its low 32 bits are the ARGB.
  ASSERT_EQ(brush->SetSurroundColors(std::vector<std::int64_t>{0x7FFF00FF00LL}), Status::Ok);
  GdiPlusPathGradientBrush::ColorArray colors;
  std::int64_t count = 0;
  ASSERT_EQ(brush->GetSurroundColors(colors, count), Status::Ok);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(colors[0]->GetValue(), 0xFF00FF00u);
  ASSERT_EQ(brush->SetCenterColor(std::int64_t{0x1280FF8000LL}), Status::Ok);
  EXPECT_EQ(brush->GetCenterColor(), 0x80FF8000u);
}

TEST_F(GdiPlusPathGradientTest, ValuesRoundTripAndMissingArguments) {
  EXPECT_EQ(brush->SetFocusScales(0.25f, 0.5f), Status::Ok);
  float sx = 0, sy = 0;
  EXPECT_EQ(brush->GetFocusScales(sx, sy), Status::Ok);
  EXPECT_EQ(sx, 0.25f);
  EXPECT_EQ(sy, 0.5f);
  EXPECT_EQ(brush->SetGammaCorrection(true), Status::Ok);
  EXPECT_TRUE(brush->GetGammaCorrection());
  EXPECT_EQ(brush->SetWrapMode(GdiPlus::WrapMode::TileFlipY), Status::Ok);
  EXPECT_EQ(brush->GetWrapMode(), GdiPlus::WrapMode::TileFlipY);
  GdiPlusRect bounds;
  EXPECT_EQ(brush->GetRectangle(&bounds), Status::Ok);
  EXPECT_EQ(bounds.Width(), 100);

  const std::vector<float> factors = {0.0f, 1.0f}, positions = {0.0f, 1.0f};
  ASSERT_EQ(brush->SetBlend(factors, positions, 2), Status::Ok);
  EXPECT_EQ(brush->GetBlendCount(), 2);
  std::vector<float> f, p;
  ASSERT_EQ(brush->GetBlend(f, p, 2), Status::Ok);
  EXPECT_EQ(f, factors);

  GdiPlusColor keep(0x12345678u);
  EXPECT_EQ(brush->GetCenterColor(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush->SetCenterColor(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush->SetCenterPoint(static_cast<const GdiPlusPoint*>(nullptr)), Status::InvalidParameter);
  EXPECT_EQ(brush->GetTransform(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush->SetGraphicsPath(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush->GetLastStatus(), Status::InvalidParameter);

  GdiPlusPathGradientBrush none(static_cast<const GdiPlusGraphicsPath*>(nullptr));
  EXPECT_EQ(none.Handle(), 0u);
  EXPECT_EQ(none.GetLastStatus(), Status::InvalidParameter);
  const Status failed = none.GetCenterColor(&keep);
  EXPECT_NE(failed, Status::Ok);
  EXPECT_EQ(keep.GetValue(), 0x12345678u);
  GdiPlusPathGradientBrush::ColorArray untouched = {std::make_shared<GdiPlusColor>(kRed)};
  std::int64_t count = 7;
  EXPECT_NE(none.GetSurroundColors(untouched, count), Status::Ok);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(untouched.size(), 1u);

  // libgdiplus does not hand the boundary out: the argument stays empty.
  std::shared_ptr<GdiPlusGraphicsPath> boundary;
  EXPECT_EQ(brush->GetGraphicsPath(boundary), Status::NotImplemented);
  EXPECT_EQ(boundary, nullptr);
}

TEST_F(GdiPlusPathGradientTest, PenFilledWithItHandsOutAPlainBrush) {
  GdiPlusPen pen(brush.get(), 4.0f);
  ASSERT_EQ(pen.GetLastStatus(), Status::Ok);
  EXPECT_EQ(pen.GetPenType(), GdiPlus::PenType::PathGradient);
  std::shared_ptr<GdiPlusBrush> fill = pen.GetBrush();
  ASSERT_TRUE(fill);
  EXPECT_EQ(dynamic_cast<GdiPlusPathGradientBrush*>(fill.get()), nullptr);
  EXPECT_EQ(typeid(*fill), typeid(GdiPlusBrush));
  GdiPlus::BrushType type = GdiPlus::BrushType::SolidColor;
  EXPECT_EQ(fill->Type(type), Status::Ok);
  EXPECT_EQ(type, GdiPlus::BrushType::PathGradient);
}

TEST(GdiPlusPathGradientBrush, FromPoints) {
  std::vector<std::shared_ptr<GdiPlusPoint>> triangle = {std::make_shared<GdiPlusPoint>(0, 0),
                                                         std::make_shared<GdiPlusPoint>(40, 0),
                                                         std::make_shared<GdiPlusPoint>(0, 40)};
  GdiPlusPathGradientBrush brush(&triangle, 3, 4);
  ASSERT_EQ(brush.GetLastStatus(), Status::Ok);
  EXPECT_EQ(brush.GetPointCount(), 3);
  EXPECT_EQ(brush.GetWrapMode(), GdiPlus::WrapMode::Clamp);
  EXPECT_THROW(GdiPlusPathGradientBrush(&triangle, 4, 0), OutOfBoundsException);
  GdiPlusPathGradientBrush negative(&triangle, -1, 0);
  EXPECT_EQ(negative.GetLastStatus(), Status::InvalidParameter);
}
