// The pointer over the room: the hit tests of spots, occupants, worn and
// loose props, the script events they raise and the cursor they choose.
#include "room/TheRoom.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "platform/keyboard/Keyboard.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/Bubbles.h"
#include "room/DoorInfo.h"
#include "room/RoomHost.h"
#include "room/RoomInput.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr int kRolloutMs = 400;
constexpr double kMoveEventMicros = 100000;
const QColor kHotColour(0, 255, 0);

void hotLine(const QString& what, const DoorInfo& spot, const QString& suffix = {}) {
  Globals::DebugLogCat(
      Globals::DebugCat::HOT,
      what + QStringLiteral(" door id=") + QString::number(spot.id) + QStringLiteral(" name=") + spot.name + suffix,
      kHotColour);
}

qint64 idOf(const std::shared_ptr<DoorInfo>& spot) { return spot ? spot->id : -1; }

void statusLine(const QString& text) {
  if (const auto& status = RoomHosting::Host().StatusMsg) status(text);
}

// Whether the picture's pixel at (x, y) has any opacity.
bool opaqueAt(MyPicture& picture, qint64 x, qint64 y) { return (picture.Pixel2(x, y) >> 24) > 0; }

}  // namespace

void TheRoom::BGmousemove(qint64 x, qint64 y) {
  if (error) {
    RoomInput::SetBGcursor(RoomInput::PointingFinger);
    return;
  }
  const RoomHost& host = RoomHosting::Host();
  if (RoomInput::Checked("OperatorShowCoords") && host.OperatorTitle && host.SetOperatorTitle) {
    const QString title = host.OperatorTitle();
    const qint64 shownX = StringUtils::hackoffdata(title, QStringLiteral(",")).toLongLong();
    const qint64 shownY = StringUtils::hackoffdata1(title, QStringLiteral(",")).toLongLong();
    if (shownX != x || shownY != y) host.SetOperatorTitle(QString::number(x) + u',' + QString::number(y));
  }
  if (RoomInput::Checked("OptionsDraw")) {
    RoomInput::SetBGcursor(Keyboard::AsyncControlKey() ? RoomInput::Eyedropper : RoomInput::Pencil);
    return;
  }
  const std::shared_ptr<DoorInfo> spot = MouseOverDoor(x, y);
  const std::shared_ptr<PropInfo> worn = MouseOverProp(x, y);
  const bool overUser = MouseOverUser(x, y);
  const qint64 loose = MouseOverLooseProp(x, y, false);
  mouseoverDoor = spot;
  if (overUser && !worn) {
    RoomInput::SetBGcursor(RoomInput::PointingFinger);
  } else if (!worn && loose == 0 && (!spot || spot->type == 0)) {
    RoomInput::SetBGcursor(RoomInput::Arrow);
  } else if (spot && spot->type >= 1 && !worn && loose == 0) {
    RoomInput::SetBGcursor(RoomInput::PointingFinger);
    if (spot != highlitedoor && spot->dest >= 1) {
      highlitedoor = spot;
      const QString destination = ReturnRoomName(spot);
      if (!destination.isEmpty()) statusLine(destination);
    }
  } else if ((loose > 0 && !overUser) || worn) {
    RoomInput::SetBGcursor(RoomInput::OpenHand);
    EraseDoorHighlite();
  }
}

std::shared_ptr<DoorInfo> TheRoom::MouseOverDoorLayer(qint64 x, qint64 y) const {
  std::shared_ptr<DoorInfo> kept;
  for (auto it = door.rbegin(); it != door.rend(); ++it) {
    const auto& spot = *it;
    if (!spot || !spot->IsWithin(x, y)) continue;
    // Visited from the top of the list: only a higher layer replaces.
    if (!kept || spot->drawlayer > kept->drawlayer) kept = spot;
  }
  return kept;
}

std::shared_ptr<DoorInfo> TheRoom::MouseOverDoor(qint64 x, qint64 y) {
  const std::shared_ptr<DoorInfo> hit = MouseOverDoorLayer(x, y);
  const qint64 hitId = idOf(hit);
  qint64 previousId = idOf(olddoorMouseOver);
  if (mPendingRolloutDoor) {
    if (hit && hitId == mPendingRolloutDoor->id) {
      // Back within the 400 ms: as if the pointer never left.
      olddoorMouseOver = std::move(mPendingRolloutDoor);
      mPendingRolloutDoor.reset();
      previousId = hitId;
      if (mRolloutHysteresisTimer) mRolloutHysteresisTimer->stop();
    } else if (hitId != -1) {
      const std::shared_ptr<DoorInfo> pending = std::move(mPendingRolloutDoor);
      mPendingRolloutDoor.reset();
      hotLine(QStringLiteral("ROLLOUT"), *pending);
      (void)DaveveViridaz->triggerHotspotEvent(pending, QStringLiteral("ROLLOUT"));
      if (mRolloutHysteresisTimer) mRolloutHysteresisTimer->stop();
    }
  }
  if (olddoorMouseOver && previousId != hitId) {
    const std::shared_ptr<DoorInfo> left = std::move(olddoorMouseOver);
    olddoorMouseOver.reset();
    if (hitId != -1) {
      hotLine(QStringLiteral("ROLLOUT"), *left, QStringLiteral(" (transition)"));
      (void)DaveveViridaz->triggerHotspotEvent(left, QStringLiteral("ROLLOUT"));
    } else {
      mPendingRolloutDoor = left;
      if (!mRolloutHysteresisTimer) {
        mRolloutHysteresisTimer = new QTimer(this);
        mRolloutHysteresisTimer->setInterval(kRolloutMs);
        mRolloutHysteresisTimer->setSingleShot(true);
        mRolloutHysteresisTimer->setTimerType(Qt::PreciseTimer);
        connect(mRolloutHysteresisTimer, &QTimer::timeout, this, &TheRoom::RolloutHysteresisTick);
      }
      mRolloutHysteresisTimer->start();
    }
    if (RoomInput::MainAuthoring())
      if (const auto& tip = RoomHosting::Host().SpotTip) tip(Strings::spotinfo(), QString());
  }
  if (!hit) {
    EraseDoorHighlite();
    return nullptr;
  }
  if (previousId != hitId) {
    hotLine(QStringLiteral("ROLLOVER"), *hit);
    (void)DaveveViridaz->triggerHotspotEvent(hit, QStringLiteral("ROLLOVER"));
    olddoorMouseOver = hit;
    if (RoomInput::MainAuthoring()) spotTip(*hit);
  }
  const double now = Clock::Microseconds();
  if ((x != Globals::lastSpotMoveX || y != Globals::lastSpotMoveY || hitId != Globals::lastSpotMoveDoorID) &&
      now > Globals::lastSpotMoveTime + kMoveEventMicros) {
    Globals::lastSpotMoveX = x;
    Globals::lastSpotMoveY = y;
    Globals::lastSpotMoveDoorID = hitId;
    Globals::lastSpotMoveTime = now;
    (void)DaveveViridaz->triggerHotspotEvent(hit, QStringLiteral("MOUSEMOVE"));
  }
  return hit;
}

void TheRoom::RolloutHysteresisTick() {
  if (mRolloutHysteresisTimer) mRolloutHysteresisTimer->stop();
  if (!mPendingRolloutDoor) return;
  const std::shared_ptr<DoorInfo> pending = std::move(mPendingRolloutDoor);
  mPendingRolloutDoor.reset();
  hotLine(QStringLiteral("ROLLOUT"), *pending, QStringLiteral(" (deferred)"));
  (void)DaveveViridaz->triggerHotspotEvent(pending, QStringLiteral("ROLLOUT"));
}

void TheRoom::spotTip(const DoorInfo& spot) {
  const auto& tip = RoomHosting::Host().SpotTip;
  if (!tip) return;
  const QString end = QStringLiteral("\r\n");
  const QString sep = QStringLiteral(": \t");
  QString text = Strings::nameabreviated() + sep + spot.name + end + Strings::type() + sep + spot.DoorTypeText() + end +
                 Strings::id() + sep + QString::number(spot.id) + end + Strings::state() + QStringLiteral(":\t") +
                 QString::number(spot.state) + end + Strings::dest() + sep + QString::number(spot.dest) + end +
                 Strings::pics() + sep + QString::number(spot.NbrPics());
  if (Keyboard::AsyncOptionKey()) text += end + Strings::script() + QStringLiteral(": ") + end + spot.script.left(500);
  tip(Strings::spotinfo(), text);
}

std::shared_ptr<UserInfo> TheRoom::MouseOverUserINDEX(qint64 x, qint64 y) const {
  if (hideUsers) return nullptr;
  const bool names = RoomInput::Checked("ViewShowNames");
  for (auto it = user.rbegin(); it != user.rend(); ++it) {
    const auto& u = *it;
    if (!u) continue;
    if (u->x - 22 < x && x < u->x + 22 && u->y - 22 < y && y < u->y + 22) return u;
    if (names && u->tag && u->tag->Width() > 10) {
      const qint64 nx = u->NameXbounds(u->x), ny = u->NameYbounds(u->y);
      const qint64 w = u->tag->Width(), h = u->tag->Height();
      const qint64 lift = u->currentDecorationID > 0 ? h : 0;
      if (nx <= x && x <= nx + w && ny - lift <= y && y <= ny + h) return u;
    }
  }
  return nullptr;
}

bool TheRoom::MouseOverUser(qint64 x, qint64 y) {
  const std::shared_ptr<UserInfo> u = MouseOverUserINDEX(x, y);
  if (!u) {
    if (mouseoveruserid > 0) {
      (void)DaveveViridaz->triggerEvents(QStringLiteral("ROLLOUTUSER"));
      for (const auto& b : bubble)
        if (b && (b->type & 1) && b->image && b->image->Opacity() == 1.0F) b->ResumeLife();
      const std::shared_ptr<UserInfo> left = getUser(mouseoveruserid);
      mouseoveruserid = 0;
      if (!highlitedoor) setWhisperStatus();
      if (left) {
        left->PrepDrawEntity();
        PAINTROOM();
      }
    }
    return false;
  }
  const bool changed = mouseoveruserid != u->userid;
  if (changed && mouseoveruserid > 0) (void)DaveveViridaz->triggerEvents(QStringLiteral("ROLLOUTUSER"));
  (void)DaveveViridaz->triggerEvents(QStringLiteral("ROLLOVERUSER"));
  for (const auto& b : bubble) {
    if (b && (b->type & 1) && b->owner == u && b->image) {
      b->StopLife();
      b->image->Opacity(1.0F);
      b->BUBBLEdrawPrep();
      break;
    }
  }
  if (changed && mouseoveruserid != currentUserId)
    if (const auto previous = getUser(mouseoveruserid)) previous->PrepDrawEntity();
  mouseoveruserid = u->userid;
  const bool self = u->userid == currentUserId;
  const bool group = multiWhisperOn && HasWhisperTargets();
  if (!self && changed) {
    u->PrepDrawEntity();
    if (IsWhisperTarget(u->userid) && group)
      statusLine(Strings::clickremovefromgrouppm() + u' ' + u->name);
    else if (IsWhisperTarget(u->userid))
      statusLine(Strings::clickstopwhispering());
    else if (group)
      statusLine(Strings::clickaddtomultiwhisper() + u' ' + u->name);
    else
      statusLine(Strings::clicktowhisperto() + u' ' + u->name);
  } else if (self && IsWhisperTarget(currentUserId)) {
    statusLine(group ? Strings::clickremovefromgrouppm() + u' ' + u->name : Strings::clickstopwhispering());
  }
  PAINTnow();
  if (mouseoveruserid > 0 && mouseoveruserid != currentUserId) {
    EraseDoorHighlite();
    return true;
  }
  return false;
}

std::shared_ptr<PropInfo> TheRoom::MouseOverProp(qint64 x, qint64 y) {
  if (Pref::lockavatar || lockUserProps || !currentUser) return nullptr;
  const auto& props = currentUser->props;
  for (qint64 i = qint64(props.size()) - 1; i >= 0; --i) {
    const auto& prop = props[std::size_t(i)];
    if (!prop || !prop->PROP) continue;
    const qint64 left = currentUser->x + prop->OffX, top = currentUser->y + prop->OffY;
    if (x < left || x >= left + prop->PROP->Width() || y < top || y >= top + prop->PROP->Height()) continue;
    // Of an animation only the frame shown can be taken.
    if ((prop->FLAG & 16) && currentUser->Currentindex != -1 && currentUser->Currentindex != i) continue;
    if (!opaqueAt(*prop->PROP, x - left, y - top)) continue;
    RoomInput::SetBGcursor(RoomInput::OpenHand);
    EraseDoorHighlite();
    return prop;
  }
  return nullptr;
}

qint64 TheRoom::MouseOverLooseProp(qint64 x, qint64 y, bool boundsOnly) const {
  const std::size_t count = std::min({loosepropsid.size(), loosepropsx.size(), loosepropsy.size()});
  for (std::size_t i = count; i-- > 1;) {
    const auto prop = PropM::PROPfind(loosepropsid[i], 0);
    if (!prop || !prop->PROP) continue;
    const qint64 lx = loosepropsx[i], ly = loosepropsy[i];
    if (x < lx || x >= lx + prop->PROP->Width() || y < ly || y >= ly + prop->PROP->Height()) continue;
    if (!boundsOnly && !opaqueAt(*prop->PROP, x - lx, y - ly)) continue;
    return qint64(i);
  }
  return 0;
}
