// Encoding WebP: a still picture through the framework's WebP writer
// (libwebp), and an animation assembled in the WebP container from one
// still encoding per frame.
#include "graphics/MyPicture.h"
#include "media/WebPCodec.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

namespace WebPCodec {
namespace {

constexpr std::int64_t kDefaultDelayMs = 100;
constexpr std::int64_t kShortestDelayMs = 10;
// Frame durations and canvas sides are 24-bit fields of the container.
constexpr std::int64_t kLargest24Bit = 0xFFFFFF;

void appendLe(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray chunk(const char* name, const QByteArray& data) {
  QByteArray out(name, 4);
  appendLe(out, std::uint32_t(data.size()), 4);
  out += data;
  if (data.size() & 1) out.append('\0');
  return out;
}

QByteArray riff(const QByteArray& chunks) {
  QByteArray out("RIFF");
  appendLe(out, std::uint32_t(chunks.size() + 4), 4);
  return out + "WEBP" + chunks;
}

// Quality 100 makes the writer lossless.
QByteArray writeStill(const QImage& image, int quality) {
  if (image.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QImageWriter writer(&buffer, "webp");
  writer.setQuality(quality);
  if (!writer.write(image)) return {};
  return bytes;
}

// The image chunks of a still WebP file (its alpha and bitstream), without
// its extended header, as an animation frame carries them.
QByteArray frameChunks(const QByteArray& still) {
  QByteArray out;
  qsizetype at = 12;
  while (at + 8 <= still.size()) {
    const auto* p = reinterpret_cast<const unsigned char*>(still.constData() + at + 4);
    const qsizetype length = qsizetype(p[0]) | qsizetype(p[1]) << 8 | qsizetype(p[2]) << 16 | qsizetype(p[3]) << 24;
    const qsizetype whole = 8 + length + (length & 1);
    if (length < 0 || at + whole > still.size()) return {};
    const QByteArray name = still.mid(at, 4);
    if (name == "ALPH" || name == "VP8 " || name == "VP8L") out += still.mid(at, whole);
    at += whole;
  }
  return out;
}

int qualityOf(float quality) { return std::clamp(int(quality), 0, 100); }

}  // namespace

QByteArray Encode(MyPicture* picture, float quality, bool lossless) {
  if (!picture || picture->Width() < 1 || picture->Height() < 1) return {};
  return writeStill(picture->RBPicture(false), lossless ? 100 : std::min(qualityOf(quality), 99));
}

QByteArray EncodeAnimated(const std::vector<std::shared_ptr<MyPicture>>& pictures,
                          const std::vector<std::int64_t>& delays, std::int64_t loopCount, float quality) {
  if (pictures.empty() || !pictures.front()) return {};
  const std::int64_t width = pictures.front()->Width();
  const std::int64_t height = pictures.front()->Height();
  if (width < 1 || height < 1 || width > kLargest24Bit || height > kLargest24Bit) return {};
  const int q = std::min(qualityOf(quality), 99);
  QByteArray frames;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::shared_ptr<MyPicture>& picture = pictures[i];
    if (!picture || picture->Width() != width || picture->Height() != height) return {};
    const QByteArray image = frameChunks(writeStill(picture->RBPicture(false), q));
    if (image.isEmpty()) return {};
    const std::int64_t delay =
        std::clamp(i < delays.size() ? delays[i] : kDefaultDelayMs, kShortestDelayMs, kLargest24Bit);
    QByteArray anmf;
    appendLe(anmf, 0, 3);  // x / 2
    appendLe(anmf, 0, 3);  // y / 2
    appendLe(anmf, std::uint32_t(width - 1), 3);
    appendLe(anmf, std::uint32_t(height - 1), 3);
    appendLe(anmf, std::uint32_t(delay), 3);
    // Every frame covers the canvas: drawn without blending, not disposed.
    appendLe(anmf, 0x02, 1);
    frames += chunk("ANMF", anmf + image);
  }
  QByteArray vp8x;
  appendLe(vp8x, 0x02 | 0x10, 1);  // animation, alpha
  appendLe(vp8x, 0, 3);
  appendLe(vp8x, std::uint32_t(width - 1), 3);
  appendLe(vp8x, std::uint32_t(height - 1), 3);
  QByteArray anim;
  appendLe(anim, 0, 4);  // background colour
  appendLe(anim, std::uint32_t(std::clamp<std::int64_t>(loopCount, 0, 0xFFFF)), 2);
  return riff(chunk("VP8X", vp8x) + chunk("ANIM", anim) + frames);
}

}  // namespace WebPCodec

namespace libwebp {

bool IsAvailable() { return QImageWriter::supportedImageFormats().contains("webp"); }

}  // namespace libwebp
