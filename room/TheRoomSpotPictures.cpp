// The room's side of the spot pictures: which picture a state shows, and
// loading or fetching picture files through the room media.
#include "room/TheRoom.h"

#include "common/FolderItem.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"

#include <algorithm>

std::shared_ptr<PictureInfo> TheRoom::RETURNdoorpicINDEX(const DoorInfo& spot, qint64 stateIndex) const {
  const DoorStateInfo* stateInfo = spot.getStateInfo(stateIndex);
  if (!stateInfo) return nullptr;
  const auto it = std::find_if(PICTURES.begin(), PICTURES.end(),
                               [stateInfo](const auto& p) { return p && p->id == stateInfo->picId; });
  return it == PICTURES.end() ? nullptr : *it;
}

bool TheRoom::LoadDoorPic(const FolderItem& file, bool paintNow) {
  const auto& load = RoomHosting::Host().LoadDoorPicFile;
  return load ? load(*this, file, paintNow) : false;
}

bool TheRoom::RequestPicture(const QString& name, bool background, const QString& address) {
  const auto& request = RoomHosting::Host().RequestPicture;
  return request ? request(*this, name, background, address) : false;
}
