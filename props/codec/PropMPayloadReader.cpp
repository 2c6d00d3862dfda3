#include "props/codec/PropMPayloadReader.h"

#include "graphics/MyPicture.h"
#include "graphics/PictureReader.h"

#include <QBuffer>
#include <QImageReader>

namespace PropM {

namespace {

bool refusedFormat(const QByteArray& format) {
  const QByteArray f = format.toLower();
  return f.isEmpty() || f == "tif" || f == "tiff" || f == "svg" || f == "svgz" || f == "wmf" || f == "emf";
}

// A reader over the bytes that refuses pictures past the limits.
struct PayloadReader {
  explicit PayloadReader(const QByteArray& data, const QByteArray& format) : buffer(), reader() {
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    if (!format.isEmpty()) {
      reader.setFormat(format);
      reader.setDecideFormatFromContent(false);
    }
    reader.setAllocationLimit(int(PictureReader::kMaxBytes / (1024 * 1024)));
  }
  bool usable() {
    if (!reader.canRead() || refusedFormat(reader.format())) return false;
    const QSize size = reader.size();
    return !size.isValid() || PictureReader::withinLimits(size.width(), size.height());
  }
  QBuffer buffer;
  QImageReader reader;
};

}  // namespace

bool IsAnimatedPayload(const QByteArray& data) {
  if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WEBP") return false;
  // The chunks after the header: an "ANIM" chunk marks an animation.
  qsizetype at = 12;
  while (at + 8 <= data.size()) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.constData() + at + 4);
    const qint64 length = qint64(p[0]) | qint64(p[1]) << 8 | qint64(p[2]) << 16 | qint64(p[3]) << 24;
    if (data.mid(at, 4) == "ANIM") return true;
    at += 8 + length + (length & 1);
  }
  return false;
}

std::vector<std::shared_ptr<MyPicture>> DecodeAnimatedPayload(const QByteArray& data,
                                                              std::vector<std::int64_t>& delays) {
  PayloadReader payload(data, "webp");
  std::vector<std::shared_ptr<MyPicture>> frames;
  if (!payload.usable()) return frames;
  std::vector<std::int64_t> frameDelays;
  qint64 total = 0;
  while (payload.reader.canRead()) {
    QImage frame = payload.reader.read();
    if (frame.isNull()) break;
    total += qint64(frame.width()) * frame.height() * 4;
    if (int(frames.size()) >= kMaxPayloadFrames || total > PictureReader::kMaxBytes) return {};
    frameDelays.push_back(payload.reader.nextImageDelay());
    frames.push_back(
        std::make_shared<MyPicture>(frame.convertToFormat(QImage::Format_ARGB32), MyPicture::PixelFormat32bppARGB));
  }
  delays.insert(delays.end(), frameDelays.begin(), frameDelays.end());
  return frames;
}

QImage DecodeStillPayload(const QByteArray& data, const QByteArray& format) {
  PayloadReader payload(data, format);
  if (!payload.usable()) return {};
  const QImage picture = payload.reader.read();
  if (picture.isNull() || !PictureReader::withinLimits(picture.width(), picture.height())) return {};
  return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace PropM
