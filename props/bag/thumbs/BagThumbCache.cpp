// The thumbnail files and decoding a bag record for one.
#include "props/bag/thumbs/BagThumbCache.h"

#include "common/AppInfo.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <new>

namespace BagThumbCache {

namespace {

constexpr qint64 kMaxThumbBytes = 4194304;
constexpr std::int64_t kFallbackBytes = 4840;
constexpr std::int64_t kMaxDeclaredPayload = 10000000;
constexpr std::int64_t kIconSide = 176;

QString& folder() {
  static QString found;
  return found;
}

// The record's bytes, or the declared length with nothing read when they
// could only decode to the placeholder (too large): same picture, no read.
QByteArray readData(std::int64_t at, std::int64_t length) {
  if (length >= PropM::kMaxPropData) return {};
  return PropM::PropBagRead(at, length);
}

std::shared_ptr<MyPicture> decode(std::int64_t length, std::int64_t flags, const QByteArray& data) {
  return PropM::DecodePropData(length, flags, data, true);
}

}  // namespace

QString GetFolder() {
  const QString support = AppInfo::UserSupport();
  // Kept once found, for the data folder it was found in.
  if (!folder().isEmpty() && !support.isEmpty() && folder().startsWith(support)) return folder();
  if (support.isEmpty()) return {};
  const QString path = QDir(support).filePath(QStringLiteral("BagThumbCache"));
  if (!QDir().mkpath(path)) return {};
  folder() = path;
  return path;
}

QString HexPad8(std::int32_t value) {
  return QStringLiteral("%1").arg(std::uint32_t(value), 8, 16, QLatin1Char('0')).toUpper();
}

QString CacheFile(std::int32_t id, std::uint32_t checksum) {
  const QString dir = GetFolder();
  if (dir.isEmpty()) return {};
  return QDir(dir).filePath(HexPad8(id) + QStringLiteral("_") + HexPad8(std::int32_t(checksum)) +
                            QStringLiteral(".png"));
}

bool HasOnDisk(std::int32_t id, std::uint32_t checksum) {
  const QString file = CacheFile(id, checksum);
  return !file.isEmpty() && QFileInfo::exists(file);
}

std::shared_ptr<MyPicture> Load(std::int32_t id, std::uint32_t checksum) {
  const QString path = CacheFile(id, checksum);
  if (path.isEmpty()) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const qint64 length = file.size();
  if (length <= 0 || length > kMaxThumbBytes) return nullptr;
  QByteArray bytes = file.readAll();
  file.close();
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(256);
  const QSize size = reader.size();
  if (size.width() > 16384 || size.height() > 16384) return nullptr;
  const QImage image = reader.read();
  if (image.isNull() || image.width() <= 0) return nullptr;
  return std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppARGB);
}

void Save(std::int32_t id, std::uint32_t checksum, MyPicture* picture) {
  if (!picture || picture->Width() < 1 || picture->Height() < 1) return;
  const QString path = CacheFile(id, checksum);
  if (path.isEmpty()) return;
  QByteArray png;
  try {
    png = picture->toPngData();
  } catch (const RuntimeException&) {
    return;
  }
  if (png.isEmpty()) return;
  try {
    PropM::ReplaceBagFile(path, png);
  } catch (const IOException&) {
    // ReplaceBagFile leaves no partial file; the old thumbnail stays.
  }
}

std::shared_ptr<MyPicture> DecodeFromBag(std::int64_t start, std::int64_t length, std::int64_t flags) {
  flags &= 0xFFFF;
  if (!PropM::PropBagStream || !PropM::PropBagStream->isOpen() || start < 0 || length < 1) return nullptr;
  const std::int64_t end = PropM::PropBagLength();
  if (end < start + PropM::kRecordDataAt) return nullptr;
  const std::int64_t f = flags & ~PropM::kFlagGhost;
  std::shared_ptr<MyPicture> picture;
  try {
    if (PropM::GetFlag(f, PropM::kFlagPictureData | PropM::kFlagWebP)) {
      if (end >= start + PropM::kAdvancedPayloadAt) {
        const std::int64_t l =
            qFromBigEndian<qint32>(PropM::PropBagRead(start + PropM::kAdvancedLengthAt, 4).constData());
        if (l > 0 && l < kMaxDeclaredPayload && start + PropM::kAdvancedPayloadAt + l <= end)
          picture = decode(l, flags, readData(start + PropM::kAdvancedPayloadAt, l));
      }
      if ((!picture || picture->Width() == 0) && start + PropM::kAdvancedLengthAt <= end) {
        // The fallback is S20 whatever other encoding bits the record has.
        const std::int64_t fallbackFlags = (f & ~(PropM::kFlagPictureData | PropM::kFlagWebP | PropM::kFlag20Bit |
                                                  PropM::kFlag16Bit | PropM::kFlag32Bit)) |
                                           PropM::kFlagS20Bit;
        picture =
            decode(kFallbackBytes, fallbackFlags, PropM::PropBagRead(start + PropM::kRecordDataAt, kFallbackBytes));
      }
    } else if (length >= PropM::kRecordDataAt + 1 && start + length <= end) {
      const std::int64_t n = length - PropM::kRecordDataAt;
      picture = decode(n, f, readData(start + PropM::kRecordDataAt, n));
    }
  } catch (const RuntimeException&) {
    return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (!picture || picture->Width() <= 0) return nullptr;
  if (PropM::GetFlag(f, PropM::kFlagWebP) || picture->Width() != picture->Height()) {
    try {
      if (auto icon = picture->MakeIcon(kIconSide); icon && icon->Width() > 0) return icon;
    } catch (const RuntimeException&) {
    }
  }
  return picture;
}

}  // namespace BagThumbCache
