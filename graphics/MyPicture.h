#pragma once
// The program's picture: pixels in a GDI+ pixel format, with the framework
// picture they come from or go to.
#include <QImage>

#include <memory>

class FolderItem;

class MyPicture final {
 public:
  // GDI+ pixel formats.
  static constexpr int PixelFormat24bppRGB = 137224;
  static constexpr int PixelFormat32bppRGB = 139273;
  static constexpr int PixelFormat32bppARGB = 2498570;
  static constexpr int PixelFormat32bppPARGB = 925707;

  // Loads the picture file (nothing is loaded for no file). With keepFormat
  // false the pixels become 32-bit premultiplied ARGB. A file that cannot be
  // read, or breaks the picture limits, leaves a picture of width 0.
  MyPicture(const FolderItem* file, bool keepFormat);
  // The framework picture's pixels in the given format; an unknown format
  // raises InvalidArgumentException.
  MyPicture(const QImage& picture, int pixelFormat);

  [[nodiscard]] qint64 Width() const { return mImage.width(); }
  [[nodiscard]] qint64 Height() const { return mImage.height(); }
  [[nodiscard]] int PixelFormat() const { return mPixelFormat; }
  [[nodiscard]] const QImage& Image() const { return mImage; }

  // A framework picture of the same size with these pixels, transparency
  // kept when `withAlpha`, else made opaque; a null image when the width is
  // below 1.
  [[nodiscard]] QImage RBPicture(bool withAlpha) const;

  // Colour adjustments applied whenever the picture is drawn, never to its
  // pixels: the opacity scales alpha (1 = unchanged), the brightness is added
  // to red, green and blue as a fraction of full scale (0 = unchanged).
  [[nodiscard]] float Opacity() const { return mOpacity; }
  void setOpacity(float opacity) { mOpacity = opacity; }
  [[nodiscard]] float Brightness() const { return mBrightness; }
  void setBrightness(float brightness) { mBrightness = brightness; }
  // The pixels as they are drawn: premultiplied, with the adjustments above.
  [[nodiscard]] QImage Adjusted() const;

 private:
  QImage mImage;
  int mPixelFormat = PixelFormat32bppPARGB;
  float mOpacity = 1.0F;
  float mBrightness = 0.0F;
};
