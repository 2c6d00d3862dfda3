// The graphics object drawing on a 32 x 32 premultiplied picture, read back
// through the bitmap's lock.
#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSizeF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "tests/graphics/GdiPlusCanvas.h"
#include "tests/graphics/GdiPlusTestObjects.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using GdiPlus::Status;

namespace {

constexpr int kSize = 32;

// Every pixel of the canvas (premultiplied AARRGGBB), through one lock.
std::vector<std::uint32_t> snapshot(GdiPlusCanvas& canvas) {
  const int width = canvas.image.width();
  const int height = canvas.image.height();
  GdiPlusRect all(0, 0, width, height);
  GdiPlus::BitmapData data;
  EXPECT_EQ(canvas.bitmap->LockBits(&all, GdiPlus::ImageLockMode::Read, GdiPlus::PixelFormat::Format32bppPARGB, &data),
            Status::Ok);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels.data() + std::size_t(y) * width,
                reinterpret_cast<const unsigned char*>(data.Scan0) + std::int64_t{y} * data.Stride, 4 * width);
  }
  EXPECT_EQ(canvas.bitmap->UnlockBits(&data), Status::Ok);
  return pixels;
}

// The canvas as rows of '#' (painted) and '.' (untouched).
std::vector<std::string> inkOf(GdiPlusCanvas& canvas) {
  const std::vector<std::uint32_t> pixels = snapshot(canvas);
  std::vector<std::string> rows;
  const int width = canvas.image.width();
  for (int y = 0; y < canvas.image.height(); ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += pixels[std::size_t(y) * width + x] != 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

struct Ink {
  int left = kSize, top = kSize, right = -1, bottom = -1;
  [[nodiscard]] bool any() const { return right >= 0; }
};

Ink boundsOfInk(GdiPlusCanvas& canvas) {
  Ink ink;
  const std::vector<std::string> rows = inkOf(canvas);
  for (int y = 0; y < int(rows.size()); ++y) {
    for (int x = 0; x < int(rows[y].size()); ++x) {
      if (rows[y][x] != '#') continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

class GdiPlusGraphicsDraw : public ::testing::Test {
 protected:
  GdiPlusCanvas canvas{kSize, kSize};
  GdiPlusGraphics& g = *canvas.graphics;
  GdiPlusColor black{255, 0, 0, 0};
  GdiPlusPen pen{&black, 1.0f};
  GdiPlusSolidBrush brush{0xFF000000u};
};

}  // namespace

TEST_F(GdiPlusGraphicsDraw, ClearFillsEveryPixel) {
  ASSERT_EQ(g.Clear(0xFF204060u), Status::Ok);
  for (std::uint32_t p : snapshot(canvas)) ASSERT_EQ(p, 0xFF204060u);
  // The colour object gives the same as its value.
  GdiPlusColor colour(0xFF102030u);
  EXPECT_EQ(g.Clear(&colour), Status::Ok);
  EXPECT_EQ(canvas.pixel(31, 31), 0xFF102030u);
  EXPECT_THROW(g.Clear(static_cast<const GdiPlusColor*>(nullptr)), NilObjectException);
}

TEST_F(GdiPlusGraphicsDraw, PolylineWithoutSmoothingInksExactlyItsRowAndColumn) {
  ASSERT_EQ(g.SetSmoothingMode(GdiPlus::SmoothingMode::None), Status::Ok);
  EXPECT_EQ(g.GetSmoothingMode(), GdiPlus::SmoothingMode::None);
  const GdiPlusGraphics::Coordinates polyline = {2, 2, 29, 2, 29, 29};
  ASSERT_EQ(g.DrawLiinesII(&pen, &polyline), Status::Ok);
  const std::vector<std::string> rows = inkOf(canvas);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool onLine = (y == 2 && x >= 2 && x <= 29) || (x == 29 && y >= 2 && y <= 29);
      EXPECT_EQ(rows[y][x] == '#', onLine) << "at " << x << "," << y;
    }
  }
}

TEST_F(GdiPlusGraphicsDraw, AlternatePentagramHasAnEmptyCentre) {
  ASSERT_EQ(g.SetSmoothingMode(GdiPlus::SmoothingMode::None), Status::Ok);
  // The five points of a star around (16, 16), joined every second one.
  const GdiPlusGraphics::Coordinates star = {16, 1, 25, 29, 2, 11, 30, 11, 7, 29};
  ASSERT_EQ(g.FillPoolygonII(&brush, &star, GdiPlus::FillMode::Alternate), Status::Ok);
  EXPECT_EQ(canvas.pixel(16, 16), 0u);  // the centre pentagon is crossed twice
  EXPECT_NE(canvas.pixel(16, 5), 0u);   // the top point
  EXPECT_NE(canvas.pixel(6, 12), 0u);   // the left point
  // Winding fills the centre too.
  ASSERT_EQ(g.FillPoolygonII(&brush, &star, GdiPlus::FillMode::Winding), Status::Ok);
  EXPECT_NE(canvas.pixel(16, 16), 0u);
}

TEST_F(GdiPlusGraphicsDraw, ShapesInkTheirOutlinesAndInsides) {
  ASSERT_EQ(g.SetSmoothingMode(GdiPlus::SmoothingMode::None), Status::Ok);
  ASSERT_EQ(g.DrawReectangleI(&pen, 4, 4, 10, 10), Status::Ok);
  EXPECT_NE(canvas.pixel(4, 9), 0u);
  EXPECT_NE(canvas.pixel(14, 14), 0u);
  EXPECT_EQ(canvas.pixel(9, 9), 0u);
  ASSERT_EQ(g.FillEllipseI(&brush, 18, 18, 10, 10), Status::Ok);
  EXPECT_NE(canvas.pixel(23, 23), 0u);
  EXPECT_EQ(canvas.pixel(18, 18), 0u);
  GdiPlusRect rect(18, 2, 10, 10);
  ASSERT_EQ(g.DrawEllipseI(&pen, &rect), Status::Ok);
  EXPECT_NE(canvas.pixel(18, 7), 0u);
  EXPECT_EQ(canvas.pixel(23, 7), 0u);
  ASSERT_EQ(g.FillReectangleI(&brush, 2, 20, 4, 4), Status::Ok);
  EXPECT_EQ(canvas.pixel(5, 23), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(6, 23), 0u);
}

TEST_F(GdiPlusGraphicsDraw, ClipByPathLeavesTheInsideUntouched) {
  GdiPlusGraphicsPath path;
  ASSERT_EQ(path.AddEllipseI(8, 8, 16, 16), Status::Ok);
  ASSERT_EQ(g.SetClip(&path, GdiPlus::CombineMode::Exclude), Status::Ok);
  EXPECT_FALSE(g.IsClipEmpty());
  ASSERT_EQ(g.FillReectangleI(&brush, 0, 0, kSize, kSize), Status::Ok);
  EXPECT_EQ(canvas.pixel(16, 16), 0u);
  EXPECT_EQ(canvas.pixel(12, 16), 0u);
  EXPECT_EQ(canvas.pixel(1, 1), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(30, 30), 0xFF000000u);

  // Intersecting instead keeps only the inside.
  GdiPlusCanvas second(kSize, kSize);
  ASSERT_EQ(second.graphics->SetClip(&path, GdiPlus::CombineMode::Intersect), Status::Ok);
  ASSERT_EQ(second.graphics->FillReectangleI(&brush, 0, 0, kSize, kSize), Status::Ok);
  EXPECT_EQ(second.pixel(16, 16), 0xFF000000u);
  EXPECT_EQ(second.pixel(1, 1), 0u);
  EXPECT_TRUE(second.graphics->IsVisible(16.0f, 16.0f));
  EXPECT_FALSE(second.graphics->IsVisibleI(1, 1));
  GdiPlusRectF bounds;
  ASSERT_EQ(second.graphics->GetClipBounds(&bounds), Status::Ok);
  EXPECT_NEAR(bounds.X(), 8, 1);
  EXPECT_NEAR(bounds.Width(), 16, 1);
  ASSERT_EQ(second.graphics->ResetClip(), Status::Ok);
  EXPECT_TRUE(second.graphics->IsVisibleI(1, 1));
}

TEST_F(GdiPlusGraphicsDraw, ClipByRectanglesAndRegions) {
  GdiPlusRect inner(4, 4, 8, 8);
  ASSERT_EQ(g.SetClip(&inner, GdiPlus::CombineMode::Replace), Status::Ok);
  GdiPlusRect bounds;
  ASSERT_EQ(g.GetClipBoundsI(&bounds), Status::Ok);
  EXPECT_TRUE(bounds.Equals(inner));
  ASSERT_EQ(g.TranslateClipI(2, 0), Status::Ok);
  ASSERT_EQ(g.GetVisibleClipBoundsI(&bounds), Status::Ok);
  EXPECT_EQ(bounds.X(), 6);
  GdiPlusRectF cut(6, 4, 2, 8);
  ASSERT_EQ(g.ExcludeClip(&cut), Status::Ok);
  ASSERT_EQ(g.FillReectangleI(&brush, 0, 0, kSize, kSize), Status::Ok);
  EXPECT_EQ(canvas.pixel(7, 6), 0u);
  EXPECT_EQ(canvas.pixel(9, 6), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(5, 6), 0u);

  // The clip read back into a region, then used as the clip of another.
  auto region = GdiPlusTestObjects::MakeRegion();
  ASSERT_EQ(g.GetClip(region.get()), Status::Ok);
  GdiPlusCanvas second(kSize, kSize);
  ASSERT_EQ(second.graphics->SetClip(region.get(), GdiPlus::CombineMode::Replace), Status::Ok);
  ASSERT_EQ(second.graphics->FillRegion(&brush, region.get()), Status::Ok);
  EXPECT_EQ(second.pixel(9, 6), 0xFF000000u);
  EXPECT_EQ(second.pixel(7, 6), 0u);
  EXPECT_EQ(second.graphics->FillRegion(&brush, nullptr), Status::InvalidParameter);
}

TEST_F(GdiPlusGraphicsDraw, ImageWithAColourKeyLeavesKeyedPixelsTransparent) {
  // A 4 x 4 picture: magenta (almost exactly) in the left half, green right.
  QImage source(4, 4, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) source.setPixel(x, y, x < 2 ? 0xFFFA04FCu : 0xFF00FF00u);
  }
  GdiPlusBitmap picture(4, 4, source.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, source.bits());
  GdiPlusImageAttributes attributes;
  ASSERT_EQ(GdiPlusLibrary::Bind(GdiPlusTestObjects::SetColorKeys)(
                reinterpret_cast<GdiPlusLibrary::Object*>(attributes.Handle()), 0, 1, 0xFFF700F7u, 0xFFFF08FFu),
            0);
  // Scaled 4 times; the edge between the halves is smoothed, so only the
  // columns away from it are checked.
  ASSERT_EQ(g.DrawImageI(&picture, 0, 0, 16, 16, 0, 0, 4, 4, GdiPlus::Unit::Pixel, &attributes), Status::Ok);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(GdiPlusCanvas::alpha(canvas.pixel(x, 8)), 0) << x;
  for (int x = 10; x < 13; ++x) EXPECT_EQ(canvas.pixel(x, 8), 0xFF00FF00u) << x;
  // Without the attributes the key colour is drawn.
  GdiPlusRectF destination(16, 16, 16, 16);
  ASSERT_EQ(g.DrawImage(&picture, &destination, 0, 0, 4, 4, GdiPlus::Unit::Pixel, nullptr, nullptr, QVariant()),
            Status::Ok);
  EXPECT_EQ(GdiPlusCanvas::alpha(canvas.pixel(18, 24)), 255);
}

TEST_F(GdiPlusGraphicsDraw, NearestNeighbourDoublingMakesTwoByTwoBlocks) {
  QImage source(8, 8, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      source.setPixel(x, y, 0xFF000000u | std::uint32_t(x * 30) << 16 | std::uint32_t(y * 30));
  }
  GdiPlusBitmap picture(8, 8, source.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, source.bits());
  ASSERT_EQ(g.SetInterpolationMode(GdiPlus::InterpolationMode::NearestNeighbor), Status::Ok);
  ASSERT_EQ(g.SetPixelOffsetMode(GdiPlus::PixelOffsetMode::Half), Status::Ok);
  EXPECT_EQ(g.GetInterpolationMode(), GdiPlus::InterpolationMode::NearestNeighbor);
  EXPECT_EQ(g.GetPixelOffsetMode(), GdiPlus::PixelOffsetMode::Half);
  GdiPlusRect destination(0, 0, 16, 16);
  ASSERT_EQ(g.DrawImageI(&picture, &destination), Status::Ok);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(canvas.pixel(x, y), source.pixel(x / 2, y / 2)) << "at " << x << "," << y;
    }
  }
  // At its own size the picture is copied pixel for pixel.
  ASSERT_EQ(g.DrawImageI(&picture, std::int64_t{20}, std::int64_t{20}), Status::Ok);
  EXPECT_EQ(canvas.pixel(23, 25), source.pixel(3, 5));
}

TEST_F(GdiPlusGraphicsDraw, StringInksInsideItsMeasuredBox) {
  auto font = GdiPlusTestObjects::MakeFont(u"DejaVu Sans", 12.0f);
  ASSERT_NE(font->Handle(), 0u);
  auto format = GdiPlusTestObjects::MakeStringFormat();
  GdiPlusRectF layout(2, 4, 28, 24);
  GdiPlusRectF box;
  ASSERT_EQ(g.MeasureString(QStringLiteral("Hi"), -1, font.get(), &layout, format.get(), &box), Status::Ok);
  EXPECT_GT(box.Width(), 8);
  EXPECT_GT(box.Height(), 8);
  ASSERT_EQ(g.DrawsString(QStringLiteral("Hi"), -1, font.get(), &layout, format.get(), &brush), Status::Ok);
  const Ink ink = boundsOfInk(canvas);
  ASSERT_TRUE(ink.any());
  EXPECT_GE(ink.left, int(box.X()) - 1);
  EXPECT_GE(ink.top, int(box.Y()) - 1);
  EXPECT_LE(ink.right, int(box.X() + box.Width()) + 1);
  EXPECT_LE(ink.bottom, int(box.Y() + box.Height()) + 1);

  // Measured in a size: the same width and height.
  GdiPlusSizeF within(28, 24);
  GdiPlusSizeF size;
  ASSERT_EQ(g.MeasureString(QStringLiteral("Hi"), -1, font.get(), &within, format.get(), &size), Status::Ok);
  EXPECT_FLOAT_EQ(size.Width(), box.Width());
  EXPECT_FLOAT_EQ(size.Height(), box.Height());
  // One character measures narrower than two.
  GdiPlusRectF first;
  ASSERT_EQ(g.MeasureString(QStringLiteral("Hi"), 1, font.get(), &layout, format.get(), &first), Status::Ok);
  EXPECT_LT(first.Width(), box.Width());
}

TEST_F(GdiPlusGraphicsDraw, CharacterRangesFillTheirRegions) {
  auto font = GdiPlusTestObjects::MakeFont(u"DejaVu Sans", 12.0f);
  auto format = GdiPlusTestObjects::MakeStringFormat();
  const std::int32_t ranges[] = {0, 1, 1, 1};  // "H", then "i"
  ASSERT_EQ(GdiPlusLibrary::Bind(GdiPlusTestObjects::SetMeasurableCharacterRanges)(
                reinterpret_cast<GdiPlusLibrary::Object*>(format->Handle()), 2, ranges),
            0);
  const GdiPlusGraphics::Regions regions = {GdiPlusTestObjects::MakeRegion(), GdiPlusTestObjects::MakeRegion()};
  const std::uintptr_t first = regions[0]->Handle();
  GdiPlusRectF layout(2, 4, 28, 24);
  ASSERT_EQ(g.MeasureCharacterRanges(QStringLiteral("Hi"), -1, font.get(), &layout, format.get(), 2, &regions),
            Status::Ok);
  EXPECT_EQ(regions[0]->Handle(), first);  // the native regions were filled in place
  GdiPlusRectF h, i;
  const auto bounds = GdiPlusLibrary::Bind(GdiPlusTestObjects::GetRegionBounds);
  ASSERT_EQ(bounds(reinterpret_cast<GdiPlusLibrary::Object*>(regions[0]->Handle()),
                   reinterpret_cast<GdiPlusLibrary::Object*>(g.Handle()), h.Operator_Convert().data()),
            0);
  ASSERT_EQ(bounds(reinterpret_cast<GdiPlusLibrary::Object*>(regions[1]->Handle()),
                   reinterpret_cast<GdiPlusLibrary::Object*>(g.Handle()), i.Operator_Convert().data()),
            0);
  EXPECT_GT(h.Width(), 0);
  EXPECT_GT(i.X(), h.X());
  EXPECT_LT(i.X() + i.Width(), 32);
  // More regions asked for than the array holds: raised before any call.
  EXPECT_THROW(g.MeasureCharacterRanges(QStringLiteral("Hi"), -1, font.get(), &layout, format.get(), 3, &regions),
               OutOfBoundsException);
}

TEST_F(GdiPlusGraphicsDraw, TransformsMoveWhatIsDrawn) {
  ASSERT_EQ(g.TranslateTransform(10, 5, GdiPlus::MatrixOrder::Prepend), Status::Ok);
  ASSERT_EQ(g.FillReectangleI(&brush, 0, 0, 4, 4), Status::Ok);
  EXPECT_EQ(canvas.pixel(10, 5), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(13, 8), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(9, 5), 0u);
  EXPECT_EQ(canvas.pixel(14, 8), 0u);

  GdiPlusMatrix matrix;
  ASSERT_EQ(g.GetTransform(&matrix), Status::Ok);
  std::vector<float> elements;
  ASSERT_EQ(matrix.GetElements(&elements), Status::Ok);
  EXPECT_EQ(elements, (std::vector<float>{1, 0, 0, 1, 10, 5}));

  // Save and restore the whole state; containers nest a transform.
  const std::uint32_t saved = g.Save();
  ASSERT_EQ(g.ResetTransform(), Status::Ok);
  ASSERT_EQ(g.ScaleTransform(2, 2, GdiPlus::MatrixOrder::Append), Status::Ok);
  ASSERT_EQ(g.RotateTransform(90, GdiPlus::MatrixOrder::Append), Status::Ok);
  ASSERT_EQ(g.Restore(saved), Status::Ok);
  ASSERT_EQ(g.GetTransform(&matrix), Status::Ok);
  EXPECT_FLOAT_EQ(matrix.OffsetX(), 10);
  const std::uint32_t container = g.BeginContainer();
  ASSERT_EQ(g.GetLastStatus(), Status::Ok);
  ASSERT_EQ(g.SetTransform(&matrix), Status::Ok);
  ASSERT_EQ(g.MultiplyTransform(&matrix, GdiPlus::MatrixOrder::Append), Status::Ok);
  ASSERT_EQ(g.EndContainer(container), Status::Ok);
  ASSERT_EQ(g.GetTransform(&matrix), Status::Ok);
  EXPECT_FLOAT_EQ(matrix.OffsetX(), 10);
  EXPECT_EQ(g.SetTransform(nullptr), Status::InvalidParameter);
}

TEST_F(GdiPlusGraphicsDraw, RenderingStateRoundTrips) {
  EXPECT_EQ(g.SetRenderingOrigin(-5, 7), Status::Ok);
  std::int64_t x = 0, y = 0;
  ASSERT_EQ(g.GetRenderingOrigin(x, y), Status::Ok);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 7);
  ASSERT_EQ(g.SetCompositingMode(GdiPlus::CompositingMode::SourceCopy), Status::Ok);
  EXPECT_EQ(g.GetCompositingMode(), GdiPlus::CompositingMode::SourceCopy);
  ASSERT_EQ(g.SetCompositingQuality(GdiPlus::CompositingQuality::HighQuality), Status::Ok);
  EXPECT_EQ(g.GetCompositingQuality(), GdiPlus::CompositingQuality::HighQuality);
  ASSERT_EQ(g.SetTextRenderingHint(GdiPlus::TextRenderingHint::AntiAliasGridFit), Status::Ok);
  EXPECT_EQ(g.GetTextRenderingHint(), GdiPlus::TextRenderingHint::AntiAliasGridFit);
  ASSERT_EQ(g.SetTextContrast(6), Status::Ok);
  EXPECT_EQ(g.GetTextContrast(), 6u);
  ASSERT_EQ(g.SetPageUnit(GdiPlus::Unit::Pixel), Status::Ok);
  EXPECT_EQ(g.GetPageUnit(), GdiPlus::Unit::Pixel);
  ASSERT_EQ(g.SetPageScale(2.0f), Status::Ok);
  EXPECT_FLOAT_EQ(g.GetPageScale(), 2.0f);
  EXPECT_GT(g.GetDpiX(), 0.0f);
  EXPECT_GT(g.GetDpiY(), 0.0f);
  GdiPlusColor colour(0xFF336699u);
  ASSERT_EQ(g.GetNearestColor(&colour), Status::Ok);
  EXPECT_EQ(colour.GetValue(), 0xFF336699u);  // a 32-bit picture shows every colour
  g.Flush(GdiPlus::FlushIntention::Sync);
  EXPECT_EQ(g.GetLastStatus(), Status::Ok);
  EXPECT_EQ(GdiPlusGraphics::GetHalftonePalette(), 0u);
}

TEST_F(GdiPlusGraphicsDraw, DeviceContextsOnlyFromThisBinding) {
  const std::uintptr_t hdc = g.GetHDC();
  ASSERT_NE(hdc, 0u);
  ASSERT_EQ(g.GetLastStatus(), Status::Ok);
  auto onDc = GdiPlusGraphics::FromHDC(hdc);
  ASSERT_EQ(onDc->GetLastStatus(), Status::Ok);
  ASSERT_EQ(onDc->FillReectangleI(&brush, 3, 3, 2, 2), Status::Ok);
  onDc.reset();
  EXPECT_EQ(canvas.pixel(4, 4), 0xFF000000u);  // drawn into the same picture
  g.ReleaseHDC(hdc);
  EXPECT_EQ(g.GetLastStatus(), Status::Ok);

  // A pointer never handed out is refused without reaching libgdiplus.
  auto stranger = GdiPlusGraphics::FromHDC(reinterpret_cast<std::uintptr_t>(&canvas));
  EXPECT_EQ(stranger->Handle(), 0u);
  EXPECT_EQ(stranger->GetLastStatus(), Status::OutOfMemory);
  EXPECT_EQ(GdiPlusGraphics::FromHDC(hdc + 8, 0)->GetLastStatus(), Status::OutOfMemory);

  // Once its graphics object is gone, its device context is refused too.
  std::uintptr_t stale = 0;
  {
    GdiPlusCanvas other(4, 4);
    stale = other.graphics->GetHDC();
    other.graphics->ReleaseHDC(stale);  // libgdiplus frees what GetHDC made only here
  }
  EXPECT_EQ(GdiPlusGraphics::FromHDC(stale)->GetLastStatus(), Status::OutOfMemory);
}

TEST_F(GdiPlusGraphicsDraw, WindowsAndMissingFunctions) {
  QWidget window;
  auto onWindow = GdiPlusGraphics::FromHWND(&window, false);
  EXPECT_EQ(onWindow->Handle(), 0u);
  EXPECT_EQ(onWindow->GetLastStatus(), Status::NotImplemented);
  EXPECT_EQ(GdiPlusGraphics::FromHWND(&window, true)->GetLastStatus(), Status::NotImplemented);
  EXPECT_THROW((void)GdiPlusGraphics::FromHWND(nullptr, false), NilObjectException);

  // libgdiplus lacks these: the error names the function and the library.
  ByteBlock comment(QByteArray("note"));
  try {
    g.AddMetafileComment(&comment, 4);
    FAIL() << "no error";
  } catch (const FunctionNotFoundException& error) {
    EXPECT_TRUE(error.Message.contains(QStringLiteral("GdipComment")));
    EXPECT_TRUE(error.Message.contains(QStringLiteral("gdiplus.dll")));
  }
  GdiPlusCachedBitmap cached(0, Status::Ok);
  EXPECT_THROW(g.DrawCachedBitmap(&cached, 0, 0), FunctionNotFoundException);
  GdiPlusRectF source(0, 0, 4, 4);
  EXPECT_THROW(g.DrawImageFX(nullptr, &source, nullptr, GdiPlus::Unit::Pixel, nullptr, nullptr),
               FunctionNotFoundException);
  // The error leaves the last status alone.
  EXPECT_EQ(g.GetLastStatus(), Status::Ok);
}

TEST_F(GdiPlusGraphicsDraw, FromImageDrawsOnTheImage) {
  auto graphics = GdiPlusGraphics::FromImage(canvas.bitmap.get());
  ASSERT_EQ(graphics->GetLastStatus(), Status::Ok);
  ASSERT_NE(graphics->Handle(), 0u);
  ASSERT_EQ(graphics->FillPath(&brush, nullptr), Status::InvalidParameter);  // GDI+'s answer to a null path
  GdiPlusGraphicsPath path;
  ASSERT_EQ(path.AddEllipseI(0, 0, 8, 8), Status::Ok);
  ASSERT_EQ(graphics->FillPath(&brush, &path), Status::Ok);
  ASSERT_EQ(graphics->DrawPath(&pen, &path), Status::Ok);
  EXPECT_EQ(canvas.pixel(4, 4), 0xFF000000u);
  auto none = GdiPlusGraphics::FromImage(nullptr);
  EXPECT_EQ(none->Handle(), 0u);
  EXPECT_EQ(none->GetLastStatus(), Status::InvalidParameter);
}

namespace {

// Whether any pixel within one pixel of (x, y) is painted.
bool inkNear(GdiPlusCanvas& canvas, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (canvas.pixel(x + dx, y + dy) != 0) return true;
    }
  }
  return false;
}

struct ShapeCase {
  const char* what;
  std::function<Status(GdiPlusGraphics&, const GdiPlusPen&, const GdiPlusBrush&)> draw;
  int inkX, inkY;      // painted (or next to it)
  int blankX, blankY;  // untouched
};

GdiPlusGraphics::PointsF pointsF(std::initializer_list<std::pair<float, float>> values) {
  GdiPlusGraphics::PointsF points;
  for (const auto& [x, y] : values) points.push_back(std::make_shared<GdiPlusPointF>(x, y));
  return points;
}

GdiPlusGraphics::Points points(std::initializer_list<std::pair<int, int>> values) {
  GdiPlusGraphics::Points out;
  for (const auto& [x, y] : values) out.push_back(std::make_shared<GdiPlusPoint>(x, y));
  return out;
}

}  // namespace

// Each outline and fill reaches libgdiplus with its arguments in GDI+'s
// order: it paints where the shape is and leaves the rest alone.
TEST(GdiPlusGraphicsShapes, EveryFormPaintsItsShape) {
  const auto triangle = pointsF({{4, 4}, {28, 4}, {16, 28}});
  const auto triangleI = points({{4, 4}, {28, 4}, {16, 28}});
  const GdiPlusGraphics::Coordinates triangleXY = {4, 4, 28, 4, 16, 28};
  const auto diagonal = pointsF({{2, 2}, {2, 2}, {29, 29}, {29, 29}});
  const auto diagonalI = points({{2, 2}, {2, 2}, {29, 29}, {29, 29}});
  const auto hill = pointsF({{2, 16}, {16, 4}, {29, 16}});
  const auto hillI = points({{2, 16}, {16, 4}, {29, 16}});
  const GdiPlusGraphics::RectsF twoF = {std::make_shared<GdiPlusRectF>(2, 2, 6, 6),
                                        std::make_shared<GdiPlusRectF>(20, 20, 8, 8)};
  const GdiPlusGraphics::Rects two = {std::make_shared<GdiPlusRect>(2, 2, 6, 6),
                                      std::make_shared<GdiPlusRect>(20, 20, 8, 8)};
  const GdiPlusRectF boxF(4, 4, 24, 24);
  const GdiPlusRect box(4, 4, 24, 24);
  const GdiPlusPointF from(2, 30), to(30, 2);
  const GdiPlusPoint fromI(2, 30), toI(30, 2);
  using G = GdiPlusGraphics;
  using P = GdiPlusPen;
  using B = GdiPlusBrush;
  const std::vector<ShapeCase> cases = {
      {"arc", [&](G& g, const P& p, const B&) { return g.DrawArc(&p, 4, 4, 24, 24, 180, 90); }, 4, 16, 28, 16},
      {"arc I", [&](G& g, const P& p, const B&) { return g.DrawArcI(&p, &box, 180, 90); }, 16, 4, 16, 28},
      {"bezier", [&](G& g, const P& p, const B&) { return g.DrawBezierI(&p, 2, 2, 2, 2, 29, 29, 29, 29); }, 15, 15, 2,
       29},
      {"beziers", [&](G& g, const P& p, const B&) { return g.DrawBeziers(&p, &diagonal, 4); }, 15, 15, 29, 2},
      {"beziers I", [&](G& g, const P& p, const B&) { return g.DrawBeziersI(&p, &diagonalI, 4); }, 15, 15, 29, 2},
      {"closed curve", [&](G& g, const P& p, const B&) { return g.DrawClosedCurve(&p, &triangle, 3, 0.5f); }, 4, 4, 16,
       12},
      {"closed curve I", [&](G& g, const P& p, const B&) { return g.DrawClosedCurveI(&p, &triangleI, 3); }, 28, 4, 16,
       12},
      {"curve", [&](G& g, const P& p, const B&) { return g.DrawCurve(&p, &hill, 3); }, 16, 4, 16, 28},
      {"curve I", [&](G& g, const P& p, const B&) { return g.DrawCurveI(&p, &hillI, 3, 0.5f); }, 16, 4, 16, 28},
      {"curve segment", [&](G& g, const P& p, const B&) { return g.DrawCurveI(&p, &hillI, 3, 1, 1, 0.5f); }, 29, 16, 2,
       16},
      {"ellipse", [&](G& g, const P& p, const B&) { return g.DrawEllipse(&p, &boxF); }, 4, 16, 16, 16},
      {"line of points", [&](G& g, const P& p, const B&) { return g.DrawLiine(&p, &from, &to); }, 16, 16, 4, 4},
      {"line of integer points", [&](G& g, const P& p, const B&) { return g.DrawLiineI(&p, &fromI, &toI); }, 16, 16, 4,
       4},
      {"lines I", [&](G& g, const P& p, const B&) { return g.DrawLiinesI(&p, &hillI, 3); }, 16, 4, 16, 16},
      {"pie", [&](G& g, const P& p, const B&) { return g.DrawPie(&p, &boxF, 0, 90); }, 22, 16, 10, 10},
      {"pie I", [&](G& g, const P& p, const B&) { return g.DrawPieI(&p, 4, 4, 24, 24, 0, 90); }, 16, 22, 10, 10},
      {"polygon", [&](G& g, const P& p, const B&) { return g.DrawPoolygon(&p, &triangle, 3); }, 16, 4, 16, 12},
      {"polygon I", [&](G& g, const P& p, const B&) { return g.DrawPoolygonI(&p, &triangleI, 3); }, 16, 4, 16, 12},
      {"polygon II", [&](G& g, const P& p, const B&) { return g.DrawPoolygonII(&p, &triangleXY); }, 16, 4, 16, 12},
      {"rectangle", [&](G& g, const P& p, const B&) { return g.DrawReectangle(&p, 4, 4, 24, 24); }, 4, 16, 16, 16},
      {"rectangles", [&](G& g, const P& p, const B&) { return g.DrawReectangles(&p, &twoF, 2); }, 28, 24, 24, 24},
      {"rectangles I", [&](G& g, const P& p, const B&) { return g.DrawReectanglesI(&p, &two, 2); }, 2, 5, 5, 5},
      {"fill closed curve", [&](G& g, const P&, const B& b) { return g.FillClosedCurve(&b, &triangle, 3); }, 16, 12, 2,
       29},
      {"fill closed curve I",
       [&](G& g, const P&, const B& b) {
         return g.FillClosedCurveI(&b, &triangleI, 3, GdiPlus::FillMode::Winding, 0.5f);
       },
       16, 12, 2, 29},
      {"fill ellipse", [&](G& g, const P&, const B& b) { return g.FillEllipse(&b, &boxF); }, 16, 16, 4, 4},
      {"fill ellipse I", [&](G& g, const P&, const B& b) { return g.FillEllipseI(&b, &box); }, 16, 16, 4, 4},
      {"fill pie", [&](G& g, const P&, const B& b) { return g.FillPie(&b, 4, 4, 24, 24, 0, 90); }, 20, 20, 10, 10},
      {"fill pie I", [&](G& g, const P&, const B& b) { return g.FillPieI(&b, &box, 180, 90); }, 10, 10, 20, 20},
      {"fill polygon", [&](G& g, const P&, const B& b) { return g.FillPoolygon(&b, &triangle, 3); }, 16, 12, 2, 29},
      {"fill polygon I", [&](G& g, const P&, const B& b) { return g.FillPoolygonI(&b, &triangleI, 3); }, 16, 12, 2, 29},
      {"fill rectangle", [&](G& g, const P&, const B& b) { return g.FillReectangle(&b, &boxF); }, 16, 16, 2, 2},
      {"fill rectangles", [&](G& g, const P&, const B& b) { return g.FillReectangles(&b, &twoF, 2); }, 24, 24, 16, 16},
      {"fill rectangles I", [&](G& g, const P&, const B& b) { return g.FillReectanglesI(&b, &two, 1); }, 5, 5, 24, 24},
  };
  GdiPlusColor black(255, 0, 0, 0);
  const GdiPlusPen pen(&black, 1.0f);
  const GdiPlusSolidBrush brush(0xFF000000u);
  for (const ShapeCase& c : cases) {
    GdiPlusCanvas canvas(kSize, kSize);
    ASSERT_EQ(canvas.graphics->SetSmoothingMode(GdiPlus::SmoothingMode::None), Status::Ok);
    EXPECT_EQ(c.draw(*canvas.graphics, pen, brush), Status::Ok) << c.what;
    EXPECT_TRUE(inkNear(canvas, c.inkX, c.inkY)) << c.what;
    EXPECT_EQ(canvas.pixel(c.blankX, c.blankY), 0u) << c.what;
  }
}

// Each image form reaches libgdiplus with its arguments in GDI+'s order: an
// opaque 8 x 8 picture lands where the form puts it.
TEST(GdiPlusGraphicsImages, EveryFormPutsThePictureWhereItSays) {
  QImage source(8, 8, QImage::Format_ARGB32_Premultiplied);
  source.fill(0xFFFF0000u);
  GdiPlusBitmap picture(8, 8, source.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, source.bits());
  const auto cornersF = pointsF({{20, 20}, {28, 20}, {20, 28}});
  const auto corners = points({{20, 20}, {28, 20}, {20, 28}});
  const GdiPlusPointF atF(20, 20);
  const GdiPlusPoint at(20, 20);
  const GdiPlusRectF intoF(16, 16, 12, 12);
  using G = GdiPlusGraphics;
  struct ImageCase {
    const char* what;
    std::function<Status(G&)> draw;
    int x, y;  // inside the drawn picture; (4, 4) stays untouched
  };
  const std::vector<ImageCase> cases = {
      {"at", [&](G& g) { return g.DrawImage(&picture, 20.0f, 20.0f); }, 21, 27},
      {"in rectangle", [&](G& g) { return g.DrawImage(&picture, 16.0f, 16.0f, 12.0f, 12.0f); }, 26, 26},
      {"at point", [&](G& g) { return g.DrawImage(&picture, &atF); }, 27, 21},
      {"in rectangle object", [&](G& g) { return g.DrawImage(&picture, &intoF); }, 17, 26},
      {"part at", [&](G& g) { return g.DrawImage(&picture, 20.0f, 20.0f, 0, 0, 4, 4, GdiPlus::Unit::Pixel); }, 22, 22},
      {"on corners", [&](G& g) { return g.DrawImage(&picture, &cornersF, 3); }, 24, 24},
      {"part on corners",
       [&](G& g) {
         return g.DrawImage(&picture, &cornersF, 3, 0, 0, 8, 8, GdiPlus::Unit::Pixel, nullptr, nullptr, QVariant());
       },
       24, 24},
      {"at, integers", [&](G& g) { return g.DrawImageI(&picture, std::int64_t{20}, std::int64_t{20}); }, 27, 27},
      {"at integer point", [&](G& g) { return g.DrawImageI(&picture, &at); }, 20, 27},
      {"in integer rectangle", [&](G& g) { return g.DrawImageI(&picture, 16, 16, 12, 12); }, 22, 22},
      {"part at, integers", [&](G& g) { return g.DrawImageI(&picture, 20, 20, 0, 0, 4, 4, GdiPlus::Unit::Pixel); }, 23,
       23},
      {"on integer corners", [&](G& g) { return g.DrawImageI(&picture, &corners, 3); }, 24, 24},
      {"part on integer corners",
       [&](G& g) {
         return g.DrawImageI(&picture, &corners, 3, 0, 0, 8, 8, GdiPlus::Unit::Pixel, nullptr, nullptr, QVariant());
       },
       24, 24},
  };
  for (const ImageCase& c : cases) {
    GdiPlusCanvas canvas(kSize, kSize);
    EXPECT_EQ(c.draw(*canvas.graphics), Status::Ok) << c.what;
    EXPECT_EQ(canvas.pixel(c.x, c.y), 0xFFFF0000u) << c.what;
    EXPECT_EQ(canvas.pixel(4, 4), 0u) << c.what;
    EXPECT_EQ(canvas.pixel(30, 30), 0u) << c.what;
  }
}
