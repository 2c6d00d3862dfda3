#include "graphics/MyPicture.h"

#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "graphics/PictureReader.h"

namespace {

QImage::Format qtFormat(int pixelFormat) {
  switch (pixelFormat) {
    case MyPicture::PixelFormat24bppRGB: return QImage::Format_RGB888;
    case MyPicture::PixelFormat32bppRGB: return QImage::Format_RGB32;
    case MyPicture::PixelFormat32bppARGB: return QImage::Format_ARGB32;
    case MyPicture::PixelFormat32bppPARGB: return QImage::Format_ARGB32_Premultiplied;
    default: return QImage::Format_Invalid;
  }
}

int pixelFormatOf(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB888: return MyPicture::PixelFormat24bppRGB;
    case QImage::Format_RGB32: return MyPicture::PixelFormat32bppRGB;
    case QImage::Format_ARGB32: return MyPicture::PixelFormat32bppARGB;
    default: return MyPicture::PixelFormat32bppPARGB;
  }
}

}  // namespace

MyPicture::MyPicture(const FolderItem* file, bool keepFormat) {
  if (!file) return;
  QImage image = PictureReader::read(file->NativePath());
  if (image.isNull()) return;
  const int loaded = pixelFormatOf(image.format());
  // The formats without a GDI+ twin (indexed, 16-bit, ...) become PARGB.
  if (!keepFormat || qtFormat(loaded) != image.format()) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    mPixelFormat = PixelFormat32bppPARGB;
  } else {
    mPixelFormat = loaded;
  }
  mImage = std::move(image);
}

MyPicture::MyPicture(const QImage& picture, int pixelFormat) : mPixelFormat(pixelFormat) {
  const QImage::Format format = qtFormat(pixelFormat);
  if (format == QImage::Format_Invalid)
    throw InvalidArgumentException(QStringLiteral("Unsupported pixel format %1").arg(pixelFormat));
  mImage = picture.convertToFormat(format);
}

QImage MyPicture::RBPicture(bool withAlpha) const {
  if (Width() < 1) return {};
  return mImage.convertToFormat(withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage MyPicture::Adjusted() const {
  QImage out = mImage.convertToFormat(QImage::Format_ARGB32);
  if (mOpacity == 1.0F && mBrightness == 0.0F) return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int add = qRound(mBrightness * 255.0F);
  const auto channel = [add](int c) { return qBound(0, c + add, 255); };
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = row[x];
      const int a = qBound(0, qRound(static_cast<float>(qAlpha(p)) * mOpacity), 255);
      row[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), a);
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
