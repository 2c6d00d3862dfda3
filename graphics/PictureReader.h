#pragma once
// Decoding picture files that may come from outside: the format is told from
// the content, only common raster formats are read (no TIFF, no vector or
// text formats), and no picture larger than 16384 pixels a side or 256 MiB
// decoded is allocated.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace PictureReader {

inline constexpr int kMaxSide = 16384;
inline constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

// True when a picture of this size (4 bytes a pixel) is within the limits.
[[nodiscard]] bool withinLimits(qint64 width, qint64 height);

// The file's picture, or a null image (with the reason in `error` when
// given). With a format ("webp"), the content must be of that format.
[[nodiscard]] QImage read(const QString& path, const QByteArray& format = {}, QString* error = nullptr);

// True when the format's reader is installed ("webp" needs Qt's image
// format plugins).
[[nodiscard]] bool canRead(const QByteArray& format);

}  // namespace PictureReader
