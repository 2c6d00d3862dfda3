// What the room does with media that has arrived: a new background, a
// sound, and the download-progress strip.
#include "graphics/MyPicture.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

namespace {

constexpr qint64 kProgressStrip = 30;  // pixels along the bottom of the room

}  // namespace

void TheRoom::Downloadfileprogress() {
  if (!isCurrentRoom() || bgDownloadPercent < 0) return;
  paintrect(0, RoomHeight() - kProgressStrip, RoomWidth(), kProgressStrip, false);
}

bool TheRoom::LoadBackgroundPic(const std::shared_ptr<MyPicture>& picture, bool fromNetwork, const QString& file) {
  Q_UNUSED(fromNetwork);
  if (!picture || picture->Width() <= 0) return false;
  CurrentBG = picture;
  paintrect(0, 0, RoomWidth(), RoomHeight(), true);
  return true;
}

void TheRoom::playsound(const QString& name, bool repeat, bool asMidi, bool fetchIfMissing) {
  if (const auto& play = RoomHosting::Host().playsound) play(*this, name, repeat, asMidi, fetchIfMissing);
}

qint64 TheRoom::PruneRoomMedia() {
  // Spot players are made only by the animated-picture loaders, which this
  // build does not have yet: every player list stays empty, so there is
  // nothing to stop.
  return 0;
}
