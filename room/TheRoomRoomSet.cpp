// The room the server sends again after an operator saved it: it replaces
// the current room without a room entry. Spots and pictures that the save
// left as they were keep their objects, with their loaded images, web views
// and running players; spots and pictures that scripts made on this client
// come back after the saved ones.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Dictionary.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"

#include <QColor>

#include <algorithm>
#include <set>

namespace {

constexpr qint64 kFirstMovedPictureId = 20000;

void logRoomSet(const QString& text, const QColor& colour) {
  Globals::DebugLogCat(Globals::DebugCat::IPT, text, colour);
}

template <typename T>
bool holds(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The room as it was before the save came back.
struct PreviousRoom {
  std::vector<std::shared_ptr<DoorInfo>> scriptSpots;
  std::vector<std::shared_ptr<DoorInfo>> spots;
  TheRoom::SpotMap spotsById;  // the first spot of each id
  std::vector<std::shared_ptr<PictureInfo>> pictures;
  TheRoom::PictureMap picturesById;  // the first picture of each id
  QString background;

  explicit PreviousRoom(const TheRoom& room) : pictures(room.PICTURES), background(room.ROOMINFObgfullname) {
    for (const auto& spot : room.door) {
      if (spot->temp) {
        scriptSpots.push_back(spot);
      } else {
        spots.push_back(spot);
        spotsById.emplace(spot->id, spot);
      }
    }
    for (const auto& picture : pictures) picturesById.emplace(picture->id, picture);
  }
};

// Runs `f` on every state that exists on this client only: each state of a
// script spot, and the temporary states of the others.
template <typename F>
void forEachScriptState(const std::vector<std::shared_ptr<DoorInfo>>& spots, F&& f) {
  for (const auto& spot : spots)
    for (DoorStateInfo& state : spot->stateInfos)
      if (spot->temp || state.temp) f(state);
}

}  // namespace

void TheRoom::ReceivedRoomSaved(const ByteBlock& m) {
  // The description is read whole first: a bad one leaves the room as it was.
  const std::optional<RoomDescription> description = readRoomDescription(m);
  if (!description) return;
  PreviousRoom previous(*this);
  SpotMap oldSpots = previous.spotsById;
  PictureMap oldPictures = previous.picturesById;
  clearroom(false);
  roomdata(*description, false, &oldSpots, &oldPictures);

  // Spots the save dropped let go of their views, handlers and room.
  for (const auto& spot : previous.spots) {
    if (holds(door, spot)) continue;
    spot->closeWebEmbed(false);
    spot->restore(false);
    spot->parentroom.reset();
    if (spot->IptEventHandlers) *spot->IptEventHandlers = Dictionary();
  }
  carryScriptContent(previous.scriptSpots, previous.pictures);

  const qint64 stopped = PruneRoomMedia();
  qint64 fresh = 0;
  for (const auto& picture : std::vector(PICTURES)) {
    if (holds(previous.pictures, picture)) continue;
    ++fresh;
    picture->specialrequest(*this);
  }
  // A kept picture whose image is gone is fetched or loaded again.
  for (const auto& spot : std::vector(door)) {
    const std::shared_ptr<PictureInfo> shown = RETURNdoorpicINDEX(*spot, spot->state);
    if (shown && !shown->image && holds(previous.pictures, shown)) shown->RetrievePicture(*spot, spot->state);
  }
  logRoomSet(QStringLiteral("[ROOMSET] pictures kept=") + QString::number(qint64(PICTURES.size()) - fresh) +
                 QStringLiteral(" new=") + QString::number(fresh) + QStringLiteral("; players stopped=") +
                 QString::number(stopped) + QStringLiteral(", running gif=") + QString::number(doorAnimations.size()) +
                 QStringLiteral(" webp=") + QString::number(doorWebPAnimations.size()) + QStringLiteral(" video=") +
                 QString::number(doorVideoPlayers.size()),
             QColor(0x00, 0x88, 0x00));

  // While authoring the spots keep the description's order for the gestures.
  if (isAuthoring())
    mHasPinnedDoors = std::any_of(door.begin(), door.end(), [](const auto& spot) { return spot->pinLayer != 0; });
  else
    ApplyDoorPins();

  const bool backgroundKept = ROOMINFObgfullname == previous.background && mBgLoadedFor == ROOMINFObgfullname;
  if (backgroundKept) {
    // The background's own load fires ROOMREADY; with it kept, only spots
    // that are new or whose script the save changed get the event.
    QString ready;
    for (const auto& spot : std::vector(door)) {
      if (spot->temp || (!spot->scriptChangedBySave && holds(previous.spots, spot))) continue;
      ready += u' ' + QString::number(spot->id);
      if (DaveveViridaz->triggerHotspotEvent(spot, QStringLiteral("ROOMREADY"))) {
        DaveveViridaz->isRoomScript = true;
        DaveveViridaz->lastParsedSpotid = spot->id;
      }
    }
    logRoomSet(QStringLiteral("[ROOMSET] background kept: ") + ROOMINFObgname +
                   QStringLiteral("; ROOMREADY only for new or changed spots:") + ready,
               QColor(0x00, 0x88, 0x00));
    if (isCurrentRoom()) {
      PAINTrects.assign(1, 0);
      PAINTROOM();
    }
    return;
  }
  mBgLoadedFor.clear();
  dropBackgroundPlayers();
  if (!RequestPicture(ROOMINFObgname, true, customBGurl) && isCurrentRoom()) {
    PAINTrects.assign(1, 0);
    PAINTROOM();
  }
}

void TheRoom::carryScriptContent(const std::vector<std::shared_ptr<DoorInfo>>& scriptSpots,
                                 const std::vector<std::shared_ptr<PictureInfo>>& previousPictures) {
  const bool tempStates = std::any_of(door.begin(), door.end(), [](const auto& spot) {
    return std::any_of(spot->stateInfos.begin(), spot->stateInfos.end(), [](const auto& s) { return s.temp; });
  });
  if (scriptSpots.empty() && !tempStates) return;
  // Script spots keep their ids, even one a saved spot now has.
  door.insert(door.end(), scriptSpots.begin(), scriptSpots.end());

  std::set<qint64> scriptPictureIds;
  forEachScriptState(door, [&](const DoorStateInfo& s) { scriptPictureIds.insert(s.picId); });
  std::set<qint64> inUse(scriptPictureIds);
  for (const auto& picture : PICTURES) inUse.insert(picture->id);
  for (const auto& picture : previousPictures) inUse.insert(picture->id);

  // A script picture whose id the saved room gave another picture moves to
  // the first free id from 20000 up; the script states follow it.
  qint64 nextFree = kFirstMovedPictureId;
  std::map<qint64, qint64> moved;
  std::vector<std::shared_ptr<PictureInfo>> readd;
  for (const auto& picture : previousPictures) {
    if (!scriptPictureIds.count(picture->id)) continue;
    const auto saved =
        std::find_if(PICTURES.begin(), PICTURES.end(), [&picture](const auto& p) { return p->id == picture->id; });
    if (saved == PICTURES.end()) {
      readd.push_back(picture);
      continue;
    }
    if ((*saved)->fullname.compare(picture->fullname, Qt::CaseInsensitive) == 0) continue;
    while (inUse.count(nextFree)) ++nextFree;
    moved[picture->id] = nextFree;
    inUse.insert(nextFree);
    logRoomSet(QStringLiteral("[ROOMSET] script picture id ") + QString::number(picture->id) + QStringLiteral(" (") +
                   picture->fullname + QStringLiteral(") clashed with the saved room's ") + (*saved)->fullname +
                   QStringLiteral(" -- moved to ") + QString::number(nextFree),
               QColor(0xCC, 0x66, 0x00));
    picture->id = nextFree;
    readd.push_back(picture);
  }
  if (!moved.empty())
    forEachScriptState(door, [&moved](DoorStateInfo& s) {
      const auto to = moved.find(s.picId);
      if (to != moved.end()) s.picId = to->second;
    });
  PICTURES.insert(PICTURES.end(), readd.begin(), readd.end());

  std::set<qint64> seen;
  QString repeated;
  for (const auto& spot : door)
    if (!seen.insert(spot->id).second) repeated += u' ' + QString::number(spot->id);
  if (!repeated.isEmpty())
    logRoomSet(QStringLiteral("[ROOMSET] spot ids shared by two spots after the room was saved:") + repeated,
               QColor(0xCC, 0x00, 0x00));
}
