#pragma once
// Steps the frames of a multi-frame GIF picture in place: the picture
// itself shows each frame in turn (for a spot, the picture entry's image;
// for the background, the picture the room frame draws).
#include "room/RoomAnimationClock.h"

#include <vector>

class GifAnimation final : public RoomAnimationClock {
 public:
  // A spot's player with the entry's name; without a name the background's.
  GifAnimation(const std::shared_ptr<TheRoom>& room, std::shared_ptr<MyPicture> picture, const QString& name = {});

  std::shared_ptr<MyPicture> currentPic;

 protected:
  [[nodiscard]] qint64 FrameCount() const override { return qint64(mDelays.size()); }
  [[nodiscard]] qint64 DelayOf(qint64 frame) const override;
  void ShowFrame(qint64 frame) override;
  [[nodiscard]] const MyPicture* Shown() const override { return currentPic.get(); }

 private:
  std::vector<qint64> mDelays;  // ms
};
