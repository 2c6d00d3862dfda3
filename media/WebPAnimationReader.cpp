#include "media/WebPAnimationReader.h"

#include "graphics/PictureReader.h"

#include <QImageReader>

namespace {

constexpr qint64 kShortestDelay = 10;
constexpr qint64 kDefaultDelay = 100;

}  // namespace

WebPAnimationReader::WebPAnimationReader() = default;

WebPAnimationReader::~WebPAnimationReader() = default;

bool WebPAnimationReader::Open(const QString& path) {
  mReader.reset();
  mRead = 0;
  if (!PictureReader::canRead("webp")) return false;
  auto reader = std::make_unique<QImageReader>(path, "webp");
  reader->setAutoTransform(false);
  if (!reader->canRead() || !reader->supportsAnimation()) return false;
  const QSize size = reader->size();
  if (!size.isValid() || !PictureReader::withinLimits(size.width(), size.height())) return false;
  const int count = reader->imageCount();
  if (count < 1) return false;
  mWidth = size.width();
  mHeight = size.height();
  mCount = std::min(count, kMaxFrames);
  mReader = std::move(reader);
  return true;
}

bool WebPAnimationReader::Next(QImage& frame, qint64& delayMs) {
  if (!mReader || AtEnd()) return false;
  QImage image;
  if (!mReader->read(&image) || image.isNull()) return false;
  ++mRead;
  // The reader gives the delay of the frame it has just read.
  delayMs = mReader->nextImageDelay();
  if (delayMs < kShortestDelay) delayMs = kDefaultDelay;
  frame = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
  return true;
}

bool WebPAnimationReader::Skip(int frames) {
  QImage frame;
  qint64 delay = 0;
  for (int i = 0; i < frames; ++i)
    if (!Next(frame, delay)) return false;
  return true;
}
