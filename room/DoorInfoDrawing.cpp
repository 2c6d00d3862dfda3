// What a spot asks the room to repaint when it changes, and the gradient
// picture it keeps for the framework-graphics painter.
#include "room/DoorInfo.h"

#include "room/PictureInfo.h"
#include "room/TheRoom.h"

#include <algorithm>
#include <array>
#include <cmath>

void DoorInfo::prepDraw(bool shapeOnly) {
  // Pictures placed in the spot's box (positions 2 to 5) follow its shape.
  if ((!shapeOnly && Clip != 1) || picPosition > 1) {
    std::shared_ptr<PictureInfo> picture;
    if (auto r = parentroom.lock()) picture = r->RETURNdoorpicINDEX(*this, state);
    PictureDrawprep(picture, false);
  }
  PolygonDrawprep(false);
  if (!shapeOnly) NameTagPrepDraw();
}

void DoorInfo::PolygonDrawprep(bool flush) {
  const bool drawn = (flags & kDrawFrame) || Clip != 0 || brush || webViewerActive || DoorVisible(type == 1);
  if (!drawn) return;
  qint64 left = 0, top = 0, width = 0, height = 0;
  polygonBounds(left, top, width, height);
  room()->paintrect(left, top, width, height, flush);
}

void DoorInfo::PictureDrawprep(const PictureInfo* picture, bool flush) {
  const DoorStateInfo* entry = getStateInfo();
  if (!entry || !picture || !picture->image) return;
  qint64 left = 0, top = 0, width = 0, height = 0;
  picBounds(left, top, width, height, picture, entry, true);
  room()->paintrect(left, top, width, height, flush);
}

void DoorInfo::NameTagPrepDraw() {
  if (!(flags & kShowName) || name.toUtf8().isEmpty()) return;
  qint64 left = 0, top = 0, width = 0, height = 0;
  nameRect(left, top, width, height, 0, 0, false);
  room()->paintrect(left, top, width, height, false);
}

void DoorInfo::BuildMacGradient(qint64 first, qint64 second, qint64 angle) {
  mMacGradientCache.reset();
  mMacGradientFirst = first;
  mMacGradientSecond = second;
  mMacGradientAngleDeg = angle;
  mMacGradientActive = true;
  qint64 minX = 0, minY = 0, maxX = 0, maxY = 0;
  if (!vertexBox(minX, minY, maxX, maxY)) return;
  const qint64 w = maxX - minX;
  const qint64 h = maxY - minY;
  if (w < 1 || h < 1) return;

  const auto channels = [](qint64 colour) {
    const quint32 c = quint32(colour);
    return std::array<int, 3>{int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
  };
  const auto c1 = channels(first);
  const auto c2 = channels(second);
  const double theta = double(angle) * 3.14159265358979 / 180.0;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const double corners[] = {0.0, double(w) * c, double(h) * s, double(w) * c + double(h) * s};
  const double lo = *std::min_element(std::begin(corners), std::end(corners));
  const double hi = *std::max_element(std::begin(corners), std::end(corners));
  const double span = std::max(hi - lo, 0.0001);

  // The straight polygon in vertex offsets, for the even-odd crossing test.
  const std::size_t n = (Points.size() - 1) / 2;
  const auto vx = [this](std::size_t k) { return double(Points[2 * k + 1]); };
  const auto vy = [this](std::size_t k) { return double(Points[2 * k + 2]); };
  const auto inside = [&](double px, double py) {
    bool in = false;
    for (std::size_t i = 0, p = n - 1; i < n; p = i++) {
      const double xi = vx(i), yi = vy(i), xp = vx(p), yp = vy(p);
      if ((yi > py) != (yp > py) && px < (xp - xi) * (py - yi) / (yp - yi) + xi) in = !in;
    }
    return in;
  };

  // Pixels outside the polygon are left fully transparent, as the mask
  // would make them.
  auto picture = std::make_shared<QImage>(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
  picture->fill(Qt::transparent);
  for (qint64 j = 0; j < h; ++j) {
    auto* row = reinterpret_cast<QRgb*>(picture->scanLine(int(j)));
    for (qint64 k = 0; k < w; ++k) {
      if (!inside(double(k + minX), double(j + minY))) continue;
      const double t = std::clamp((double(k) * c + double(j) * s - lo) / span, 0.0, 1.0);
      const auto mix = [t](int a, int b) { return a + int(std::round(double(b - a) * t)); };
      row[k] = qRgba(mix(c1[0], c2[0]), mix(c1[1], c2[1]), mix(c1[2], c2[2]), 255);
    }
  }
  mMacGradientCache = picture;
  mMacGradientOffsetX = minX;
  mMacGradientOffsetY = minY;
}

void DoorInfo::RefreshMacGradient() {
  if (mMacGradientActive) BuildMacGradient(mMacGradientFirst, mMacGradientSecond, mMacGradientAngleDeg);
}
