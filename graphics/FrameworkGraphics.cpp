#include "graphics/FrameworkGraphics.h"

#include "common/RuntimeException.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusGraphics.h"

#include <QFontMetricsF>
#include <QPainter>

FrameworkGraphics::FrameworkGraphics(QImage& picture) : mPicture(&picture) {
  if (picture.format() != QImage::Format_ARGB32_Premultiplied) picture.convertTo(QImage::Format_ARGB32_Premultiplied);
}

namespace {

QImage& pictureOf(const std::shared_ptr<QImage>& picture) {
  if (!picture) throw NilObjectException(QStringLiteral("FrameworkGraphics: no picture"));
  return *picture;
}

}  // namespace

FrameworkGraphics::FrameworkGraphics(std::shared_ptr<QImage> picture) : FrameworkGraphics(pictureOf(picture)) {
  mOwned = std::move(picture);
}

FrameworkGraphics::~FrameworkGraphics() {
  // The device context lives inside the graphics object that gave it; both
  // go before the bitmap over the picture's memory.
  if (mGraphics && mDeviceContext != 0) mGraphics->ReleaseHDC(mDeviceContext);
  mGraphics.reset();
  mBitmap.reset();
}

std::uintptr_t FrameworkGraphics::nativeHandle(int kind) {
  if (kind != DeviceContextHandle || mPicture->isNull()) return 0;
  if (mDeviceContext != 0) return mDeviceContext;
  // bits() detaches a shared picture now, before GDI+ takes the address.
  mBitmap = std::make_unique<GdiPlusBitmap>(mPicture->width(), mPicture->height(), mPicture->bytesPerLine(),
                                            GdiPlus::PixelFormat::Format32bppPARGB, mPicture->bits());
  if (mBitmap->Handle() == 0) return 0;
  mGraphics = std::make_unique<GdiPlusGraphics>(mBitmap.get());
  if (mGraphics->Handle() == 0) return 0;
  mDeviceContext = mGraphics->GetHDC();
  return mDeviceContext;
}

void FrameworkGraphics::FillRect(double x, double y, double width, double height) {
  if (mPicture->isNull()) return;
  QPainter painter(mPicture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(QRectF(x, y, width, height), mForeColor);
}

double FrameworkGraphics::StringWidth(const QString& text) const {
  return QFontMetricsF(mFont).horizontalAdvance(text);
}

void FrameworkGraphics::DrawPicture(const QImage& source, double x, double y, double width, double height,
                                    double sourceX, double sourceY, double sourceWidth, double sourceHeight) {
  if (mPicture->isNull() || source.isNull()) return;
  QPainter painter(mPicture);
  if (width == OwnSize) {
    painter.drawImage(QPointF(x, y), source);
    return;
  }
  painter.drawImage(QRectF(x, y, width, height), source, QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
}
