#pragma once
// Shows the frames of an animated WebP in turn by copying each into a
// target picture (for a spot, the picture entry's image; for the
// background, the picture the room's background holds). Frames appended
// later, by a decoder working through the file, join the cycle.
#include "room/RoomAnimationClock.h"

#include <QImage>

#include <vector>

class WebPAnimation final : public RoomAnimationClock {
 public:
  // Frame 0 is drawn into the target at once; the timer runs from then on.
  WebPAnimation(const std::shared_ptr<TheRoom>& room, std::vector<QImage> frames, std::vector<qint64> delays,
                std::shared_ptr<MyPicture> target, const QString& name = {});

  std::shared_ptr<MyPicture> targetPic;
  // Later frames are still to come from a decoder.
  bool asyncDecoding = false;

  void AppendFrame(const QImage& frame, qint64 delayMs);
  [[nodiscard]] qint64 Frames() const { return FrameCount(); }

 protected:
  [[nodiscard]] qint64 FrameCount() const override { return qint64(mFrames.size()); }
  [[nodiscard]] qint64 DelayOf(qint64 frame) const override;
  void ShowFrame(qint64 frame) override;
  [[nodiscard]] const MyPicture* Shown() const override { return targetPic.get(); }

 private:
  std::vector<QImage> mFrames;  // ARGB32, canvas size
  std::vector<qint64> mDelays;  // ms
};
