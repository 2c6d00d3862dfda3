#include "media/APNGCodec.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "graphics/PictureReader.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <zlib.h>

namespace APNGCodec {

namespace {

const QByteArray kSignature("\x89PNG\r\n\x1A\n", 8);
constexpr int kMaxFrames = 2000;

quint32 be32(const QByteArray& b, qsizetype at) {
  if (at < 0 || at + 4 > b.size()) throw OutOfBoundsException(QStringLiteral("APNG field past its chunk"));
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

quint16 be16(const QByteArray& b, qsizetype at) {
  if (at < 0 || at + 2 > b.size()) throw OutOfBoundsException(QStringLiteral("APNG field past its chunk"));
  return quint16(quint8(b[at]) << 8 | quint8(b[at + 1]));
}

void putBe32(QByteArray& out, quint32 v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((v >> shift) & 0xFF));
}

QByteArray chunk(const QByteArray& type, const QByteArray& data) {
  QByteArray out;
  putBe32(out, quint32(data.size()));
  const QByteArray body = type + data;
  out += body;
  putBe32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
  return out;
}

struct Chunk {
  QByteArray type;
  QByteArray data;
};

std::vector<Chunk> chunks(const QByteArray& file) {
  if (!file.startsWith(kSignature)) throw InvalidArgumentException(QStringLiteral("not a PNG"));
  std::vector<Chunk> out;
  qsizetype at = kSignature.size();
  while (at + 12 <= file.size()) {
    const qint64 length = be32(file, at);
    if (length > file.size() - at - 12) throw OutOfBoundsException(QStringLiteral("chunk past the end"));
    out.push_back({file.mid(at + 4, 4), file.mid(at + 8, qsizetype(length))});
    at += 12 + qsizetype(length);
    if (out.back().type == "IEND") break;
  }
  return out;
}

// One frame's control: its region, delay and how it is drawn and cleared.
struct Control {
  quint32 width = 0, height = 0, x = 0, y = 0;
  std::int64_t delayMs = 100;
  int dispose = 0;
  int blend = 0;
  QByteArray data;  // the frame's compressed image data
};

Control control(const QByteArray& d, quint32 canvasWidth, quint32 canvasHeight) {
  Control c;
  c.width = be32(d, 4);
  c.height = be32(d, 8);
  c.x = be32(d, 12);
  c.y = be32(d, 16);
  const quint16 numerator = be16(d, 20);
  const quint16 denominator = be16(d, 22);
  c.delayMs = std::int64_t(numerator) * 1000 / (denominator == 0 ? 100 : denominator);
  if (d.size() < 26) throw OutOfBoundsException(QStringLiteral("short frame control"));
  c.dispose = quint8(d[24]);
  c.blend = quint8(d[25]);
  if (c.width == 0 || c.height == 0 || qint64(c.x) + c.width > canvasWidth || qint64(c.y) + c.height > canvasHeight)
    throw OutOfBoundsException(QStringLiteral("frame outside the canvas"));
  return c;
}

// The frame as a PNG of its own: the file's header with the frame's size,
// the chunks shared by all frames, its image data.
QImage frameImage(const QByteArray& header, const QByteArray& shared, const Control& c) {
  QByteArray ihdr = header;
  ihdr.replace(0, 8, QByteArray());
  QByteArray size;
  putBe32(size, c.width);
  putBe32(size, c.height);
  const QByteArray png = kSignature + chunk("IHDR", size + ihdr) + shared + chunk("IDAT", c.data) + chunk("IEND", {});
  QBuffer buffer;
  buffer.setData(png);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  reader.setAllocationLimit(int(PictureReader::kMaxBytes / (1024 * 1024)));
  QImage image = reader.read();
  if (image.isNull() || quint32(image.width()) != c.width || quint32(image.height()) != c.height)
    throw InvalidArgumentException(QStringLiteral("frame does not decode"));
  return image.convertToFormat(QImage::Format_ARGB32);
}

std::vector<std::shared_ptr<MyPicture>> decode(const QByteArray& file, std::vector<std::int64_t>& delays,
                                               std::int64_t& loops) {
  const std::vector<Chunk> all = chunks(file);
  if (all.empty() || all.front().type != "IHDR" || all.front().data.size() != 13)
    throw InvalidArgumentException(QStringLiteral("no header"));
  const QByteArray header = all.front().data;
  const quint32 width = be32(header, 0);
  const quint32 height = be32(header, 4);
  if (!PictureReader::withinLimits(width, height)) throw OutOfBoundsException(QStringLiteral("canvas too large"));
  QByteArray shared;
  std::vector<Control> frames;
  bool seenImageData = false;
  for (const Chunk& c : all) {
    if (c.type == "acTL") {
      loops = be32(c.data, 4);
    } else if (c.type == "fcTL") {
      if (int(frames.size()) >= kMaxFrames) throw OutOfBoundsException(QStringLiteral("too many frames"));
      frames.push_back(control(c.data, width, height));
    } else if (c.type == "IDAT") {
      seenImageData = true;
      // The default image is a frame only when a control comes before it.
      if (!frames.empty()) frames.back().data += c.data;
    } else if (c.type == "fdAT") {
      if (frames.empty() || c.data.size() < 4) throw InvalidArgumentException(QStringLiteral("stray frame data"));
      frames.back().data += c.data.mid(4);
    } else if (!seenImageData && c.type != "IHDR" && c.type != "IEND") {
      shared += chunk(c.type, c.data);
    }
  }
  if (frames.empty()) throw InvalidArgumentException(QStringLiteral("no frames"));
  if (double(frames.size()) * width * height * 4 > double(PictureReader::kMaxBytes))
    throw OutOfBoundsException(QStringLiteral("animation too large"));
  QImage canvas(int(width), int(height), QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  std::vector<std::shared_ptr<MyPicture>> out;
  std::vector<std::int64_t> frameDelays;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Control& c = frames[i];
    const QImage image = frameImage(header, shared, c);
    const QImage before = canvas;
    {
      QPainter painter(&canvas);
      const QRect region(int(c.x), int(c.y), int(c.width), int(c.height));
      painter.setCompositionMode(c.blend == 1 ? QPainter::CompositionMode_SourceOver
                                              : QPainter::CompositionMode_Source);
      painter.drawImage(region.topLeft(), image);
    }
    out.push_back(std::make_shared<MyPicture>(canvas, MyPicture::PixelFormat32bppARGB));
    frameDelays.push_back(c.delayMs);
    // How the frame's region is left for the next one; the first frame
    // cannot go back to what was before it.
    if (c.dispose == 2 && i > 0) {
      canvas = before;
    } else if (c.dispose == 1 || c.dispose == 2) {
      QPainter painter(&canvas);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.fillRect(QRect(int(c.x), int(c.y), int(c.width), int(c.height)), Qt::transparent);
    }
  }
  delays.insert(delays.end(), frameDelays.begin(), frameDelays.end());
  return out;
}

}  // namespace

bool IsAPNGFile(const FolderItem* file) {
  if (!file || !file->Exists() || file->IsFolder()) return false;
  QFile f(file->NativePath());
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(1024);
  if (!head.startsWith(kSignature)) return false;
  // Chunks: a big-endian length, a four-letter type, the data, a CRC.
  qint64 at = kSignature.size();
  while (at + 8 <= head.size()) {
    const QByteArray type = head.mid(at + 4, 4);
    if (type == "acTL") return true;
    if (type == "IDAT") return false;
    at += 12 + qint64(be32(head, at));
  }
  return false;
}

std::vector<std::shared_ptr<MyPicture>> DecodeAPNGFile(const FolderItem* file, std::vector<std::int64_t>& delays,
                                                       std::int64_t& loops) {
  try {
    if (!file || file->Length() > PictureReader::kMaxBytes) throw IOException(QStringLiteral("no file"));
    QFile in(file->NativePath());
    if (!in.open(QIODevice::ReadOnly)) throw IOException(QStringLiteral("cannot open"));
    return decode(in.readAll(), delays, loops);
  } catch (const RuntimeException& e) {
    Globals::DebugLogCat(Globals::DebugCat::WEB, QStringLiteral("[apng] DecodeAPNGFile threw: ") + e.Message,
                         QColor(0xCC0000));
    return {};
  }
}

}  // namespace APNGCodec
