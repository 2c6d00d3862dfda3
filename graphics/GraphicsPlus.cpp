#include "graphics/GraphicsPlus.h"

#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "graphics/PicturePlus.h"

namespace {

[[noreturn]] void missingSide(const char* what) {
  throw NilObjectException(QStringLiteral("GraphicsPlus: no %1").arg(QLatin1String(what)));
}

}  // namespace

void GraphicsPlus::Antialias(bool on) {
  if (gdi) return;
  if (!gdiplus) missingSide("drawing surface");
  gdiplus->AntiAlias(on);
}

void GraphicsPlus::ForeColor(const QColor& colour) {
  if (gdi) {
    gdi->ForeColor(colour);
    return;
  }
  if (!gdiplus) missingSide("drawing surface");
  gdiplus->FillColor(255, colour);
}

void GraphicsPlus::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  if (gdi) {
    gdi->FillRect(static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                  static_cast<double>(height));
    return;
  }
  if (!gdiplus) missingSide("drawing surface");
  gdiplus->FillRect(x, y, width, height);
}

void GraphicsPlus::DrawPicture(bool flag, const PicturePlus* source, std::int64_t x, std::int64_t y, std::int64_t width,
                               std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                               std::int64_t sourceWidth, std::int64_t sourceHeight) {
  if (!source) missingSide("source picture");
  if (source->Type()) {
    if (!gdi) missingSide("framework graphics context");
    const QImage& picture = *source->AsFramework();
    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    if (width == 0)
      gdi->DrawPicture(picture, d(x), d(y), FrameworkGraphics::OwnSize, FrameworkGraphics::OwnSize, 0, 0,
                       FrameworkGraphics::OwnSize, FrameworkGraphics::OwnSize);
    else
      gdi->DrawPicture(picture, d(x), d(y), d(width), d(height), d(sourceX), d(sourceY), d(sourceWidth),
                       d(sourceHeight));
    return;
  }
  if (!source->AsMyPicture()) missingSide("source picture");
  if (!gdiplus) missingSide("drawing surface");
  gdiplus->DrawPicture(flag, source->AsMyPicture().get(), x, y, width, height, sourceX, sourceY, sourceWidth,
                       sourceHeight);
}
