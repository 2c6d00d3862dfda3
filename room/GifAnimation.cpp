#include "room/GifAnimation.h"

#include "graphics/MyPicture.h"

#include <QByteArray>

#include <cstring>

namespace {

// The GDI+ frame-delay property: one 32-bit delay per frame, in 1/100 s.
constexpr std::uint32_t kFrameDelayTag = 0x5100;
constexpr qsizetype kPropertyRecord = 24;
// Browsers show a delay under 20 ms as 100 ms; so do we.
constexpr qint64 kShortestDelay = 20;
constexpr qint64 kDefaultDelay = 100;

std::vector<qint64> frameDelays(MyPicture& picture) {
  std::vector<qint64> delays;
  const std::int64_t size = picture.GetPropertyItemSize(kFrameDelayTag);
  if (size <= kPropertyRecord) return delays;
  QByteArray block(qsizetype(size), '\0');
  if (picture.GetPropertyItem(kFrameDelayTag, size, &block) != GdiPlus::Status::Ok) return delays;
  const qint64 frames = std::min<qint64>(picture.GetFrameCount(), (block.size() - kPropertyRecord) / 4);
  for (qint64 i = 0; i < frames; ++i) {
    std::uint32_t hundredths = 0;
    std::memcpy(&hundredths, block.constData() + kPropertyRecord + 4 * i, 4);
    const qint64 ms = qint64(hundredths) * 10;
    delays.push_back(ms < kShortestDelay ? kDefaultDelay : ms);
  }
  return delays;
}

}  // namespace

GifAnimation::GifAnimation(const std::shared_ptr<TheRoom>& room, std::shared_ptr<MyPicture> picture,
                           const QString& name)
    : RoomAnimationClock(room, name), currentPic(std::move(picture)) {
  if (!currentPic) return;
  mDelays = frameDelays(*currentPic);
  currentPic->SelectFrame(0);
  Start();
}

qint64 GifAnimation::DelayOf(qint64 frame) const {
  if (frame < 0 || frame >= qint64(mDelays.size())) return kDefaultDelay;
  return mDelays[std::size_t(frame)];
}

void GifAnimation::ShowFrame(qint64 frame) {
  if (!currentPic) return;
  currentPic->SelectFrame(frame);
  currentPic->InvalidateCache();
}
