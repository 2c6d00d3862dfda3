#include "room/PropShowing.h"

#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <algorithm>

namespace PropShowing {
namespace {

constexpr qint64 kFaceSide = 44;

void showOnOccupant(TheRoom& room, UserInfo& u, const std::shared_ptr<PropInfo>& prop) {
  // Only the last entry with the id: a prop worn twice keeps its first
  // entry as it was.
  for (auto it = u.props.rbegin(); it != u.props.rend(); ++it) {
    if (!*it || (*it)->ID != prop->ID) continue;
    *it = prop;
    if (!Pref::animation && PropM::GetFlag(prop->FLAG, PropM::kFlagAnimated)) u.InitAnimate();
    if (!u.headprop && PropM::GetFlag(prop->FLAG, PropM::kFlagHead)) {
      u.headprop = true;
      // The face stops being drawn where it was.
      if (u.Smiley) room.paintrect(u.x + u.Smiley->OffX, u.y + u.Smiley->OffY, kFaceSide, kFaceSide, false);
    }
    const qint64 width = prop->PROP ? prop->PROP->Width() : 0;
    const qint64 height = prop->PROP ? prop->PROP->Height() : 0;
    room.paintrect(u.x + prop->OffX, u.y + prop->OffY, width, height, false);
    return;
  }
}

}  // namespace

void ShowPropInRooms(const std::vector<std::shared_ptr<TheRoom>>& rooms, const std::shared_ptr<PropInfo>& prop) {
  if (!prop) return;
  const qint64 width = prop->PROP ? prop->PROP->Width() : 0;
  const qint64 height = prop->PROP ? prop->PROP->Height() : 0;
  for (const auto& room : rooms) {
    if (!room) continue;
    for (const auto& u : room->user) {
      if (u) showOnOccupant(*room, *u, prop);
    }
    // Index 0 of the loose prop lists holds no prop.
    for (std::size_t i = room->loosepropsid.size(); i-- > 1;) {
      if (room->loosepropsid[i] != prop->ID) continue;
      if (i < room->loosepropsx.size() && i < room->loosepropsy.size())
        room->paintrect(room->loosepropsx[i], room->loosepropsy[i], width, height, false);
    }
  }
}

void CollectPropIdsInUse(const TheRoom& room, std::unordered_set<qint64>& ids) {
  for (const auto& u : room.user) {
    if (!u) continue;
    if (u->Smiley) ids.insert(u->Smiley->ID);
    for (const auto& p : u->props) {
      if (p) ids.insert(p->ID);
    }
  }
  for (std::size_t i = room.loosepropsid.size(); i-- > 1;) ids.insert(room.loosepropsid[i]);
}

qint64 PropInUseEstimate(const std::vector<std::shared_ptr<TheRoom>>& rooms) {
  qint64 estimate = 0;
  for (const auto& room : rooms) {
    if (!room) continue;
    for (const auto& u : room->user)
      if (u) estimate += qint64(u->props.size()) + 1;
    // The first loose-prop entry is no prop.
    estimate += std::max<qint64>(0, qint64(room->loosepropsid.size()) - 1);
  }
  return estimate;
}

void ReloadProps(const std::vector<std::shared_ptr<TheRoom>>& rooms) {
  for (const auto& room : rooms) {
    if (!room) continue;
    room->already.clear();
    room->alreadyDL.clear();
    room->Rpropids.clear();
    room->quepids.clear();
    for (const auto& u : std::vector<std::shared_ptr<UserInfo>>(room->user)) {
      if (!u) continue;
      u->CacheSmiley();
      room->RequestProp(u->toPropIds(), false);
    }
    const QList<qint64> loose(room->loosepropsid.begin() + (room->loosepropsid.empty() ? 0 : 1),
                              room->loosepropsid.end());
    room->RequestProp(loose, false);
  }
}

}  // namespace PropShowing
