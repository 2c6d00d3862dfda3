// Nothing in this program starts GDI+: every wrapper answers 17
// (UnsupportedGdiplusVersion) without a call, after its nil checks.
#include "common/RuntimeException.h"
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusBase.h"
#include "graphics/GdiPlusBlurEffect.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusCustomLineCap.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusHSLEffect.h"
#include "graphics/GdiPlusHatchBrush.h"
#include "graphics/GdiPlusLinearGradientBrush.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPathGradientBrush.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusTextureBrush.h"
#include "platform/gdiplus/GdiPlusLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using GdiPlus::Status;

TEST(GdiPlusNotStarted, NotSupportedBeforeStartup) {
  EXPECT_FALSE(GdiPlusBase::IsGdiPlusSupported());
  EXPECT_FALSE(GdiPlus::IsGdiPlus11);
  EXPECT_EQ(GdiPlus::Token, 0u);
  GdiPlusSolidBrush brush(0xFF000000u);
  EXPECT_EQ(brush.Alloc(64), 0u);
  brush.Free(0x1234);  // nothing is handed to GDI+
}

TEST(GdiPlusNotStarted, BrushesAnswer17) {
  GdiPlusSolidBrush solid(0xFF000000u);
  EXPECT_EQ(solid.Handle(), 0u);
  EXPECT_EQ(solid.GetLastStatus(), Status::Ok);  // a solid brush does nothing at all
  GdiPlusColor color(0x12345678u);
  EXPECT_EQ(solid.GetColor(&color), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(color.GetValue(), 0x12345678u);
  EXPECT_EQ(solid.SetColor(&color), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(solid.GetColor(nullptr), Status::InvalidParameter);  // nil first
  EXPECT_EQ(solid.GetLastStatus(), Status::InvalidParameter);
  // The colour-object constructor does nothing, even for a nil colour.
  GdiPlusSolidBrush noColour(static_cast<const GdiPlusColor*>(nullptr));
  EXPECT_EQ(noColour.GetLastStatus(), Status::Ok);

  GdiPlus::BrushType type = GdiPlus::BrushType::PathGradient;
  EXPECT_EQ(solid.Type(type), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(type, GdiPlus::BrushType::PathGradient);
  std::shared_ptr<GdiPlusBrush> clone = std::make_shared<GdiPlusBrush>();
  EXPECT_EQ(solid.Clone(clone), Status::UnsupportedGdiplusVersion);
  EXPECT_NE(clone, nullptr);
  EXPECT_EQ(solid.GetLastStatus(), Status::Ok);  // Clone and Type store nothing

  GdiPlusHatchBrush hatch(GdiPlus::HatchStyle::Cross, nullptr, nullptr);  // no nil error before support
  EXPECT_EQ(hatch.Handle(), 0u);
  EXPECT_EQ(hatch.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(hatch.GetHatchStyle(), GdiPlus::HatchStyle::Horizontal);
  EXPECT_EQ(hatch.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(hatch.GetLastStatus(), Status::Ok);

  GdiPlusTextureBrush texture(nullptr, GdiPlus::WrapMode::Tile);
  EXPECT_EQ(texture.GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(texture.GetWrapMode(), GdiPlus::WrapMode::Tile);
  EXPECT_EQ(texture.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(texture.GetImage(), nullptr);
  EXPECT_EQ(texture.ResetTransform(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(texture.SetTransform(nullptr), Status::InvalidParameter);
}

TEST(GdiPlusNotStarted, PenChecksSupportBeforeItsFill) {
  GdiPlusPen noColour(static_cast<const GdiPlusColor*>(nullptr), 1.0f);
  EXPECT_EQ(noColour.Handle(), 0u);
  EXPECT_EQ(noColour.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  GdiPlusColor black(255, 0, 0, 0);
  GdiPlusPen pen(&black, 1.0f);
  EXPECT_EQ(pen.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(pen.GetWidth(), 0.0f);
  EXPECT_EQ(pen.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(pen.GetBrush(), nullptr);
  EXPECT_EQ(pen.Clone(), nullptr);
  EXPECT_EQ(pen.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(pen.SetWidth(2), Status::UnsupportedGdiplusVersion);
  // Nil first where the operation tests it first.
  EXPECT_EQ(pen.SetColor(nullptr), Status::InvalidParameter);
  EXPECT_EQ(pen.GetTransform(nullptr), Status::InvalidParameter);
  EXPECT_EQ(pen.GetCustomStartCap(nullptr), Status::InvalidParameter);
  std::vector<float> values = {5};
  EXPECT_EQ(pen.GetDashPattern(&values, -1), Status::InvalidParameter);
  EXPECT_EQ(pen.SetCompoundArray(&values, -1), Status::InvalidParameter);
  EXPECT_EQ(pen.GetDashPattern(&values, 1), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(values, std::vector<float>{5});
  // GetColor tests support before the colour.
  EXPECT_EQ(pen.GetColor(nullptr), Status::UnsupportedGdiplusVersion);
}

TEST(GdiPlusNotStarted, MatrixKeepsItsAngle) {
  GdiPlusMatrix m;
  EXPECT_EQ(m.Handle(), 0u);
  EXPECT_EQ(m.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(m.Rotate(30, GdiPlus::MatrixOrder::Prepend), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(m.angle, 30.0f);
  GdiPlusPointF centre(1, 1);
  EXPECT_EQ(m.RotateAt(45, &centre, GdiPlus::MatrixOrder::Append), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(m.angle, 45.0f);
  EXPECT_EQ(m.OffsetX(), 0.0f);
  EXPECT_EQ(m.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_FALSE(m.IsIdentity());
  EXPECT_EQ(m.Clone(), nullptr);
  EXPECT_FALSE(m.Equals(nullptr));
  EXPECT_EQ(m.GetLastStatus(), Status::InvalidParameter);
  std::vector<float> e = {1};
  EXPECT_EQ(m.GetElements(&e), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(e, std::vector<float>{1});
  std::vector<std::shared_ptr<GdiPlusPoint>> points = {std::make_shared<GdiPlusPoint>(1, 2)};
  EXPECT_EQ(m.TransformPoints(&points, 1), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(points[0]->X(), 1);
  // The handle constructor needs no GDI+.
  GdiPlusMatrix adopted(0, Status::WrongState);
  EXPECT_EQ(adopted.GetLastStatus(), Status::WrongState);
}

TEST(GdiPlusNotStarted, LinearGradientTestsArgumentsFirst) {
  GdiPlusRect rect(0, 0, 10, 10);
  GdiPlusColor red(255, 255, 0, 0);
  GdiPlusLinearGradientBrush noEnd(&rect, &red, nullptr, 45.0f, false);
  EXPECT_EQ(noEnd.Handle(), 0u);
  EXPECT_EQ(noEnd.GetLastStatus(), Status::InvalidParameter);
  GdiPlusLinearGradientBrush full(&rect, &red, &red, GdiPlus::LinearGradientMode::Vertical);
  EXPECT_EQ(full.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(full.GetBlendCount(), 0);
  EXPECT_EQ(full.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_FALSE(full.GetGammaCorrection());
  EXPECT_EQ(full.GetRectangle(static_cast<GdiPlusRect*>(nullptr)), Status::InvalidParameter);
  GdiPlusLinearGradientBrush::ColorArray colors = {nullptr, nullptr, nullptr};
  EXPECT_EQ(full.GetLinearColors(colors), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(colors.size(), 3u);
}

TEST(GdiPlusNotStarted, CustomCapAndPath) {
  GdiPlusGraphicsPath path;
  EXPECT_EQ(path.Handle(), 0u);
  EXPECT_EQ(path.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  GdiPlusCustomLineCap cap(&path, nullptr, GdiPlus::LineCap::Flat, 0);
  EXPECT_EQ(cap.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(cap.Clone(), nullptr);
  EXPECT_EQ(cap.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  GdiPlus::LineCap start = GdiPlus::LineCap::Round, end = GdiPlus::LineCap::Round;
  EXPECT_EQ(cap.GetStrokeCaps(start, end), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(start, GdiPlus::LineCap::Round);
  // Destroying wrappers whose handle is 0, or while not supported, calls nothing.
  GdiPlusCustomLineCap adopted(0x1000, Status::Ok);
  EXPECT_EQ(adopted.Handle(), 0x1000u);
}

TEST(GdiPlusNotStarted, PathGradientAndEffects) {
  GdiPlusGraphicsPath path;
  GdiPlusPathGradientBrush noPath(static_cast<const GdiPlusGraphicsPath*>(nullptr));
  EXPECT_EQ(noPath.GetLastStatus(), Status::InvalidParameter);
  GdiPlusPathGradientBrush brush(&path);
  EXPECT_EQ(brush.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(brush.GetCenterColor(), 0u);
  EXPECT_FALSE(brush.GetGammaCorrection());
  EXPECT_EQ(brush.GetWrapMode(), GdiPlus::WrapMode::Tile);
  EXPECT_EQ(brush.GetPointCount(), 0);
  EXPECT_EQ(brush.GetSurroundColorCount(), 0);
  GdiPlusPathGradientBrush::ColorArray colors = {std::make_shared<GdiPlusColor>(0xFF000000u)};
  std::int64_t count = 1;
  EXPECT_EQ(brush.GetSurroundColors(colors, count), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(brush.SetSurroundColors(colors, count), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(brush.SetSurroundColors(std::vector<std::int64_t>{1}), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(brush.GetLastStatus(), Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(brush.GetCenterColor(nullptr), Status::InvalidParameter);
  EXPECT_EQ(colors.size(), 1u);

  GdiPlusBlurEffect blur;
  EXPECT_EQ(blur.mHandle, 0u);
  EXPECT_EQ(blur.mLastResult, Status::UnsupportedGdiplusVersion);
  // No native effect: refused without a call.
  EXPECT_EQ(blur.SetParameters(GdiPlus::BlurParams{3.0f, 1}), Status::InvalidParameter);
  EXPECT_EQ(blur.mLastResult, Status::UnsupportedGdiplusVersion);
  GdiPlusHSLEffect hsl;
  EXPECT_EQ(hsl.mHandle, 0u);
}

// Start-up against a library that cannot be loaded: it fails softly, and from
// then on the binding counts as supported. Run in a child process, since the
// start-up flag never goes back.
TEST(GdiPlusNotStartedDeathTest, StartupWithoutTheLibrary) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        GdiPlusLibrary::SetLibraryFileForTesting("libgdiplus-missing.so.0");
        const bool started = GdiPlus::Startup();
        const bool ok = !started && GdiPlusBase::IsGdiPlusSupported() && !GdiPlus::IsGdiPlus11 && GdiPlus::Token == 0;
        bool raised = false;
        try {
          GdiPlusSolidBrush brush(0xFF000000u);
        } catch (const FunctionNotFoundException&) {
          raised = true;
        }
        // A destructor whose delete function is missing must not throw.
        {
          GdiPlusMatrix adopted(0x1000, Status::Ok);
          GdiPlusCustomLineCap cap(0x2000, Status::Ok);
        }
        std::_Exit(ok && raised ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
