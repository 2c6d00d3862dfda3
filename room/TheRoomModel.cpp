#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Dictionary.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>
#include <QRect>
#include <QTimer>

#include <algorithm>

namespace {

// Removes index `i` of each loose-prop list (the placeholder is 0).
template <typename... Lists>
void eraseAt(std::size_t i, Lists&... lists) {
  (lists.erase(lists.begin() + std::ptrdiff_t(i)), ...);
}

}  // namespace

void TheRoom::clearroom(bool all) {
  loosepropsid.assign(1, 0);
  loosepropscrc.assign(1, 0);
  loosepropsx.assign(1, 0);
  loosepropsy.assign(1, 0);
  if (all) {
    bgDownloadPercent = -1;
    mBgLoadedFor.clear();
    dropBackgroundPlayers();
  }
  const RoomHost& host = RoomHosting::Host();
  if (host.DecorationsFreeAllFrames) host.DecorationsFreeAllFrames();
  olddoorMouseOver.reset();
  highlitedoor.reset();
  mouseoverDoor.reset();
  // A rollout still pending belongs to the room being left: its spot never
  // hears of it, as the hovered spot does not.
  mPendingRolloutDoor.reset();
  if (mRolloutHysteresisTimer) mRolloutHysteresisTimer->stop();
  currentSpot.reset();
  const qint64 spots = qint64(door.size());
  const qint64 temp = std::count_if(door.begin(), door.end(), [](const auto& spot) { return spot->temp; });
  QString suffix = QStringLiteral(" (every spot kept; the save merges them)");
  if (all)
    suffix = temp == 0 ? QStringLiteral(" (room entry: every spot goes)")
                       : QStringLiteral(" (room entry: every spot goes, the ") + QString::number(temp) +
                             QStringLiteral(" script spots are DESTROYED)");
  Globals::DebugLogCat(Globals::DebugCat::IPT,
                       QStringLiteral("[CLEARROOM] all=") + (all ? QStringLiteral("True") : QStringLiteral("False")) +
                           QStringLiteral(" doors=") + QString::number(spots) + QStringLiteral(" temp=") +
                           QString::number(temp) + suffix,
                       QColor(0x00, 0xFF, 0x00));
  // On a save's re-read the spots stay whole: the reader merges them. On a
  // room entry each spot's view closes and its authoring copy is put back
  // before it lets go of the room.
  if (all)
    for (const auto& spot : door) {
      spot->closeWebEmbed(false);
      spot->restore(false);
      spot->parentroom.reset();
      if (spot->IptEventHandlers) *spot->IptEventHandlers = Dictionary();
    }
  if (all) {
    doorAnimations.clear();
    doorWebPAnimations.clear();
    doorWebPDecoders.clear();
    doorWebPCacheReaders.clear();
    doorVideoPlayers.clear();
  }
  draw.clear();
  Rpropids.clear();
  if (host.CloseHelpTag) host.CloseHelpTag();
  if (all) {
    DimRoomAlpha = 0;
    // A room sound still playing finishes across the room change; MIDI
    // stops unless the change came from the OUTCHAT event.
    if (!(host.SoundIsPlaying && host.SoundIsPlaying(QStringLiteral("sound"))) && host.SoundStop) host.SoundStop();
    if (!outchatNav && host.MidiStop) host.MidiStop();
    // A cursor a script chose ends with its room. Pending alarms do not:
    // scripts rely on an alarm set before a move firing after it.
    if (DaveveViridaz) DaveveViridaz->customCursor.reset();
    if (host.ResetRoomCursor) host.ResetRoomCursor();
    newdooradded = false;
    withinNav = false;
    hideUsers = false;
    hideSmileys = false;
    lockUserProps = false;
    navInProgress = false;
    outchatNav = false;
    ReleaseBalloons();
    if (mBubbleAnimator) mBubbleAnimator->stop();
    for (const auto& occupant : user) {
      occupant->StopAnimation();
      occupant->parentroom.reset();
    }
    if (currentUser) currentUser->parentroom.reset();
    currentUser.reset();
    user.clear();
    userLayered.clear();
    PropM::CacheRemovePropThrottled();
    for (const qint32 handle : createdWebViewHandles)
      if (handle >= 0 && host.CloseWebView) host.CloseWebView(handle);
    createdWebViewHandles.clear();
    // Every cleared room, background tabs too, hands the keyboard to the
    // chat input; the focus call raises no window.
    if (host.FocusChatInput) host.FocusChatInput();
  }
  door.clear();
  mHasPinnedDoors = false;
}

std::optional<RoomDescription> TheRoom::readRoomDescription(const ByteBlock& message) const {
  try {
    return RoomDescription::Parse(message);
  } catch (const RuntimeException& e) {
    Globals::DebugLogCat(Globals::DebugCat::IPT,
                         QStringLiteral("[ROOMDATA] room description refused, the room is unchanged: ") + e.Message,
                         QColor(0xCC, 0x00, 0x00));
    return std::nullopt;
  }
}

void TheRoom::roomdata(const ByteBlock& message, bool newRoom) { roomdata(RoomDescription::Parse(message), newRoom); }

void TheRoom::parseSpotScript(DoorInfo& spot) {
  // The spot's handlers, parsed as the room's script of that spot.
  spot.IptEventHandlers = DaveveViridaz->parseSpotScript(spot.id, spot.script);
}

void TheRoom::roomdata(const RoomDescription& d, bool newRoom, SpotMap* oldSpots, PictureMap* oldPictures) {
  doubleclickdoor = -1;
  ROOMINFOflags = d.flags;
  ROOMINFOartist = decodeServerText(d.artist);
  ROOMINFOname = decodeServerText(d.name);
  ROOMINFOartistBytes = d.artist;
  ROOMINFOnameBytes = d.name;
  ROOMINFObgfullnameBytes = d.background.trimmed();
  UpdateRoomTitles();
  customBGurl.clear();
  const QString background = decodeServerText(d.background).trimmed();
  ROOMINFObgfullname = background;
  ROOMINFObgname = background;
  if (background.contains(u'/')) {
    customBGurl = background;
    ROOMINFObgname = StringUtils::urlfilename(background);
  }
  // The password goes back unchanged in an operator's save, so its bytes
  // are kept as they are.
  ROOMINFOpassword = d.password;
  for (const RoomDescription::LooseProp& p : d.looseProps) {
    LOOSEpropADD(p.y, p.x, p.id, p.checksum, true);
    RequestProp({p.id}, false);
  }

  const RoomHost& host = RoomHosting::Host();
  const bool noteInvisible = newRoom && (currentUserStatus & 1) && host.isAuthoring && host.isAuthoring();
  for (const RoomDescription::Spot& s : d.spots) {
    auto spot = std::make_shared<DoorInfo>();
    door.push_back(spot);
    spot->parentroom = weak_from_this();
    spot->flags = s.flags;
    spot->setLayerFromFlags();
    spot->refCon = s.refCon;
    spot->y = s.y;
    spot->x = s.x;
    spot->id = s.id;
    spot->dest = s.dest;
    spot->type = s.type;
    spot->state = s.state;
    spot->name = decodeServerText(s.name);
    spot->nameBytes = s.name;
    spot->script = decodeServerText(s.script);
    parseSpotScript(*spot);
    spot->Points.insert(spot->Points.end(), s.points.begin(), s.points.end());
    const qint64 points = qint64(s.points.size() / 2);
    if (noteInvisible && points < 3)
      logmsg(QStringLiteral("INVISIBLE DOOR.\nNumber of Points: ") + QString::number(points) +
                 QStringLiteral("\nYou can type ~selectdoorid ") + QString::number(s.id) +
                 QStringLiteral(" to open this doors info."),
             0x0000FF);
    spot->doorPrep();
    for (const RoomDescription::State& st : s.states) spot->AddStatePic(st.picId, st.picX, st.picY, false);
    spot->RememberPacket();
    // A spot the room already had takes the description into itself and
    // keeps its place, so its web view, pictures and run-time handlers stay.
    if (oldSpots) {
      const auto old = oldSpots->find(s.id);
      if (old != oldSpots->end()) {
        const std::shared_ptr<DoorInfo> kept = old->second;
        oldSpots->erase(old);
        kept->MergePacket(*spot);
        door.back() = kept;
      }
    }
  }
  // The operator's new spot arrives last and is placed around its outline.
  if (newdooradded) {
    newdooradded = false;
    if (!door.empty()) door.back()->ReCenterDoor();
  }
  ROOMINFOid = d.id;
  PICTURES.clear();
  for (const RoomDescription::Picture& p : d.pictures) {
    const QString name = decodeServerText(p.name);
    std::shared_ptr<PictureInfo> picture;
    if (oldPictures) {
      const auto old = oldPictures->find(p.id);
      if (old != oldPictures->end() && old->second->fullname == name && old->second->transparency == p.transparency) {
        picture = old->second;
        oldPictures->erase(old);
      }
    }
    if (!picture) {
      picture = std::make_shared<PictureInfo>();
      picture->fullname = name;
      picture->name = name;
      picture->id = p.id;
      picture->transparency = p.transparency;
    }
    PICTURES.push_back(picture);
    // Entering a room fetches every picture; a save's re-read leaves that
    // to its handler, which knows the pictures it kept.
    if (!oldPictures) picture->specialrequest(*this);
  }
  // A stroke whose record is too short for its kind is left out alone.
  for (const RoomDescription::Paint& p : d.paint) {
    try {
      draw.push_back(std::make_shared<DrawInfo>(p.data, d.littleEndian, p.type));
    } catch (const OutOfBoundsException& e) {
      Globals::DebugLogCat(Globals::DebugCat::IPT, QStringLiteral("[ROOMDATA] paint stroke dropped: ") + e.Message,
                           QColor(0xCC, 0x00, 0x00));
    }
  }
}

namespace {

// The loose prop's rectangle, when its picture is in the cache.
std::optional<QRect> loosePropRect(qint64 id, qint64 x, qint64 y) {
  const std::shared_ptr<PropInfo> p = PropM::PROPfind(id, 0);
  if (!p || !p->PROP) return std::nullopt;
  return QRect(int(x), int(y), int(p->PROP->Width()), int(p->PROP->Height()));
}

}  // namespace

void TheRoom::LOOSEpropADD(qint64 y, qint64 x, qint64 propId, quint32 checksum, bool append) {
  if (append) {
    loosepropsid.push_back(propId);
    loosepropscrc.push_back(checksum);
    loosepropsx.push_back(x);
    loosepropsy.push_back(y);
    return;
  }
  RequestProp({propId}, false);
  loosepropsid.insert(loosepropsid.begin() + 1, propId);
  loosepropscrc.insert(loosepropscrc.begin() + 1, checksum);
  loosepropsx.insert(loosepropsx.begin() + 1, x);
  loosepropsy.insert(loosepropsy.begin() + 1, y);
  if (const auto r = loosePropRect(propId, x, y)) paintrect(r->x(), r->y(), r->width(), r->height(), true);
  tempInt = propId;
  DaveveViridaz->triggerEvents(QStringLiteral("LOOSEPROPADDED"));
}

void TheRoom::LOOSEpropMOVE(qint64 y, qint64 x, qint64 index) {
  if (index < 1 || index >= qint64(loosepropsid.size())) return;
  const std::size_t at = std::size_t(index);
  const qint64 oldX = loosepropsx[at], oldY = loosepropsy[at];
  loosepropsx[at] = x;
  loosepropsy[at] = y;
  tempInt = loosepropsid[at];
  if (const auto moved = loosePropRect(loosepropsid[at], x, y)) {
    paintrect(moved->x(), moved->y(), moved->width(), moved->height(), false);
    paintrect(oldX, oldY, moved->width(), moved->height(), true);
  }
  DaveveViridaz->triggerEvents(QStringLiteral("LOOSEPROPMOVED"));
}

void TheRoom::LOOSEpropDELETE(qint64 index) {
  if (index == -1) {
    if (loosepropsid.size() <= 1) return;
    for (std::size_t i = 1; i < loosepropsid.size(); ++i)
      if (const auto r = loosePropRect(loosepropsid[i], loosepropsx[i], loosepropsy[i]))
        paintrect(r->x(), r->y(), r->width(), r->height(), false);
    loosepropsid.assign(1, 0);
    loosepropscrc.assign(1, 0);
    loosepropsx.assign(1, 0);
    loosepropsy.assign(1, 0);
    PAINTnow();
    return;
  }
  // The server counts from 0; the lists hold a placeholder first.
  if (index < 0 || index + 1 >= qint64(loosepropsid.size())) return;
  const std::size_t at = std::size_t(index + 1);
  tempInt = loosepropsid[at];
  const auto old = loosePropRect(loosepropsid[at], loosepropsx[at], loosepropsy[at]);
  eraseAt(at, loosepropsid, loosepropscrc, loosepropsx, loosepropsy);
  if (old) paintrect(old->x(), old->y(), old->width(), old->height(), true);
  DaveveViridaz->triggerEvents(QStringLiteral("LOOSEPROPDELETED"));
}

void TheRoom::PropDrop(qint64 x, qint64 y, qint64 propId, quint32 checksum) {
  if (PropM::FindBagProp(std::int32_t(propId), checksum) >= 0) SuggestPropUpload(propId);
  tempInt = propId;
  DaveveViridaz->triggerEvents(QStringLiteral("PROPDROPPED"));
  sendPropDrop(x, y, propId, checksum);
}

void TheRoom::drawCMD(const ByteBlock& message) {
  const qint16 command = qint16(message.UInt16Value(16));
  if (command == 3) {
    if (draw.empty()) return;
    draw.clear();
    PAINTrects.assign(1, 0);
    PAINTROOM();
  } else if (command == 4) {
    if (draw.empty()) return;
    const std::shared_ptr<DrawInfo> removed = draw.back();
    draw.pop_back();
    if ((removed->width > 0 && removed->height > 0) || !draw.empty())
      paintrect(removed->left, removed->top, removed->width, removed->height, true);
  } else {
    auto stroke = std::make_shared<DrawInfo>(message.Bytes().mid(22), message.LittleEndian, quint16(command));
    draw.push_back(stroke);
    paintrect(stroke->left, stroke->top, stroke->width, stroke->height, false);
    StartPaintFlushTimer();
  }
}
