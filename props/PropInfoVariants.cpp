// Dimmed and brightened copies of framework pictures, pixel by pixel:
// dimming scales the opacity and keeps the colours, brightening lifts the
// colours and keeps the opacity.
#include "props/PropInfo.h"

#include <algorithm>

namespace {

// A straight-alpha copy to read from, or a null image.
QImage straight(const QImage& picture) {
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return {};
  return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage PropInfo::BuildDimmedPicture(const QImage& picture, float amount) {
  const QImage source = straight(picture);
  if (source.isNull()) return {};
  const float k = 1.0F - std::clamp(amount, 0.0F, 1.0F);
  QImage out(source.size(), QImage::Format_ARGB32);
  if (out.isNull()) return {};
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      // Transparency T = 255 - alpha grows toward 255 by the share k.
      const int t = 255 - qAlpha(in[x]);
      const int dimmed = std::clamp(int(t + (255 - t) * double(k)), 0, 255);
      row[x] = qRgba(qRed(in[x]), qGreen(in[x]), qBlue(in[x]), 255 - dimmed);
    }
  }
  return out;
}

QImage PropInfo::BuildBrightenedPicture(const QImage& picture, float amount) {
  const QImage source = straight(picture);
  if (source.isNull()) return {};
  const int c = int(double(amount) * 255);
  if (c == 0) return picture;
  QImage out(source.size(), QImage::Format_ARGB32);
  if (out.isNull()) return {};
  const auto lift = [c](int v) { return std::clamp(v + c, 0, 255); };
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < source.width(); ++x)
      row[x] = qRgba(lift(qRed(in[x])), lift(qGreen(in[x])), lift(qBlue(in[x])), qAlpha(in[x]));
  }
  return out;
}

namespace {

// A premultiplied copy for drawing, or none for a null picture.
std::shared_ptr<QImage> forDrawing(const QImage& picture) {
  if (picture.isNull()) return nullptr;
  return std::make_shared<QImage>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

std::shared_ptr<QImage> PropInfo::BuildDimmedPicture(const QImage* source, float factor) {
  return source ? forDrawing(BuildDimmedPicture(*source, factor)) : nullptr;
}

std::shared_ptr<QImage> PropInfo::BuildBrightenedPicture(const QImage* source, float brightness) {
  return source ? forDrawing(BuildBrightenedPicture(*source, brightness)) : nullptr;
}
