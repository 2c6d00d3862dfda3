// The spot's outline as a path, its bounds and hit test, where its state
// pictures and its name lie, and the authoring edits of the outline.
#include "room/DoorInfo.h"

#include "common/RuntimeException.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusLinearGradientBrush.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPathGradientBrush.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusStringFormat.h"
#include "graphics/MyPicture.h"
#include "room/PictureInfo.h"
#include "room/TheRoom.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves away from zero, as the room rounds.
double R(double v) { return std::round(v); }

// The measurement through GDI+, on one 1 × 1 surface made on first use.
QSizeF gdiStringSize(const DoorInfo::TextSettings& s, const QString& text, float width, float height) {
  static QImage pixels(1, 1, QImage::Format_ARGB32_Premultiplied);
  static GdiPlusBitmap bitmap(1, 1, pixels.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, pixels.bits());
  static GdiPlusGraphics surface(&bitmap);
  std::int32_t style = 0;
  if (s.bold) style |= std::int32_t(GdiPlus::FontStyle::Bold);
  if (s.italic) style |= std::int32_t(GdiPlus::FontStyle::Italic);
  if (s.Underline) style |= std::int32_t(GdiPlus::FontStyle::Underline);
  if (s.Strikeout) style |= std::int32_t(GdiPlus::FontStyle::Strikeout);
  GdiPlusFont font(s.TextFont, s.TextSize, GdiPlus::FontStyle(style), std::int64_t(GdiPlus::Unit::Point), nullptr);
  auto format = GdiPlusStringFormat::GeneicDefault();
  if (format && !s.wrap) format->SetFormatFlags(GdiPlus::StringFormatFlags::NoWrap);
  const GdiPlusRectF layout(GdiPlusPointF(0, 0), GdiPlusSizeF(width, height));
  GdiPlusRectF box;
  if (surface.MeasureString(text, -1, &font, &layout, format.get(), &box) != GdiPlus::Status::Ok) return {};
  return {box.Width(), box.Height()};
}

DoorInfo::StringSizeFunction& stringSize() {
  static DoorInfo::StringSizeFunction measure;
  return measure;
}

QSizeF measure(const DoorInfo::TextSettings& s, const QString& text, float width, float height) {
  const auto& f = stringSize();
  return f ? f(s, text, width, height) : gdiStringSize(s, text, width, height);
}

}  // namespace

void DoorInfo::setStringSize(StringSizeFunction measure) { stringSize() = std::move(measure); }

bool DoorInfo::vertexBox(qint64& minX, qint64& minY, qint64& maxX, qint64& maxY) const {
  const std::size_t last = Points.size() - 1;
  if (last < 4) return false;
  minX = maxX = Points[1];
  minY = maxY = Points[2];
  for (std::size_t i = 3; i + 1 <= last; i += 2) {
    minX = std::min(minX, Points[i]);
    maxX = std::max(maxX, Points[i]);
    minY = std::min(minY, Points[i + 1]);
    maxY = std::max(maxY, Points[i + 1]);
  }
  return true;
}

void DoorInfo::doorPrep() {
  auto path = std::make_shared<GdiPlusGraphicsPath>(GdiPlus::FillMode::Alternate);
  const std::vector<std::int64_t> values(Points.begin(), Points.end());
  if (curve != 0.0F)
    path->AddClosedCurveI2(values, x, y, curve);
  else
    path->AddPolygonI2(values, x, y);
  gPath = path;
  GdiPlusRect bounds;
  gPath->GetBoundsI(&bounds, nullptr, nullptr);
  LeftEdge = bounds.X();
  TopEdge = bounds.Y();
  BottomEdge = TopEdge + bounds.Height();
  RightEdge = LeftEdge + bounds.Width();

  // Gradient brushes are bound to the outline, so they follow it.
  if (auto old = std::dynamic_pointer_cast<GdiPlusPathGradientBrush>(brush)) {
    auto fresh = std::make_shared<GdiPlusPathGradientBrush>(gPath.get());
    fresh->SetCenterColor(std::int64_t(old->GetCenterColor()));
    if (extendedGradientInfo != 0) {
      const GdiPlusPointF centre{float(x), float(y)};
      fresh->SetCenterPoint(&centre);
    }
    GdiPlusBrush::ColorArray colours;
    std::int64_t count = old->GetSurroundColorCount();
    if (count > 0 && old->GetSurroundColors(colours, count) == GdiPlus::Status::Ok)
      fresh->SetSurroundColors(colours, count);
    brush = fresh;
  } else if (auto linear = std::dynamic_pointer_cast<GdiPlusLinearGradientBrush>(brush)) {
    GdiPlusBrush::ColorArray colours;
    linear->GetLinearColors(colours);
    const GdiPlusColor first = colours.size() > 0 && colours[0] ? *colours[0] : GdiPlusColor();
    const GdiPlusColor second = colours.size() > 1 && colours[1] ? *colours[1] : GdiPlusColor();
    brush = std::make_shared<GdiPlusLinearGradientBrush>(&bounds, &first, &second, float(extendedGradientInfo), false);
  }
}

bool DoorInfo::IsWithin(qint64 px, qint64 py) const {
  // The integer box test rejects most points before the path's own test.
  qint64 minX = 0, minY = 0, maxX = 0, maxY = 0;
  if (vertexBox(minX, minY, maxX, maxY)) {
    const qint64 dx = px - x;
    const qint64 dy = py - y;
    if (dx < minX || dx > maxX || dy < minY || dy > maxY) return false;
  }
  if (!gPath) return false;
  return gPath->IsVisibleI(std::int32_t(px), std::int32_t(py), nullptr);
}

void DoorInfo::polygonBounds(qint64& left, qint64& top, qint64& width, qint64& height) const {
  if (!gPath) throw NilObjectException(QStringLiteral("the spot's outline is not built"));
  const qint64 pad = borderSize / 2 + 1;
  GdiPlusRect bounds;
  gPath->GetBoundsI(&bounds, nullptr, nullptr);
  left = bounds.X() - pad;
  top = bounds.Y() - pad;
  width = bounds.Width() + 2 * pad;
  height = bounds.Height() + 2 * pad;
}

void DoorInfo::calculateRotate(qint64& width, qint64& height, const DoorStateInfo& stateInfo) const {
  GdiPlusGraphicsPath path;
  const GdiPlusRect rect(0, 0, width, height);
  path.AddRectangleI(&rect);
  path.Transform(stateInfo.aMatrix.get());
  GdiPlusRect bounds;
  path.GetBoundsI(&bounds, nullptr, nullptr);
  width = bounds.Width();
  height = bounds.Height();
}

void DoorInfo::picBounds(qint64& left, qint64& top, qint64& width, qint64& height, const PictureInfo* picture,
                         const DoorStateInfo* stateInfo, bool withRotation) const {
  if (!picture || !picture->image || !stateInfo)
    throw NilObjectException(QStringLiteral("the spot picture or its state is missing"));
  qint64 pw = picture->image->Width();
  qint64 ph = picture->image->Height();
  const bool rotated = withRotation && stateInfo->aMatrix;
  if (rotated) calculateRotate(pw, ph, *stateInfo);
  const qint64 bw = RightEdge - LeftEdge - 1;
  const qint64 bh = BottomEdge - TopEdge - 1;
  switch (picPosition) {
    case 1:
      left = x + stateInfo->picX;
      top = y + stateInfo->picY;
      width = pw;
      height = ph;
      break;
    case 2:
    case 3:
      if (rotated) {
        qint64 w = bw, h = bh;
        calculateRotate(w, h, *stateInfo);
        left = LeftEdge - (w - bw) / 2;
        top = TopEdge - (h - bh) / 2;
        width = w;
        height = h;
      } else {
        left = LeftEdge;
        top = TopEdge;
        width = bw;
        height = bh;
      }
      break;
    case 4:
    case 5: {
      // A picture of no size has no proportions to keep: it fills the box.
      qint64 h = pw != 0 ? qint64(double(bw * ph) / double(pw)) : bh;
      qint64 w = bw;
      if (bh < h) {
        w = ph != 0 ? qint64(double(bh * pw) / double(ph)) : bw;
        h = bh;
      }
      width = w;
      height = h;
      left = LeftEdge + (bw - w) / 2;
      top = TopEdge + (bh - h) / 2;
      break;
    }
    default:
      width = pw;
      height = ph;
      left = x + stateInfo->picX - pw / 2;
      top = y + stateInfo->picY - ph / 2;
      break;
  }
}

void DoorInfo::nameRect(qint64& left, qint64& top, qint64& width, qint64& height, qint64 boxWidth, qint64 boxHeight,
                        bool padded) const {
  if (parentroom.expired()) return;
  TextSettings s;
  if (!fontName.isEmpty()) {
    s.TextFont = fontName;
    s.italic = fontItalic;
    s.Underline = fontUnderline;
    s.bold = fontBold;
    s.wrap = true;
    s.Strikeout = fontStrikeout;
    s.TextSize = float(fontSize);
    s.center = fontCenter;
    s.fillColor = quint32(fontColor);
    double L = double(RightEdge - LeftEdge);
    double K = double(BottomEdge - TopEdge);
    if (padded) {
      L -= double(fontPad);
      K -= double(fontPad);
    }
    if (boxWidth != 0) L = double(boxWidth);
    if (boxHeight != 0) K = double(boxHeight);
    const QSizeF size = measure(s, name, float(L), float(K));
    const float mw = float(size.width());
    const float mh = float(size.height());
    const qint64 tw = qint64(mw);
    const qint64 th = qint64(mh);
    if (padded) {
      left = LeftEdge + qint64(R((L - double(tw)) / 2.0 + double(fontPad) / 2.0)) - 1;
      top = TopEdge + qint64(R((K - double(th)) / 2.0 + double(fontPad) / 2.0)) - 1;
      width = qint64(double(mw) + 2.0);
      height = qint64(double(mh) + 2.0);
    } else {
      left = LeftEdge + qint64(R((L - double(tw)) / 2.0));
      top = TopEdge + qint64(R((K - double(th)) / 2.0));
      width = qint64(mw);
      height = qint64(mh);
    }
    return;
  }
  // The plain tag hangs from the spot's place, centred on it.
  s.wrap = false;
  s.center = 1;
  s.TextFont = QStringLiteral("Arial");
  s.TextSize = 11.0F;
  const QSizeF size = measure(s, name, 0.0F, 0.0F);
  const qint64 tw = qint64(float(size.width()));
  const qint64 th = qint64(float(size.height()));
  left = x - tw / 2 - 1;
  top = y - 1;
  width = tw + 5;
  height = th + 3;
}

void DoorInfo::ReCenterDoor() {
  const std::size_t n = Points.size() - 1;
  const std::size_t vertices = n / 2;
  if (vertices == 0) {
    doorPrep();  // no vertices: the place stays where it is
    return;
  }
  qint64 sumX = 0;
  qint64 sumY = 0;
  for (std::size_t i = 1; i + 1 <= n; i += 2) {
    Points[i] += x;
    Points[i + 1] += y;
    sumX += Points[i];
    sumY += Points[i + 1];
  }
  x = qint64(double(sumX) / double(vertices));
  y = qint64(double(sumY) / double(vertices));
  for (std::size_t i = 1; i + 1 <= n; i += 2) {
    Points[i] -= x;
    Points[i + 1] -= y;
  }
  doorPrep();
}

void DoorInfo::Rotate(double degrees) {
  const qint64 cx = qint64(double(RightEdge + LeftEdge) / 2.0);
  const qint64 cy = qint64(double(BottomEdge + TopEdge) / 2.0);
  const double ox = double(cx - x);
  const double oy = double(cy - y);
  const double angle = degrees * 0.017453292519943295;
  const std::size_t vertices = (Points.size() - 1) / 2;
  // Each turn truncates the vertices toward zero, as the saved outline that
  // other clients see does; repeated turns accumulate it.
  for (std::size_t k = 1; k <= vertices; ++k) {
    qint64& px = Points[2 * k - 1];
    qint64& py = Points[2 * k];
    const double dx = double(px) - ox;
    const double dy = double(py) - oy;
    const double r = std::sqrt(dy * dy + dx * dx);
    if (r == 0.0) continue;
    double a = std::acos(dx / r);
    if (double(py) < oy) a = -a;
    const double turned = angle + a;
    px = qint64(ox + std::cos(turned) * r);
    py = qint64(oy + std::sin(turned) * r);
  }
}
