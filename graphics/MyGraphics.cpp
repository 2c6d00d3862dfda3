#include "graphics/MyGraphics.h"

#include "graphics/MyPicture.h"

#include <QLinearGradient>
#include <QPainterPath>

MyGraphics::MyGraphics(QImage& picture) : mPainter(&picture), mPen(Qt::black), mBrush(Qt::black) {
  mPen.setWidthF(1.0);
}

QColor MyGraphics::withAlpha(int alpha, const QColor& colour) {
  QColor c = colour.toRgb();
  c.setAlpha(qBound(0, alpha, 255));
  return c;
}

void MyGraphics::setLineWidth(float width) { mPen.setWidthF(width); }

void MyGraphics::setAntiAlias(bool on) { mPainter.setRenderHint(QPainter::Antialiasing, on); }

void MyGraphics::SetPixelOffsetMode(int mode) {
  // High quality puts pixel centres at half coordinates, which is how the
  // framework painter addresses pixels already; nothing else to switch.
  Q_UNUSED(mode);
}

void MyGraphics::SetInterpolationMode(int mode) {
  // 7 = high-quality bicubic; everything else is drawn nearest-neighbour.
  mPainter.setRenderHint(QPainter::SmoothPixmapTransform, mode == 7);
}

void MyGraphics::GradientLinear(float x1, float y1, float x2, float y2, int alpha1, const QColor& colour1, int alpha2,
                                const QColor& colour2, int wrapMode) {
  QLinearGradient gradient(x1, y1, x2, y2);
  gradient.setColorAt(0.0, withAlpha(alpha1, colour1));
  gradient.setColorAt(1.0, withAlpha(alpha2, colour2));
  gradient.setSpread(wrapMode == WrapModeTile ? QGradient::RepeatSpread : QGradient::ReflectSpread);
  mBrush = QBrush(gradient);
}

void MyGraphics::FillColor(int alpha, const QColor& colour) { mBrush = QBrush(withAlpha(alpha, colour)); }

void MyGraphics::LineColor(int alpha, const QColor& colour) { mPen.setColor(withAlpha(alpha, colour)); }

void MyGraphics::FillRect(int x, int y, int w, int h) { mPainter.fillRect(QRect(x, y, w, h), mBrush); }

namespace {

QPainterPath roundedPath(int x, int y, int w, int h, int arc) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), arc / 2.0, arc / 2.0);
  return path;
}

}  // namespace

void MyGraphics::RoundedRect(int x, int y, int w, int h, int arc) {
  FillRoundedRect(x, y, w, h, arc);
  DrawRoundedRect(x, y, w, h, arc);
}

void MyGraphics::FillRoundedRect(int x, int y, int w, int h, int arc) {
  mPainter.fillPath(roundedPath(x, y, w, h, arc), mBrush);
}

void MyGraphics::DrawRoundedRect(int x, int y, int w, int h, int arc) {
  mPainter.strokePath(roundedPath(x, y, w, h, arc), mPen);
}

void MyGraphics::DrawPicture(bool flag, const MyPicture& picture, int x, int y, int w, int h, int sx, int sy, int sw,
                             int sh) {
  Q_UNUSED(flag);
  if (picture.Width() < 1) return;
  const QImage pixels = picture.Adjusted();
  const QRect source = (w != 0 && sh == 0) ? pixels.rect() : QRect(sx, sy, sw, sh);
  mPainter.drawImage(QRect(x, y, w, h), pixels, source);
}
