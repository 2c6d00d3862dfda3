#pragma once
// A drawing surface over a framework picture: a current pen and brush, and
// the few shapes the owner-drawn controls paint with. Colours come as a GDI+
// style alpha byte and an opaque colour.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <memory>

class MyPicture;

class MyGraphics final {
 public:
  // GDI+ wrap modes of a gradient.
  static constexpr int WrapModeTile = 0;
  static constexpr int WrapModeTileFlipXY = 3;

  // Draws on `picture`, which must outlive the surface.
  explicit MyGraphics(QImage& picture);

  void setLineWidth(float width);
  void setAntiAlias(bool on);
  // GDI+ pixel offset mode (2 = high quality) and interpolation mode (7 =
  // high-quality bicubic); modes other than those keep the plain forms.
  void SetPixelOffsetMode(int mode);
  void SetInterpolationMode(int mode);

  // A linear gradient from (x1, y1) to (x2, y2) becomes the current brush.
  void GradientLinear(float x1, float y1, float x2, float y2, int alpha1, const QColor& colour1, int alpha2,
                      const QColor& colour2, int wrapMode);
  // A solid brush becomes the current brush.
  void FillColor(int alpha, const QColor& colour);
  // The pen's colour; the pen keeps its width.
  void LineColor(int alpha, const QColor& colour);

  void FillRect(int x, int y, int w, int h);
  // A rectangle whose corners are quarter arcs inscribed in arc × arc
  // squares: filled with the brush, then outlined with the pen.
  void RoundedRect(int x, int y, int w, int h, int arc);
  void FillRoundedRect(int x, int y, int w, int h, int arc);
  void DrawRoundedRect(int x, int y, int w, int h, int arc);
  // Draws the picture, with its opacity and brightness, into (x, y, w, h);
  // with w not 0 and sh 0 the whole picture is the source. The flag is
  // not read.
  void DrawPicture(bool flag, const MyPicture& picture, int x, int y, int w, int h, int sx, int sy, int sw, int sh);

 private:
  static QColor withAlpha(int alpha, const QColor& colour);

  QPainter mPainter;
  QPen mPen;
  QBrush mBrush;
};
