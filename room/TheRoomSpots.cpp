// The spots of the room: look-ups by id, state changes, picture and spot
// moves from the server and from scripts, pin layers, and the authoring
// window's spot page.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"

#include <QColor>

// ---- Look-ups ----

std::shared_ptr<DoorInfo> TheRoom::RETURNdoorINDEX(qint64 spotId) const {
  for (const auto& spot : door)
    if (spot && spot->id == spotId) return spot;
  return nullptr;
}

std::shared_ptr<DoorInfo> TheRoom::ServerSpot(qint64 roomId, qint64 spotId) const {
  return roomId == ROOMINFOid ? RETURNdoorINDEX(spotId) : nullptr;
}

// ---- State, picture location and moves ----

namespace {

// Queues the area of a state's picture, or loads the file of a picture not
// yet loaded.
void queueStatePicture(TheRoom& room, DoorInfo& spot, qint64 stateIndex, bool repaintWhenLoaded) {
  if (stateIndex < 0) return;
  const std::shared_ptr<PictureInfo> picture = room.RETURNdoorpicINDEX(spot, stateIndex);
  if (!picture) return;
  if (picture->image)
    spot.PictureDrawprep(picture, false);
  else if (!picture->loaded && picture->f)
    room.LoadDoorPic(*picture->f, repaintWhenLoaded);
}

}  // namespace

void TheRoom::setdoorstate(qint64 roomId, qint64 spotId, qint64 newState, bool quiet) {
  if (roomId != ROOMINFOid) return;
  const std::shared_ptr<DoorInfo> spot = RETURNdoorINDEX(spotId);
  if (!spot || newState == spot->state) return;
  queueStatePicture(*this, *spot, spot->state, false);
  tempInt = spot->state;
  spot->state = newState;
  if (!quiet) DaveveViridaz->triggerHotspotEvent(spot, QStringLiteral("STATECHANGE"));
  queueStatePicture(*this, *spot, newState, true);
  PAINTnow();
}

void TheRoom::setpicloc(qint64 roomId, qint64 spotId, qint64 stateIndex, qint64 picY, qint64 picX) {
  const std::shared_ptr<DoorInfo> spot = RETURNdoorINDEX(spotId);
  if (roomId != ROOMINFOid || !spot) return;
  if (stateIndex < 0) stateIndex = spot->state;
  DoorStateInfo* entry = spot->getStateInfo(stateIndex);
  if (!entry) return;
  const std::shared_ptr<PictureInfo> picture = RETURNdoorpicINDEX(*spot, stateIndex);
  spot->PictureDrawprep(picture, false);
  entry->picX = picX;
  entry->picY = picY;
  spot->PictureDrawprep(picture, true);
}

void TheRoom::spotmove(qint64 roomId, qint64 spotId, qint64 x, qint64 y) {
  Globals::DebugLogCat(Globals::DebugCat::HOT, QStringLiteral("spotmove id=%1 -> (%2,%3)").arg(spotId).arg(x).arg(y),
                       QColor(0x00, 0xFF, 0x00));
  if (roomId != ROOMINFOid) return;
  const std::shared_ptr<DoorInfo> spot = RETURNdoorINDEX(spotId);
  if (!spot) return;
  spot->prepDraw(false);
  spot->x = x;
  spot->y = y;
  spot->doorPrep();
  spot->prepDraw(false);
  // A page shown in the spot follows it.
  spot->moveWebViewer();
  PAINTnow();
}

// ---- Pin layers ----

namespace {

// 0 pinned to the bottom, 1 not pinned, 2 pinned to the top.
int pinRank(const DoorInfo& spot) { return spot.pinLayer < 0 ? 0 : spot.pinLayer > 0 ? 2 : 1; }

}  // namespace

void TheRoom::ApplyDoorPins() {
  std::vector<std::shared_ptr<DoorInfo>> groups[3];
  bool pinned = false;
  for (const auto& spot : door) {
    const int rank = spot ? pinRank(*spot) : 1;
    pinned = pinned || rank != 1;
    groups[rank].push_back(spot);
  }
  mHasPinnedDoors = pinned;
  if (!pinned) return;
  door.clear();
  for (const auto& group : groups) door.insert(door.end(), group.begin(), group.end());
}

bool TheRoom::DoorPinsOutOfOrder() const {
  int highest = -1;
  for (const auto& spot : door) {
    if (!spot) continue;
    const int rank = pinRank(*spot);
    if (rank < highest) return true;
    highest = std::max(highest, rank);
  }
  return false;
}

void TheRoom::SetSpotPin(const std::shared_ptr<DoorInfo>& spot, qint64 pin) {
  if (!spot) return;
  spot->pinLayer = qint8(quint8(pin & 0xFF));
  ApplyDoorPins();
  spot->prepDraw(false);
  PAINTnow();
}

// ---- The authoring window's spot page ----

void TheRoom::opendoorinfo(qint64 index, bool scriptPage) {
  if (index < 0 || index >= qint64(door.size())) return;
  const RoomHost& host = RoomHosting::Host();
  if (host.DoorInfoOpen && host.DoorInfoOpen()) {
    if (host.CloseDoorInfo) host.CloseDoorInfo();
    return;
  }
  const std::shared_ptr<DoorInfo> spot = door[std::size_t(index)];
  if (!spot) throw NilObjectException(QStringLiteral("opendoorinfo: no spot at %1").arg(index));
  SetEditModePaused(true);
  AuthorSpotPage page;
  page.doorindex = index;
  page.doorid = QString::number(spot->id);
  page.doordest = QString::number(spot->dest);
  page.doorname = spot->name;
  page.doorType = spot->type;
  page.state = QString::number(spot->state);
  page.points = QString::number(double(spot->Points.size() - 1) / 2.0);
  const qint64 f = spot->flags;
  page.doorimagelayer = PropM::GetFlag(f, 0x0004)   ? 2
                        : PropM::GetFlag(f, 0x0040) ? 1
                        : PropM::GetFlag(f, 0x0001) ? 3
                                                    : 0;
  const qint64 optionBits[] = {0x0002, 0x0008, 0x0010, 0x0020, 0x0080, 0x0100, 0x0200};
  for (std::size_t i = 0; i < page.options.size(); ++i) page.options[i] = PropM::GetFlag(f, optionBits[i]);
  page.deadBoltList = spot->type == 4;
  page.scriptPage = scriptPage;
  page.width = scriptPage ? 700 : 300;
  page.height = scriptPage ? 500 : 413;
  if (host.ShowDoorInfo) host.ShowDoorInfo(*this, page);
}
