// The occupants of the room: the full list on entry, arrivals, departures,
// moves, the drawing order by height, the own avatar's moves and the name
// clash with the user's own other tabs.
#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/DoorInfo.h"
#include "room/RoomHost.h"
#include "room/RoomMessageFields.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>

#include <algorithm>

namespace {

// One occupant record of "rprs" (and of "nprs" from its offset 12).
constexpr qsizetype kRecordSize = 124;
// Avatars keep this far from the background's edges.
constexpr qint64 kEdge = 22;
constexpr qint64 kDontMoveHere = 0x0002;
constexpr qint64 kNavArea = 5;
constexpr quint32 kNoticeColour = 0x0000FF;
constexpr quint32 kWarningColour = 0xFF0000;
const QColor kUserLogColour(0x00, 0xFF, 0x00);

}  // namespace

std::shared_ptr<UserInfo> TheRoom::getUser(qint64 userId) const {
  for (const auto& occupant : user)
    if (occupant->userid == userId) return occupant;
  return nullptr;
}

std::shared_ptr<UserInfo> TheRoom::getUserByName(const QString& name) const {
  for (const auto& occupant : user)
    if (occupant->name.compare(name, Qt::CaseInsensitive) == 0) return occupant;
  return nullptr;
}

void TheRoom::AppendRoomuser(const QString& name, qint64 userId, qint64 x, qint64 y, qint64 facecolor, qint64 face,
                             const ByteBlock& props, bool entering) {
  auto occupant = std::make_shared<UserInfo>();
  user.push_back(occupant);
  userLayered.push_back(occupant);
  occupant->parentroom = weak_from_this();
  occupant->x = x;
  occupant->y = y;
  occupant->userid = userId;
  const RoomHost& host = RoomHosting::Host();
  if (userId == currentUserId) {
    currentUser = occupant;
    if (isCurrentRoom() && host.LogWindowTitle && host.SetLogWindowTitle && host.LogWindowTitle() != name)
      host.SetLogWindowTitle(name);
  }
  autoLayerUser();
  occupant->face = quint8(face & 0xFF);
  occupant->facecolor = quint8(facecolor & 0xFF);
  occupant->CacheSmiley();
  occupant->updatename(name, false);
  dressprops(occupant, false, UserInfo::blockPIDs2Ary(props), false, entering);
  Globals::DebugLogCat(Globals::DebugCat::USR, QStringLiteral("user joined: %1 (id=%2)").arg(name).arg(userId),
                       kUserLogColour);
  if (userId != currentUserId) {
    if (userId != 0 && lastDecoID >= 1) sendDecoToUser(userId);
    return;
  }
  if (lastDecoID < 0) lastDecoID = Pref::currentDecorationID;
  if (lastDecoID >= 1) {
    occupant->currentDecorationID = lastDecoID;
    if (host.DecorationRequestUpload) host.DecorationRequestUpload(lastDecoID);
  }
}

void TheRoom::processroomusers(const ByteBlock& records, qint64 count) {
  userLayered.clear();
  for (const auto& occupant : user) occupant->parentroom.reset();
  user.clear();
  for (qint64 k = 0; k < count; ++k) {
    const qsizetype at = qsizetype(k) * kRecordSize;
    const qint64 propCount = std::clamp<qint64>(records.Int16Value(at + 90), 0, 9);
    const ByteBlock props(records.StringValue(at + 8, propCount * 8), records.LittleEndian);
    AppendRoomuser(decodeServerText(RoomMessageFields::LengthPrefixed(records, at + 92)), records.Int32Value(at),
                   records.Int16Value(at + 6), records.Int16Value(at + 4), records.Int16Value(at + 84),
                   records.Int16Value(at + 82), props, false);
  }
  // A full list is painted once, at its end.
  PAINTnow();
  usercount();
}

void TheRoom::autoLayerUser() {
  if (!autouserlayer) return;
  // Each occupant goes to the first free place at or after the number of
  // occupants higher up, so equal heights keep their arrival order.
  std::vector<std::shared_ptr<UserInfo>> layered(user.size());
  for (const auto& occupant : user) {
    std::size_t at =
        std::size_t(std::count_if(user.begin(), user.end(), [&](const auto& other) { return other->y < occupant->y; }));
    while (at < layered.size() && layered[at]) ++at;
    if (at < layered.size()) layered[at] = occupant;
  }
  userLayered = std::move(layered);
}

void TheRoom::ROOMUserLeft(const std::shared_ptr<UserInfo>& occupant, bool signedOff) {
  if (!occupant) return;
  BUBBLEpopUserBubbles(occupant);
  const bool whisperTarget = std::find(whisperIds.begin(), whisperIds.end(), occupant->userid) != whisperIds.end();
  if (Pref::enterleave || whisperTarget)
    logmsg(occupant->name + u' ' + (signedOff ? Strings::hassignedoff() : Strings::haslefttheroom()), kNoticeColour);
  if (signedOff && whisperTarget) logmsg(occupant->name + Strings::whisperdisconnected(), kWarningColour);
  tempInt = occupant->userid;
  DaveveViridaz->triggerEvents(QStringLiteral("USERLEAVE"));
  Globals::DebugLogCat(Globals::DebugCat::USR,
                       QStringLiteral("user left: %1 (id=%2)").arg(occupant->name).arg(occupant->userid),
                       kUserLogColour);
  occupant->PrepDrawEntity();
  occupant->StopAnimation();
  occupant->parentroom.reset();
  if (std::find(user.begin(), user.end(), occupant) != user.end()) {
    std::erase(userLayered, occupant);
    std::erase(user, occupant);
    if (currentUser == occupant) currentUser.reset();
    autoLayerUser();
  }
  PAINTROOM();
  PropM::CacheRemovePropThrottled();
}

void TheRoom::ROOMUserMove(const std::shared_ptr<UserInfo>& occupant, qint64 x, qint64 y) {
  if (!occupant) return;
  Globals::DebugLogCat(Globals::DebugCat::USR,
                       QStringLiteral("user moved: %1 -> (%2,%3)").arg(occupant->name).arg(x).arg(y), kUserLogColour);
  // A moving speaker's balloons go, also when the place stays.
  BUBBLEpopUserBubbles(occupant);
  if (occupant->x == x && occupant->y == y) return;
  occupant->PrepDrawEntity();
  occupant->x = x;
  occupant->y = y;
  autoLayerUser();
  occupant->PrepDrawEntity();
  if (slideBatchPaint)
    StartSlidePaintTimer();
  else
    StartPaintFlushTimer();
  runscriptUSERMOVE(occupant);
}

void TheRoom::setpos(qint64 x, qint64 y, bool send, bool ignoreSpots, bool sendUnchanged) {
  if (CurrentBG) {
    const qint64 w = CurrentBG->Width(), h = CurrentBG->Height();
    y = y > h - kEdge ? h - kEdge : y < kEdge ? kEdge : y;
    x = x > w - kEdge ? w - kEdge : x < kEdge ? kEdge : x;
  }
  if (!currentUser) return;
  if (!ignoreSpots)
    for (const auto& spot : door)
      if (spot && (spot->flags & kDontMoveHere) && spot->IsWithin(x, y)) return;
  const bool inNavArea = std::any_of(door.begin(), door.end(), [&](const auto& spot) {
    return spot && spot->type == kNavArea && spot->IsWithin(x, y);
  });
  if (inNavArea) withinNav = true;
  if (withinNav && !inNavArea) return;
  if (send && (x != currentUser->x || y != currentUser->y || sendUnchanged)) sendUserLocation(x, y);
  ROOMUserMove(currentUser, x, y);
}

void TheRoom::AutoResolveSelfNickConflict() {
  if (!currentUser || currentUser->name.isEmpty()) return;
  const QString own = currentUser->name.toLower();
  std::set<QString> taken;
  bool clash = false;
  for (const auto& occupant : user) {
    if (occupant->userid == currentUserId) continue;
    const QString name = occupant->name.toLower();
    taken.insert(name);
    if (name == own && IsMyOwnActiveConnection(occupant->userid)) clash = true;
  }
  if (!clash) return;
  QString candidate = currentUser->name + u'1';
  for (int added = 0; added < 20 && taken.contains(candidate.toLower()); ++added) candidate += u'1';
  // The server's echo renames the occupant; the connection keeps its name.
  sendUserName(candidate, false);
}
