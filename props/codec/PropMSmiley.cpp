// Smiley props: their reserved identities, the prop cache's look-up and the
// faces cut from the current smiley set picture.
#include "common/Pref.h"
#include "common/PrefSmileys.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"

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

std::shared_ptr<PropInfo> PROPfind(std::int64_t id, std::uint32_t checksum) {
  for (const auto& p : prop)
    if (p && p->ID == id && (checksum == 0 || p->CRC == checksum)) return p;
  return nullptr;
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
