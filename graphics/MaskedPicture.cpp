#include "graphics/MaskedPicture.h"

#include <QPainter>

namespace {

// 96 dots per inch in dots per metre.
constexpr int kDotsPerMeter96 = 3780;

QImage atScreenIndependentDpi(QImage image) {
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);
  return image;
}

}  // namespace

MaskedPicture::MaskedPicture(int w, int h)
    : mPixels(atScreenIndependentDpi(QImage(qMax(w, 0), qMax(h, 0), QImage::Format_ARGB32_Premultiplied))) {
  mPixels.fill(Qt::white);
}

MaskedPicture::MaskedPicture(const QImage& pixels)
    : mPixels(atScreenIndependentDpi(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied))) {}

QImage& MaskedPicture::mask() {
  if (mMask.isNull()) {
    mMask = atScreenIndependentDpi(QImage(mPixels.size(), QImage::Format_RGB32));
    mMask.fill(Qt::black);
  }
  return mMask;
}

int MaskedPicture::maskLevel(int x, int y) const {
  if (mMask.isNull() || !mMask.valid(x, y)) return 0;
  return qGray(mMask.pixel(x, y));
}

QImage MaskedPicture::composed() const {
  if (mMask.isNull() && mTransparent != 1) return mPixels;
  QImage out = mPixels.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* maskLine = mMask.isNull() ? nullptr : reinterpret_cast<const QRgb*>(mMask.constScanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb& p = line[x];
      int alpha = qAlpha(p);
      if (maskLine) alpha = alpha * (255 - qGray(maskLine[x])) / 255;
      if (mTransparent == 1 && (p & 0xFFFFFFu) == 0xFFFFFFu) alpha = 0;
      p = qRgba(qRed(p), qGreen(p), qBlue(p), alpha);
    }
  }
  return atScreenIndependentDpi(out.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void MaskedPicture::drawAt(QPainter& g, QPointF at) const { g.drawImage(at, composed()); }

void MaskedPicture::drawInto(QPainter& g, const QRectF& target) const {
  g.drawImage(target, composed(), QRectF(0, 0, width(), height()));
}
