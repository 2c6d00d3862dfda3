// The script host's spot and view operations: spot queries, lock and state
// requests, local spot changes, selecting a spot, dimming and hiding.
#include "room/RuzuduZizodezizi.h"

#include "room/DoorInfo.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <cmath>

namespace {

// A field of the first spot with that id, or the default.
template <typename T, typename Field>
T spotField(const TheRoom& room, qint64 spotId, T none, Field field) {
  const auto spot = room.RETURNdoorINDEX(spotId);
  return spot ? field(*spot) : none;
}

// The view settings changed: everything is painted again, at once.
void repaintAll(TheRoom& room) {
  room.PAINTrects.resize(1);
  room.PAINTROOM();
}

}  // namespace

qint64 RuzuduZizodezizi::SPOTDEST(qint64 spotId) {
  return spotField<qint64>(*room(), spotId, 0, [](const DoorInfo& s) { return s.dest; });
}

qint64 RuzuduZizodezizi::SPOTIDX(qint64 index) {
  const auto room = this->room();
  if (index < 0 || index >= qint64(room->door.size()) || !room->door[std::size_t(index)]) return 0;
  return room->door[std::size_t(index)]->id;
}

QString RuzuduZizodezizi::SPOTNAME(qint64 spotId) {
  return spotField<QString>(*room(), spotId, QString(), [](const DoorInfo& s) { return s.name; });
}

qint64 RuzuduZizodezizi::SPOTSTATE(qint64 spotId) {
  return spotField<qint64>(*room(), spotId, 0, [](const DoorInfo& s) { return s.state; });
}

qint64 RuzuduZizodezizi::SPOTX(qint64 spotId) {
  return spotField<qint64>(*room(), spotId, 0, [](const DoorInfo& s) { return s.x; });
}

qint64 RuzuduZizodezizi::SPOTY(qint64 spotId) {
  return spotField<qint64>(*room(), spotId, 0, [](const DoorInfo& s) { return s.y; });
}

bool RuzuduZizodezizi::ISLOCKED(qint64 spotId) { return SPOTSTATE(spotId) == 1; }

qint64 RuzuduZizodezizi::INSPOT(qint64 spotId) {
  const auto room = this->room();
  const auto occupant = room->currentUser;
  if (!occupant) return 0;
  const auto spot = room->RETURNdoorINDEX(spotId);
  return spot && spot->IsWithin(occupant->x, occupant->y) ? 1 : 0;
}

void RuzuduZizodezizi::LOCK(qint64 spotId) {
  const auto room = this->room();
  room->sendLockRoom(room->ROOMINFOid, spotId);
}

void RuzuduZizodezizi::UNLOCK(qint64 spotId) {
  const auto room = this->room();
  room->sendUnlockroom(room->ROOMINFOid, spotId);
}

void RuzuduZizodezizi::SETSPOTSTATE(qint64 spotId, qint64 state) {
  const auto room = this->room();
  room->sendSpotState(room->currentUserId, room->ROOMINFOid, spotId, state);
}

void RuzuduZizodezizi::SETSPOTSTATELOCAL(qint64 spotId, qint64 state) {
  const auto room = this->room();
  room->setdoorstate(room->ROOMINFOid, spotId, state, false);
}

void RuzuduZizodezizi::SETSPOTNAME(qint64 spotId, const QString& name) {
  const auto room = this->room();
  if (room->isAuthoring()) return;
  if (const auto spot = room->RETURNdoorINDEX(spotId)) spot->updateName(name);
}

void RuzuduZizodezizi::SELECTSPOT(qint64 spotId) {
  const auto room = this->room();
  if (const auto spot = room->RETURNdoorINDEX(spotId)) (void)room->selectspot(spot);
}

void RuzuduZizodezizi::DIMROOM(qint64 level) { DIMROOMCOLOR(level, 0, 0, 0); }

void RuzuduZizodezizi::DIMROOMCOLOR(qint64 level, quint8 red, quint8 green, quint8 blue) {
  const auto room = this->room();
  if (level == 0) {
    room->DimRoomAlpha = 0;
  } else {
    // A brightness in percent; levels outside 0..100 wrap in the low byte.
    const auto alpha = qint32(std::trunc(255.0 - double(level) * 2.55));
    room->DimRoomAlpha = quint8(quint32(alpha) & 0xFF);
    room->DimRoomColor = (quint32(red) << 16) | (quint32(green) << 8) | quint32(blue);
  }
  repaintAll(*room);
}

void RuzuduZizodezizi::HIDEAVATARS() {
  const auto room = this->room();
  room->hideUsers = true;
  repaintAll(*room);
}

void RuzuduZizodezizi::SHOWAVATARS() {
  const auto room = this->room();
  room->hideUsers = false;
  repaintAll(*room);
}
