#pragma once
// The framework's picture as owner-drawn controls use it: pixels, an optional
// mask and a transparency mode, kept apart so that either can be redrawn
// without touching the other.
//
// The mask is a grey picture of the same size: grey level g makes the pixel
// at that place (255 − g) / 255 opaque, so black shows the pixel and white
// hides it. A picture has no mask until one is asked for; a new mask is black
// all over. With transparency mode 1 pure white pixels are left out when the
// picture is drawn. Pictures that draw text do so at 96 dots per inch, so
// sizes in points do not depend on the screen.
#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

class MaskedPicture final {
 public:
  // A new 32-bit picture of w × h, white and opaque, without a mask.
  MaskedPicture(int w, int h);
  // A picture with the given pixels (their own transparency kept), without a
  // mask.
  explicit MaskedPicture(const QImage& pixels);

  [[nodiscard]] int width() const { return mPixels.width(); }
  [[nodiscard]] int height() const { return mPixels.height(); }

  // The pixels, to draw on (premultiplied ARGB at 96 dpi).
  [[nodiscard]] QImage& pixels() { return mPixels; }
  [[nodiscard]] const QImage& pixels() const { return mPixels; }

  [[nodiscard]] bool hasMask() const { return !mMask.isNull(); }
  // The mask, to draw on; made black (opaque) on first request.
  QImage& mask();
  // Grey level of the mask at a point; 0 when there is no mask.
  [[nodiscard]] int maskLevel(int x, int y) const;

  [[nodiscard]] int transparent() const { return mTransparent; }
  void setTransparent(int mode) { mTransparent = mode; }

  // What drawing the picture shows: the pixels with the mask and the
  // transparency mode applied.
  [[nodiscard]] QImage composed() const;

  // Draws the picture at its own size with its top-left corner at `at`.
  void drawAt(QPainter& g, QPointF at) const;
  // Draws all of the picture scaled into `target`.
  void drawInto(QPainter& g, const QRectF& target) const;

 private:
  QImage mPixels;
  QImage mMask;
  int mTransparent = 0;
};
