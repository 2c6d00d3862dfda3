// Smiley props: their reserved identities, the prop cache's look-up and the
// faces cut from the current smiley set picture.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/PrefSmileys.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace PropM {

namespace {

// Set pictures are small; anything bigger is not a set.
constexpr int kSetAllocationLimitMiB = 64;

// The decoded set picture, kept while its file stays the same.
struct CachedSet {
  QString path;
  QDateTime modified;
  QImage image;
};

const QImage& setPicture(const QString& path) {
  static CachedSet cached;
  const QFileInfo info(path);
  const QDateTime modified = info.lastModified();
  if (cached.path != path || cached.modified != modified) {
    QImageReader reader(path);
    reader.setAllocationLimit(kSetAllocationLimitMiB);
    cached = {path, modified, reader.read()};
  }
  return cached.image;
}

}  // namespace

std::int64_t givesmiley(std::int64_t face, std::int64_t colour) { return face + 13 * colour - 2147483648LL; }

std::shared_ptr<MyPicture> GetSmiley(std::uint8_t face, std::uint8_t colour) {
  const std::int64_t id = givesmiley(face, colour);
  const auto checksum = std::uint32_t(id + 2147483649LL);
  if (const std::shared_ptr<PropInfo> p = PROPfind(id, checksum); p && p->PROP) {
    p->PROP->Opacity(1.0F);
    p->PROP->Brightness(0);
    p->PROP->InvalidateCache();
    // A copy: callers grey or dim what they get, which must not reach the
    // occupants who wear this face.
    return p->PROP->MakeCopy(1.0F, MyPicture::PixelFormat32bppPARGB);
  }
  const std::int64_t i = FindBagProp(std::int32_t(id), checksum);
  if (i < 0) return PropInfo::FailedProp();
  try {
    if (simulateGetSmileyIOOnNext) {
      simulateGetSmileyIOOnNext = false;
      throw IOException(QStringLiteral("Synthetic IO 131 from ~xt smiley"), 131);
    }
    const std::int64_t length = std::int64_t(PBlen[std::size_t(i)]) - kRecordDataAt;
    // A record too short to hold a header has no picture to read.
    if (length < 0) return PropInfo::FailedProp();
    // Data the decoder refuses for its length alone is not read.
    const QByteArray data =
        length < kMaxPropData ? PropBagRead(PBstart[std::size_t(i)] + kRecordDataAt, length) : QByteArray();
    // Smiley records are 32-bit, whatever flags they carry.
    return DecodePropData(length, kFlag32Bit, data, false);
  } catch (const IOException& e) {
    const QString m = QStringLiteral("GetSmiley: IO %1 face=%2 color=%3, falling back to FailedProp")
                          .arg(e.ErrorNumber)
                          .arg(int(face))
                          .arg(int(colour));
    Globals::AppendCrashLog(QStringLiteral("BAG"), m);
    Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[BAG] ") + m, QColor(0xFF8000));
    return PropInfo::FailedProp();
  }
}

std::shared_ptr<MyPicture> BuildSmileyFromSet(std::int64_t face, std::int64_t colour) {
  return BuildSmileyFromSetIn(Pref::SmileySetsFolder(), face, colour);
}

std::shared_ptr<MyPicture> BuildSmileyFromSetIn(const QString& setsFolder, std::int64_t face, std::int64_t colour) {
  const QDir folder(setsFolder);
  QString path = folder.filePath(Pref::smilefile);
  if (Pref::smilefile.isEmpty() || !QFileInfo(path).isFile())
    path = folder.filePath(QStringLiteral("defaultsmileys.png"));
  if (!QFileInfo(path).isFile()) return nullptr;
  const QImage& set = setPicture(path);
  if (set.isNull()) return nullptr;
  const int j = int(std::clamp<std::int64_t>(face, 0, 12) + 13 * std::clamp<std::int64_t>(colour, 0, 15));
  const QPoint origin = Pref::SmileyCellOrigin(j, set.width());
  const QImage cell = set.copy(origin.x(), origin.y(), 44, 44).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return std::make_shared<MyPicture>(cell, MyPicture::PixelFormat32bppPARGB);
}

}  // namespace PropM
