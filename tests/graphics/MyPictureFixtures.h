#pragma once
// Small hand-made pictures for the picture and drawing-surface tests, and
// pixel read-back that does not depend on how a picture is stored.
#include "graphics/MyPicture.h"

#include <QImage>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace MyPictureFixtures {

// A straight-ARGB framework picture of w × h in one colour.
inline QImage solid(int w, int h, QRgb argb) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(argb);
  return image;
}

// A MyPicture made from the framework picture (straight ARGB).
inline std::shared_ptr<MyPicture> pictureOf(const QImage& image) {
  return std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppARGB);
}

// The straight ARGB value of a pixel, through a surface of its own.
inline std::uint32_t argbAt(MyPicture& picture, int x, int y) {
  picture.StartRGBSurface(GdiPlus::ImageLockMode::Read);
  const std::uint32_t value = picture.surfaceStarted() ? picture.Pixel2(x, y) : 0xDEADBEEF;
  picture.EndRGBSurface();
  return value;
}

// A blank picture of the format with the given pixels set (x, y, argb).
struct Dot {
  int x;
  int y;
  std::uint32_t argb;
};
inline std::shared_ptr<MyPicture> withDots(int w, int h, std::initializer_list<Dot> dots,
                                           GdiPlus::PixelFormat format = MyPicture::PixelFormat32bppARGB) {
  auto picture = std::make_shared<MyPicture>(w, h, format);
  picture->StartRGBSurface(static_cast<GdiPlus::ImageLockMode>(3));
  for (const Dot& d : dots) picture->Pixel2(d.x, d.y, d.argb);
  picture->EndRGBSurface();
  return picture;
}

inline int alphaOf(std::uint32_t p) { return int(p >> 24); }
inline int redOf(std::uint32_t p) { return int((p >> 16) & 0xFF); }
inline int greenOf(std::uint32_t p) { return int((p >> 8) & 0xFF); }
inline int blueOf(std::uint32_t p) { return int(p & 0xFF); }

}  // namespace MyPictureFixtures
