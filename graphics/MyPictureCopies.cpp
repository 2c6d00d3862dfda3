// Copies with the adjustments baked in, framework pictures and PNG data.
#include "graphics/FrameworkGraphics.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"

#include <QBuffer>

#include <cstring>

std::shared_ptr<MyPicture> MyPicture::MakeCopy(float opacity, GdiPlus::PixelFormat format) {
  auto copy = std::make_shared<MyPicture>(mWidth, mHeight, format);
  const float saved = Opacity();
  if (opacity != opacityValue) Opacity(opacity);
  copy->Graphics()->DrawPicture(true, this, 0, 0, 0, 0, 0, 0, 0, 0);
  Opacity(saved);
  return copy;
}

namespace {

// The pixels of a started surface as a straight-ARGB framework picture.
QImage framePixels(const unsigned char* pixels, std::int32_t stride, std::int64_t width, std::int64_t height) {
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
  if (image.isNull()) return image;
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(image.scanLine(y), pixels + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(width) * 4);
  return image;
}

}  // namespace

QByteArray MyPicture::toPngData() {
  if (mWidth <= 0 || mHeight <= 0) return {};
  const QImage image = RBPicture(false);
  if (image.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
  return png;
}

QImage MyPicture::RBPicture(bool /*useMask*/) {
  if (mWidth < 1) return {};
  // The pixels are copied straight into the framework picture: the same
  // result as a PNG encode and decode (PNG is lossless), without either.
  StartRGBSurface(GdiPlus::ImageLockMode::Read);
  if (PixelData) {
    QImage image = framePixels(PixelData, bmd.Stride, mWidth, mHeight);
    EndRGBSurface();
    return image;
  }
  // No surface: the picture drawn over an opaque black framework picture.
  QImage image(static_cast<int>(mWidth), static_cast<int>(mHeight), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::black);
  {
    FrameworkGraphics context(image);
    MyGraphics surface(&context);
    surface.DrawPicture(true, this, 0, 0, 0, 0, 0, 0, 0, 0);
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}
