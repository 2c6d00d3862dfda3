// The decoders of the classic 44 x 44 pixel encodings. Every one writes a
// pixel only inside the 44 x 44 grid, whatever the data holds, so malformed
// prop data can cost a wrong picture but never a write outside the buffer.
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"

#include <QImage>

namespace PropM {

namespace {

constexpr int kRowBytes = kPropSide * 4;

void writePixel(QByteArray& buffer, int x, int y, int red, int green, int blue, int alpha) {
  char* p = buffer.data() + (y * kPropSide + x) * 4;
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
    int x = 0;
    while (x < kPropSide && p < size) {
      const std::uint8_t run = bytes[p++];
      x += run >> 4;
      // A run that reaches past the row ends it; its remaining index bytes
      // are read as the next row's run bytes.
      for (int n = run & 0x0F; n > 0; --n) {
        if (x >= kPropSide || p >= size) break;
        const MyColor& colour = palcolor[bytes[p++]];
        writePixel(*buffer, x, y, colour.GetRed(), colour.GetGreen(), colour.GetBlue(), opacity);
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
    for (int i = 0; i < kPropSide * kPropSide; ++i) {
      const std::uint8_t* s = bytes + i * 4;
      writePixel(*buffer, i % kPropSide, i / kPropSide, s[0], s[1], s[2], ghostAlpha(s[3], ghost));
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
  for (int group = 0; group < kPropSide * kPropSide / 2; ++group) {
    std::uint64_t word = 0;
    for (int k = 0; k < 5; ++k) word = (word << 8) | bytes[group * 5 + k];
    for (int half = 0; half < 2; ++half) {
      const std::uint64_t pixel = word >> (half == 0 ? pixelBits : 0);
      const auto field = [&](int shift, int maximum) { return (pixel >> shift) & std::uint64_t(maximum); };
      const int red = widen(field(alphaBits + 2 * colourBits, colourMax), colourMax);
      const int green = widen(field(alphaBits + colourBits, colourMax), colourMax);
      const int blue = widen(field(alphaBits, colourMax), colourMax);
      const int alpha = widen(field(0, alphaMax), alphaMax);
      const int index = group * 2 + half;
      writePixel(*buffer, index % kPropSide, index / kPropSide, red, green, blue, ghostAlpha(alpha, ghost));
    }
  }
  return buffer;
}

std::shared_ptr<MyPicture> propdecode16BIT(QByteArrayView data) {
  if (data.size() < k16BitDataBytes)
    throw OutOfBoundsException(QStringLiteral("prop pixel data too short for its encoding"));
  QImage picture(kPropSide, kPropSide, QImage::Format_ARGB32);
  picture.fill(0);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  for (int y = 0; y < kPropSide; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < kPropSide; ++x) {
      const std::uint8_t* w = bytes + (y * kPropSide + x) * 2;
      const auto word = std::int16_t(std::uint16_t((w[0] << 8) | w[1]));
      if ((word & 1) == 0) continue;
      // The colour is RGB555 after the arithmetic shift; the top bit that
      // the shift repeats lies outside the three channels.
      const int colour = word >> 1;
      row[x] = qRgba(widen((colour >> 10) & 31, 31), widen((colour >> 5) & 31, 31), widen(colour & 31, 31), 255);
    }
  }
  return std::make_shared<MyPicture>(picture, MyPicture::PixelFormat32bppARGB);
}

}  // namespace PropM
