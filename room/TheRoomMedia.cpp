// What the room does with media that has arrived: a new background, a
// spot picture of its picture list, a sound, and the download-progress
// strip.
#include "graphics/MyPicture.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QFileInfo>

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

bool TheRoom::LoadDoorPic(const QString& file, bool paintNow) {
  Q_UNUSED(paintNow);
  const QString name = QFileInfo(file).fileName();
  for (const auto& picture : PICTURES) {
    if (picture->name.compare(name, Qt::CaseInsensitive) != 0) continue;
    picture->loaded = true;
    paintrect(0, 0, RoomWidth(), RoomHeight(), true);
    return true;
  }
  return false;
}

void TheRoom::playsound(const QString& name, bool repeat, bool asMidi, bool fetchIfMissing) {
  if (const auto& play = RoomHosting::Host().playsound) play(*this, name, repeat, asMidi, fetchIfMissing);
}
