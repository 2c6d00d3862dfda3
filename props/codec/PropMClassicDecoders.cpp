// The decoders of the classic 44 x 44 pixel encodings. Every one writes a
// pixel only inside the 44 x 44 grid, whatever the data holds, so malformed
// prop data can cost a wrong picture but never a write outside the buffer.
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"

#include <array>

namespace PropM {

namespace {

constexpr int kRowBytes = kPropSide * 4;

// One pixel in the memory order of straight 32-bit ARGB.
void putPixel(char* p, int red, int green, int blue, int alpha) {
  p[0] = char(blue);
  p[1] = char(green);
  p[2] = char(red);
  p[3] = char(alpha);
}

// A stored alpha of a ghost prop shows at half its strength.
int ghostAlpha(int alpha, std::uint8_t ghost) { return ghost > 1 ? alpha * 128 / 255 : alpha; }

// Widens an n-bit field to 0..255, rounding down.
int widen(std::uint64_t value, int maximum) { return int(value) * 255 / maximum; }

}  // namespace

std::shared_ptr<QByteArray> NewPropPixelBuffer() { return std::make_shared<QByteArray>(kPropPixelBytes, '\0'); }

std::shared_ptr<QByteArray> Decode8bitProp(QByteArrayView data, std::uint8_t ghost) {
  VivivuClutOpen();
  auto buffer = NewPropPixelBuffer();
  const int opacity = ghost > 1 ? 128 : 255;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  const qsizetype size = data.size();
  qsizetype p = 0;
  for (int y = 0; y < kPropSide; ++y) {
    char* row = buffer->data() + y * kRowBytes;
    int x = 0;
    while (x < kPropSide && p < size) {
      const std::uint8_t run = bytes[p++];
      x += run >> 4;
      // A run that reaches past the row ends it; its remaining index bytes
      // are read as the next row's run bytes.
      for (int n = run & 0x0F; n > 0; --n) {
        if (x >= kPropSide || p >= size) break;
        const MyColor& colour = palcolor[bytes[p++]];
        putPixel(row + x * 4, colour.GetRed(), colour.GetGreen(), colour.GetBlue(), opacity);
        ++x;
      }
    }
  }
  return buffer;
}

std::shared_ptr<QByteArray> StringtoVivivuProp(QByteArrayView data, std::int64_t kind, std::uint8_t ghost) {
  auto buffer = NewPropPixelBuffer();
  if (data.size() < 5) return buffer;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  if (kind == kKind32Bit) {
    if (data.size() < kPropPixelBytes)
      throw OutOfBoundsException(QStringLiteral("prop pixel data too short for its encoding"));
    char* out = buffer->data();
    for (int i = 0; i < kPropSide * kPropSide; ++i) {
      const std::uint8_t* s = bytes + i * 4;
      putPixel(out + i * 4, s[0], s[1], s[2], ghostAlpha(s[3], ghost));
    }
    return buffer;
  }
  if (kind != kKind20Bit && kind != kKindS20Bit)
    throw OutOfBoundsException(QStringLiteral("unknown prop encoding %1").arg(kind));
  if (data.size() < kPairDataBytes)
    throw OutOfBoundsException(QStringLiteral("prop pixel data too short for its encoding"));
  const bool s20 = kind == kKindS20Bit;
  const int colourBits = s20 ? 5 : 6;
  const int alphaBits = s20 ? 5 : 2;
  const int pixelBits = 3 * colourBits + alphaBits;
  const int colourMax = (1 << colourBits) - 1;
  const int alphaMax = (1 << alphaBits) - 1;
  // Every field value widened once, so the pixels need no division.
  std::array<std::uint8_t, 64> colours{};
  std::array<std::uint8_t, 32> alphas{};
  for (int v = 0; v <= colourMax; ++v) colours[v] = std::uint8_t(widen(v, colourMax));
  for (int v = 0; v <= alphaMax; ++v) alphas[v] = std::uint8_t(ghostAlpha(widen(v, alphaMax), ghost));
  char* out = buffer->data();
  for (int group = 0; group < kPropSide * kPropSide / 2; ++group) {
    std::uint64_t word = 0;
    for (int k = 0; k < 5; ++k) word = (word << 8) | bytes[group * 5 + k];
    for (int half = 0; half < 2; ++half) {
      const std::uint64_t pixel = word >> (half == 0 ? pixelBits : 0);
      const auto field = [&](int shift, int maximum) { return int((pixel >> shift) & std::uint64_t(maximum)); };
      putPixel(out + (group * 2 + half) * 4, colours[field(alphaBits + 2 * colourBits, colourMax)],
               colours[field(alphaBits + colourBits, colourMax)], colours[field(alphaBits, colourMax)],
               alphas[field(0, alphaMax)]);
    }
  }
  return buffer;
}

std::shared_ptr<MyPicture> propdecode16BIT(QByteArrayView data) {
  if (data.size() < k16BitDataBytes)
    throw OutOfBoundsException(QStringLiteral("prop pixel data too short for its encoding"));
  auto buffer = NewPropPixelBuffer();
  char* out = buffer->data();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  for (int i = 0; i < kPropSide * kPropSide; ++i) {
    const auto word = std::int16_t(std::uint16_t((bytes[i * 2] << 8) | bytes[i * 2 + 1]));
    if ((word & 1) == 0) continue;
    // The colour is RGB555 after the arithmetic shift; the top bit that
    // the shift repeats lies outside the three channels.
    const int colour = word >> 1;
    putPixel(out + i * 4, widen((colour >> 10) & 31, 31), widen((colour >> 5) & 31, 31), widen(colour & 31, 31), 255);
  }
  return std::make_shared<MyPicture>(kPropSide, kPropSide, kRowBytes, MyPicture::PixelFormat32bppARGB,
                                     std::move(buffer), true);
}

}  // namespace PropM
