// The prop image encodings (8-bit palette runs, 20-bit, S20-bit and 32-bit)
// and the Vivivu palette methods.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/MyPicture.h"
#include "graphics/PropMPalette.h"

#include <cmath>
#include <cstring>

namespace {

// Classic props are 44 × 44.
constexpr int kPropSide = 44;
constexpr int kPairBytes = kPropSide * (kPropSide / 2) * 5;

// A channel narrowed to `levels` + 1 steps, rounded to the nearest.
std::uint64_t quantise(int value, int levels) {
  return static_cast<std::uint64_t>(std::lround(value * (static_cast<double>(levels) / 255.0)));
}

// One pixel's 20 bits: R6 G6 B6 A2, or R5 G5 B5 A5.
std::uint64_t packPixel(std::uint32_t argb, bool s20) {
  const int a = static_cast<int>(argb >> 24);
  const int r = static_cast<int>((argb >> 16) & 0xFF);
  const int g = static_cast<int>((argb >> 8) & 0xFF);
  const int b = static_cast<int>(argb & 0xFF);
  if (s20) return quantise(r, 31) << 15 | quantise(g, 31) << 10 | quantise(b, 31) << 5 | quantise(a, 31);
  return quantise(r, 63) << 14 | quantise(g, 63) << 8 | quantise(b, 63) << 2 | quantise(a, 3);
}

// The palette, opened when empty: an encode never runs on an empty table
// (which would turn every colour into index 0, white).
const std::vector<MyColor>& palette() {
  PropM::VivivuClutOpen();
  if (PropM::palcolor.empty()) throw OutOfBoundsException(QStringLiteral("MyPicture: the Vivivu palette is empty"));
  return PropM::palcolor;
}

}  // namespace

std::uint32_t MyPicture::encoderPixel(std::int64_t x, std::int64_t y) const {
  if (x >= mWidth || y >= mHeight) return 0;
  std::uint32_t value = 0;
  std::memcpy(&value, PixelData + pixelOffset(x, y), 4);
  return value;
}

int MyPicture::nearest8bitindex(const MyColor& colour) {
  if (colour.GetAlpha() == 0) return -1;
  const std::vector<MyColor>& table = palette();
  int bestDistance = 99999999;
  int best = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int dr = table[i].GetRed() - colour.GetRed();
    const int dg = table[i].GetGreen() - colour.GetGreen();
    const int db = table[i].GetBlue() - colour.GetBlue();
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = static_cast<int>(i);
      if (distance == 0) break;
      bestDistance = distance;
    }
  }
  return best;
}

MyColor MyPicture::nearest8bitcolor(const MyColor& colour) {
  // Alpha plays no part in the search: ask as if opaque.
  const MyColor opaque(std::uint8_t{255}, colour.GetRed(), colour.GetGreen(), colour.GetBlue());
  return palette().at(static_cast<std::size_t>(nearest8bitindex(opaque)));
}

QByteArray MyPicture::propencode8BIT() {
  (void)palette();
  StartRGBSurface(GdiPlus::ImageLockMode::Read);
  if (!PixelData) return {};
  QByteArray out;
  for (int y = 0; y < kPropSide; ++y) {
    QByteArray pending;
    int skip = 0;
    int count = 0;
    const auto flush = [&] {
      out.append(static_cast<char>(skip * 16 + count));
      out.append(pending);
      pending.clear();
    };
    for (int x = 0; x < kPropSide; ++x) {
      const int index = nearest8bitindex(MyColor(encoderPixel(x, y)));
      if (index < 0) {
        if (count == 0 && skip < 15) {
          ++skip;
        } else if (count > 0) {
          flush();
          skip = 1;
          count = 0;
        }
      } else if (count < 15) {
        pending.append(static_cast<char>(index));
        ++count;
      }
      if (count > 14 || skip > 14 || x == kPropSide - 1) {
        flush();
        skip = 0;
        count = 0;
      }
    }
  }
  EndRGBSurface();
  return out;
}

QByteArray MyPicture::encodePairs(bool s20) {
  StartRGBSurface(GdiPlus::ImageLockMode::Read);
  if (!PixelData) return {};
  QByteArray out(kPairBytes, '\0');
  auto* at = reinterpret_cast<unsigned char*>(out.data());
  for (int y = 0; y < kPropSide; ++y)
    for (int x = 0; x < kPropSide; x += 2) {
      const std::uint64_t pair = packPixel(encoderPixel(x, y), s20) << 20 | packPixel(encoderPixel(x + 1, y), s20);
      for (int shift = 32; shift >= 0; shift -= 8) *at++ = static_cast<unsigned char>(pair >> shift);
    }
  EndRGBSurface();
  return out;
}

QByteArray MyPicture::propencode20BIT() { return encodePairs(false); }

QByteArray MyPicture::propencodeS20BIT() { return encodePairs(true); }

QByteArray MyPicture::propencode32BIT() {
  GdiPlus::BitmapData data;
  const GdiPlusRect rect(0, 0, mWidth, mHeight);
  if (LockBits(&rect, GdiPlus::ImageLockMode::Read, PixelFormat32bppARGB, &data) != GdiPlus::Status::Ok) return {};
  QByteArray out;
  if (data.Scan0 != 0 && data.Stride == mWidth * 4)
    out = QByteArray(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(data.Scan0)),
                     static_cast<qsizetype>(mHeight) * data.Stride);
  UnlockBits(&data);
  // Blue, green, red, alpha in memory; red first in the prop.
  for (qsizetype i = 0; i + 3 < out.size(); i += 4) std::swap(out[i], out[i + 2]);
  return out;
}

void MyPicture::VivivuPalette() {
  (void)palette();
  // A write lock: premultiplied pictures keep the snapped colours too.
  StartRGBSurface(static_cast<GdiPlus::ImageLockMode>(3));
  if (!PixelData) return;
  const std::size_t pixels = static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight);
  for (std::size_t i = 0; i < pixels; ++i) {
    unsigned char* at = PixelData + i * 4;
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    const MyColor colour(value);
    const std::uint32_t snapped = colour.GetAlpha() == 0 ? 0U : nearest8bitcolor(colour).GetValue();
    std::memcpy(at, &snapped, 4);
  }
  EndRGBSurface();
}

std::shared_ptr<MyColor> MyPicture::GetPaletteIndexColor(std::int64_t index) {
  if (index < 0) return nullptr;
  const std::int64_t size = GetPaletteSize();
  const std::int64_t position = index * 4 + 8;
  if (size <= 0 || size < position + 4) return nullptr;
  QByteArray block(static_cast<qsizetype>(size), '\0');
  if (GetPalette(&block, size) != GdiPlus::Status::Ok) return nullptr;
  // A picture without colour table may still answer a palette block of no
  // entries.
  std::uint32_t entries = 0;
  std::memcpy(&entries, block.constData() + 4, 4);
  if (index >= entries) return nullptr;
  std::uint32_t value = 0;
  std::memcpy(&value, block.constData() + position, 4);
  return std::make_shared<MyColor>(value);
}
