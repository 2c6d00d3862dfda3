// Fix-ups for pictures read from files. Picture files may come from outside
// (room media from servers), so libgdiplus's own decoders never see them:
// the format is told from the content, PNG, JPEG, GIF and BMP are decoded
// by Qt within the picture limits, and libgdiplus gets a 32bpp ARGB bitmap
// of the decoded pixels. Metafiles, TIFF and anything else are refused with
// the status GDI+ gives for bytes it cannot decode (3).
//
// What callers read from such a picture beyond its pixels is kept here, by
// native image: the file's format, its frames (with their delays, which the
// frame-delay property item holds for every frame, as in GDI+) and the
// file's palette.
#include "platform/gdiplus/GdiPlusFixups.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

using namespace GdiPlusFlat;
using namespace GdiPlusFixups;

constexpr Status kUndecodable = 3;
constexpr Status kPropertyNotFound = 19;
constexpr UINT kFrameDelayTag = 0x5100;
constexpr std::uint16_t kPropertyTypeLong = 4;
constexpr std::size_t kPropertyRecordSize = 24;

constexpr int kMaxSide = 16384;
constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;
constexpr int kMaxFrames = 2000;

// GDI+'s file-format and frame-dimension identifiers share their last
// twelve bytes within each family.
constexpr unsigned char kFormatTail[12] = {0x07, 0x28, 0x11, 0xd3, 0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e};

struct Guid {
  unsigned char bytes[16];
  bool operator==(const Guid& other) const { return std::memcmp(bytes, other.bytes, 16) == 0; }
};

Guid formatGuid(std::uint32_t first) {
  Guid guid{};
  std::memcpy(guid.bytes, &first, 4);
  // Data2 and Data3 are stored in native order, Data4 as bytes.
  const std::uint16_t data2 = 0x0728;
  const std::uint16_t data3 = 0x11d3;
  std::memcpy(guid.bytes + 4, &data2, 2);
  std::memcpy(guid.bytes + 6, &data3, 2);
  std::memcpy(guid.bytes + 8, kFormatTail + 4, 8);
  return guid;
}

Guid dimensionGuid(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3, const unsigned char (&data4)[8]) {
  Guid guid{};
  std::memcpy(guid.bytes, &data1, 4);
  std::memcpy(guid.bytes + 4, &data2, 2);
  std::memcpy(guid.bytes + 6, &data3, 2);
  std::memcpy(guid.bytes + 8, data4, 8);
  return guid;
}

const Guid& timeDimension() {
  static const unsigned char tail[8] = {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72};
  static const Guid guid = dimensionGuid(0x6aedbd6d, 0x3fb5, 0x418a, tail);
  return guid;
}
const Guid& pageDimension() {
  static const unsigned char tail[8] = {0x8e, 0x3f, 0xee, 0x73, 0x33, 0xa7, 0xa4, 0x83};
  static const Guid guid = dimensionGuid(0x7462dc86, 0x6180, 0x4c7e, tail);
  return guid;
}

struct Sniffed {
  const char* qtFormat = nullptr;
  std::uint32_t rawFormat = 0;
  bool animated = false;
};

// The format by its magic bytes; only the formats Qt decodes here.
Sniffed sniff(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return {"png", 0xb96b3caf, false};
  if (bytes.startsWith("\xff\xd8\xff")) return {"jpeg", 0xb96b3cae, false};
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return {"gif", 0xb96b3cb0, true};
  if (bytes.startsWith("BM")) return {"bmp", 0xb96b3cab, false};
  return {};
}

// The colour table of a GIF file: the global one, else the first image's
// local one (Qt gives GIF frames as 32-bit pixels and keeps no table).
QList<QRgb> gifPalette(const QByteArray& bytes) {
  auto byteAt = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
  auto table = [&](qsizetype at, unsigned packed) {
    QList<QRgb> colors;
    const int count = 1 << ((packed & 7) + 1);
    if (at + 3 * count > bytes.size()) return colors;
    for (int i = 0; i < count; ++i)
      colors.append(qRgb(byteAt(at + 3 * i), byteAt(at + 3 * i + 1), byteAt(at + 3 * i + 2)));
    return colors;
  };
  const unsigned screenPacked = byteAt(10);
  if (screenPacked & 0x80) return table(13, screenPacked);
  qsizetype at = 13;
  while (at < bytes.size()) {
    const unsigned block = byteAt(at);
    if (block == 0x2C) {  // image descriptor
      const unsigned packed = byteAt(at + 9);
      return (packed & 0x80) ? table(at + 10, packed) : QList<QRgb>{};
    }
    if (block != 0x21) break;  // neither an extension nor an image
    at += 2;                   // introducer and label, then sub-blocks
    while (at < bytes.size() && byteAt(at) != 0) at += 1 + byteAt(at);
    at += 1;
  }
  return {};
}

struct LoadedPicture {
  Guid rawFormat{};
  bool animated = false;
  std::vector<QImage> frames;         // straight ARGB
  std::vector<std::uint32_t> delays;  // hundredths of a second, one a frame
  QList<QRgb> palette;
};

std::unordered_map<Gp, LoadedPicture>& loadedPictures() {
  static std::unordered_map<Gp, LoadedPicture> pictures;
  return pictures;
}

const LoadedPicture* loadedPicture(Gp image) {
  auto& pictures = loadedPictures();
  auto it = pictures.find(image);
  return it == pictures.end() ? nullptr : &it->second;
}

// Copies one frame into the bitmap's pixels.
bool writeFrame(Gp bitmap, const QImage& frame) {
  auto* lock = Real(GdipBitmapLockBits);
  auto* unlock = Real(GdipBitmapUnlockBits);
  if (!lock || !unlock) return false;
  unsigned char record[kLibraryLockRecordSize] = {};
  const std::int32_t area[4] = {0, 0, frame.width(), frame.height()};
  if (lock(bitmap, area, kWriteMode, kArgb, record) != kOk) return false;
  std::int32_t stride = 0;
  unsigned char* scan0 = nullptr;
  std::memcpy(&stride, record + 8, 4);
  std::memcpy(&scan0, record + 16, sizeof scan0);
  for (int y = 0; y < frame.height(); ++y) {
    std::memcpy(scan0 + std::int64_t{stride} * y, frame.constScanLine(y), std::size_t(frame.width()) * 4);
  }
  return unlock(bitmap, record) == kOk;
}

bool decode(const QByteArray& bytes, const Sniffed& format, LoadedPicture& picture) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format.qtFormat);
  reader.setAllocationLimit(int(kMaxBytes / (1024 * 1024)));
  const QSize size = reader.size();
  if (size.width() > kMaxSide || size.height() > kMaxSide) return false;
  while (int(picture.frames.size()) < kMaxFrames) {
    QImage frame = reader.read();
    if (frame.isNull()) break;
    if (frame.width() > kMaxSide || frame.height() > kMaxSide) return false;
    if (picture.frames.empty() && frame.format() == QImage::Format_Indexed8) picture.palette = frame.colorTable();
    picture.frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    picture.delays.push_back(std::uint32_t(std::max(0, reader.nextImageDelay()) / 10));
    if (!format.animated || !reader.canRead()) break;
  }
  if (picture.frames.empty()) return false;
  // Every frame shares the first one's size: the bitmap holds one at a time.
  for (const QImage& frame : picture.frames) {
    if (frame.size() != picture.frames.front().size()) return false;
  }
  picture.rawFormat = formatGuid(format.rawFormat);
  picture.animated = format.animated;
  if (format.animated) picture.palette = gifPalette(bytes);
  return true;
}

Status loadPicture(const char16_t* file, Gp* image) {
  if (!file || !image) return kInvalidParameter;
  auto* create = Real(GdipCreateBitmapFromScan0);
  auto* dispose = Real(GdipDisposeImage);
  if (!create || !dispose) return kUndecodable;
  QFile source(QString::fromUtf16(file));
  if (!source.open(QIODevice::ReadOnly) || source.size() > kMaxBytes) return kUndecodable;
  const QByteArray bytes = source.readAll();
  const Sniffed format = sniff(bytes);
  LoadedPicture picture;
  if (!format.qtFormat || !decode(bytes, format, picture)) return kUndecodable;
  const QImage& first = picture.frames.front();
  Gp bitmap = nullptr;
  const Status status = create(first.width(), first.height(), 0, kArgb, nullptr, &bitmap);
  if (status != kOk) return status;
  if (!writeFrame(bitmap, first)) {
    (void)dispose(bitmap);
    return kUndecodable;
  }
  loadedPictures()[bitmap] = std::move(picture);
  *image = bitmap;
  return kOk;
}

Status FixedDisposeImage(Gp image) {
  loadedPictures().erase(image);
  auto* real = Real(GdipDisposeImage);
  return real ? real(image) : kInvalidParameter;
}

Status FixedCloneImage(Gp image, Gp* copy) {
  auto* real = Real(GdipCloneImage);
  if (!real) return kInvalidParameter;
  const Status status = real(image, copy);
  if (status == kOk && copy && *copy) {
    if (const LoadedPicture* picture = loadedPicture(image)) loadedPictures()[*copy] = *picture;
  }
  return status;
}

const Guid& dimensionOf(const LoadedPicture& picture) { return picture.animated ? timeDimension() : pageDimension(); }

Status FixedFrameDimensionsCount(Gp image, UINT* count) {
  if (loadedPicture(image)) {
    if (!count) return kInvalidParameter;
    *count = 1;
    return kOk;
  }
  auto* real = Real(GdipImageGetFrameDimensionsCount);
  return real ? real(image, count) : kInvalidParameter;
}

Status FixedFrameDimensionsList(Gp image, void* dimensions, UINT count) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    if (!dimensions || count != 1) return kInvalidParameter;
    std::memcpy(dimensions, dimensionOf(*picture).bytes, 16);
    return kOk;
  }
  auto* real = Real(GdipImageGetFrameDimensionsList);
  return real ? real(image, dimensions, count) : kInvalidParameter;
}

bool isDimensionOf(const LoadedPicture& picture, const void* dimension) {
  if (!dimension) return false;
  Guid asked{};
  std::memcpy(asked.bytes, dimension, 16);
  return asked == dimensionOf(picture);
}

Status FixedFrameCount(Gp image, const void* dimension, UINT* count) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    if (!count || !isDimensionOf(*picture, dimension)) return kInvalidParameter;
    *count = UINT(picture->frames.size());
    return kOk;
  }
  auto* real = Real(GdipImageGetFrameCount);
  return real ? real(image, dimension, count) : kInvalidParameter;
}

Status FixedSelectActiveFrame(Gp image, const void* dimension, UINT index) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    if (!isDimensionOf(*picture, dimension) || index >= picture->frames.size()) return kInvalidParameter;
    return writeFrame(image, picture->frames[index]) ? kOk : kInvalidParameter;
  }
  auto* real = Real(GdipImageSelectActiveFrame);
  return real ? real(image, dimension, index) : kInvalidParameter;
}

Status FixedRawFormat(Gp image, void* format) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    if (!format) return kInvalidParameter;
    std::memcpy(format, picture->rawFormat.bytes, 16);
    return kOk;
  }
  auto* real = Real(GdipGetImageRawFormat);
  return real ? real(image, format) : kInvalidParameter;
}

UINT frameDelaySize(const LoadedPicture& picture) { return UINT(kPropertyRecordSize + 4 * picture.delays.size()); }

Status FixedPropertyItemSize(Gp image, UINT id, UINT* size) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    if (!size) return kInvalidParameter;
    if (id != kFrameDelayTag || !picture->animated) return kPropertyNotFound;
    *size = frameDelaySize(*picture);
    return kOk;
  }
  auto* real = Real(GdipGetPropertyItemSize);
  return real ? real(image, id, size) : kInvalidParameter;
}

Status FixedPropertyItem(Gp image, UINT id, UINT size, void* item) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    if (!item) return kInvalidParameter;
    if (id != kFrameDelayTag || !picture->animated) return kPropertyNotFound;
    if (size < frameDelaySize(*picture)) return kInvalidParameter;
    auto* bytes = static_cast<unsigned char*>(item);
    std::memset(bytes, 0, kPropertyRecordSize);
    const UINT length = UINT(4 * picture->delays.size());
    unsigned char* value = bytes + kPropertyRecordSize;
    std::memcpy(bytes, &id, 4);
    std::memcpy(bytes + 4, &length, 4);
    std::memcpy(bytes + 8, &kPropertyTypeLong, 2);
    std::memcpy(bytes + 16, &value, sizeof value);
    std::memcpy(value, picture->delays.data(), length);
    return kOk;
  }
  auto* real = Real(GdipGetPropertyItem);
  return real ? real(image, id, size, item) : kInvalidParameter;
}

Status FixedPaletteSize(Gp image, INT* size) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    if (!size) return kInvalidParameter;
    *size = INT(8 + 4 * picture->palette.size());
    return kOk;
  }
  auto* real = Real(GdipGetImagePaletteSize);
  return real ? real(image, size) : kInvalidParameter;
}

Status FixedPalette(Gp image, void* palette, INT size) {
  if (const LoadedPicture* picture = loadedPicture(image)) {
    const INT needed = INT(8 + 4 * picture->palette.size());
    if (!palette || size < needed) return kInvalidParameter;
    auto* bytes = static_cast<unsigned char*>(palette);
    const std::uint32_t flags = 0;
    const auto count = std::uint32_t(picture->palette.size());
    std::memcpy(bytes, &flags, 4);
    std::memcpy(bytes + 4, &count, 4);
    if (count) std::memcpy(bytes + 8, picture->palette.constData(), 4 * count);
    return kOk;
  }
  auto* real = Real(GdipGetImagePalette);
  return real ? real(image, palette, size) : kInvalidParameter;
}

}  // namespace

namespace GdiPlusFixups {

void AddPictureFixups(std::vector<Fixup>& table) {
  table.push_back(fixup(GdipLoadImageFromFile, &loadPicture));
  table.push_back(fixup(GdipLoadImageFromFileICM, &loadPicture));
  table.push_back(fixup(GdipCreateBitmapFromFile, &loadPicture));
  table.push_back(fixup(GdipCreateBitmapFromFileICM, &loadPicture));
  table.push_back(fixup(GdipDisposeImage, &FixedDisposeImage));
  table.push_back(fixup(GdipCloneImage, &FixedCloneImage));
  table.push_back(fixup(GdipImageGetFrameDimensionsCount, &FixedFrameDimensionsCount));
  table.push_back(fixup(GdipImageGetFrameDimensionsList, &FixedFrameDimensionsList));
  table.push_back(fixup(GdipImageGetFrameCount, &FixedFrameCount));
  table.push_back(fixup(GdipImageSelectActiveFrame, &FixedSelectActiveFrame));
  table.push_back(fixup(GdipGetImageRawFormat, &FixedRawFormat));
  table.push_back(fixup(GdipGetPropertyItemSize, &FixedPropertyItemSize));
  table.push_back(fixup(GdipGetPropertyItem, &FixedPropertyItem));
  table.push_back(fixup(GdipGetImagePaletteSize, &FixedPaletteSize));
  table.push_back(fixup(GdipGetImagePalette, &FixedPalette));
}

}  // namespace GdiPlusFixups
