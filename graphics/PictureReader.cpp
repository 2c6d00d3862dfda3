#include "graphics/PictureReader.h"

#include <QImageReader>

namespace PictureReader {
namespace {

bool allowed(const QByteArray& format) {
  static const QByteArray kFormats[] = {"png", "jpeg", "jpg", "gif", "bmp", "webp", "ico"};
  for (const QByteArray& f : kFormats)
    if (format == f) return true;
  return false;
}

QImage failed(QString* error, const QString& reason) {
  if (error) *error = reason;
  return {};
}

}  // namespace

bool withinLimits(qint64 width, qint64 height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height * 4 <= kMaxBytes;
}

bool canRead(const QByteArray& format) { return QImageReader::supportedImageFormats().contains(format); }

QImage read(const QString& path, const QByteArray& format, QString* error) {
  // Qt refuses to allocate beyond this many megabytes for any one image.
  QImageReader::setAllocationLimit(int(kMaxBytes / (1024 * 1024)));
  QImageReader reader(path, format);
  reader.setDecideFormatFromContent(format.isEmpty());
  reader.setAutoTransform(false);
  if (!reader.canRead()) return failed(error, reader.errorString());
  const QByteArray detected = reader.format().toLower();
  if (!allowed(detected) || (!format.isEmpty() && detected != format))
    return failed(error, QStringLiteral("unsupported picture format \"%1\"").arg(QString::fromLatin1(detected)));
  const QSize size = reader.size();
  if (size.isValid() && !withinLimits(size.width(), size.height()))
    return failed(error, QStringLiteral("picture too large (%1x%2)").arg(size.width()).arg(size.height()));
  QImage image = reader.read();
  if (image.isNull()) return failed(error, reader.errorString());
  if (!withinLimits(image.width(), image.height()))
    return failed(error, QStringLiteral("picture too large (%1x%2)").arg(image.width()).arg(image.height()));
  return image;
}

}  // namespace PictureReader
