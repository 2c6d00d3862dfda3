// What the room does with media that has arrived: a new background, a
// sound.
#include "graphics/MyPicture.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

bool TheRoom::LoadBackgroundPic(const std::shared_ptr<MyPicture>& picture, bool fromNetwork, const QString& file) {
  Q_UNUSED(fromNetwork);
  if (!picture || picture->Width() <= 0) return false;
  CurrentBG = picture;
  // The buffers follow the background's size; zoomed mode exactly when the
  // zoom is not 100 %.
  GraphicsToggle = zoom != 1.0F;
  resetBufferGraphics();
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
