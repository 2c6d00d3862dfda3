#include "room/WebPAnimation.h"

#include "graphics/MyPicture.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kDefaultDelay = 100;

}  // namespace

WebPAnimation::WebPAnimation(const std::shared_ptr<TheRoom>& room, std::vector<QImage> frames,
                             std::vector<qint64> delays, std::shared_ptr<MyPicture> target, const QString& name)
    : RoomAnimationClock(room, name),
      targetPic(std::move(target)),
      mFrames(std::move(frames)),
      mDelays(std::move(delays)) {
  mDelays.resize(mFrames.size(), kDefaultDelay);
  if (!mFrames.empty()) ShowFrame(0);
  Start();
}

void WebPAnimation::AppendFrame(const QImage& frame, qint64 delayMs) {
  mFrames.push_back(frame);
  mDelays.push_back(delayMs);
}

qint64 WebPAnimation::DelayOf(qint64 frame) const {
  if (frame < 0 || frame >= qint64(mDelays.size())) return kDefaultDelay;
  return mDelays[std::size_t(frame)];
}

void WebPAnimation::ShowFrame(qint64 frame) {
  if (!targetPic || frame < 0 || frame >= qint64(mFrames.size())) return;
  const QImage& source = mFrames[std::size_t(frame)];
  MyPicture& target = *targetPic;
  target.StartRGBSurface(GdiPlus::ImageLockMode::Write);
  if (!target.surfaceStarted()) return;
  // Straight ARGB on both sides; a frame of another size fills what overlaps.
  const qint64 rows = std::min<qint64>(target.Height(), source.height());
  const qint64 bytes = 4 * std::min<qint64>(target.Width(), source.width());
  for (qint64 y = 0; y < rows; ++y)
    std::memcpy(target.PixelData + y * target.bmd.Stride, source.constScanLine(int(y)), std::size_t(bytes));
  target.EndRGBSurface();
  target.InvalidateCache();
}
