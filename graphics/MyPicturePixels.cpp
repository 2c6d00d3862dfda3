// Pixel access: the locked surface and the accessors that read and write
// it by offset (or, without a surface, one platform call per pixel).
#include "graphics/GdiPlusRect.h"
#include "graphics/MyPicture.h"

#include <cstring>

namespace {

std::uint32_t readWord(const unsigned char* at) {
  std::uint32_t value = 0;
  std::memcpy(&value, at, 4);
  return value;
}

void writeWord(unsigned char* at, std::uint32_t value) { std::memcpy(at, &value, 4); }

}  // namespace

std::size_t MyPicture::pixelOffset(std::int64_t x, std::int64_t y) const {
  // Staying inside is the caller's duty (each caller checks first); debug
  // builds catch a caller that does not.
  Q_ASSERT(x >= 0 && x < mWidth && y >= 0 && y < mHeight);
  Q_ASSERT(bmd.Stride == mWidth * 4);
  return static_cast<std::size_t>(x * 4 + y * bmd.Stride);
}

void MyPicture::StartRGBSurface(GdiPlus::ImageLockMode mode) {
  const GdiPlusRect rect(0, 0, mWidth, mHeight);
  if (LockBits(&rect, mode, PixelFormat32bppARGB, &bmd) != GdiPlus::Status::Ok || bmd.Scan0 == 0) return;
  PixelData = reinterpret_cast<unsigned char*>(static_cast<std::uintptr_t>(bmd.Scan0));
}

void MyPicture::EndRGBSurface() {
  if (PixelData) UnlockBits(&bmd);
  PixelData = nullptr;
}

MyColor& MyPicture::Pixel(std::int64_t x, std::int64_t y) {
  if (!acolor) acolor = std::make_shared<MyColor>();
  if (PixelData)
    acolor->SetValue(readWord(PixelData + pixelOffset(x, y)));
  else
    GetPixel(x, y, acolor.get());
  return *acolor;
}

void MyPicture::Pixel(std::int64_t x, std::int64_t y, const MyColor* colour) {
  if (!PixelData) {
    SetPixel(x, y, colour);
    return;
  }
  if (colour) writeWord(PixelData + pixelOffset(x, y), colour->GetValue());
}

std::uint32_t MyPicture::Pixel2(std::int64_t x, std::int64_t y) {
  if (PixelData) return readWord(PixelData + pixelOffset(x, y));
  GdiPlusColor colour(0U);
  GetPixel(x, y, &colour);
  return colour.GetValue();
}

void MyPicture::Pixel2(std::int64_t x, std::int64_t y, std::uint32_t argb) {
  if (PixelData) {
    writeWord(PixelData + pixelOffset(x, y), argb);
    return;
  }
  const GdiPlusColor colour(argb);
  SetPixel(x, y, &colour);
}

QByteArray MyPicture::GetRawPixels() {
  if (PixelData) return {};
  const GdiPlus::PixelFormat format = GetPixelFormat();
  GdiPlus::BitmapData data;
  const GdiPlusRect rect(0, 0, mWidth, mHeight);
  if (LockBits(&rect, GdiPlus::ImageLockMode::Read, format, &data) != GdiPlus::Status::Ok) return {};
  QByteArray bytes;
  if (data.Scan0 != 0 && data.Stride > 0)
    bytes = QByteArray(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(data.Scan0)),
                       static_cast<qsizetype>(mHeight) * data.Stride);
  UnlockBits(&data);
  return bytes;
}

bool MyPicture::HasTransparency() {
  StartRGBSurface(GdiPlus::ImageLockMode::Read);
  bool found = false;
  if (PixelData) {
    const std::size_t pixels = static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight);
    for (std::size_t i = 0; i < pixels && !found; ++i) found = PixelData[i * 4 + 3] < 255;
  }
  EndRGBSurface();
  return found;
}

bool MyPicture::hitTest(std::int64_t x, std::int64_t y) const {
  if (!PixelData || x < 0 || x >= mWidth || y < 0 || y >= mHeight) return false;
  // Content is told by the alpha byte, as every other operation does.
  return PixelData[pixelOffset(x, y) + 3] != 0;
}

std::int64_t MyPicture::bilerpCh(std::int64_t c00, std::int64_t c10, std::int64_t c01, std::int64_t c11, double fx,
                                 double fy) {
  const double top = static_cast<double>(c00) + static_cast<double>(c10 - c00) * fx;
  const double bottom = static_cast<double>(c01) + static_cast<double>(c11 - c01) * fx;
  const auto v = static_cast<std::int64_t>(top + (bottom - top) * fy + 0.5);
  return std::clamp<std::int64_t>(v, 0, 255);
}
