#include "props/PropInfo.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// The picture in straight ARGB with `change` applied to every pixel, then
// premultiplied for drawing.
template <typename Change>
std::shared_ptr<QImage> adjusted(const QImage* source, Change change) {
  if (!source || source->width() < 1 || source->height() < 1) return nullptr;
  QImage out = source->convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) row[x] = change(row[x]);
  }
  return std::make_shared<QImage>(out.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

int clampByte(double v) { return int(std::clamp(v, 0.0, 255.0)); }

}  // namespace

std::shared_ptr<QImage> PropInfo::BuildDimmedPicture(const QImage* source, float factor) {
  const double f = std::clamp(double(factor), 0.0, 1.0);
  return adjusted(source, [f](QRgb p) {
    // The framework counts transparency t (255 = clear): t + (255 - t)(1 - f)
    // leaves an opacity of (255 - t) × f.
    return qRgba(qRed(p), qGreen(p), qBlue(p), clampByte(qAlpha(p) * f));
  });
}

std::shared_ptr<QImage> PropInfo::BuildBrightenedPicture(const QImage* source, float brightness) {
  const double add = double(brightness) * 255.0;
  return adjusted(source, [add](QRgb p) {
    return qRgba(clampByte(qRed(p) + add), clampByte(qGreen(p) + add), clampByte(qBlue(p) + add), qAlpha(p));
  });
}
