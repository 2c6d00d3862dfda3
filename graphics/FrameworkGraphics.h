#pragma once
// The framework's graphics context over a picture (a premultiplied QImage):
// what the drawing surfaces ask of it. Its device-context handle is a GDI+
// graphics object over the picture's own memory, so GDI+ and QPainter draw
// on the same pixels without a copy.
//
// The picture must outlive the context and must not be copied (shallowly)
// while the context lives: a write through a shared copy would detach the
// QImage and leave GDI+ drawing into the old memory.
#include <QColor>
#include <QFont>
#include <QImage>

#include <cstdint>
#include <memory>

class GdiPlusBitmap;
class GdiPlusGraphics;

class FrameworkGraphics final {
 public:
  // Handle kinds of nativeHandle.
  static constexpr int DeviceContextHandle = 1;
  // The picture-drawing size that stands for "the picture's own size".
  static constexpr double OwnSize = -10000;

  // A picture of any other format is converted to premultiplied ARGB in
  // place first.
  explicit FrameworkGraphics(QImage& picture);
  // The same over a shared picture, kept alive as long as the context.
  explicit FrameworkGraphics(std::shared_ptr<QImage> picture);
  ~FrameworkGraphics();
  FrameworkGraphics(const FrameworkGraphics&) = delete;
  FrameworkGraphics& operator=(const FrameworkGraphics&) = delete;

  // Kind 1: a device context over the picture's pixels, made on first
  // request and valid while this context lives; 0 for other kinds or when
  // GDI+ gives none.
  [[nodiscard]] std::uintptr_t nativeHandle(int kind);

  [[nodiscard]] QImage& picture() { return *mPicture; }
  [[nodiscard]] int Width() const { return mPicture->width(); }
  [[nodiscard]] int Height() const { return mPicture->height(); }

  // The colour of later fills.
  [[nodiscard]] QColor ForeColor() const { return mForeColor; }
  void ForeColor(const QColor& colour) { mForeColor = colour; }
  [[nodiscard]] const QFont& TextFont() const { return mFont; }
  void TextFont(const QFont& font) { mFont = font; }

  // Fills the rectangle with the fore colour, replacing what was there.
  void FillRect(double x, double y, double width, double height);
  // Width of the text in the current font.
  [[nodiscard]] double StringWidth(const QString& text) const;
  // Draws the source rectangle of `source` scaled into the destination;
  // OwnSize as the destination width draws the whole picture at its own
  // size at (x, y).
  void DrawPicture(const QImage& source, double x, double y, double width, double height, double sourceX,
                   double sourceY, double sourceWidth, double sourceHeight);

 private:
  std::shared_ptr<QImage> mOwned;
  QImage* mPicture;
  QColor mForeColor = Qt::black;
  QFont mFont;
  std::unique_ptr<GdiPlusBitmap> mBitmap;
  std::unique_ptr<GdiPlusGraphics> mGraphics;
  std::uintptr_t mDeviceContext = 0;
};
