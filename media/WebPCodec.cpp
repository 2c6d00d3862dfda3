#include "media/WebPCodec.h"

#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "graphics/PictureReader.h"

#include <QColor>
#include <QFile>
#include <QImageReader>

namespace WebPCodec {
namespace {

QByteArray head(const FolderItem* file, qint64 count) {
  if (!file || !file->Exists() || file->IsFolder()) return {};
  QFile f(file->NativePath());
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(count);
}

bool isWebP(const QByteArray& bytes) {
  return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

quint32 le32(const QByteArray& b, qsizetype at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
         quint32(quint8(b[at + 3])) << 24;
}

void logFailure(const FolderItem* file, const QString& why);

}  // namespace

bool IsWebPFile(const FolderItem* file) { return isWebP(head(file, 12)); }

bool IsAnimatedFile(const FolderItem* file) {
  const QByteArray bytes = head(file, 256);
  if (!isWebP(bytes)) return false;
  // Chunks: a four-letter name, a little-endian length, the data padded to
  // an even length.
  qint64 at = 12;
  while (at + 4 <= bytes.size()) {
    if (bytes.mid(at, 4) == "ANIM") return true;
    if (at + 8 > bytes.size()) break;
    const qint64 length = le32(bytes, at + 4);
    at += 8 + length + (length & 1);
  }
  return false;
}

bool GetAnimatedSize(const FolderItem* file, qint64& width, qint64& height) {
  if (!file || !PictureReader::canRead("webp")) return false;
  QImageReader reader(file->NativePath(), "webp");
  reader.setDecideFormatFromContent(false);
  if (!reader.canRead()) return false;
  const QSize size = reader.size();
  if (!size.isValid()) return false;
  width = size.width();
  height = size.height();
  return true;
}

QImage Decode(const FolderItem* file) {
  if (!file || !file->Exists()) {
    logFailure(file, QStringLiteral("file missing"));
    return {};
  }
  if (!PictureReader::canRead("webp")) {
    logFailure(file, QStringLiteral("WebP decoding is not available"));
    return {};
  }
  {
    QImageReader probe(file->NativePath(), "webp");
    if (probe.canRead() && probe.supportsAnimation() && probe.imageCount() > 1) {
      logFailure(file, QStringLiteral("animated, not a still picture"));
      return {};
    }
  }
  QString error;
  QImage image = PictureReader::read(file->NativePath(), "webp", &error);
  if (image.isNull()) logFailure(file, error);
  return image;
}

namespace {
void logFailure(const FolderItem* file, const QString& why) {
  const QString name = file ? file->Name() : QStringLiteral("(no file)");
  Globals::DebugLogCat(Globals::DebugCat::WEB, QStringLiteral("[webp] Decode failed: %1: %2").arg(name, why),
                       QColor(204, 0, 0));
}
}  // namespace

}  // namespace WebPCodec
