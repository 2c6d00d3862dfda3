// The drawing surface's richer operations: pictures with their adjustments,
// text, rounded rectangles, thought-balloon clouds and linear gradients.
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusEffect.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusLinearGradientBrush.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusStringFormat.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"

#include "common/RuntimeException.h"

namespace {

constexpr GdiPlus::Unit kPixels = GdiPlus::Unit::Pixel;

const MyPicture& pictureOf(const MyPicture* picture) {
  if (!picture) throw NilObjectException(QStringLiteral("MyGraphics: no picture to draw"));
  return *picture;
}

// A counted loop from `from` to `to` inclusive by `step`, downwards while
// the value stays at or above the end when the step is negative.
template <typename F>
void countedLoop(std::int64_t from, std::int64_t to, std::int64_t step, F&& body) {
  int index = 0;
  if (step >= 0) {
    for (std::int64_t v = from; v <= to; v += step) {
      body(v, index++);
      if (step == 0) break;
    }
  } else {
    for (std::int64_t v = from; v >= to; v += step) body(v, index++);
  }
}

}  // namespace

void MyGraphics::DrawPicture(bool flag, const MyPicture* picture, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                             std::int64_t sourceHeight) {
  (void)flag;  // Only the framework side of the graphics switch reads it.
  const MyPicture& pic = pictureOf(picture);
  const std::int64_t w = pic.Width();
  const std::int64_t h = pic.Height();
  const GdiPlusImageAttributes* attributes = pic.ima.get();
  if (pic.effect && width == w && height == h) {
    // Effects are placed on pixel centres: half a pixel up and left.
    const GdiPlusMatrix place(1, 0, 0, 1, static_cast<float>(static_cast<double>(x) - 0.5),
                              static_cast<float>(static_cast<double>(y) - 0.5));
    const GdiPlusRectF source(0, 0, static_cast<float>(w), static_cast<float>(h));
    DrawImageFX(&pic, &source, pic.effect.get(), kPixels, attributes, &place);
    return;
  }
  if (width == 0) {
    DrawImageI(&pic, x, y, w, h, 0, 0, w, h, kPixels, attributes);
    return;
  }
  if (sourceWidth == 0) {
    DrawImageI(&pic, x, y, width, height, 0, 0, w, h, kPixels, attributes);
    return;
  }
  DrawImageI(&pic, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, kPixels, attributes);
}

void MyGraphics::DrawPicture1(const MyPicture* picture, float x, float y, float width, float height, float sourceX,
                              float sourceY, float sourceWidth, float sourceHeight) {
  const MyPicture& pic = pictureOf(picture);
  const std::int64_t w = pic.Width();
  const std::int64_t h = pic.Height();
  if (width == 0.0F) {
    // At its own size, through its attributes (a plain draw at a point
    // would lose the opacity and colour adjustments).
    DrawImageI(&pic, static_cast<std::int64_t>(x), static_cast<std::int64_t>(y), w, h, 0, 0, w, h, kPixels,
               pic.ima.get());
    return;
  }
  const GdiPlusRectF destination(x, y, width, height);
  if (sourceWidth == 0.0F) {
    DrawImage(&pic, &destination, 0, 0, static_cast<float>(w), static_cast<float>(h), kPixels, pic.ima.get(), nullptr,
              {});
    return;
  }
  DrawImage(&pic, &destination, sourceX, sourceY, sourceWidth, sourceHeight, kPixels, pic.ima.get(), nullptr, {});
}

void MyGraphics::DrawString(const QString& text, float x, float y, float width, float height) {
  const GdiPlusRectF layout(x, y, width, height);
  const auto font = MyFont();
  const auto format = MyStringFormat();
  DrawsString(text, -1, font.get(), &layout, format.get(), MyBrush().get());
}

std::array<float, 2> MyGraphics::StringSize(const QString& text, float width, float height) {
  const GdiPlusRectF layout(0, 0, width, height);
  GdiPlusRectF box;
  const auto font = MyFont();
  const auto format = MyStringFormat();
  MeasureString(text, -1, font.get(), &layout, format.get(), &box);
  return {box.Width(), box.Height()};
}

std::unique_ptr<GdiPlusGraphicsPath> MyGraphics::roundedPath(std::int64_t x, std::int64_t y, std::int64_t width,
                                                             std::int64_t height, std::int64_t corner) {
  auto path = std::make_unique<GdiPlusGraphicsPath>(GdiPlus::FillMode::Alternate);
  const auto f = [](std::int64_t v) { return static_cast<float>(v); };
  const std::int64_t right = x + width - corner;
  const std::int64_t bottom = y + height - corner;
  path->AddArc(f(x), f(y), f(corner), f(corner), 180, 90);
  path->AddArc(f(right), f(y), f(corner), f(corner), 270, 90);
  path->AddArc(f(right), f(bottom), f(corner), f(corner), 0, 90);
  path->AddArc(f(x), f(bottom), f(corner), f(corner), 90, 90);
  path->CloseAllFigures();
  return path;
}

void MyGraphics::DrawRoundedRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                 std::int64_t corner) {
  const auto path = roundedPath(x, y, width, height, corner);
  DrawPath(path.get());
}

void MyGraphics::FillRoundedRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                 std::int64_t corner) {
  const auto path = roundedPath(x, y, width, height, corner);
  FillPath(path.get());
}

void MyGraphics::RoundedRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                             std::int64_t corner) {
  const auto path = roundedPath(x, y, width, height, corner);
  FillPath(path.get());
  DrawPath(path.get());
}

void MyGraphics::FillCloud(std::int64_t width, std::int64_t height, bool outline, std::int64_t radius) {
  const std::int64_t d = 2 * radius;
  const std::int64_t step = d - 3;
  const std::int64_t w = width;
  const std::int64_t h = height;
  GdiPlusGraphicsPath path(GdiPlus::FillMode::Alternate);
  // Circles along the four edges, each row or column alternating by one
  // pixel so the edge looks hand-drawn.
  countedLoop(radius + 2, w - d - 5, step,
              [&](std::int64_t left, int i) { path.AddEllipseI(left, i % 2 == 0 ? 2 : 1, d, d); });
  countedLoop(radius + 2, w - d - 5, step,
              [&](std::int64_t left, int i) { path.AddEllipseI(left, i % 2 == 0 ? h - d - 7 : h - d - 6, d, d); });
  countedLoop(radius, h - d - 8, step,
              [&](std::int64_t top, int i) { path.AddEllipseI(i % 2 == 0 ? w - d - 5 : w - d - 4, top, d, d); });
  countedLoop(radius, h - d - 8, step,
              [&](std::int64_t top, int i) { path.AddEllipseI(i % 2 == 0 ? 3 : 4, top, d, d); });
  // The body: one rounded figure the circles overlap.
  const auto f = [](std::int64_t v) { return static_cast<float>(v); };
  path.AddArc(7, 7, 19, 19, 180, 90);
  path.AddArc(f(w - 27), 7, 19, 19, 270, 90);
  path.AddArc(f(w - 27), f(h - 29), 19, 19, 0, 90);
  path.AddArc(7, f(h - 29), 19, 19, 90, 90);
  // The union of every figure: the bumpy contour.
  path.Outline(nullptr, 0.25F);
  FillPath(&path);
  if (outline) DrawPath(&path);
}

void MyGraphics::GradientLinear(float x1, float y1, float x2, float y2, std::uint8_t alpha1, const QColor& colour1,
                                std::uint8_t alpha2, const QColor& colour2, std::int64_t wrapMode) {
  const GdiPlusPointF start(x1, y1);
  const GdiPlusPointF end(x2, y2);
  const GdiPlusColor c1 = withAlpha(alpha1, colour1);
  const GdiPlusColor c2 = withAlpha(alpha2, colour2);
  brush = std::make_shared<GdiPlusLinearGradientBrush>(&start, &end, &c1, &c2,
                                                       static_cast<GdiPlus::WrapMode>(static_cast<int>(wrapMode)));
}
